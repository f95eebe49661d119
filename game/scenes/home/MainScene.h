#pragma once
// The home screen: the door, the walking classes in the courtyard and their panels, the raid enemy and the boss.

#include "engine/base/Ref.h"
#include "engine/gfx/ProgressTimer.h"
#include "engine/ui/Widget.h"
#include "game/common/Common.h"

namespace eng {
class Scene;
class Sprite;
}  // namespace eng

class MainScene : public Common {
public:
    static eng::RefPtr<eng::Scene> createScene();
    static eng::RefPtr<MainScene> create();
    bool init() override;

    // ---- MainSceneRaid.cpp: the raid enemy on the courtyard ----
    // Where the enemy and its effects sit on the courtyard, and the tags of its actions.
    static constexpr int kEnemyTag = 9000;
    static constexpr int kLossLabelZ = 1000;
    static constexpr int kLossLabelTag = 2017;
    static constexpr int kEnemyAttackActionTag = 2016;
    static constexpr int kEnemyDeathActionTag = 2025;
    // The keys of the home screen's raid timers.
    static constexpr const char* kAddEnemyAnimationTimer = "addEnemyAnimation";
    static constexpr const char* kMoveEnemyAnimationTimer = "moveEnemyAnimation";
    static constexpr const char* kMovieDialogTimer = "createMovieDialog";

    // The raid timer's target on this screen: starts a raid (unless one runs) and
    // shows its enemy, which replaces any enemy still on the courtyard; called
    // directly to show a running raid's enemy again at once.
    void addEnemyAnimation(float dt);
    // One walk of the enemy to a random spot, followed by an attack; nothing when no
    // raid runs or no enemy is shown.
    void moveEnemyAnimation(float dt);
    // The beaten enemy's death, then perhaps the rewarded-video offer.
    void enemyDeathAnimation();
    // Arms addEnemyAnimation after `delay` seconds (replacing a pending arming) and
    // stores when and for how long; not flushed.
    void armEnemyAnimation(float delay);

    // The life gauge of the enemy shown; percentage 100 is full life.
    eng::RefPtr<eng::ProgressTimer> enemyLifeGauge;

private:
    // The enemy on the courtyard, or null.
    eng::Sprite* findEnemy() const;
    // A new enemy at `spot` with its gauge frame, a full gauge (into enemyLifeGauge)
    // and its invisible tap button.
    eng::RefPtr<eng::Sprite> makeEnemy(const eng::Vec2& spot);
    // The end of a walk: the enemy attacks.
    void startEnemyAttack();
    // The end of the attack animation: the loss, then the next walk or the raid's end.
    void resolveRaidAttack();
    // The enemy's invisible tap button.
    void onEnemyTouched(eng::Ref* sender, eng::ui::TouchEventType type);
    // Action callbacks.
    void removeLossLabel();
    void removeEnemyAndResumeMusic();
    void stopDeathAnimation();
    void removeEnemy();
    // Shows the loss of an attack as a red number rising from the enemy.
    void showLossLabel(eng::Sprite* enemy, double loss);
    // Schedules the video offer by chance, when video ads can show.
    void offerVideoByChance();
};
