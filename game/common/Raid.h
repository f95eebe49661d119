#pragma once
// What the live raids of the scenes share: the sounds a raid plays and the enemy's
// frame animations. The outcomes and the delay draw are RaidRules'.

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
