/*
 * Checks how the settings tree is chosen from two files and how values are read out of it by
 * slash-separated paths. The first fixture puts an asset and a server copy in two scratch folders:
 * a load takes the server copy whole if it has the leaves and types the game reads, otherwise the
 * asset, and an empty tree if neither is there. A refused copy is logged once per version of the
 * file, so the tests clear the log before each new version. The second fixture needs no files and
 * reads a tree built in memory, where a missing path gives a default and one log line.
 */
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

// The pair type matches the map's own element type, key const included, so that nested braces can
// be written as a tree.
eng::Value section(std::initializer_list<std::pair<const std::string, eng::Value>> entries) {
    return eng::Value(eng::ValueMap(entries));
}

// The shipped tree: a server copy of the shape the game needs.
eng::ValueMap shippedTree() {
    // Returned by value because the parsed tree is a temporary; each caller gets a map it may
    // change. The parse result is dereferenced unchecked, so the shipped file has to be a valid
    // property list.
    return eng::parsePlist(test::readFile(PROJECT_SOURCE_DIR "/assets/settings.plist"))->asValueMap();
}

// `tree` with `leaf` of `section` replaced (or removed, for a null value).
eng::ValueMap withLeaf(eng::ValueMap tree, const std::string& section, const std::string& leaf, eng::Value value) {
    // The section is edited as a copy and put back below; without that last assignment the change
    // would be lost. A section that is not in the tree yet is created by the subscript.
    eng::ValueMap inner = tree[section].asValueMap();
    // An empty pair of braces passed as the value arrives here as null, which is how the cases
    // below take a leaf out.
    if (value.isNull()) {
        inner.erase(leaf);
    } else {
        inner[leaf] = std::move(value);
    }
    tree[section] = eng::Value(std::move(inner));
    return tree;
}

// An asset folder and a writable folder, as the game sees them. The asset is a
// small tree of its own, so that a value read tells which file it came from.
class SettingsFiles : public ::testing::Test {
protected:
    // The body runs once all members are built, so the folders exist before their paths are handed
    // over. No server copy is written here: a test that writes none reads the asset.
    SettingsFiles() {
        files.setSearchPaths({assets.path()});
        files.setWritablePath(writable.path());
        writeAsset({{"common", section({{"unit", "個"}, {"only_in_asset", 3}})}});
    }
    void writeAsset(const eng::ValueMap& tree) { assets.write(Settings::kAssetFileName, eng::writePlist(tree)); }
    // Through a temporary file and a rename, as the fetch writes it.
    void writeServer(const std::string& text) {
        ASSERT_TRUE(files.writeStringToFile(text, writable.file(Settings::kServerFileName)));
    }
    void writeServer(const eng::ValueMap& tree) { writeServer(eng::writePlist(tree)); }
    // Loads afresh at each call, so two calls in a row stand for two separate reads of the
    // settings.
    std::string unit() { return Settings::getString(Settings::load(files), "common/unit"); }
    // The log lines that name a server copy passed over, and the last of them.
    size_t passedOverLines() const {
        size_t lines = 0;
        // The comparison adds 1 for a line that has the phrase and 0 for the others.
        for (const std::string& line : log.messages()) lines += line.find("is not used") != std::string::npos;
        return lines;
    }
    bool logged(const std::string& text) const {
        for (const std::string& line : log.messages()) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }

    // The folders are declared before the file access that points into them, so they are destroyed
    // after it.
    test::ScratchDirectory assets;
    test::ScratchDirectory writable;
    eng::FileUtils files;
    eng::LogRecorder log;
};

TEST_F(SettingsFiles, AServerCopyOfTheGameShapeIsTheWholeTree) {
    EXPECT_EQ(unit(), "個");
    writeServer(withLeaf(shippedTree(), "common", "unit", eng::Value("匹")));
    const eng::ValueMap tree = Settings::load(files);
    EXPECT_EQ(Settings::getString(tree, "common/unit"), "匹");
    // The shipped tree has no such key, so finding it would mean that the asset's leaves had been
    // mixed in.
    EXPECT_EQ(Settings::find(tree, "common/only_in_asset"), nullptr) << "the two files are never merged";
    EXPECT_EQ(passedOverLines(), 0u);
}

TEST_F(SettingsFiles, AServerCopyWithoutTheGameShapeIsPassedOverWithOneLinePerVersion) {
    const std::string tree = eng::writePlist(shippedTree());
    // Each reason names the first thing that fails: the parse, then a path that is missing or has
    // the wrong type. The dictionary with 60,000 characters of padding is refused for its missing
    // leaf, so a large file is no better than a small one.
    const struct {
        const char* what;
        std::string copy;
        const char* reason;
    } cases[] = {
        {"an empty file", "", "no property list with a dictionary"},
        {"a copy cut short", tree.substr(0, tree.size() / 2), "no property list with a dictionary"},
        {"a list at the root", "<plist><array/></plist>", "no property list with a dictionary"},
        {"a dictionary of none of the game's sections",
         eng::writePlist(eng::ValueMap{{"padding", eng::Value(std::string(60'000, 'x'))}}), "common/unit: missing"},
        {"a section missing", eng::writePlist(withLeaf(shippedTree(), "notice", "local_notice_count", {})),
         "notice/local_notice_count: missing"},
        {"a number where a text is read", eng::writePlist(withLeaf(shippedTree(), "common", "unit", eng::Value(5))),
         "common/unit: not a text"},
        {"a text where a number is read",
         eng::writePlist(withLeaf(shippedTree(), "common", "RAID_ATTACK", eng::Value("5"))),
         "common/RAID_ATTACK: not a number"},
        {"integer text given as a number",
         eng::writePlist(withLeaf(shippedTree(), "production", "1", eng::Value(eng::ValueMap{{"value", 1}}))),
         "production/1/value: not a text"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case overwrites the same server file, so the line logged for the previous one has
        // to go before counting.
        log.clear();
        writeServer(c.copy);
        EXPECT_EQ(unit(), "個");
        // The second read must fall back to the asset as well, but without a second log line.
        EXPECT_EQ(unit(), "個");
        EXPECT_EQ(passedOverLines(), 1u) << "once for this version of the file, not once per read";
        EXPECT_TRUE(logged(c.reason));
    }
    // Another copy is another version, named again.
    log.clear();
    // The trailing space makes this text differ from the list case above, though it parses to the
    // same thing.
    writeServer("<plist><array/></plist> ");
    EXPECT_EQ(unit(), "個");
    EXPECT_EQ(passedOverLines(), 1u);
}

TEST_F(SettingsFiles, EachVersionIsParsedOnceAndSharedByEveryReader) {
    writeServer(withLeaf(shippedTree(), "common", "unit", eng::Value("匹")));
    const eng::ValueMap first = Settings::load(files);
    const eng::ValueMap second = Settings::load(files);
    // The same parse: the sections share their storage.
    EXPECT_EQ(&first.at("common").asValueMap(), &second.at("common").asValueMap());

    // A changed copy is read at the next load, whether renamed into place or
    // rewritten where it is (with a text of the same length).
    writeServer(withLeaf(shippedTree(), "common", "unit", eng::Value("個")));
    EXPECT_EQ(unit(), "個");
    // The three unit texts take three bytes each in UTF-8, so the file keeps its length and a
    // check of the size alone would miss this change.
    writable.write(Settings::kServerFileName, eng::writePlist(withLeaf(shippedTree(), "common", "unit", eng::Value("羽"))));
    EXPECT_EQ(unit(), "羽");
    // Gone: the asset again.
    files.removeFile(writable.file(Settings::kServerFileName));
    // The value 3 is in the asset alone, so reading it proves that the deleted copy is not served
    // from an earlier parse.
    EXPECT_EQ(Settings::find(Settings::load(files), "common/only_in_asset")->asInt(), 3);
}

TEST_F(SettingsFiles, NoFileGivesAnEmptyTree) {
    files.removeFile(assets.file(Settings::kAssetFileName));
    EXPECT_TRUE(Settings::load(files).empty());
}

class SettingsLookup : public ::testing::Test {
protected:
    // Holds one leaf of each kind the getters convert, and a path four keys deep whose numeric
    // keys are texts.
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
    // The fraction is cut off, not rounded: 3.9 gives 3. In the next line the leading digits of
    // "42abc" count and the rest is ignored.
    EXPECT_EQ(Settings::getInt(tree, "common/ratio"), 3);
    EXPECT_EQ(Settings::getInt(tree, "common/leading"), 42);
    EXPECT_EQ(Settings::getInt(tree, "common/flag"), 1);
    EXPECT_EQ(Settings::getString(tree, "common/RAID_ATTACK"), "3");
    EXPECT_EQ(Settings::getString(tree, "common/unit"), "個");
    // This number is above 2147483647, the largest 32-bit value, so it has to be read through the
    // 64-bit getter.
    EXPECT_EQ(Settings::getInt64(tree, "classes/3/2/release"), 123456789012345);
    EXPECT_EQ(Settings::getInt64(tree, "classes/3/2/price"), 30);
    EXPECT_EQ(Settings::getMap(tree, "classes/3/2").size(), 2u);
    // The path exists but holds a text: the result is an empty map, and no line is logged, unlike
    // for a missing path.
    EXPECT_TRUE(Settings::getMap(tree, "common/unit").empty());
    EXPECT_TRUE(log.messages().empty());
}

TEST_F(SettingsLookup, AMissingPathLogsOneLineAndGivesTheTypesDefault) {
    struct Case {
        const char* path;
        // Each reader compares with the default of its own getter, so one table covers all the
        // return types.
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
        // The whole list is compared, so a second line would fail as well as a wrong text. The
        // path "common/unit/deeper" goes on below a text and counts as missing.
        EXPECT_EQ(log.messages(), std::vector<std::string>{c.logged});
    }
}

TEST_F(SettingsLookup, FindTestsOptionalKeysWithoutLogging) {
    EXPECT_EQ(Settings::find(tree, "classes/3/2/unlock"), nullptr);
    // Going a step below a number gives null, just as a key that is absent does.
    EXPECT_EQ(Settings::find(tree, "classes/3/2/price/x"), nullptr);
    ASSERT_NE(Settings::find(tree, "classes/3/2/price"), nullptr);
    EXPECT_EQ(Settings::find(tree, "classes/3/2/price")->asInt(), 30);
    EXPECT_TRUE(log.messages().empty());
}

}  // namespace
