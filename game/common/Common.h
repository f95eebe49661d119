#pragma once
// The base of every scene of the game (splash, loading, the four tabs, the story
// scenes): a layer that, when constructed, loads the settings tree and, for the tab
// scenes, the header bar, the boost countdown, the sprite sheets and the raid
// animations; restores a running raid timer, rolls the page-transition interstitial,
// starts the right music and registers the scene's observers. Its destructor removes
// every observer registered with the scene as target.
//
// Common also carries what the scene-level features share, each in its own source
// file by role:
//   Common.cpp    members, construction, destruction, interstitials, the edit-box delegate
//   Chrome.cpp    header bar, growth tick, boost countdown, tab bar and badges
//   Dialogs.cpp   dialog kit, confirm protocol
//   Tutorial.cpp  the tutorial's dialogs, their steps and the pointing arrow
//   MovieOffer.cpp  the rewarded-video offer and its reward
//   Rules.cpp     production formula, prices, reincarnation
//   Raid.cpp      raid timer and attacks, and the raid rules the home screen shares
//   Scenario.cpp  the scenario player
//   Format.cpp    numbers, labels, line heights, date stamps
//   Share.cpp     screenshot, share buttons
//   ContentFetch.cpp  the settings and font fetch
//   PromotionRow.cpp  the promotion icon row
//
// Derived scenes override `init` and `onEnterTransitionDidFinish` and call these
// operations directly; Common declares no virtual operations of its own. Widget
// members hold references, so a member that outlives its dialog or layout points at
// a detached node, never at freed memory. Game thread only.

#include "engine/base/Ref.h"
#include "engine/base/Value.h"
#include "engine/core/Layer.h"
#include "engine/ui/EditBoxDelegate.h"

#include <cstdint>
#include <functional>
#include <string>

namespace eng {
class AnimationCache;
class Event;
class EventListenerTouchOneByOne;
class KeyValueStore;
class Label;
class Node;
class Sprite;
class SpriteFrameCache;
class Touch;
namespace ui {
class Button;
class EditBox;
class ScrollView;
class Widget;
}  // namespace ui
}  // namespace eng

// The slot argument of `Common::showInterstitial` and of the ad-mediation type "3".
enum InterstitialSlot {
    kInterstitialShareDialog = 0,
    kInterstitialHomeClassDialog = 1,
    kInterstitialTabChange = 2,
    kInterstitialTabChangeDuringRaid = 3,
};

class Common : public eng::Layer, public eng::ui::EditBoxDelegate {
public:
    // The tab numbers of createTabBar and the badges: the SceneId of each tab scene.
    static constexpr int kTabHome = 1;
    static constexpr int kTabClass = 2;
    static constexpr int kTabShop = 3;
    static constexpr int kTabRecord = 4;

    // The only createDialog kind that wires its yes button: the reincarnation offer.
    static constexpr int kDialogReincarnation = 7;

    // The font every label of the game is made from (drawn at 50 px and scaled).
    static constexpr const char* kFontFile = "fonts/tesk_50.fnt";

    // The keys of the scene's timers: one timer per key, so scheduling a key that
    // runs changes nothing (re-arm a one-shot by unscheduling it first).
    static constexpr const char* kGrowthTickTimer = "updateNaviBarLabel";
    static constexpr const char* kBoostPulseTimer = "fecundityLabelScalAnimation";
    static constexpr const char* kBoostCountdownTimer = "boostItemTimeCount";
    static constexpr const char* kAddEnemyTimer = "addEnemy";
    static constexpr const char* kMoveEnemyTimer = "moveEnemy";

    Common();
    ~Common() override;

    // ---- Common.cpp ----
    // The settings tree, read afresh: the writable "settings_server.plist" when it
    // exists, else the asset "settings.plist".
    static eng::ValueMap getSettings();
    // Hangs a full-screen layout from the top-left corner of the window: anchor
    // (0, 1) at (0, window height).
    static void positionFillDefference(eng::Node* node);
    // Asks the ad manager for an interstitial of `slot` (InterstitialSlot) after a
    // random 0.3 to 0.6 s; the wait is an action of the scene, so a scene that is
    // replaced first shows none.
    void showInterstitial(int slot);
    // The chance in percent of an interstitial at `slot` (InterstitialSlot): the
    // ad-mediation frequency of type "3" at that slot when it is not 0 (a missing slot
    // reads below 0: no ad), else adFrequency[`adFrequencyKey`].
    int interstitialChance(const char* adFrequencyKey, int slot);
    // What the player's progress adds to an interstitial chance: 11 once reincarnated,
    // else the number of classes owned.
    int interstitialProgressBonus();

    // The edit-box delegate: each only logs.
    void editBoxEditingDidBegin(eng::ui::EditBox* editBox) override;
    void editBoxEditingDidEnd(eng::ui::EditBox* editBox) override;
    void editBoxTextChanged(eng::ui::EditBox* editBox, const std::string& text) override;
    void editBoxReturn(eng::ui::EditBox* editBox) override;

    // ---- Chrome.cpp: header bar, growth tick, boost countdown ----
    // Builds the header (count and production labels) and starts the growth tick;
    // the argument is not used.
    void createNaviBar(int unused);
    // The growth tick, every 0.05 s: adds a twentieth of the production per second
    // to the counts, redraws the header, styles a boost, re-arms a raid after a resume.
    void updateNaviBarLabel(float dt);
    // The production label's pulse while a boost runs, every 0.5 s.
    void fecundityLabelScalAnimation(float dt);
    // The boost countdown, every 1 s; ends the boost when its time is up.
    void boostItemTimeCount(float dt);
    // Gives the header's two hidden buttons the developer-page link.
    void setNaviButtonEvent();

    // ---- Chrome.cpp: tab bar and badges ----
    // Builds the tab bar for the scene whose tab is `currentTab`.
    void createTabBar(int currentTab);
    // Marks the current tab, re-enables the others and redraws the badges.
    void updateTabBar(int currentTab);
    // Sets the tab's badge key and adds one badge sprite to its button.
    void addBatch(int tab);
    // Adds a badge sprite to each tab whose badge key is set.
    void updateBatch();
    // Clears the tab's badge key and removes its badges.
    void hideBatch(int tab);

    // ---- Rules.cpp: production formula, prices, reincarnation ----
    // Recomputes the production per second and stores it in "fecundity".
    void updateFecundity();
    // The count price of one more unit of class `classNumber`.
    long long getRelease(int classNumber);
    // The number of classes owned (count above 0).
    int getReleaseClass();
    // The sum of the levels of the owned classes.
    int getReleaseCount();
    // True for every class.
    bool isReleaseClass(int classNumber);
    // Spends `amount` from the current count; false (and nothing stored) when the
    // count is too small or the amount is negative.
    bool subtractCurrentCount(long long amount);
    // Whether `price` (in the count or in hearts) can be paid at all: a price of 0
    // or less, a price text that does not parse among them, refuses the purchase,
    // which would otherwise be free or pay the player.
    static bool isPayablePrice(long long price) { return price > 0; }
    // A purchase paid with the count: false, and nothing taken, when the price is
    // not payable or the count too small.
    bool payCountPrice(long long price);
    // Ends the run and starts the next one with a higher production level.
    void reincarnation();

    // ---- Raid.cpp: raids on the class, shop and record screens ----
    // Registers the raid enemy's "enemy_death" and "enemy_attack" animations.
    void animationInit();
    // The raid timer's target: starts a raid.
    void addEnemy(float dt);
    // Waits a random 5.0 to 9.9 s on the scene, then runs one attack. The wait is an
    // action tagged slots::kRaidWaitActionTag; a new call replaces a wait that runs
    // and a pending call, so a raid has one chain of attacks, and drops a pending
    // start of the next raid.
    void moveEnemy(float dt);
    // The delay to the next raid: a random span of common/ENEMY_SECOND (taken as at
    // least 1) plus common/ENEMY_SECOND_SUM, in whole seconds. Every place that arms
    // the next raid draws it here.
    float nextRaidDelay();

    // ---- Raid.cpp: the raid rules the home screen shares ----
    // Schedules `target` once after `delay` seconds under the key `timer`, replacing
    // a pending call of that key (scheduling a pending key alone changes nothing).
    void rescheduleOnce(const char* timer, eng::Node::TimerCallback target, float delay);
    // The start of a raid in the store: "raid_now", the new "raid_count", a full
    // "raid_attack" and the raid's "raid_datetime_%02d". Not flushed.
    void recordRaidStart();
    // One attack's loss: takes common/RAID_ATTACK_MAG of the current count (never
    // below 0) and adds the whole loss to the raid's and the total loss records;
    // flushed. Returns the loss.
    double takeRaidLoss();
    // The end of the running raid with `outcome` (RaidOutcome): clears the home
    // tab's badge and "raid_now" and stores the outcome; flushed.
    void endRaid(int outcome);
    // common/RAID_ATTACK: the attacks one enemy makes.
    int getRaidAttackSetting();
    // "raid_attack": the attacks the running enemy has left.
    int getRaidAttacksLeft();

    // ---- Dialogs.cpp: dialog kit and confirm protocol ----
    // Fades in the dialog already built in `dialogRoot` and added to the scene.
    void showDialog();
    // Fades out and removes the open dialog.
    void hideDialog();
    // Closes the open dialog, then opens a message dialog with `text`.
    void hideDialog(std::string text);
    // A message dialog with a close button.
    void createNormalDialog(std::string text);
    // A yes/no dialog; only kDialogReincarnation wires the yes button.
    void createDialog(int kind, std::string text);
    // The confirm layer over the open dialog; yes posts `action` (a confirm:: name).
    void createConfirmDialog(std::string text, std::string action);
    // The success effect inside the open dialog; `newName` is the label with the
    // new name, made with createWithFont.
    void classEvolution(eng::Label* newName);
    // The refusal effect inside the open dialog; nothing without one.
    void canNotReleased();
    // Opens a message dialog with the settings text dialog/movie_res.
    void callCreateNormalDialog(float dt);

    // ---- Tutorial.cpp ----
    // Opens tutorial dialog `number`; its OK button runs that number's step.
    void createTutorialDialog(int number);
    // A new looping arrow, turned by `rotation` degrees, not added anywhere.
    eng::RefPtr<eng::Node> getArrowAnimation(float rotation);

    // ---- MovieOffer.cpp: video-reward offer ----
    // Opens the rewarded-video offer.
    void createMovieDialog(float dt);
    // The observer of "movie_show": grants the video's reward.
    void callMovieDialog(eng::Ref* sender);

    // ---- Scenario.cpp: the scenario player ----
    // Plays scenario/<group>/<number> of the settings over the running scene.
    void scenarioStart(int group, int number);
    // Shows line `scenarioLineIndex` and moves the index on.
    void updateScenario();
    // Registers the scenario's touch listener; the argument is not used.
    void addTouchEvent(float unused);
    // Removes the scenario's touch listener.
    void removeTouchEvent();
    // Shows `scenarioText` letter by letter.
    void showText();
    // Shows `scenarioText` at once and ends the typing.
    void showTextAll();
    // Shows the speaker's name in the name frame.
    void changeSpeaker(std::string name);
    // The scenario taps: began claims the touch, ended advances the scenario.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onTouchCancelled(eng::Touch* touch, eng::Event* event) override;

    // ---- Format.cpp ----
    // Digits grouped by three with "," (none below 1000), then `suffix`.
    static std::string numberFormat(long long value, std::string suffix);
    // One decimal; the integer digits grouped by three from 1000 on; then `suffix`.
    static std::string numberFormatDouble(long double value, std::string suffix);
    // The leading part in Japanese units of powers of ten thousand ("1234億"), then `suffix`.
    static std::string numberFormatMeisu(long long value, std::string suffix);
    // A new text label in the game's font at `size` (see the font-mode rules in Format.cpp).
    static eng::RefPtr<eng::Label> createWithFont(std::string text, std::string fontFile, int size);
    // Gives a label of createWithFont the text box width `width` as it is on the
    // screen, in the label's parent's coordinates: the label's own scale (size / 50
    // for a bitmap-font label) is taken out of it.
    static void setLabelWidth(eng::Label& label, float width);
    // The line height, in label units, that goes with a label of `size`; and the
    // taller one of the scenario player.
    static int getLineHeight(float size);
    static int getScenarioLineHeight(float size);
    // Month, day, hour and minute of the device's local time: "MM/DD hh:mm".
    static std::string getDateTimeString();

    // ---- Share.cpp ----
    // Saves the running scene as "screenshot.png" in the writable directory.
    void saveScreenShot(float dt);
    // Crops the saved screenshot to 640 x 631 for sharing.
    void screenShotTrimming();
    // Gives `btnTwitter` and `btnFacebook` their share handlers.
    void setShareBtnEvent();
    // The share-finished report: logs and posts "startShareBoost". The native
    // callback hands the report over from whichever thread the Java side calls on, so
    // this runs, and the notification is observed, on the game thread.
    static void postShareCallBack();
    // ---- ContentFetch.cpp ----
    // Fetches a newer settings tree into the writable directory.
    void downloadSettingPlist();
    // Fetches a newer bitmap font (".fnt" and ".png") into the writable directory.
    void downloadNewestFont();
    // ---- PromotionRow.cpp ----
    // Lays the row of four promotion icons onto `layer`.
    void showFoxdenIcon(eng::Node* layer);
    // A promotion icon's tap: opens the page of the icon in the sender's slot.
    void tapIcon(eng::Ref* sender);
    // No effect.
    void initUserGameData(int unused);
    void resoucePreload(int unused);

    // ---- members, in the order the scenes rely on ----
    int savedBgmId = 0;
    eng::KeyValueStore* keyValueStore = nullptr;
    eng::ValueMap settings;
    eng::ValueMap adFrequency;
    eng::ValueMap selectedEntry;
    int releasingClass = 0;

    // The sprite-frame cache that holds each sheet the constructor loads.
    eng::SpriteFrameCache* headFootSheet = nullptr;
    eng::SpriteFrameCache* commonSheet = nullptr;
    eng::SpriteFrameCache* itemIconSheet = nullptr;
    eng::SpriteFrameCache* itemDialogSheet = nullptr;
    eng::SpriteFrameCache* classesSheet = nullptr;
    eng::SpriteFrameCache* classIconSheet = nullptr;
    eng::SpriteFrameCache* classDialogSheet01 = nullptr;
    eng::SpriteFrameCache* classDialogSheet02 = nullptr;
    eng::AnimationCache* animationCache = nullptr;

    eng::RefPtr<eng::ui::Widget> mainLayout;
    eng::RefPtr<eng::ui::Widget> classLayout;
    eng::RefPtr<eng::ui::Widget> shopLayout;
    eng::RefPtr<eng::ui::Widget> recordLayout;
    eng::RefPtr<eng::ui::ScrollView> scrollMain;
    eng::RefPtr<eng::ui::Widget> productionLayout;
    eng::RefPtr<eng::ui::Button> btnTwitter;
    eng::RefPtr<eng::ui::Button> btnFacebook;
    eng::RefPtr<eng::ui::Button> btnRanking;
    eng::RefPtr<eng::ui::Widget> imgCount;
    eng::RefPtr<eng::ui::Widget> imgSquare;

    // The scenario player.
    int scenarioGroup = 0;
    int scenarioNumber = 0;
    eng::ValueMap scenarioScript;
    eng::ValueMap scenarioLine;
    eng::ValueMap scenarioLeftCharacter;
    eng::ValueMap scenarioRightCharacter;
    int scenarioLineIndex = 1;
    bool scenarioTyping = false;
    std::string scenarioText;
    eng::RefPtr<eng::ui::Widget> scenarioLayer;
    eng::RefPtr<eng::ui::Widget> btnTap;
    eng::RefPtr<eng::ui::Widget> imgNameFrame;
    eng::RefPtr<eng::ui::Widget> imgTextBox;
    bool scenarioFinished = false;
    eng::RefPtr<eng::EventListenerTouchOneByOne> scenarioTouchListener;

    // The open dialog.
    eng::RefPtr<eng::Node> dialogRoot;
    eng::RefPtr<eng::ui::Widget> imgDialog;
    eng::RefPtr<eng::ui::Widget> imgLabel;
    eng::RefPtr<eng::ui::Button> btnClose;
    eng::RefPtr<eng::ui::Button> btnYes;
    eng::RefPtr<eng::ui::Button> btnNo;
    eng::RefPtr<eng::ui::Button> btnOk;
    bool dialogBusy = false;
    int chargesItemNo = 0;
    eng::RefPtr<eng::ui::Button> dialogActionButton;
    eng::RefPtr<eng::ui::Button> dialogHeartButton;

    // The purchase waiting for the confirm dialog's yes.
    eng::ValueMap selectedProductionEntry;
    int pendingOldLevel = 0;
    std::string pendingKey;  // "boost%02d_count" of the boost
    int pendingIndex = 0;
    int pendingLine = 0;
    int pendingPrice = 0;
    int pendingClass = 0;
    int pendingLevel = 0;

    // The header bar.
    eng::RefPtr<eng::ui::Widget> headerRoot;
    eng::RefPtr<eng::ui::Widget> layoutHeader;
    eng::RefPtr<eng::ui::Widget> btnBd;
    eng::RefPtr<eng::ui::Widget> btnApp;

    // The tab bar.
    eng::RefPtr<eng::ui::Widget> footerRoot;
    eng::RefPtr<eng::ui::Button> btnHome;
    eng::RefPtr<eng::ui::Button> btnChara;
    eng::RefPtr<eng::ui::Button> btnShop;
    eng::RefPtr<eng::ui::Button> btnRecord;
    eng::RefPtr<eng::ui::Button> btnRecommend;

    // The promotion icon row.
    eng::ValueMap promotionIconSlots;
    eng::ValueMap promotionIconUrls;

private:
    // Steps of the constructor.
    void loadTabSceneSheets();
    void restoreRaid();
    void rollPageTransitionInterstitial();
    void sendRankingAfterLaunch();
    void applyMusicRule();

    // One attack of the running raid, at the end of moveEnemy's wait.
    void raidAttack();
    // The end of a finished scenario, after its fade-out.
    void scenarioEnd();
    // The end of the tutorial's black panel.
    void tutorialFadeEnd();
    // Makes letter `index` of the typewriter's `label` visible.
    void revealLetter(eng::Sprite* letter, int index, eng::Label* label);

    // Steps of the growth tick: the production label's look while a boost runs or
    // after it ends, and the raid timer after a return from the background.
    void styleProductionLabel(eng::Label* label);
    void rearmRaidAfterResume();
    // The tab bar's height above the bottom of the screen, from the view's scale.
    void placeTabBar();
    // A tab button's touch-ended: scroll the current tab, or go to the tapped one.
    void onTabTouched(int tab, eng::ui::Button* button);
    // Fades the open dialog out and removes it, then runs `afterRemoval`; at once
    // when no dialog is in the scene.
    void removeDialogAfterFade(std::function<void()> afterRemoval);

    // ---- Tutorial.cpp ----
    // The step that the OK button of tutorial dialog `number` takes.
    void runTutorialStep(int number);
};
