#pragma once
// The raid rules shared by every place that runs, replays or foretells a raid: the
// outcome a finished raid records, and the draw of the wait before a raid.

#include <cstdint>

// The value of "beat_off_pattern_%02d".
enum RaidOutcome {
    kRaidOutcomeNone = 0,          // still running, or never ended
    kRaidOutcomeAttacksSpent = 1,  // the enemy made all its attacks (offline: met no shield)
    kRaidOutcomeShielded = 2,      // stopped by a shield while the app was away
    kRaidOutcomeBeaten = 3,        // tapped away on the home screen
};

namespace RaidRules {

// The wait before a raid in whole seconds: a fresh uniformly random unsigned 32-bit
// number modulo `randomSpan`, plus `fixedPart`, in unsigned arithmetic. The live
// raids draw it from common/ENEMY_SECOND and common/ENEMY_SECOND_SUM, the raids of
// the time away from notice/notice_time and notice/notice_time_sum. A span below 1
// counts as 1 (no random part), so a bad setting never divides by zero.
uint32_t drawDelaySeconds(int randomSpan, int fixedPart);

// The offline raids a pause draws and the return settles, from
// notice/background-raid_count: none below 0, and no more than the raid keys'
// three-digit numbers hold ("raid_notice_time_999").
inline constexpr int kMostBackgroundRaids = 999;
int backgroundRaidCount(int setting);

// The attacks an enemy has left after `attacksMade` more, at the int range's end
// rather than past it.
int32_t attacksLeftAfter(int32_t attacksLeft, int attacksMade);

// The share of the count that a raid loss takes (common/RAID_ATTACK_MAG,
// common/RAID_BACK_ATTACK_MAG), within 0..1: a loss never pays the player nor
// takes more than the whole count. NaN takes nothing.
double countShare(float setting);

}  // namespace RaidRules
