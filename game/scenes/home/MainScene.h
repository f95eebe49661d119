#pragma once
// The home screen: the door the player taps, the walking classes in the courtyard and
// in the eleven class panels, the class dialog that releases a class or buys one more
// unit, the mascots, the raid enemy and the boss.
//
// One scroll view holds the courtyard ("imgSquare", with the door, the ranking button,
// the mascots, the walkers, the enemy, the boss and the tutorial arrow) and below it
// the class panels "imgClass01" to "imgClass11" (heading bar, lock doors, walking
// units, the button that opens the class dialog). The screen is rebuilt from the
// persistent keys every time it is created.
//
// Source files by role:
//   MainScene.cpp            creation, layout, entry steps, panel headings, raid timer
//   MainSceneDoor.cpp        the door tap and the ranking button
//   MainSceneClassDialog.cpp the class dialog, releases and unit purchases
//   MainSceneWalkers.cpp     courtyard walkers, panel units and the depth sort
//   MainSceneRaid.cpp        the raid enemy on the courtyard
//   MainSceneBoss.cpp        the boss battle on the courtyard
//   MainSceneBalloon.cpp     the mascot's speech balloon
// Game thread only.

#include <functional>
#include <string>

#include "engine/base/Ref.h"
#include "game/common/Common.h"
#include "game/common/NodeSlots.h"

namespace eng {
class Node;
class ProgressTimer;
class Scene;
class Sprite;
namespace ui {
class Button;
enum class TouchEventType;
}  // namespace ui
}  // namespace eng

struct WalkArea;

class MainScene : public Common {
public:
    // The key of the one-shot timer that starts the next raid on this screen.
    static constexpr const char* kAddEnemyAnimationTimer = "addEnemyAnimation";

    static eng::RefPtr<eng::Scene> createScene();
    static eng::RefPtr<MainScene> create();
    bool init() override;
    void onEnterTransitionDidFinish() override;

    // ---- MainScene.cpp: class panels and their headings ----
    // Shifts, unlocks and fills the eleven class panels and starts the depth sort.
    void setClassBtnEvent();
    // The heading of owned class `classNumber` at the build of the screen.
    void setHeadingLabel(int classNumber);
    // The heading of the class just released: one unit at level 1.
    void setClassesLabelHead(int classNumber);
    // After one more unit: the heading and the open class dialog's price and count lines.
    void updateClassesLabel(int classNumber);

    // ---- MainSceneClassDialog.cpp: the class dialog ----
    // Opens the dialog of class `classNumber` (release, or one more unit).
    void createClassesDialog(int classNumber);
    // Fills the dialog for a class with `count` units; the second argument has no effect.
    void setLabelClassesDialog(int classNumber, int unused, int count);
    // Slides the lock doors of class `releasingClass` apart.
    void releaseAnimation();

    // ---- MainSceneWalkers.cpp: walkers, panel units, depth sort ----
    // The courtyard crowd at the build of the screen.
    void showSquareAnimation();
    // One more courtyard walker, starting at the door.
    void addSquareAnimation();
    // One walk of the courtyard walker `tag` (class `classNumber` at `level`).
    void moveSquareAnimation(int classNumber, int tag, int level);
    // The courtyard walker `tag` leaves; only the tag is used.
    void moveOutSquareAnimation(int unused, int tag, int unusedLevel);
    // One more unit walks into panel `classNumber` from its left edge.
    void addClassAnimation(int classNumber, int tag);
    // One walk of the unit `tag` of panel `classNumber`.
    void moveAnimation(int classNumber, int tag, int level);
    // The unit `tag` leaves panel `classNumber`; the third argument is not used.
    void moveOutAnimation(int classNumber, int tag, int unusedLevel);
    // Every 0.1 s: characters lower on the screen in front and larger; the raid's
    // resume after a return to the foreground.
    void updateZorder(float dt);
    // Rocks the courtyard walker `tag` between 5 and -5 degrees every 0.5 s.
    void angleSquareAnimation(int tag);

    // ---- MainSceneRaid.cpp: the raid enemy ----
    // The keys of the raid's other timers on this screen.
    static constexpr const char* kMoveEnemyAnimationTimer = "moveEnemyAnimation";
    static constexpr const char* kMovieDialogTimer = "createMovieDialog";
    // The raid timer's target: starts a raid (unless one runs) and shows its enemy,
    // which replaces any enemy still on the courtyard; called directly to show a
    // running raid's enemy again at once.
    void addEnemyAnimation(float dt);
    // One walk of the enemy to a random spot, followed by an attack; nothing when no
    // raid runs or no enemy is shown.
    void moveEnemyAnimation(float dt);
    // The beaten enemy's death, then perhaps the rewarded-video offer.
    void enemyDeathAnimation();

    // ---- MainSceneBoss.cpp: the boss battle ----
    // The boss in the middle of the courtyard with a full life gauge, and its
    // introduction scenario while "talk_boss" is false.
    void showBossChara();

    // ---- MainSceneBalloon.cpp: the mascot's speech balloon ----
    // A balloon over the mascot `mainChara` with a random line for an owned class or
    // for any class, gone after 4 s; the argument is not used.
    void showBalloon(float dt);

    // ---- members ----
    eng::RefPtr<eng::ProgressTimer> enemyLifeGauge;
    eng::RefPtr<eng::ProgressTimer> bossLifeGauge;
    eng::RefPtr<eng::Sprite> mainChara;
    eng::RefPtr<eng::ui::Button> btnDoor;

private:
    // ---- MainScene.cpp ----
    // How far the screen's content moves: (1136 - window height) minus the banner's
    // old height once the ads are removed.
    float verticalShift() const;
    void placeDoorPicture();
    void addMascots();
    // Arms, re-arms or resumes the raid at the build of the screen.
    void armRaidOnBuild();
    // Replaces any pending raid timer by one that fires after `delay` seconds and
    // stores when it was armed and for how long.
    void scheduleEnemyAnimation(int delay);
    // Panel `classNumber` ("imgClass%02d") in the scroll view, and its heading bar.
    eng::Node* classPanel(int classNumber) const;
    eng::Node* headingBar(int classNumber) const;
    // The production per second of class `classNumber`'s units now.
    double classProduction(int classNumber) const;
    std::string headingLeftText(const std::string& name, int count) const;
    std::string headingRightText(double production) const;
    enum class HeadingSide { Left, Right };
    // A new heading label on `bar` at `position`.
    void addHeadingLabel(eng::Node* bar, HeadingSide side, const std::string& text, const eng::Vec2& position);
    // Rewrites the bar's heading label of that side, or adds one at `positionIfNew`.
    void rewriteHeadingLabel(eng::Node* bar, HeadingSide side, const std::string& text,
                             const eng::Vec2& positionIfNew);

    // ---- MainSceneDoor.cpp ----
    void onDoorTouched(eng::ui::TouchEventType type);
    void removeTapLabel(eng::Node* label);
    void onRankingTouched(eng::ui::TouchEventType type);
    void floatTapLabel(long long gain);

    // ---- MainSceneClassDialog.cpp ----
    void onClassButtonTouched(int classNumber, eng::ui::TouchEventType type);
    void onTutorialClassButtonTouched(eng::ui::TouchEventType type);
    void onReleaseTouched(int classNumber, long long price, eng::ui::TouchEventType type);
    void onProductionTouched(int classNumber, eng::ui::TouchEventType type);
    void onDialogCloseTouched(eng::ui::TouchEventType type);
    void onReleaseDoorsOpened();
    // A line of the dialog (the price line or the count line) in its slot, `heightOffset`
    // from the panel's middle, replacing the older one; nothing for an empty text.
    void putDialogLine(const NodeSlot& slot, const std::string& text, float heightOffset);
    std::string dialogPriceText(long long price) const;
    std::string dialogCountText(int count) const;
    void rollClassDialogInterstitial();

    // ---- MainSceneWalkers.cpp ----
    // The number of walkers the courtyard keeps.
    int squareWalkerLimit();
    // A random owned class; 0 when no class has a unit.
    int drawOwnedClass();
    // A new character of class `classNumber` at its stored level (null when the
    // sheet lacks its frame); `level` receives the level.
    eng::RefPtr<eng::Sprite> makeCharacter(int classNumber, int& level);
    // One walk of the character `tag` of `parent` in `area`; `next` runs after the
    // pause that follows the walk.
    void walkCharacter(eng::Node* parent, const WalkArea& area, int tag, std::function<void()> next);
    // The character `tag` of `parent` walks off the screen and is removed.
    void walkCharacterOut(eng::Node* parent, const WalkArea& area, int tag);
    void squareWalkNext(int classNumber, int tag, int level);
    void panelWalkNext(int classNumber, int tag, int level);
    void sortPanelUnits();
    void sortCourtyard();
    void resumeRaidAfterForeground();

    // ---- MainSceneRaid.cpp ----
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

    // ---- MainSceneBoss.cpp ----
    // The boss's invisible tap button.
    void onBossTouched(eng::Ref* sender, eng::ui::TouchEventType type);

    // ---- MainSceneBalloon.cpp ----
    // The end of a balloon's 4 s: every balloon over the mascot goes.
    void balloonGone();
};
