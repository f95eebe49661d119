#pragma once
// The names of the notifications the scenes post and observe (no payload), and the
// confirm actions: the names the confirm dialog posts when the player answers yes.

namespace notice {

// Posted by the scene base while the record screen is current.
inline constexpr char kUpdateStatus[] = "updateStatus";
inline constexpr char kUpdateHighestStatus[] = "updateHighestStatus";
inline constexpr char kUpdateAttackStatus[] = "updateAttackStatus";
inline constexpr char kUpdateLostStatus[] = "updateLostStatus";
// Posted by the scene base while the shop is current.
inline constexpr char kUpdateBoostLabel[] = "updateBoostLabel";
inline constexpr char kUpdateBoostButton[] = "updateBoostButton";
inline constexpr char kUpdateChargesDialog[] = "updateChargesDialog";
// Posted on the game thread when a share has finished.
inline constexpr char kStartShareBoost[] = "startShareBoost";
// Grants the rewarded video's prize; observed by every scene.
inline constexpr char kMovieShow[] = "movie_show";

}  // namespace notice

namespace confirm {

inline constexpr char kClassEvolution[] = "classEvolution";
inline constexpr char kProductionEvolution[] = "productionEvolution";
inline constexpr char kGetItem[] = "getItem";
inline constexpr char kGetBoost[] = "getBoost";
inline constexpr char kDefenseHeart[] = "defenseHeart";
inline constexpr char kAdDelete[] = "adDelete";
inline constexpr char kEnemyDelete[] = "enemyDelete";
inline constexpr char kUseCharges[] = "useCharges";

}  // namespace confirm
