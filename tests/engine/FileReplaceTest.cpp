/*
 * Checks that replaceFile puts whole contents under a name, or else fails with a reason and leaves
 * the folder as it was. It works on real files in a scratch folder, and compares the folder's
 * listing as well as the contents, so a leftover temporary file is noticed.
 */
#include "engine/platform/FileReplace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "tests/engine/ScratchDirectory.h"

namespace {

namespace fs = std::filesystem;

// The names left in the folder: a failed or finished write leaves no temporary file.
std::vector<std::string> namesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    // The order of directory_iterator is unspecified, so the names are sorted to make listings
    // comparable.
    std::sort(names.begin(), names.end());
    return names;
}

TEST(FileReplace, WritesANewNameOrReplacesARegularFile) {
    test::ScratchDirectory folder;
    const std::string target = folder.file("shot.png");
    EXPECT_TRUE(eng::replaceFile(target, "first"));
    EXPECT_EQ(test::readFile(target), "first");
    EXPECT_TRUE(eng::replaceFile(target, std::string(100000, 'x')));
    EXPECT_EQ(test::readFile(target), std::string(100000, 'x'));
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"shot.png"});
}

TEST(FileReplace, LeavesANameTakenByAnythingButARegularFile) {
    test::ScratchDirectory folder;
    const std::string victim = folder.write("victim.txt", "keep");
    // A pipe without a reader blocks a plain open for writing, so a replaceFile that opened the
    // target before looking at its type would hang here.
    ASSERT_EQ(::mkfifo(folder.file("pipe").c_str(), 0600), 0);
    fs::create_directory(folder.file("folder"));
    fs::create_symlink(victim, folder.file("link"));
    const std::vector<std::string> before = namesIn(folder.path());
    for (const char* name : {"pipe", "folder", "link"}) {
        std::string reason;
        EXPECT_FALSE(eng::replaceFile(folder.file(name), "new", &reason)) << name;
        EXPECT_EQ(reason, "it is not a regular file") << name;
    }
    EXPECT_TRUE(fs::is_fifo(folder.file("pipe")));
    EXPECT_TRUE(fs::is_directory(folder.file("folder")));
    EXPECT_TRUE(fs::is_symlink(folder.file("link")));
    // Shows that the refused write did not go through the link to the file it points to.
    EXPECT_EQ(test::readFile(victim), "keep");
    EXPECT_EQ(namesIn(folder.path()), before) << "no temporary file is left behind";
}

TEST(FileReplace, NeverWritesThroughANameThatIsThereAlready) {
    test::ScratchDirectory folder;
    const std::string victim = folder.write("victim.txt", "keep");
    // Whatever the temporary file's name, a link planted at the old fixed one is not followed.
    fs::create_symlink(victim, folder.file("shot.png.tmp"));
    EXPECT_TRUE(eng::replaceFile(folder.file("shot.png"), "picture"));
    // The link occupies a likely temporary name; the write must still succeed and must leave the
    // file behind the link alone.
    EXPECT_EQ(test::readFile(folder.file("shot.png")), "picture");
    EXPECT_EQ(test::readFile(victim), "keep");
}

TEST(FileReplace, AMissingFolderFailsWithAReason) {
    test::ScratchDirectory folder;
    std::string reason;
    // Missing parent folders are not created; the call fails and fills in the reason.
    EXPECT_FALSE(eng::replaceFile(folder.file("no/such/folder/file"), "x", &reason));
    EXPECT_FALSE(reason.empty());
}

}  // namespace
