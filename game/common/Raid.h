#pragma once
// What every place that runs or replays a raid shares besides the raid keys of
// SaveData: how a raid ended, and the sounds a raid plays.

// The value of "beat_off_pattern_%02d".
enum RaidOutcome {
    kRaidOutcomeNone = 0,          // still running, or never ended
    kRaidOutcomeAttacksSpent = 1,  // the enemy made all its attacks (offline: met no shield)
    kRaidOutcomeShielded = 2,      // stopped by a shield while the app was away
    kRaidOutcomeBeaten = 3,        // tapped away on the home screen
};

namespace raid {

// Music ids: the main theme plays between raids, the raid theme during one.
inline constexpr int kMainMusic = 1;
inline constexpr int kRaidMusic = 4;
// The effect of an enemy's attack and of a tap on it.
inline constexpr int kHitEffect = 20;

// The frame animations registered in the animation cache for the home screen's enemy.
inline constexpr char kAttackAnimation[] = "enemy_attack";
inline constexpr char kDeathAnimation[] = "enemy_death";

}  // namespace raid
