/*
 * Checks how file names turn into paths and how files and plists are read and written. Assets are
 * looked up in an ordered list of roots, while writes go to a separate writable folder, so the
 * fixture keeps the two in different scratch directories. Reading problems show up as empty
 * results plus a log line, which is why the tests record the log. The last test reads the
 * project's own settings file instead of scratch data.
 */
#include "engine/platform/FileUtils.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/base/LogRecorder.h"
#include "engine/platform/Plist.h"
#include "tests/engine/ScratchDirectory.h"

namespace {

using eng::Value;
using eng::ValueMap;
using eng::ValueVector;

class FileUtilsTest : public ::testing::Test {
protected:
    FileUtilsTest() {
        // The override root comes first, so a file there hides one of the same name in base. The
        // roots are given without a final slash; FileUtils adds it.
        files.setSearchPaths({assets.path() + "override", assets.path() + "base"});
        files.setWritablePath(writable.path() + "data");
    }

    std::string writePlistAsset(const std::string& name, const Value& root) {
        // Writes into base, so the plist is found by its bare name as long as override holds no
        // file of that name.
        return assets.write("base/" + name, eng::writePlist(root));
    }

    test::ScratchDirectory assets;
    test::ScratchDirectory writable;
    eng::FileUtils files;
};

TEST_F(FileUtilsTest, FindsAssetsInSearchPathOrderAndAbsolutePaths) {
    assets.write("base/a.txt", "base");
    assets.write("override/a.txt", "override");
    const std::string onlyBase = assets.write("base/dir/b.txt", "b");

    EXPECT_EQ(files.fullPathForFilename("a.txt"), assets.path() + "override/a.txt");
    EXPECT_EQ(files.getStringFromFile("a.txt"), "override");
    EXPECT_EQ(files.fullPathForFilename("dir/b.txt"), onlyBase);
    // An absolute path comes back unchanged when the file exists.
    EXPECT_EQ(files.fullPathForFilename(onlyBase), onlyBase);
    EXPECT_TRUE(files.isFileExist(onlyBase));
    // Four kinds of miss: an unknown name, an empty name, an absolute path to nothing, and an
    // existing folder, which does not count as a file.
    for (const std::string& missing : {std::string("nope.txt"), std::string(), assets.path() + "base/nope.txt",
                                       assets.path() + "base"}) {
        EXPECT_EQ(files.fullPathForFilename(missing), "") << missing;
        EXPECT_FALSE(files.isFileExist(missing)) << missing;
    }
}

// Runs the body with `directory` as the current directory, then goes back.
class InDirectory {
public:
    // The old directory is saved in the initializer, before the body changes it. The current
    // directory belongs to the whole process, so an object must end before the folder it entered
    // is deleted.
    explicit InDirectory(const std::string& directory) : _before(std::filesystem::current_path()) {
        std::filesystem::current_path(directory);
    }
    ~InDirectory() { std::filesystem::current_path(_before); }
    // A copy would restore the directory a second time, at a moment of its own.
    InDirectory(const InDirectory&) = delete;
    InDirectory& operator=(const InDirectory&) = delete;

private:
    std::filesystem::path _before;
};

TEST_F(FileUtilsTest, RelativeRootsBecomeAbsoluteSoAFoundPathIsFinal) {
    const std::string sheet = assets.write("base/sheets/a.plist", eng::writePlist(Value(ValueMap{{"a", Value(1)}})));
    eng::FileUtils relative;
    {
        InDirectory inAssets(assets.path());
        // One root without a final slash and one with it: both come out with exactly one.
        relative.setSearchPaths({"override", "base/"});
        relative.setWritablePath("data");
    }
    // The current directory has already been put back here, so these values show that the roots
    // were resolved when they were set, not when they are used.
    EXPECT_EQ(relative.getSearchPaths(), (std::vector<std::string>{assets.path() + "override/", assets.path() + "base/"}));
    EXPECT_EQ(relative.getWritablePath(), assets.path() + "data/");

    // Elsewhere: what a lookup gave is read as it stands, not looked for again below a root.
    InDirectory elsewhere(writable.path());
    const std::string found = relative.fullPathForFilename("sheets/a.plist");
    EXPECT_EQ(found, sheet);
    EXPECT_EQ(relative.fullPathForFilename(found), sheet);
    EXPECT_EQ(relative.getValueMapFromFile(found).size(), 1u);
    // The writable path was set to "data" while inside assets, so this is the very file that the
    // next line asks for.
    assets.write("data/settings_server.plist", "x");
    EXPECT_TRUE(relative.isFileExist(relative.getWritablePath() + "settings_server.plist"));
}

TEST_F(FileUtilsTest, WritesThroughATemporaryFileIntoTheWritablePath) {
    EXPECT_EQ(files.getWritablePath(), writable.path() + "data/");
    const std::string target = files.getWritablePath() + "settings_server.plist";
    EXPECT_TRUE(files.writeStringToFile("first", target));
    // The second write goes to an existing file and must replace its contents.
    EXPECT_TRUE(files.writeStringToFile("second", target));
    EXPECT_EQ(test::readFile(target), "second");
    EXPECT_FALSE(files.isFileExist(target + ".tmp"));
    // A missing parent folder makes the write fail; it is not created on the way.
    EXPECT_FALSE(files.writeStringToFile("x", writable.path() + "no/such/dir/file"));
}

TEST_F(FileUtilsTest, ReadsAPlistDictByAssetNameOrAbsolutePathAfreshOnEveryCall) {
    const std::string path = writePlistAsset("sounds.plist", Value(ValueMap{{"21", Value("se/confirm.ogg")}}));
    eng::LogRecorder log;
    EXPECT_EQ(files.getValueMapFromFile("sounds.plist").at("21").asString(), "se/confirm.ogg");
    EXPECT_EQ(files.getValueMapFromFile(path).size(), 1u);

    // Same path, new contents: a cached first result would still give one entry and the old sound.
    writePlistAsset("sounds.plist", Value(ValueMap{{"21", Value("se/other.ogg")}, {"22", Value("x.ogg")}}));
    const ValueMap reread = files.getValueMapFromFile("sounds.plist");
    EXPECT_EQ(reread.at("21").asString(), "se/other.ogg");
    EXPECT_EQ(reread.size(), 2u);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(FileUtilsTest, ReadsAPlistArray) {
    writePlistAsset("list.plist", Value(ValueVector{Value(1), Value("two")}));
    EXPECT_EQ(files.getValueVectorFromFile("list.plist"), (ValueVector{Value(1), Value("two")}));
}

TEST_F(FileUtilsTest, AnUnusablePlistGivesAnEmptyResultAndOneLogLine) {
    assets.write("base/broken.plist", "<plist><dict><key>a</key>");
    assets.write("base/empty.plist", "");
    writePlistAsset("array.plist", Value(ValueVector{Value(1)}));
    writePlistAsset("dict.plist", Value(ValueMap{{"a", Value(1)}}));
    struct Case {
        const char* file;
        bool asMap;
        const char* logged;
    };
    // The columns are the file, whether to read it as a dict or an array, and a part of the
    // expected message. An empty file exists, so it counts as malformed, not as missing;
    // array.plist and dict.plist parse well but have the wrong root type.
    const Case cases[] = {
        {"missing.plist", true, "no such file"},  {"broken.plist", true, "malformed"},
        {"empty.plist", true, "malformed"},       {"array.plist", true, "not a dict"},
        {"missing.plist", false, "no such file"}, {"dict.plist", false, "not an array"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // A fresh recorder for each case, so the count of one line below belongs to this file
        // alone.
        eng::LogRecorder log;
        if (c.asMap) {
            EXPECT_TRUE(files.getValueMapFromFile(c.file).empty());
        } else {
            EXPECT_TRUE(files.getValueVectorFromFile(c.file).empty());
        }
        const std::vector<std::string> lines = log.messages();
        // Must be an ASSERT, because the lines after it index lines[0].
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(c.file), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find(c.logged), std::string::npos) << lines[0];
    }
}

}  // namespace

namespace {

TEST(ShippedSettings, TheSettingsTreeReadsAsADictOfSections) {
    eng::FileUtils files;
    // The macro is a string literal joined to "/assets" at compile time, so the test finds the
    // file from any current directory.
    files.setSearchPaths({PROJECT_SOURCE_DIR "/assets"});
    eng::LogRecorder log;
    const eng::ValueMap settings = files.getValueMapFromFile("settings.plist");
    EXPECT_TRUE(log.messages().empty());
    for (const char* section : {"common", "classes", "production", "item", "dialog", "tutorial", "scenario", "ending",
                                "prologue", "notice", "record", "shop", "share", "balloon", "app", "adFrequency"}) {
        const auto it = settings.find(section);
        // Stops before the iterator is dereferenced when a section is missing, and names that
        // section.
        ASSERT_NE(it, settings.end()) << section;
        EXPECT_EQ(it->second.getType(), eng::Value::Type::Map) << section;
    }
}

}  // namespace
