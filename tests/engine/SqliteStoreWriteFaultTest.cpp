// The SQLite store on a real file system that will not take writes: a read-only
// directory, a read-only file system, a full disk and a file-size limit. The save
// that can be read is loaded and played on in memory; writing resumes, with
// everything unsaved, at the first commit after the fault is gone.
//
// The file-system cases need a small tmpfs of their own; where this process may not
// mount one, they are skipped.

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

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

// A file-size limit below the save's size, with SIGXFSZ ignored as the hosts do:
// a write past the limit fails instead of killing the process.
bool fileSizeLimit(DataFolder& data) {
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    struct sigaction previous {};
    sigaction(SIGXFSZ, &ignore, &previous);
    rlimit limited = before;
    limited.rlim_cur = 1024;
    if (setrlimit(RLIMIT_FSIZE, &limited) != 0) return false;
    data.onLift([before, previous] {
        setrlimit(RLIMIT_FSIZE, &before);
        sigaction(SIGXFSZ, &previous, nullptr);
    });
    return true;
}

const WriteBlock kReadOnlyDirectory{"ReadOnlyDirectory", nothingToPrepare, readOnlyDirectory};
const WriteBlock kReadOnlyFileSystem{"ReadOnlyFileSystem", smallTmpfs, readOnlyFileSystem};
const WriteBlock kFullDisk{"FullDisk", smallTmpfs, fullDisk};
const WriteBlock kFileSizeLimit{"FileSizeLimit", nothingToPrepare, fileSizeLimit};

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

std::string nameOf(const ::testing::TestParamInfo<WriteBlock>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Blocks, SqliteStoreWriteFault,
                         ::testing::Values(kReadOnlyDirectory, kReadOnlyFileSystem, kFullDisk, kFileSizeLimit), nameOf);
INSTANTIATE_TEST_SUITE_P(Blocks, SqliteStoreWriteFaultDuringPlay, ::testing::Values(kFullDisk, kFileSizeLimit), nameOf);

}  // namespace
