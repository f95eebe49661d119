// The SQLite store on a real file system that will not take writes: a read-only
// directory, a read-only file system, a full disk and a file-size limit. The save
// that can be read is loaded and played on in memory; writing resumes, with
// everything unsaved, at the first commit after the fault is gone.
//
// The file-system cases need a small tmpfs of their own; where this process may not
// mount one, they are skipped.

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include <sqlite3.h>
#include <sys/fsuid.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/base/LogRecorder.h"
#include "engine/platform/SqliteKeyValueStore.h"
#include "tests/engine/ScratchDirectory.h"
#include "tests/engine/SqliteTestSupport.h"

namespace {

using eng::SqliteKeyValueStore;
using test::KnownSave;

constexpr uid_t kNobody = 65534;

// The data directory of one case, with whatever the case set up to block writing.
class DataFolder {
public:
    DataFolder() : _path(_scratch.file("data")) {
        std::filesystem::create_directories(_path);
        // Another user must be able to reach the data directory.
        chmod(_scratch.path().c_str(), 0755);
    }
    ~DataFolder() {
        lift();
        if (_mounted) umount2(_path.c_str(), MNT_DETACH);
    }
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const std::string& path() const { return _path; }
    std::string file() const { return _path + "/save.sqlite"; }

    // Mounts a tmpfs of `kilobytes` over the directory; the reason when it cannot.
    std::optional<std::string> mountTmpfs(int kilobytes) {
        const std::string options = "size=" + std::to_string(kilobytes) + "k,mode=0755";
        if (mount("tmpfs", _path.c_str(), "tmpfs", 0, options.c_str()) != 0) {
            return std::string("cannot mount a tmpfs here: ") + std::strerror(errno);
        }
        _mounted = true;
        return std::nullopt;
    }
    bool remount(unsigned long flags) {
        return mount("tmpfs", _path.c_str(), "tmpfs", MS_REMOUNT | flags, nullptr) == 0;
    }

    // Runs `undo` when the block is lifted (or the case ends).
    void onLift(std::function<void()> undo) { _undo.push_back(std::move(undo)); }
    void lift() {
        while (!_undo.empty()) {
            _undo.back()();
            _undo.pop_back();
        }
    }

private:
    test::ScratchDirectory _scratch;
    std::string _path;
    bool _mounted = false;
    std::vector<std::function<void()>> _undo;
};

// One way of making the data directory refuse writes.
struct WriteBlock {
    const char* name;
    // Sets up what the block needs before the save is written; the reason to skip when
    // that is impossible here.
    std::optional<std::string> (*prepare)(DataFolder&);
    // Blocks writing; false when that failed.
    bool (*block)(DataFolder&);
};

void PrintTo(const WriteBlock& block, std::ostream* out) { *out << block.name; }

std::optional<std::string> nothingToPrepare(DataFolder&) { return std::nullopt; }

// Writes to the file system through another user's rights, in a directory that
// user may not write (root ignores the mode bits otherwise).
bool readOnlyDirectory(DataFolder& data) {
    if (chmod(data.path().c_str(), 0555) != 0) return false;
    if (geteuid() == 0) {
        setfsgid(kNobody);
        setfsuid(kNobody);
    }
    data.onLift([&data] {
        setfsuid(0);
        setfsgid(0);
        chmod(data.path().c_str(), 0755);
    });
    return true;
}

std::optional<std::string> smallTmpfs(DataFolder& data) { return data.mountTmpfs(512); }

bool readOnlyFileSystem(DataFolder& data) {
    if (!data.remount(MS_RDONLY)) return false;
    data.onLift([&data] { data.remount(0); });
    return true;
}

// Fills what the tmpfs has left with a file that is removed when the block lifts.
bool fullDisk(DataFolder& data) {
    const std::string filler = data.path() + "/filler";
    std::ofstream out(filler, std::ios::binary);
    const std::string chunk(4096, 'f');
    while (out.write(chunk.data(), static_cast<std::streamsize>(chunk.size()))) out.flush();
    data.onLift([filler] { std::filesystem::remove(filler); });
    // Nothing more fits.
    std::ofstream probe(data.path() + "/probe", std::ios::binary);
    const bool full = !(probe << std::string(4096, 'p') << std::flush);
    std::filesystem::remove(data.path() + "/probe");
    return full;
}

// Leaves a little room on the disk: enough for a commit, not for a whole copy of a
// large save.
bool nearlyFullDisk(DataFolder& data) {
    constexpr uintmax_t kRoomLeft = 32 * 1024;
    if (!fullDisk(data)) return false;
    const std::string filler = data.path() + "/filler";
    std::error_code error;
    std::filesystem::resize_file(filler, std::filesystem::file_size(filler) - kRoomLeft, error);
    return !error;
}

std::optional<std::string> roomyTmpfs(DataFolder& data) { return data.mountTmpfs(2048); }

// A file-size limit of `bytes`, with SIGXFSZ ignored as the hosts do: a write past the
// limit fails instead of killing the process.
bool limitFileSize(DataFolder& data, rlim_t bytes) {
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    struct sigaction previous {};
    sigaction(SIGXFSZ, &ignore, &previous);
    rlimit limited = before;
    limited.rlim_cur = bytes;
    if (setrlimit(RLIMIT_FSIZE, &limited) != 0) return false;
    data.onLift([before, previous] {
        setrlimit(RLIMIT_FSIZE, &before);
        sigaction(SIGXFSZ, &previous, nullptr);
    });
    return true;
}

// Below the size of any save.
bool fileSizeLimit(DataFolder& data) { return limitFileSize(data, 1024); }

// Above what the recent-changes log grows to, below the size of a large save.
bool fileSizeLimitAboveTheLog(DataFolder& data) { return limitFileSize(data, 2 * SqliteKeyValueStore::kFoldAtLogBytes); }

const WriteBlock kReadOnlyDirectory{"ReadOnlyDirectory", nothingToPrepare, readOnlyDirectory};
const WriteBlock kReadOnlyFileSystem{"ReadOnlyFileSystem", smallTmpfs, readOnlyFileSystem};
const WriteBlock kFullDisk{"FullDisk", smallTmpfs, fullDisk};
const WriteBlock kFileSizeLimit{"FileSizeLimit", nothingToPrepare, fileSizeLimit};
const WriteBlock kNearlyFullDisk{"NearlyFullDisk", roomyTmpfs, nearlyFullDisk};
const WriteBlock kFileSizeLimitAboveTheLog{"FileSizeLimitAboveTheLog", nothingToPrepare, fileSizeLimitAboveTheLog};

// How the save was left when the game last stopped.
enum class LastStop { Closed, Killed };

// Leaves a save of known rows in `file`, closed or as a kill leaves it (with its
// write-ahead log and index beside it).
void writeSave(const std::string& file, LastStop stop) {
    if (stop == LastStop::Closed) return KnownSave().write(file);
    const std::string live = file + ".live";
    KnownSave().write(live);
    test::RawConnection open(live);
    open.exec("UPDATE entries SET value = 'changed before the kill' WHERE key = '" + KnownSave::key(0) + "'");
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::copy_file(live + suffix, file + suffix);
}

void expectTheKnownSave(const SqliteKeyValueStore& store, LastStop stop) {
    EXPECT_TRUE(store.find(KnownSave::key(KnownSave().keys - 1)));
    EXPECT_EQ(store.getStringForKey(KnownSave::key(0)),
              stop == LastStop::Killed ? "changed before the kill" : KnownSave::value(0));
    EXPECT_EQ(store.getStringForKey(KnownSave::key(7)), KnownSave::value(7));
    EXPECT_EQ(store.getPoint("point"), KnownSave::kHearts);
}

class SqliteStoreWriteFault : public ::testing::TestWithParam<WriteBlock> {
protected:
    void SetUp() override {
        if (const std::optional<std::string> reason = GetParam().prepare(data)) GTEST_SKIP() << *reason;
    }
    DataFolder data;
};

TEST_P(SqliteStoreWriteFault, AtStartTheSaveIsLoadedAndPlayedInMemoryUntilWritingWorksAgain) {
    const std::string played(16384, 'p');
    for (const LastStop stop : {LastStop::Closed, LastStop::Killed}) {
        SCOPED_TRACE(stop == LastStop::Closed ? "closed" : "killed");
        // Leftovers of the other round belong to the file being replaced.
        for (const char* suffix : {"", "-wal", "-shm", ".recent", ".live", ".live-wal", ".live-shm", ".live.recent"}) {
            std::filesystem::remove(data.file() + suffix);
        }
        writeSave(data.file(), stop);
        const std::string savedBytes = test::readFile(data.file());
        ASSERT_TRUE(GetParam().block(data));

        eng::LogRecorder log;
        {
            SqliteKeyValueStore store(data.file());
            expectTheKnownSave(store, stop);
            EXPECT_EQ(static_cast<int>(store.keys().size()), KnownSave().keys);
            // More than a page of the write-ahead log holds, so the write must grow a file.
            store.setStringForKey("played", played);
            store.flush();
            store.commit();
            store.setPoint("point", 5);
            EXPECT_EQ(store.getStringForKey("played"), played);
            EXPECT_EQ(store.getPoint("point"), 5);
            EXPECT_FALSE(store.isPersistent());
            EXPECT_TRUE(store.hasUncommittedChanges());
            // Logged once, not at every commit.
            ASSERT_EQ(log.messages().size(), 1u);
            EXPECT_NE(log.messages()[0].find("in memory"), std::string::npos) << log.messages()[0];
            // (A kill's log may be folded into the file by a connection that could open it.)
            if (stop == LastStop::Closed) {
                EXPECT_TRUE(test::readFile(data.file()) == savedBytes) << "the save changed";
            }

            data.lift();
            EXPECT_TRUE(store.commit());
            EXPECT_TRUE(store.isPersistent());
            EXPECT_FALSE(store.hasUncommittedChanges());
        }
        SqliteKeyValueStore reopened(data.file());
        EXPECT_EQ(reopened.getStringForKey("played"), played);
        EXPECT_EQ(reopened.getPoint("point"), 5);
        EXPECT_EQ(reopened.getStringForKey(KnownSave::key(7)), KnownSave::value(7));
        EXPECT_FALSE(std::filesystem::exists(data.file() + ".damaged-1")) << "the save was moved aside";
    }
}

// When a damaged save is found and the new file for its rows cannot be written, the
// damaged file stays in its place, so the next start salvages it again.
TEST_P(SqliteStoreWriteFault, ADamagedSaveThatCannotBeReplacedStaysInItsPlaceForTheNextStart) {
    const std::string file = data.file();
    const std::string recent = file + SqliteKeyValueStore::kRecentSuffix;
    for (const bool liftedDuringTheRun : {false, true}) {
        SCOPED_TRACE(liftedDuringTheRun ? "lifted during the run" : "the run ends blocked");
        for (const auto& left : std::filesystem::directory_iterator(data.path())) std::filesystem::remove(left);
        test::DamagedSave::write(file);
        const std::string damagedBytes = test::readFile(file);
        const std::string recentBytes = test::readFile(recent);
        ASSERT_TRUE(GetParam().block(data));

        std::vector<std::string> salvaged;
        {
            eng::LogRecorder log;
            SqliteKeyValueStore store(file);
            salvaged = store.keys();
            EXPECT_GE(static_cast<int>(salvaged.size()), test::DamagedSave::kKeys - 40);
            EXPECT_EQ(store.getStringForKey(test::DamagedSave::kLateKey), test::DamagedSave::kLateValue);
            EXPECT_EQ(store.getPoint("point"), KnownSave::kHearts);
            EXPECT_FALSE(store.isPersistent());
            EXPECT_TRUE(store.hasUncommittedChanges());
            EXPECT_FALSE(store.commit());
            ASSERT_EQ(log.messages().size(), 1u);
            EXPECT_NE(log.messages()[0].find("is damaged"), std::string::npos) << log.messages()[0];
            EXPECT_NE(log.messages()[0].find("in memory"), std::string::npos) << log.messages()[0];
            EXPECT_TRUE(test::readFile(file) == damagedBytes) << "the damaged file changed";
            for (const char* left : {".damaged-1", ".replacing", ".replacing-wal", ".replacement-1"}) {
                EXPECT_FALSE(std::filesystem::exists(file + left)) << left;
            }
            if (liftedDuringTheRun) {
                data.lift();
                store.setStringForKey("played", "after the lift");
                store.flush();
                EXPECT_TRUE(store.commit());
                EXPECT_TRUE(store.isPersistent());
            }
        }
        data.lift();
        if (!liftedDuringTheRun) {
            EXPECT_TRUE(test::readFile(file) == damagedBytes) << "the damaged file changed";
            EXPECT_TRUE(test::readFile(recent) == recentBytes) << "its log changed";
        }
        eng::LogRecorder log;
        {
            SqliteKeyValueStore store(file);
            if (liftedDuringTheRun) {
                EXPECT_EQ(store.getStringForKey("played"), "after the lift");
            }
            store.setStringForKey("played", "");
            store.flush();
            EXPECT_TRUE(store.isPersistent());
        }
        EXPECT_TRUE(test::readFile(file + ".damaged-1") == damagedBytes) << "the damaged file was not kept";
        EXPECT_TRUE(test::readFile(file + ".damaged-1" + SqliteKeyValueStore::kRecentSuffix) == recentBytes);
        log.clear();
        // The new file holds every row salvaged, and reads whole.
        SqliteKeyValueStore reopened(file);
        std::vector<std::string> keys = reopened.keys();
        keys.erase(std::find(keys.begin(), keys.end(), "played"));
        EXPECT_EQ(keys, salvaged);
        for (const std::string& key : keys) {
            if (key == test::DamagedSave::kLateKey) continue;
            EXPECT_EQ(reopened.getStringForKey(key), KnownSave::value(std::stoi(key.substr(3)))) << key;
        }
        EXPECT_EQ(reopened.getStringForKey(test::DamagedSave::kLateKey), test::DamagedSave::kLateValue);
        EXPECT_EQ(reopened.getPoint("point"), KnownSave::kHearts);
        EXPECT_EQ(reopened.getPoint("upitem02"), KnownSave::kChargeItems);
        EXPECT_TRUE(log.messages().empty());
    }
}

// A run that stopped while replacing a damaged file left the new file complete beside
// it: the next start reads the save from the new file, wherever the disk lets it stand.
TEST_P(SqliteStoreWriteFault, ANewFileLeftReadyForADamagedOneIsTheSaveWhereverItStands) {
    const std::string file = data.file();
    const std::string ready = file + ".replacement-1";
    test::DamagedSave::write(file);
    const std::string damagedBytes = test::readFile(file);
    KnownSave().write(ready);
    std::filesystem::remove(ready + SqliteKeyValueStore::kRecentSuffix);
    ASSERT_TRUE(GetParam().block(data));
    {
        eng::LogRecorder log;
        SqliteKeyValueStore store(file);
        EXPECT_EQ(static_cast<int>(store.keys().size()), KnownSave().keys);
        EXPECT_FALSE(store.find(test::DamagedSave::kLateKey)) << "the damaged file's log was laid over the new file";
        expectTheKnownSave(store, LastStop::Closed);
        EXPECT_FALSE(store.isPersistent());
        ASSERT_FALSE(log.messages().empty());
        EXPECT_NE(log.messages().back().find("in memory"), std::string::npos) << log.messages().back();
    }
    data.lift();
    {
        SqliteKeyValueStore store(file);
        EXPECT_TRUE(store.isPersistent());
        EXPECT_EQ(static_cast<int>(store.keys().size()), KnownSave().keys);
        expectTheKnownSave(store, LastStop::Closed);
    }
    EXPECT_TRUE(test::readFile(file + ".damaged-1") == damagedBytes) << "the damaged file was not kept";
    EXPECT_FALSE(std::filesystem::exists(ready));
}

// Only a disk or a limit can turn against a store that is writing already: a directory
// or file system turned read-only leaves the open files writable (or cannot be turned).
class SqliteStoreWriteFaultDuringPlay : public SqliteStoreWriteFault {};

TEST_P(SqliteStoreWriteFaultDuringPlay, AWriteThatFailsKeepsEveryChangeForTheNextCommit) {
    writeSave(data.file(), LastStop::Closed);
    eng::LogRecorder log;
    {
        SqliteKeyValueStore store(data.file());
        ASSERT_TRUE(store.isPersistent());
        ASSERT_TRUE(GetParam().block(data));
        // More than the write-ahead log holds already, so the write must grow a file.
        const std::string big(2048, 'b');
        for (int i = 0; i < 40; ++i) store.setStringForKey("big" + std::to_string(i), big);
        store.flush();
        store.commit();
        store.setPoint("upitem01", 9);
        EXPECT_TRUE(store.hasUncommittedChanges());
        EXPECT_EQ(store.getStringForKey("big39"), big);
        ASSERT_EQ(log.messages().size(), 1u);
        EXPECT_NE(log.messages()[0].find("trying again"), std::string::npos) << log.messages()[0];

        data.lift();
        store.setStringForKey("after", "lifted");
        store.flush();
        store.commit();
        EXPECT_FALSE(store.hasUncommittedChanges());
    }
    SqliteKeyValueStore reopened(data.file());
    EXPECT_EQ(reopened.getStringForKey("big39"), std::string(2048, 'b'));
    EXPECT_EQ(reopened.getStringForKey("after"), "lifted");
    EXPECT_EQ(reopened.getPoint("upitem01"), 9);
    expectTheKnownSave(reopened, LastStop::Closed);
    EXPECT_EQ(static_cast<int>(reopened.keys().size()), KnownSave().keys + 41);
}

// A disk that still takes a commit but not a whole new file, when the file turns out
// during play to refuse the store's rows.
class SqliteStoreDamageFoundDuringPlay : public SqliteStoreWriteFault {};

TEST_P(SqliteStoreDamageFoundDuringPlay, AFileThatCannotBeReplacedStaysInItsPlaceWithItsLogForTheNextStart) {
    // Larger than what the disk still takes.
    const KnownSave save{3000};
    save.write(data.file());
    // Just short of a fold, so that the commit under the block folds the log.
    const std::string filler(SqliteKeyValueStore::kFoldAtLogBytes - 400, 'f');
    const std::string played(400, 'p');
    eng::LogRecorder log;
    {
        SqliteKeyValueStore store(data.file());
        ASSERT_TRUE(store.isPersistent());
        store.setStringForKey("filler", filler);
        store.flush();
        ASSERT_TRUE(store.commit());
        ASSERT_EQ(test::RawConnection(data.file())
                      .exec("CREATE TRIGGER refuse BEFORE INSERT ON entries BEGIN SELECT RAISE(ABORT, 'no more'); END"),
                  SQLITE_OK);
        ASSERT_TRUE(GetParam().block(data));
        store.setStringForKey("played", played);
        store.flush();
        EXPECT_FALSE(store.commit());
        EXPECT_FALSE(store.isPersistent());
        EXPECT_EQ(store.getStringForKey("played"), played);
        ASSERT_EQ(log.messages().size(), 1u);
        EXPECT_NE(log.messages()[0].find("is damaged"), std::string::npos) << log.messages()[0];
        EXPECT_NE(log.messages()[0].find("in memory"), std::string::npos) << log.messages()[0];
    }
    EXPECT_EQ(log.messages().size(), 1u) << "the store said it twice";
    for (const char* left : {".damaged-1", ".replacing", ".replacement-1"}) {
        EXPECT_FALSE(std::filesystem::exists(data.file() + left)) << left;
    }
    data.lift();
    {
        SqliteKeyValueStore store(data.file());
        EXPECT_TRUE(store.isPersistent());
    }
    EXPECT_TRUE(std::filesystem::exists(data.file() + ".damaged-1")) << "the refusing file was not replaced";
    log.clear();
    SqliteKeyValueStore reopened(data.file());
    EXPECT_EQ(static_cast<int>(reopened.keys().size()), save.keys + 2);
    EXPECT_EQ(reopened.getStringForKey(KnownSave::key(save.keys - 1)), KnownSave::value(save.keys - 1));
    EXPECT_EQ(reopened.getStringForKey("filler"), filler);
    EXPECT_EQ(reopened.getStringForKey("played"), played);
    EXPECT_EQ(reopened.getPoint("point"), KnownSave::kHearts);
    EXPECT_TRUE(log.messages().empty());
}

std::string nameOf(const ::testing::TestParamInfo<WriteBlock>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Blocks, SqliteStoreWriteFault,
                         ::testing::Values(kReadOnlyDirectory, kReadOnlyFileSystem, kFullDisk, kFileSizeLimit), nameOf);
INSTANTIATE_TEST_SUITE_P(Blocks, SqliteStoreWriteFaultDuringPlay, ::testing::Values(kFullDisk, kFileSizeLimit), nameOf);
INSTANTIATE_TEST_SUITE_P(Blocks, SqliteStoreDamageFoundDuringPlay,
                         ::testing::Values(kNearlyFullDisk, kFileSizeLimitAboveTheLog), nameOf);

}  // namespace
