// The value rules of a settings tree without which the game crashes, hangs, overflows
// or cannot be finished, and those that keep its play sensible.

#include "tools/validator/Checks.h"
#include "tools/validator/SettingsAccess.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "game/common/Settings.h"

namespace validator {

namespace {

// A double holds this value exactly, while the largest int64_t, one less, would be rounded. Prices
// are therefore compared with >=, as 2^63 itself no longer fits.
constexpr double kInt64Limit = 9223372036854775808.0;  // 2^63

// Bounds for every setting a pattern expands to. An empty bound leaves that side open, and its
// Excluded flag then has no effect. `why` is printed in brackets after the range.
struct RangeRule {
    const char* pattern;
    std::optional<double> min;
    std::optional<double> max;
    bool minExcluded;
    bool maxExcluded;
    const char* why;
};

// The list is built once, on the first call, and shared by all later checkers. A part in braces,
// such as {N}, is expanded through the settings tables before the lookup.
const std::vector<RangeRule>& rangeRules() {
    static const std::vector<RangeRule> rules = {
        {"classes/1/1/release", std::nullopt, 150, false, false,
         "the tutorial hands over 150 for the first class-1 unit"},
        {"common/BOSS_LIFE", 1, 100, false, false, "the boss loses 100 / BOSS_LIFE per tap"},
        {"common/ENEMY_SECOND", 1, std::nullopt, false, false, "the raid delay is drawn modulo this"},
        {"notice/notice_time", 1, std::nullopt, false, false, "the offline raid interval is drawn modulo this"},
        {"common/RAID_ATTACK", 4, std::nullopt, false, false, "an offline raid under way must keep an attack"},
        {"common/RAID_ATTACK_MAG", 0, 1, true, false, "the share of the count one attack takes"},
        {"common/RAID_BACK_ATTACK_MAG", 0, 1, true, true, "the share of the count one offline loss takes"},
        {"common/ENEMY_SECOND_SUM", 0, std::nullopt, false, false, "a delay"},
        {"common/TUTORIAL_BONUS", 0, std::nullopt, false, false, "a count handed over"},
        {"common/CLASS_SHOW_MAX", 1, std::nullopt, false, false, "units walking in one home panel"},
        {"common/SQUARE_SHOW_MAX", 0, std::nullopt, false, false, "walkers in the courtyard"},
        {"notice/notice_time_sum", 0, std::nullopt, false, false, "a delay"},
        {"notice/background-raid_count", 0, std::nullopt, false, false, "a number of raids"},
        {"adFrequency/PAGE_TRANSITION", 0, 100, false, false, "a chance in percent"},
        {"adFrequency/RAID_NOW", 0, 100, false, false, "a chance in percent"},
        {"adFrequency/RELEASE_DIALOG", 0, 100, false, false, "a chance in percent"},
        {"adFrequency/MOVIE_SHOW", 0, 100, false, false, "a chance in percent"},
        {"adFrequency/SHARE_DIALOG", 0, 100, false, false, "a chance in percent"},
        {"item/defense/2/limit", 1, std::nullopt, false, false, "the shield capacity starts at 1"},
        {"item/boost/{B}/effect_time", 0, std::nullopt, true, false, "a boost lasts this many minutes"},
        {"classes/{N}/fecundity", 0, std::nullopt, true, false, "production per unit"},
        {"production/{K}/value", 0, std::nullopt, true, false, "count per door tap"},
    };
    return rules;
}

// Applies every rule to one settings tree. It keeps references only, so it must not outlive the
// context or the settings file it was given.
class RuleChecker {
public:
    RuleChecker(ValidationContext& context, const SettingsFile& settings)
        : _context(context), _settings(settings), _tree(settings.tree) {}

    void run() {
        for (const RangeRule& rule : rangeRules()) checkRange(rule);
        checkTutorial();
        checkClasses();
        checkProduction();
        checkItems();
        checkNotices();
        checkBalloons();
    }

private:
    void report(const std::string& path, const std::string& message) {
        _context.problems.add(_settings.file, path, message);
    }
    // Falls back to 0 for an absent setting, so the rules below compare it as 0 rather than skip
    // it. checkRange and the boost check use numberAt instead, where absence must stay distinct
    // from 0.
    double value(const std::string& path) const { return numberOr(_tree, path, 0); }

    void checkRange(const RangeRule& rule) {
        for (const std::string& path : _context.tables.settings.expand(rule.pattern)) {
            const std::optional<double> found = numberAt(_tree, path);
            if (!found) continue;  // absence and kind are the path check's
            // An excluded bound rejects the bound itself. For RAID_ATTACK_MAG, 0 is too low but 1
            // passes; for RAID_BACK_ATTACK_MAG, 1 is too high as well and is reported as "must be
            // above 0 and below 1".
            const bool low = rule.min && (rule.minExcluded ? *found <= *rule.min : *found < *rule.min);
            const bool high = rule.max && (rule.maxExcluded ? *found >= *rule.max : *found > *rule.max);
            if (!low && !high) continue;
            std::string range = rule.min ? std::string(rule.minExcluded ? "above " : "at least ") + numberText(*rule.min) : "";
            if (rule.max) {
                range += std::string(range.empty() ? "" : " and ") + (rule.maxExcluded ? "below " : "at most ") +
                         numberText(*rule.max);
            }
            report(path, numberText(*found) + " must be " + range + " (" + rule.why + ")");
        }
    }

    void checkTutorial() {
        const double unlock = value("classes/1/2/unlock");
        // An absent unlock reads as 0 and passes. A fraction such as 0.5 is reported too, since
        // only the exact values 0 and 1 are accepted.
        if (unlock != 0 && unlock != 1) {
            report("classes/1/2/unlock", "must be absent, 0 or 1: the tutorial releases level 2 with one unit");
        }
        // What is left of the 150 handed over after the first unit is paid, plus the tutorial's
        // income. With a release of 100, a production value of 1 and a fecundity of 0.5 this is 50
        // + 15 + 30 = 95, so a level-2 release of 95 passes and 96 is reported.
        const double earned = 150 - value("classes/1/1/release") + 15 * value("production/1/value") +
                              60 * value("classes/1/fecundity");
        if (value("classes/1/2/release") > earned) {
            report("classes/1/2/release", "more than the tutorial brings in by its level-2 release (" +
                                              numberText(earned) + ")");
        }
    }

    // For each of the 11 classes, checks that unit prices stay within 64 bits and that levels 3
    // and 4 rise above the level before. Level 2 is not compared with level 1.
    void checkClasses() {
        for (int n = 1; n <= 11; ++n) {
            const std::string cls = "classes/" + std::to_string(n);
            double lastUnlock = 0;
            for (int level = 1; level <= 4; ++level) {
                // The highest unlock of the four levels counts, whichever level holds it, because
                // the price keeps growing up to that many units.
                lastUnlock = std::max(lastUnlock, value(cls + "/" + std::to_string(level) + "/unlock"));
            }
            // Unit prices grow by 1.15 per unit; keep clear of 64 bits well past the last unlock.
            constexpr int kMargin = 50;
            // Computed in doubles, which can pass 2^63 without wrapping round. With no unlocks the
            // factor is 1.15^50, about 1084, so a first price up to about 8.5e15 passes. With a
            // last unlock of 100 it is 1.15^150, about 1.27e9, and the price must stay below about
            // 7.2e9.
            if (value(cls + "/1/release") * std::pow(1.15, lastUnlock + kMargin) >= kInt64Limit) {
                report(cls + "/1/release", "unit prices pass 64 bits within " + std::to_string(kMargin) +
                                               " units of the last unlock");
            }
            for (const char* key : {"release", "price", "unlock"}) {
                for (int level = 3; level <= 4; ++level) {
                    const std::string path = cls + "/" + std::to_string(level) + "/" + key;
                    // Equal values are reported as well. Two absent settings both read as 0 and so
                    // are reported too.
                    if (value(path) <= value(cls + "/" + std::to_string(level - 1) + "/" + key)) {
                        report(path, std::string("must be above level ") + std::to_string(level - 1) + "'s");
                    }
                }
            }
        }
    }

    // Values must rise strictly from item 1 to item 8. Unlocks must rise strictly only over items
    // 2, 3 and 4; the others are not compared.
    void checkProduction() {
        for (int k = 2; k <= 8; ++k) {
            const std::string path = "production/" + std::to_string(k) + "/value";
            if (value(path) <= value("production/" + std::to_string(k - 1) + "/value")) {
                report(path, "must be above item " + std::to_string(k - 1) + "'s");
            }
        }
        for (int k = 3; k <= 4; ++k) {
            const std::string path = "production/" + std::to_string(k) + "/unlock";
            if (value(path) <= value("production/" + std::to_string(k - 1) + "/unlock")) {
                report(path, "must be above item " + std::to_string(k - 1) + "'s (each badges the class tab)");
            }
        }
    }

    void checkItems() {
        // The offline replay reads the multipliers from the shipped file alone.
        for (const char* boost : {"1", "2", "99"}) {
            const std::string path = std::string("item/boost/") + boost + "/effect_mag";
            // An absent multiplier is an empty optional, which never equals 0.0, so only a 0 that
            // is really there is reported, and only in the shipped file.
            if (_settings.isAsset && numberAt(_tree, path) == 0.0) report(path, "must not be 0");
        }
        const double limit = value("item/defense/2/limit");
        for (const char* kind : {"1", "2"}) {
            const std::string path = std::string("item/defense/") + kind + "/release";
            // The price is taken to grow tenfold per shield. A release of 1000 reaches 1e18 at a
            // limit of 15 and passes, but 1e19 at a limit of 16 and is reported. A negative limit
            // counts as 0, so that it cannot shrink the price below its start.
            if (value(path) * std::pow(10.0, std::max(limit, 0.0)) >= kInt64Limit) {
                report(path, "the price at the shield limit passes 64 bits");
            }
        }
    }

    void checkNotices() {
        const double raids = value("notice/background-raid_count");
        // At most three warnings are asked for: 5 raids need a count of at least 3, while 2 raids
        // need only 2. With both settings absent, 0 is not below 0 and nothing is reported.
        if (value("notice/local_notice_count") < std::min(3.0, raids)) {
            report("notice/local_notice_count", "below the raid warnings that can be booked");
        }
    }

    // The balloon draw loops until it picks a present line: every group needs one.
    void checkBalloons() {
        // Without a balloon map there are no groups to look into, so both loops are skipped.
        const eng::Value* balloon = Settings::find(_tree, "balloon");
        if (!balloon) return;
        for (int group = 0; group <= 11; ++group) {
            if (!Settings::find(balloon->asValueMap(), std::to_string(group))) {
                report("balloon/" + std::to_string(group), "missing: the balloon draws from it");
            }
        }
        // Goes over the groups actually present, including those outside 0..11. A group missing
        // from the tree was reported above and does not come up again here.
        for (const auto& [group, lines] : balloon->asValueMap()) {
            const eng::ValueMap& keyed = lines.asValueMap();
            const bool any = std::any_of(keyed.begin(), keyed.end(), [](const auto& line) {
                // Only a single character from 0 to 4 counts as a line key: "3" does, "5" and "10"
                // do not.
                return line.first.size() == 1 && line.first[0] >= '0' && line.first[0] <= '4';
            });
            if (!any) report("balloon/" + group, "needs at least one line keyed 0..4");
        }
    }

    ValidationContext& _context;
    const SettingsFile& _settings;
    const eng::ValueMap& _tree;
};

}  // namespace

// Checks one tree per call, so a caller with several settings files calls it once for each.
// Problems are added to the context under that file's name.
void checkValueRules(ValidationContext& context, const SettingsFile& settings) {
    RuleChecker(context, settings).run();
}

}  // namespace validator
