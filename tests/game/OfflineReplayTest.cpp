// The replay of the time away, driven through the pause and the return: the
// production credited at the offline rate (without the boost, capped at a day), each
// raid of the time away settled in order of arrival (stopped by a shield, lost, under
// way, just arrived, not come yet) with its history keys, and a replay that runs once
// per pause, whatever the clock did meanwhile.

#include "game/app/GameApplication.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "engine/platform/MemoryKeyValueStore.h"
#include "engine/platform/Plist.h"
#include "game/app/SaveData.h"
#include "game/common/Settings.h"
#include "tests/game/support/GameHarness.h"
#include "tests/game/support/SettingsEdit.h"
#include "tests/game/support/StoredCounts.h"

namespace {

using game::test::GameHarness;
using game::test::GameHarnessOptions;
using StoreEntry = eng::KeyValueStore::Entry;
using KeyTexts = std::vector<std::pair<std::string, std::string>>;

// 2024-02-28 23:30 at UTC+9, on a device in New York: the dates the replay writes
// are Japan's all the same.
constexpr int64_t kPausedAt = 1'709'130'600;
constexpr int32_t kNewYork = -5 * 3600;

// Every raid interval is 1000 s: the raids come 2000, 3180 and 4360 s after the pause
// (02/29 00:03, 00:23 and 00:42 in Japan).
constexpr int kInterval = 1000;
// What the server copy of the settings says of boost 1; the replay takes the asset's 2.0.
constexpr double kServerBoostMagnitude = 4.0;

std::string textOf(eng::KeyValueStore& s, const std::string& key) {
    const auto entry = s.find(key);
    return entry ? eng::entryToString(*entry) : "unset";
}

void put(eng::KeyValueStore& s, const std::string& key, const StoreEntry& value) {
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, bool>) {
                s.setBoolForKey(key, v);
            } else if constexpr (std::is_same_v<T, int32_t>) {
                s.setIntegerForKey(key, v);
            } else {
                s.setStringForKey(key, v);
            }
        },
        value);
}

// A game past its tutorial producing 10 per second (0.5 per second while away), with
// 1000 to spend, 5000 made in all and no shield; offline losses take a quarter and a
// raid makes 5 attacks.
class AwayGame {
public:
    // `settings` changes the server copy further.
    explicit AwayGame(const std::vector<std::pair<std::string, StoreEntry>>& presets = {},
                      const std::function<void(eng::ValueMap&)>& settings = {})
        : h(options()) {
        h.writeServerSettings([&settings](eng::ValueMap& tree) {
            eng::ValueMap notice = tree["notice"].asValueMap();
            notice["notice_time"] = 1;
            notice["notice_time_sum"] = kInterval;
            notice["background-raid_count"] = 3;
            tree["notice"] = notice;
            eng::ValueMap common = tree["common"].asValueMap();
            common["RAID_BACK_ATTACK_MAG"] = 0.25;
            common["RAID_ATTACK"] = 5;
            tree["common"] = common;
            eng::ValueMap item = tree["item"].asValueMap();
            eng::ValueMap boost = item["boost"].asValueMap();
            eng::ValueMap first = boost["1"].asValueMap();
            first["effect_mag"] = kServerBoostMagnitude;
            boost["1"] = first;
            item["boost"] = boost;
            tree["item"] = item;
            if (settings) settings(tree);
        });
        eng::KeyValueStore& s = h.store();
        s.setBoolForKey(SaveData::kTutorialEnd, true);
        s.setStringForKey(SaveData::kFecundity, "10.000000");
        s.setStringForKey(SaveData::kCurrentCount, "1000");
        s.setStringForKey(SaveData::kTotalCount, "5000");
        s.setIntegerForKey(SaveData::kDefenseCount, 0);
        for (const auto& [key, value] : presets) put(s, key, value);
        h.boot();
    }

    // The pause, then the return `awaySeconds` later.
    void goAway(int64_t awaySeconds) {
        h.background();
        h.foreground(awaySeconds);
    }

    GameHarness h;

private:
    static GameHarnessOptions options() {
        GameHarnessOptions o;
        o.wallClockStart = kPausedAt;
        o.utcOffsetSeconds = kNewYork;
        return o;
    }
};

struct ReplayCase {
    const char* name;
    std::vector<std::pair<std::string, StoreEntry>> presets;
    int64_t awaySeconds;
    KeyTexts after;  // "unset": never written
    std::vector<const char*> logs;
};

std::string returnedAt(int64_t away) { return std::to_string(kPausedAt + away); }

// The raid cases produce nothing (fecundity 0), so each raid finds exactly the 1000
// there were; the others produce at 10 x 0.05 per second, the factor in single
// precision (0.0500000007...), which shows in the sixth decimal.
const StoreEntry kNoProduction = std::string("0");

const std::vector<ReplayCase>& replayCases() {
    static const std::vector<ReplayCase> cases = {
        {"back just as the first raid comes: it has not come",
         {},
         2000,
         {{"current_count", "2000.000015"}, {"total_count", "6000.000015"}, {"raid_count", "unset"},
          {"raid_datetime_01", "unset"}, {"raid_now", "false"}},
         {"経過時間:2000.0", "早いよ！:0.5 * 2000.0"}},
        {"the fraction of the count is dropped before the production is added",
         {{"current_count", std::string("12.750000")}},
         100,
         {{"current_count", "62.000001"}, {"total_count", "5050.000001"}},
         {}},
        {"a raid that came 30 s ago has just arrived and runs on, after the production up to it",
         {},
         2030,
         {{"current_count", "2015.000000"}, {"total_count", "6015.000000"}, {"raid_count", "1"},
          {"raid_datetime_01", "02/29 00:03"}, {"raid_now", "true"}, {"raid_attack", "5"},
          {"raid_schedule", returnedAt(2030)}, {"beat_off_pattern_01", "unset"}, {"raid_lost_count_01", "unset"}},
         {"ヒーロー見参-1"}},
        {"60 s after its arrival a raid has still just arrived",
         {{"fecundity", kNoProduction}},
         2060,
         {{"current_count", "1000.000000"}, {"raid_attack", "5"}, {"raid_now", "true"},
          {"raid_lost_count_01", "unset"}},
         {}},
        {"61 s after its arrival a raid is under way with one loss",
         {{"fecundity", kNoProduction}},
         2061,
         {{"current_count", "750.000000"}, {"total_count", "5000.000000"}, {"raid_lost_count_01", "250.000000"},
          {"raid_lost_total_count", "250.000000"}, {"raid_attack", "5"}, {"raid_now", "true"},
          {"raid_schedule", returnedAt(2061)}, {"beat_off_pattern_01", "unset"}, {"raid_count", "1"},
          {"raid_datetime_01", "02/29 00:03"}},
         {"損失-250.000000"}},
        {"100 s after its arrival a raid has made one attack more",
         {{"fecundity", kNoProduction}},
         2100,
         {{"current_count", "562.000000"}, {"raid_lost_count_01", "437.500000"}, {"raid_attack", "4"},
          {"raid_now", "true"}},
         {"損失0:-187.500000", "損失-437.500000"}},
        {"179 s after its arrival a raid has made three attacks more",
         {{"fecundity", kNoProduction}},
         2179,
         {{"current_count", "316.000000"}, {"raid_lost_count_01", "683.593750"}, {"raid_attack", "2"},
          {"raid_now", "true"}},
         {"損失2:-105.468750"}},
        {"180 s after its arrival a raid is lost: five losses",
         {{"fecundity", kNoProduction}, {"raid_lost_total_count", std::string("100")}},
         2180,
         {{"current_count", "237.000000"}, {"total_count", "5000.000000"}, {"raid_lost_count_01", "762.695312"},
          {"raid_lost_total_count", "862.695312"}, {"beat_off_pattern_01", "1"}, {"raid_count", "1"},
          {"raid_datetime_01", "02/29 00:03"}, {"raid_now", "false"}, {"raid_schedule", "0"}},
         {"損失0:-187.500000", "損失1:-140.625000", "損失2:-105.468750", "損失3:-79.101562", "全滅-762.695312"}},
        {"the hundredth raid's history has three digits",
         {{"fecundity", kNoProduction}, {"raid_count", int32_t{99}}},
         2180,
         {{"raid_count", "100"}, {"raid_lost_count_100", "762.695312"}, {"beat_off_pattern_100", "1"},
          {"raid_datetime_100", "02/29 00:03"}},
         {}},
        {"one shield stops the first raid; the second is lost; the third has not come",
         {{"defense_count", int32_t{1}}, {"beat_off_item_count", int32_t{4}}},
         3400,
         {{"current_count", "724.000002"}, {"total_count", "6700.000002"}, {"beat_off_pattern_01", "2"},
          {"raid_lost_count_01", "unset"}, {"beat_off_pattern_02", "1"}, {"raid_lost_count_02", "1975.380866"},
          {"raid_datetime_02", "02/29 00:23"}, {"raid_count", "2"}, {"defense_count", "0"},
          {"beat_off_item_count", "5"}},
         {"撃退+1"}},
        {"two shields, three raids, away longer than a day: a day's production, once",
         {{"defense_count", int32_t{2}}},
         100'000,
         {{"current_count", "41774.000611"}, {"total_count", "48200.000611"}, {"beat_off_pattern_01", "2"},
          {"beat_off_pattern_02", "2"}, {"beat_off_pattern_03", "1"}, {"raid_lost_count_03", "2425.371100"},
          {"raid_datetime_01", "02/29 00:03"}, {"raid_datetime_02", "02/29 00:23"},
          {"raid_datetime_03", "02/29 00:42"}, {"raid_count", "3"}, {"defense_count", "0"},
          {"beat_off_item_count", "2"}, {"raid_now", "false"}},
         {"経過時間:100000.0", "撃退+1", "撃退+2", "残り時間:82040.0"}},
        {"a boost is divided out by the asset's multiplier, not the server's",
         {{"is_boost", int32_t{1}}},
         1000,
         {{"current_count", "1250.000004"}, {"total_count", "5250.000004"}},
         {}},
        {"a boost without a multiplier counts as none",
         {{"is_boost", int32_t{7}}},
         1000,
         {{"current_count", "1500.000007"}, {"total_count", "5500.000007"}},
         {}},
        {"a clock set back counts as no time away",
         {{"current_count", std::string("1000.000000")}},
         -5000,
         {{"current_count", "1000.000000"}, {"total_count", "5000.000000"}, {"raid_count", "unset"},
          {"raid_now", "false"}},
         {"経過時間:-5000.0"}},
        {"with raids removed the times an earlier pause left bring no raid",
         {{"enemy_delete", true},
          {"raid_notice_time_01", int32_t{10}},
          {"raid_notice_time_02", int32_t{200}},
          {"raid_notice_time_03", int32_t{400}}},
         5000,
         {{"current_count", "3500.000037"}, {"total_count", "7500.000037"}, {"raid_count", "unset"},
          {"raid_now", "false"}},
         {"残り時間:5000.0"}},
    };
    return cases;
}

TEST(OfflineReplay, CreditsTheTimeAwayAndSettlesEachRaidInOrderOfArrival) {
    for (const ReplayCase& c : replayCases()) {
        SCOPED_TRACE(c.name);
        AwayGame game(c.presets);
        game.goAway(c.awaySeconds);
        eng::KeyValueStore& s = game.h.store();
        for (const auto& [key, text] : c.after) EXPECT_EQ(textOf(s, key), text) << key;
        for (const char* line : c.logs) EXPECT_TRUE(game.h.logged(line)) << line;
        // Every replay marks its pause as replayed.
        EXPECT_EQ(textOf(s, SaveData::kBackgroundTime), "0");
    }
}

TEST(OfflineReplay, ALossShareOutsideNoneToTheWholeTakesAtMostTheCountAndNeverPays) {
    const struct {
        double share;
        const char* countAfter;
        const char* lost;
    } cases[] = {
        {1.5, "0.000000", "1000.000000"},
        {1.0, "0.000000", "1000.000000"},
        {-0.5, "1000.000000", "0.000000"},
        {std::numeric_limits<double>::quiet_NaN(), "1000.000000", "0.000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.share);
        AwayGame game({{"fecundity", kNoProduction}}, [&c](eng::ValueMap& tree) {
            game::test::setSetting(tree, "common/RAID_BACK_ATTACK_MAG", eng::Value(c.share));
        });
        // The first raid is lost, the second under way.
        game.goAway(3400);
        eng::KeyValueStore& s = game.h.store();
        EXPECT_EQ(textOf(s, "raid_lost_count_01"), c.lost);
        EXPECT_EQ(textOf(s, SaveData::kCurrentCount), c.countAfter);
        EXPECT_TRUE(game::test::unsoundCounts(s).empty());
    }
}

TEST(OfflineReplay, ARaidWhoseArrivalThePauseDidNotStoreIsNotSettled) {
    AwayGame game({{"fecundity", kNoProduction}});
    game.h.background();
    // More raids at the return than the pause drew: raids 4 to 10 have no arrival.
    game.h.writeServerSettings(
        [](eng::ValueMap& tree) { game::test::setSetting(tree, "notice/background-raid_count", eng::Value(10)); });
    game.h.foreground(100'000);
    eng::KeyValueStore& s = game.h.store();
    EXPECT_EQ(textOf(s, SaveData::kRaidCount), "3");
    EXPECT_EQ(textOf(s, "raid_lost_count_04"), "unset");
    EXPECT_EQ(textOf(s, "beat_off_pattern_04"), "unset");
    EXPECT_TRUE(game::test::unsoundCounts(s).empty());
}

TEST(OfflineReplay, ARaidThatWouldArriveBeforeTheOneBeforeItIsNotSettled) {
    // The time of an earlier pause's raid, left among this pause's.
    AwayGame stale({{"fecundity", kNoProduction}, {"current_count", std::string("1000")}});
    stale.h.background();
    stale.h.store().setIntegerForKey(SaveData::raidNoticeTimeKey(2), 5);
    stale.h.foreground(100'000);
    EXPECT_EQ(textOf(stale.h.store(), SaveData::kRaidCount), "1");
    EXPECT_TRUE(game::test::unsoundCounts(stale.h.store()).empty());
}

TEST(OfflineReplay, ReturnCancelsTheBookingsBeforeReplaying) {
    AwayGame game;
    game.h.background();
    game.h.java().clearCalls();
    game.h.foreground(600);
    EXPECT_EQ(game.h.javaMethodsCalled(), (std::vector<std::string>(4, "cancelLocalNotification")));
    EXPECT_EQ(textOf(game.h.store(), SaveData::kCurrentCount), "1300.000004");
}

// Every key but the return's own flag.
std::map<std::string, std::string> snapshot(eng::KeyValueStore& s) {
    std::map<std::string, std::string> all;
    for (const std::string& key : s.keys()) {
        if (key != SaveData::kWillEnterForeground) all[key] = textOf(s, key);
    }
    return all;
}

TEST(OfflineReplay, RunsOncePerPause) {
    AwayGame game;
    eng::KeyValueStore& s = game.h.store();

    // Never paused: a return replays nothing.
    const auto beforeAnyPause = snapshot(s);
    game.h.foreground(5000);
    EXPECT_EQ(snapshot(s), beforeAnyPause);

    // A raid lost while away, then two returns without a pause between them.
    game.goAway(2180);
    EXPECT_EQ(textOf(s, SaveData::kCurrentCount), "564.000001");
    // The replay marks itself consumed in the same flushed update as the shields it used.
    const std::vector<std::string>& flushed = game.h.engine().memoryStore()->getLastFlushedKeys();
    EXPECT_NE(std::find(flushed.begin(), flushed.end(), SaveData::kBackgroundTime), flushed.end());
    const auto afterReplay = snapshot(s);
    game.h.foreground(3000);
    EXPECT_EQ(snapshot(s), afterReplay);

    // The next pause replays again, from its own moment.
    game.goAway(1000);
    EXPECT_EQ(textOf(s, SaveData::kCurrentCount), "1064.000007");
}

TEST(OfflineReplay, ShippedBoostMultiplierNotAboveZeroCountsAsOne) {
    for (const double magnitude : {0.0, -2.0}) {
        SCOPED_TRACE(magnitude);
        AwayGame game({{"is_boost", int32_t{1}}});
        // The shipped settings, with that multiplier for boost 1, found before the real assets.
        eng::FileUtils& files = game.h.engine().engine().getFileUtils();
        eng::ValueMap asset = files.getValueMapFromFile(Settings::kAssetFileName);
        eng::ValueMap item = asset["item"].asValueMap();
        eng::ValueMap boost = item["boost"].asValueMap();
        eng::ValueMap first = boost["1"].asValueMap();
        first["effect_mag"] = magnitude;
        boost["1"] = first;
        item["boost"] = boost;
        asset["item"] = item;
        const std::string shipped = game.h.writablePath() + "shipped/";
        std::filesystem::create_directories(shipped);
        ASSERT_TRUE(files.writeStringToFile(eng::writePlist(eng::Value(asset)), shipped + Settings::kAssetFileName));
        files.setSearchPaths({shipped, PROJECT_SOURCE_DIR "/assets/"});

        game.goAway(1000);
        EXPECT_EQ(textOf(game.h.store(), SaveData::kCurrentCount), "1500.000007");
        EXPECT_EQ(textOf(game.h.store(), SaveData::kTotalCount), "5500.000007");
    }
}

}  // namespace
