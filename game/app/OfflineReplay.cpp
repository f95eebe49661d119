// The replay of the time spent in the background: the production of that time, at
// a twentieth of the unboosted rate, and the raids the pause handler drew, settled
// one by one in order of arrival. A raid that came while the app was closed is
// stopped by a shield in stock or takes its losses; one that came shortly before the
// return is left running, so that the scene shows it. The replay marks the pause as
// consumed, so a later launch or resume without a new pause replays nothing.

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/base/Log.h"
#include "engine/platform/KeyValueStore.h"
#include "game/app/GameApplication.h"
#include "game/app/GameClock.h"
#include "game/app/SaveData.h"
#include "game/common/ProductionRules.h"
#include "game/common/RaidRules.h"
#include "game/common/Settings.h"

namespace {

// The time away counts at most one day.
constexpr int64_t kLongestTimeAway = 86'400;
// The share of the unboosted production per second that the time away yields.
constexpr float kOfflineRateFactor = 0.05f;
// A raid is just arriving in its first minute, under way until three minutes have
// passed, and lost after that.
constexpr int64_t kRaidUnderWayAfter = 60;
constexpr int64_t kRaidLostAfter = 180;
// The attacks of a raid under way come every 30 s.
constexpr int64_t kAttackInterval = 30;
// A lost raid takes this many offline losses.
constexpr int kLostRaidLosses = 5;

// The production per second of the time away: the stored production with the
// running boost divided out, at a twentieth.
double offlineRate(const eng::KeyValueStore& kv) {
    double production = SaveData::getCountValue(kv, SaveData::kFecundity);
    const int boost = kv.getIntegerForKey(SaveData::kIsBoost, 0);
    if (boost != 0) {
        // The shipped multiplier, whatever a server copy of the settings says.
        production *= static_cast<float>(1 / ProductionRules::boostMultiplier(Settings::loadAsset(), boost));
    }
    return production * static_cast<double>(kOfflineRateFactor);
}

// The sum of `losses` offline losses from `count`: each takes `share` of what the
// ones before it left. Every loss after the first is logged, numbered from 0.
double offlineLoss(double count, double share, int losses) {
    double total = 0;
    for (int loss = 0; loss < losses; ++loss) {
        const double amount = (count - total) * share;
        if (loss > 0) eng::log("損失%d:-%Lf", loss - 1, static_cast<long double>(amount));
        total += amount;
    }
    return total;
}

// One replay of the time between the last pause and now.
class OfflineRaidReplay {
public:
    OfflineRaidReplay(GameApplication& app, eng::KeyValueStore& kv, int64_t leftAt, int64_t timeAway)
        : _app(app),
          _kv(kv),
          _settings(GameApplication::getSettings()),
          _leftAt(leftAt),
          _timeAway(timeAway),
          _shields(kv.getIntegerForKey(SaveData::kDefenseCount, 0)) {}

    void run() {
        bool everyRaidCame = true;
        for (int raid = 1; raid <= raidsToSettle(); ++raid) {
            if (!settle(raid)) {
                everyRaidCame = false;
                break;
            }
        }
        if (everyRaidCame) {
            const int64_t rest = _timeAway - _settledUntil;
            creditProduction(offlineRate(_kv) * static_cast<double>(rest));
            _kv.flush();
            eng::log("残り時間:%.1f", static_cast<double>(rest));
        }
        _kv.setIntegerForKey(SaveData::kDefenseCount, _shields - _stopped);
        _kv.setIntegerForKey(SaveData::kBackgroundTime, 0);
        _kv.flush();
    }

private:
    // With raids removed no raid comes, whatever times an earlier pause left.
    int raidsToSettle() const {
        if (_kv.getBoolForKey(SaveData::kEnemyDelete, false)) return 0;
        return RaidRules::backgroundRaidCount(Settings::getInt(_settings, "notice/background-raid_count"));
    }

    // Settles raid number `raid` of the time away; false when it had not come by
    // the return, which ends the replay. A raid whose arrival the pause did not
    // store (the settings asked for more raids since), or that would arrive before
    // the one settled last, is none of this time away's and is not settled.
    bool settle(int raid) {
        const double rate = offlineRate(_kv);
        const std::string arrivalKey = SaveData::raidNoticeTimeKey(raid);
        const int64_t arrival = _kv.getIntegerForKey(arrivalKey, 0);
        if (_timeAway <= arrival || !_kv.find(arrivalKey) || arrival < _settledUntil) {
            const int64_t rest = _timeAway - _settledUntil;
            creditProduction(rate * static_cast<double>(rest));
            _kv.flush();
            eng::log("早いよ！:%.1Lf * %.1f", static_cast<long double>(rate), static_cast<double>(rest));
            return false;
        }

        const double produced = rate * static_cast<double>(arrival - _settledUntil);
        const double countAtArrival = integerPart(SaveData::kCurrentCount) + produced;
        const int raidNumber = _kv.getIntegerForKey(SaveData::kRaidCount, 0) + 1;
        _settledUntil = arrival;
        SaveData::setCountFromDouble(_kv, SaveData::kTotalCount, integerPart(SaveData::kTotalCount) + produced);
        _kv.setStringForKey(SaveData::raidDatetimeKey(raidNumber),
                            _app.getDateFormatString(GameClock::toStored(_leftAt + arrival)));
        _kv.setIntegerForKey(SaveData::kRaidCount, raidNumber);

        const int64_t sinceArrival = _timeAway - arrival;
        if (_shields >= raid) {
            stopByShield(raidNumber, countAtArrival);
        } else if (sinceArrival >= kRaidLostAfter) {
            const double loss = takeLosses(raidNumber, countAtArrival, kLostRaidLosses);
            _kv.setIntegerForKey(SaveData::beatOffPatternKey(raidNumber), kRaidOutcomeAttacksSpent);
            eng::log("全滅-%Lf", static_cast<long double>(loss));
        } else if (sinceArrival > kRaidUnderWayAfter) {
            const int attacksMade = static_cast<int>((sinceArrival - kRaidUnderWayAfter) / kAttackInterval);
            const double loss = takeLosses(raidNumber, countAtArrival, 1 + attacksMade);
            leaveRunning(attacksMade);
            eng::log("損失-%Lf", static_cast<long double>(loss));
        } else {
            SaveData::setCountFromDouble(_kv, SaveData::kCurrentCount, countAtArrival);
            leaveRunning(0);
            eng::log("ヒーロー見参-%d", raidNumber);
        }
        _kv.flush();
        return true;
    }

    void stopByShield(int raidNumber, double countAtArrival) {
        SaveData::setCountFromDouble(_kv, SaveData::kCurrentCount, countAtArrival);
        _kv.setIntegerForKey(SaveData::beatOffPatternKey(raidNumber), kRaidOutcomeShielded);
        _kv.setIntegerForKey(SaveData::kBeatOffItemCount, _kv.getIntegerForKey(SaveData::kBeatOffItemCount, 0) + 1);
        ++_stopped;
        eng::log("撃退+%d", _stopped);
    }

    // Takes `losses` offline losses from the count the raid found and records them.
    double takeLosses(int raidNumber, double countAtArrival, int losses) {
        const double share = RaidRules::countShare(Settings::getFloat(_settings, "common/RAID_BACK_ATTACK_MAG"));
        const double loss = offlineLoss(countAtArrival, share, losses);
        const double lostBefore = SaveData::getCountValue(_kv, SaveData::kRaidLostTotalCount);
        SaveData::setCountFromDouble(_kv, SaveData::kCurrentCount, countAtArrival - loss);
        SaveData::setCountFromDouble(_kv, SaveData::kRaidLostTotalCount, lostBefore + loss);
        SaveData::setCountFromDouble(_kv, SaveData::raidLostCountKey(raidNumber), loss);
        return loss;
    }

    // The raid goes on in the scene, with the attacks it has not made yet.
    void leaveRunning(int attacksMade) {
        _kv.setIntegerForKey(SaveData::kRaidSchedule, GameClock::toStored(GameClock::now()));
        _kv.setIntegerForKey(SaveData::kRaidAttack,
                             RaidRules::attacksLeftAfter(Settings::getInt(_settings, "common/RAID_ATTACK"), attacksMade));
        _kv.setBoolForKey(SaveData::kRaidNow, true);
    }

    void creditProduction(double produced) {
        SaveData::setCountFromDouble(_kv, SaveData::kCurrentCount, integerPart(SaveData::kCurrentCount) + produced);
        SaveData::setCountFromDouble(_kv, SaveData::kTotalCount, integerPart(SaveData::kTotalCount) + produced);
    }

    // A count read as its integer part: the fraction is dropped before anything is added.
    double integerPart(const char* key) const {
        return static_cast<double>(SaveData::getCountIntegerPart(_kv, key));
    }

    GameApplication& _app;
    eng::KeyValueStore& _kv;
    const eng::ValueMap _settings;
    const int64_t _leftAt;
    const int64_t _timeAway;
    const int _shields;
    int _stopped = 0;
    // The arrival of the last raid settled, in seconds after the pause.
    int64_t _settledUntil = 0;
};

}  // namespace

void GameApplication::setRaidData() {
    eng::KeyValueStore& kv = *eng::KeyValueStore::getInstance();
    const int64_t leftAt = kv.getIntegerForKey(SaveData::kBackgroundTime, 0);
    if (leftAt == 0) return;
    const int64_t away = GameClock::now() - leftAt;
    eng::log("経過時間:%.1f", static_cast<double>(away));
    // A clock set back gives a negative time away: nothing was produced and no raid came.
    OfflineRaidReplay(*this, kv, leftAt, std::clamp<int64_t>(away, 0, kLongestTimeAway)).run();
}
