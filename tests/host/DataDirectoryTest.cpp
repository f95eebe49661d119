// Where a run keeps its data: a folder named on the command line is made and kept; a
// fresh one for a headless run is removed with what the game wrote into it.

#include "hosts/DataDirectory.h"

#include "tests/support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// Neither "some" nor "some/data" exists beforehand, so this also covers making the parent folder.
TEST(DataDirectory, ANamedFolderIsMadeAndKept) {
    eng::test::TemporaryDirectory root;
    const std::string named = root.path() + "some/data";
    {
        std::optional<DataDirectory> data = DataDirectory::at(named);
        ASSERT_TRUE(data);
        // The path comes back with a slash at its end, so file names can be appended directly, as
        // below.
        EXPECT_EQ(data->path(), named + "/");
        EXPECT_FALSE(data->isTemporary());
        std::ofstream(data->path() + "save.sqlite") << "the player's save";
    }
    // The object was destroyed at the end of the block, yet the folder and the save remain.
    EXPECT_TRUE(fs::exists(named + "/save.sqlite"));
    std::ofstream(root.path() + "a-file") << "not a folder";
    // An ordinary file in the way and an empty name both give no directory.
    EXPECT_FALSE(DataDirectory::at(root.path() + "a-file"));
    EXPECT_FALSE(DataDirectory::at(""));
}

TEST(DataDirectory, AFreshFolderGoesWithEverythingInIt) {
    std::string path;
    {
        std::optional<DataDirectory> data = DataDirectory::fresh();
        ASSERT_TRUE(data);
        path = data->path();
        EXPECT_TRUE(data->isTemporary());
        fs::create_directories(path + "shots");
        std::ofstream(path + "shots/one.png") << "picture";
        // Ownership of the folder passes to `moved`, and reset() then destroys the emptied
        // original. The folder must survive that and go only when `moved` ends with the block,
        // together with the nested "shots".
        DataDirectory moved(std::move(*data));
        data.reset();
        EXPECT_TRUE(fs::exists(path + "shots/one.png")) << "a moved-from folder removes nothing";
    }
    EXPECT_FALSE(fs::exists(path));
}

TEST(DataDirectory, TheUsersFolderFollowsTheEnvironment) {
    const char* const savedData = std::getenv("XDG_DATA_HOME");
    const char* const savedHome = std::getenv("HOME");
    // Copied because setenv and unsetenv may invalidate the text getenv returned; afterwards the
    // two pointers only tell whether a variable was set.
    const std::string data = savedData ? savedData : "";
    const std::string home = savedHome ? savedHome : "";

    setenv("XDG_DATA_HOME", "/data/home", 1);
    // XDG_DATA_HOME wins over HOME; without it the path is built below HOME, and with neither it
    // is empty.
    EXPECT_EQ(userDataPath(), "/data/home/emberfox");
    unsetenv("XDG_DATA_HOME");
    setenv("HOME", "/home/player", 1);
    EXPECT_EQ(userDataPath(), "/home/player/.local/share/emberfox");
    unsetenv("HOME");
    EXPECT_EQ(userDataPath(), "");

    // The environment belongs to the whole process, so later tests would see the changes. A
    // variable that was unset at the start needs nothing here, as both have been unset above.
    if (savedData) setenv("XDG_DATA_HOME", data.c_str(), 1);
    if (savedHome) setenv("HOME", home.c_str(), 1);
}

}  // namespace
