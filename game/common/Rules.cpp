// The rules every screen shares: the production formula, unit prices, spending the
// count and reincarnation.

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <limits>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/TransitionFade.h"
#include "engine/platform/KeyValueStore.h"
#include "game/app/GameClock.h"
#include "game/app/GameManager.h"
#include "game/app/SaveData.h"
#include "game/common/Common.h"
#include "game/common/ProductionRules.h"
#include "game/common/Settings.h"
#include "game/platform/GoogleAnalytics.h"
#include "game/platform/LobiInterface.h"
#include "game/scenes/home/MainScene.h"

namespace {

// Class numbers start at 1, so the loops below run from 1 up to and including this value.
constexpr int kClassCount = 11;

// Each owned unit raises the price of the next one by 15 %.
constexpr double kUnitPriceGrowth = 1.15;

// The production level's factor: single-precision constants, widened.
double productionLevelFactor(int fecundityLevel) {
    // Index 0 holds level 1, so level 3 takes 1.4f. Widening keeps the single-precision value,
    // about 1.39999998, which a double literal 1.4 would not match.
    static constexpr float kFactors[] = {1.0f, 1.3f, 1.4f, 1.5f, 1.7f, 1.8f, 1.9f};
    static constexpr int kLevels = static_cast<int>(std::size(kFactors));
    if (fecundityLevel >= 1 && fecundityLevel <= kLevels) return static_cast<double>(kFactors[fecundityLevel - 1]);
    return static_cast<double>(2.0f);
}

// The production level a reincarnation starts the next run at: at least 5, one more
// from 5 to 7, and 8 or more stays.
int productionLevelAfterReincarnation(int fecundityLevel) {
    // Covers the 0 that reincarnation() passes when no level is stored. Further on, 5 becomes 6, 7
    // becomes 8, and 8 stays 8.
    if (fecundityLevel <= 4) return 5;
    if (fecundityLevel <= 7) return fecundityLevel + 1;
    return fecundityLevel;
}

constexpr float kReincarnationFadeSeconds = 2.0f;

// The leaf brings its own slash: class 3 with "/fecundity" gives "classes/3/fecundity".
std::string classPath(int classNumber, const char* leaf) { return "classes/" + std::to_string(classNumber) + leaf; }

}  // namespace

void Common::updateFecundity() {
    double sum = 0;
    for (int n = 1; n <= kClassCount; ++n) {
        const int count = keyValueStore->getIntegerForKey(SaveData::classCountKey(n), 0);
        const int level = keyValueStore->getIntegerForKey(SaveData::classLevelKey(n), 1);
        const double itemMag = keyValueStore->getBoolForKey(SaveData::classItemKey(n), false)
                                   ? Settings::getDouble(settings, "item/class/mag")
                                   : 1.0;
        // Level 1 is the plain production and looks up no multiplier; entries are read from level
        // 2 on.
        const double levelMag = level >= 2 ? Settings::getDouble(settings, "classes/mag/" + std::to_string(level)) : 1.0;
        // Read for every class, owned or not.
        const double unit = Settings::getDouble(settings, classPath(n, "/fecundity"));
        sum = sum + itemMag * (levelMag * (count * unit));
    }
    const double factor = productionLevelFactor(keyValueStore->getIntegerForKey(SaveData::kFecundityLevel, 1));
    const float bonus = Settings::getFloat(settings, "common/REINCARNATION_BONUS");
    const int reincarnations = keyValueStore->getIntegerForKey(SaveData::kReincarnation, 0);
    const int boost = keyValueStore->getIntegerForKey(SaveData::kIsBoost, 0);
    // The stored value is the number of the running boost, used to find its settings entry, and 0
    // means that none runs.
    const double boostMag = boost != 0 ? ProductionRules::boostMultiplier(settings, boost) : 1.0;

    // The added 1 keeps the full production before the first reincarnation, when the bonus term is
    // 0.
    const double fecundity = (sum * factor) * (reincarnations * static_cast<double>(bonus) + 1) * boostMag;
    // A production never takes from the count, whatever the settings multiply.
    SaveData::setCountFromDouble(*keyValueStore, SaveData::kFecundity, std::max(0.0, fecundity));
    keyValueStore->flush();
}

// The price of the next unit: the class's base price times 1.15 for each unit already owned. With
// none owned it is the base itself; a base of 100 with two owned gives 132.25 before the
// conversion to an integer.
long long Common::getRelease(int classNumber) {
    const int count = keyValueStore->getIntegerForKey(SaveData::classCountKey(classNumber), 0);
    const int64_t base = Settings::getInt64(settings, classPath(classNumber, "/1/release"));
    double growth = 1.0;
    // Once the growth is infinite, further units change nothing.
    for (int unit = 0; unit < count && growth <= std::numeric_limits<double>::max(); ++unit) {
        growth *= kUnitPriceGrowth;
    }
    // A price beyond the 64-bit range is the highest price, never a wrapped one.
    return SaveData::truncateToInt64(static_cast<double>(base) * growth);
}

// Counts the classes with at least one unit, not the units: five of one class and one of another
// give 2.
int Common::getReleaseClass() {
    int owned = 0;
    for (int n = 1; n <= kClassCount; ++n) {
        if (keyValueStore->getIntegerForKey(SaveData::classCountKey(n), 0) > 0) ++owned;
    }
    return owned;
}

// Adds up the levels of the owned classes. A class without units is skipped, because its level
// reads as 1 even then and would raise the sum.
int Common::getReleaseCount() {
    int levels = 0;
    for (int n = 1; n <= kClassCount; ++n) {
        if (keyValueStore->getIntegerForKey(SaveData::classCountKey(n), 0) > 0) {
            levels += keyValueStore->getIntegerForKey(SaveData::classLevelKey(n), 1);
        }
    }
    return levels;
}

bool Common::isReleaseClass(int) { return true; }

// Takes the whole amount or nothing. On false the store is unchanged, so a caller can tell from
// the result whether the count was paid.
bool Common::subtractCurrentCount(long long amount) {
    // A negative price would add to the count.
    if (amount < 0) return false;
    const double remaining =
        SaveData::getCountValue(*keyValueStore, SaveData::kCurrentCount) - static_cast<double>(amount);
    // A remainder of exactly 0 passes, so the player can spend the entire count.
    if (remaining < 0) return false;
    SaveData::setCountFromDouble(*keyValueStore, SaveData::kCurrentCount, remaining);
    keyValueStore->flush();
    return true;
}

// The price is checked first, and a refused one never reaches the subtraction.
bool Common::payCountPrice(long long price) { return isPayablePrice(price) && subtractCurrentCount(price); }

// Ends the current run and starts the next: the run's values are reset, the reincarnation counter
// and production level go up, and the home scene replaces the current one. The running boost and
// the raid records are left as they are.
void Common::reincarnation() {
    eng::KeyValueStore& store = *keyValueStore;
    store.setBoolForKey(SaveData::kTalkBoss, false);
    SaveData::setCountFromInteger(store, SaveData::kCurrentCount, 0);
    // Agrees with what updateFecundity() would compute, since the loop below sets the class counts
    // it sums to 0.
    SaveData::setCountFromDouble(store, SaveData::kFecundity, 0.0);
    for (int n = 1; n <= kClassCount; ++n) {
        store.setIntegerForKey(SaveData::classCountKey(n), 0);
        store.setIntegerForKey(SaveData::classLevelKey(n), 1);
        store.setBoolForKey(SaveData::classItemKey(n), false);
    }
    store.setBoolForKey(SaveData::kRaidNow, false);
    // Refills the attacks to the setting, as recordRaidStart() does for a new raid.
    store.setIntegerForKey(SaveData::kRaidAttack, Settings::getInt(settings, "common/RAID_ATTACK"));
    store.setIntegerForKey(SaveData::kRaidSchedule, 0);
    store.setIntegerForKey(SaveData::kRaidScheduleTime, 0);
    store.setIntegerForKey(SaveData::kGameStartTime, GameClock::toStored(GameClock::now()));
    store.setIntegerForKey(SaveData::kGameMiddleTime, 0);
    store.setIntegerForKey(SaveData::kGameJustBeforeTime, 0);
    const int previous = store.getIntegerForKey(SaveData::kReincarnation, 0);
    // At the highest 32-bit value the counter stays put, since adding 1 would overflow.
    const int reincarnations = previous < std::numeric_limits<int32_t>::max() ? previous + 1 : previous;
    store.setIntegerForKey(SaveData::kReincarnation, reincarnations);
    store.setBoolForKey(SaveData::kReincarnationPossible, false);
    // The old level is read before the call overwrites it, so the step is taken from the finished
    // run's level.
    store.setIntegerForKey(SaveData::kFecundityLevel,
                           productionLevelAfterReincarnation(store.getIntegerForKey(SaveData::kFecundityLevel, 0)));
    // The reset is complete in the store before the ranking is sent and the home scene is created.
    store.flush();

    LobiInterface::sendReincarnationRanking();
    // Set before createScene() runs, so that a check of the current screen made during the
    // creation already sees home.
    GameManager::getInstance()->sceneId = kSceneHome;
    eng::Director::getInstance()->replaceScene(
        eng::TransitionFade::create(kReincarnationFadeSeconds, MainScene::createScene()));
    ext::GoogleAnalytics::trackEvent("RESULT", "転生", eng::formatString("%02d回", reincarnations).c_str(), 0);
}
