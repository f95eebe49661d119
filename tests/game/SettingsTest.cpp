#include "game/common/Settings.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/LogRecorder.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Plist.h"
#include "tests/engine/ScratchDirectory.h"

namespace {

eng::Value section(std::initializer_list<std::pair<const std::string, eng::Value>> entries) {
    return eng::Value(eng::ValueMap(entries));
}

// An asset folder and a writable folder, as the game sees them.
class SettingsFiles : public ::testing::Test {
protected:
    SettingsFiles() {
        files.setSearchPaths({assets.path()});
        files.setWritablePath(writable.path());
    }
    void writeAsset(const eng::ValueMap& tree) { assets.write(Settings::kAssetFileName, eng::writePlist(tree)); }
    void writeServer(const std::string& text) { writable.write(Settings::kServerFileName, text); }

    test::ScratchDirectory assets;
    test::ScratchDirectory writable;
    eng::FileUtils files;
    eng::LogRecorder log;
};

TEST_F(SettingsFiles, TheServerCopyIsTheWholeTreeWhenItExists) {
    writeAsset({{"common", section({{"unit", "個"}, {"RAID_ATTACK", 3}})}});
    EXPECT_EQ(Settings::getString(Settings::load(files), "common/unit"), "個");

    writeServer(eng::writePlist(eng::ValueMap{{"common", section({{"unit", "匹"}})}}));
    const eng::ValueMap tree = Settings::load(files);
    EXPECT_EQ(Settings::getString(tree, "common/unit"), "匹");
    EXPECT_EQ(Settings::find(tree, "common/RAID_ATTACK"), nullptr) << "the two files are never merged";
}

TEST_F(SettingsFiles, EveryLoadReadsTheFileAgain) {
    writeAsset({{"common", section({{"RAID_ATTACK", 3}})}});
    EXPECT_EQ(Settings::getInt(Settings::load(files), "common/RAID_ATTACK"), 3);
    writeAsset({{"common", section({{"RAID_ATTACK", 5}})}});
    EXPECT_EQ(Settings::getInt(Settings::load(files), "common/RAID_ATTACK"), 5);
}

TEST_F(SettingsFiles, AServerCopyThatHoldsNoTreeIsPassedOverForTheAsset) {
    writeAsset({{"common", section({{"unit", "個"}})}});
    for (const char* broken : {"", "<plist><dict><key>common</key>", "<plist><array/></plist>"}) {
        SCOPED_TRACE(broken);
        writeServer(broken);
        EXPECT_EQ(Settings::getString(Settings::load(files), "common/unit"), "個");
    }
}

TEST_F(SettingsFiles, NoFileGivesAnEmptyTree) { EXPECT_TRUE(Settings::load(files).empty()); }

class SettingsLookup : public ::testing::Test {
protected:
    const eng::ValueMap tree{
        {"common", section({{"RAID_ATTACK", 3},
                            {"RAID_ATTACK_MAG", 0.25},
                            {"unit", "個"},
                            {"leading", "42abc"},
                            {"flag", true},
                            {"ratio", 3.9}})},
        {"classes", section({{"3", section({{"2", section({{"release", "123456789012345"}, {"price", 30}})}})}})},
    };
    eng::LogRecorder log;
};

TEST_F(SettingsLookup, ConvertsLeavesAsValuesDo) {
    EXPECT_EQ(Settings::getInt(tree, "common/RAID_ATTACK"), 3);
    EXPECT_FLOAT_EQ(Settings::getFloat(tree, "common/RAID_ATTACK_MAG"), 0.25f);
    EXPECT_DOUBLE_EQ(Settings::getDouble(tree, "common/RAID_ATTACK_MAG"), 0.25);
    EXPECT_EQ(Settings::getInt(tree, "common/ratio"), 3);
    EXPECT_EQ(Settings::getInt(tree, "common/leading"), 42);
    EXPECT_EQ(Settings::getInt(tree, "common/flag"), 1);
    EXPECT_EQ(Settings::getString(tree, "common/RAID_ATTACK"), "3");
    EXPECT_EQ(Settings::getString(tree, "common/unit"), "個");
    EXPECT_EQ(Settings::getInt64(tree, "classes/3/2/release"), 123456789012345);
    EXPECT_EQ(Settings::getInt64(tree, "classes/3/2/price"), 30);
    EXPECT_EQ(Settings::getMap(tree, "classes/3/2").size(), 2u);
    EXPECT_TRUE(Settings::getMap(tree, "common/unit").empty());
    EXPECT_TRUE(log.messages().empty());
}

TEST_F(SettingsLookup, AMissingPathLogsOneLineAndGivesTheTypesDefault) {
    struct Case {
        const char* path;
        std::function<bool(const char*)> readsDefault;
        const char* logged;
    };
    const Case cases[] = {
        {"common/ENEMY_SECOND", [&](const char* p) { return Settings::getInt(tree, p) == 0; },
         "settings: common/ENEMY_SECOND is missing, using 0"},
        {"common/BONUS", [&](const char* p) { return Settings::getFloat(tree, p) == 0.0f; },
         "settings: common/BONUS is missing, using 0.0"},
        {"item/class/mag", [&](const char* p) { return Settings::getDouble(tree, p) == 0.0; },
         "settings: item/class/mag is missing, using 0.0"},
        {"common/unit_power", [&](const char* p) { return Settings::getString(tree, p).empty(); },
         "settings: common/unit_power is missing, using \"\""},
        {"notice", [&](const char* p) { return Settings::getMap(tree, p).empty(); },
         "settings: notice is missing, using an empty map"},
        {"classes/3/4/release", [&](const char* p) { return Settings::getInt64(tree, p) == 0; },
         "settings: classes/3/4/release is missing, using 0"},
        {"common/unit/deeper", [&](const char* p) { return Settings::getString(tree, p).empty(); },
         "settings: common/unit/deeper is missing, using \"\""},
        {"", [&](const char* p) { return Settings::getInt(tree, p) == 0; }, "settings:  is missing, using 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        log.clear();
        EXPECT_TRUE(c.readsDefault(c.path));
        EXPECT_EQ(log.messages(), std::vector<std::string>{c.logged});
    }
}

TEST_F(SettingsLookup, FindTestsOptionalKeysWithoutLogging) {
    EXPECT_EQ(Settings::find(tree, "classes/3/2/unlock"), nullptr);
    EXPECT_EQ(Settings::find(tree, "classes/3/2/price/x"), nullptr);
    ASSERT_NE(Settings::find(tree, "classes/3/2/price"), nullptr);
    EXPECT_EQ(Settings::find(tree, "classes/3/2/price")->asInt(), 30);
    EXPECT_TRUE(log.messages().empty());
}

}  // namespace
