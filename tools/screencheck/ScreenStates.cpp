/*
 * Puts the game into a long list of states, one after the other, and collects for each the
 * problems of its texts and pictures and, if asked for, drawings of it. The state functions only
 * build descriptions: a name and a function that fills the store, enters the scene and opens a
 * dialog. Runner then boots a new harness for each wanted state, calls that function and looks at
 * the result. The prologue and the ending go another way: one harness is tapped through the whole
 * story, with a look at each page. Preparation has to come before the scene is entered, and later
 * writes to the store replace earlier ones.
 */
#include "tools/screencheck/ScreenStates.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/base/Log.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/gfx/Label.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/app/GameManager.h"
#include "game/app/LoadingScene.h"
#include "game/app/PointManager.h"
#include "game/app/SaveData.h"
#include "game/common/Common.h"
#include "game/common/NodeSlots.h"
#include "game/scenes/class/ClassScene.h"
#include "game/scenes/home/MainScene.h"
#include "game/scenes/record/RecordScene.h"
#include "game/scenes/shop/ShopScene.h"
#include "game/story/Ending.h"
#include "tests/game/support/GameHarness.h"
#include "tools/screencheck/PictureFit.h"
#include "tools/screencheck/TextFit.h"

namespace screencheck {
namespace {

using game::test::GameHarness;

// Classes are numbered from 1, so loops over them run from 1 to this count inclusive.
constexpr int kClassCount = 11;
// Items are numbered from 1 as well. lateGame also stores this count as the production level,
// meaning that every item has been bought.
constexpr int kProductionItemCount = 8;
constexpr int kShopCellsPerLine = 4;
// The largest 64-bit count, as the store keeps it: 19 digits.
constexpr char kLargestCount[] = "9223372036854775807";
// The same count with six decimals, the form in which manyRaids stores the loss of a raid.
constexpr char kLargestFullCount[] = "9223372036854775807.000000";
// The largest production per second a run can reach.
constexpr char kLargestProduction[] = "9999999999999.900000";
// Only the newest four of these raids get records of their own; see manyRaids.
constexpr int kManyRaids = 150;
constexpr int kManyHearts = 999999;
// A tap anywhere, for the story scenes that take every touch.
const eng::Vec2 kScreenMiddle(320, 568);
// Long enough for every fade-in of a dialog or a screen.
constexpr double kSettleSeconds = 0.6;
// A bound on the lines of a story walk, should a page never stop changing.
constexpr int kStoryLines = 200;

// Handed to checkTexts with each root, as the area the texts are checked against.
const eng::Rect kDesignArea(0, 0, 640, 1136);

// One entry of the list of states. `screen` and `state` name its report and its drawings, and are
// what the `only` option is compared with, so the pair should be unique.
struct State {
    std::string screen;
    std::string state;
    // Brings a booted game into the state; false when it could not be reached.
    std::function<bool(GameHarness&)> reach;
};

// Runs before a state's own preparation in tabState, so that a state can still set any of these
// keys differently.
void pastTutorial(eng::KeyValueStore& store) {
    store.setBoolForKey(SaveData::kTutorialEnd, true);
    store.setBoolForKey(SaveData::kShowPrologue, true);
    store.setBoolForKey(SaveData::kDidFinishLaunching, false);
    // No raid comes in the way of what is looked at.
    store.setBoolForKey(SaveData::kEnemyDelete, true);
}

// Writes classes 1 to `classes` and leaves the keys of the higher ones as they are; with 0 it
// writes nothing. Callers that need one class to differ write its keys after this call.
void ownClasses(eng::KeyValueStore& store, int classes, int units, int level, bool items) {
    for (int c = 1; c <= classes; ++c) {
        store.setIntegerForKey(SaveData::classCountKey(c), units);
        store.setIntegerForKey(SaveData::classLevelKey(c), level);
        store.setBoolForKey(SaveData::classItemKey(c), items);
    }
}

// The counts of a long game: every count and statistic at 19 digits, the door at its
// last production level, hearts to spare.
void lateGame(eng::KeyValueStore& store) {
    for (const char* key : {SaveData::kCurrentCount, SaveData::kTotalCount, SaveData::kHighestCount,
                            SaveData::kTapCount, SaveData::kTapFecundityCount, SaveData::kRaidLostTotalCount}) {
        store.setStringForKey(key, kLargestCount);
    }
    // Written as a string, since the decimals have to be kept as they stand.
    store.setStringForKey(SaveData::kFecundity, kLargestProduction);
    store.setIntegerForKey(SaveData::kFecundityLevel, kProductionItemCount);
    store.setIntegerForKey(SaveData::kBeatOffCount, 999999);
    // The hearts are set through PointManager and not through `store`. noHearts therefore has to
    // run after lateGame, or this line would hand the hearts back.
    common::PointManager::setPoint(kManyHearts);
}

// A player's balance: nothing in the game gives hearts, so every heart price is out of reach.
void noHearts(eng::KeyValueStore&) { common::PointManager::setPoint(0); }

// 150 raids late at night, the newest ones each having lost the largest count: one
// beaten by taps, one stopped by a shield (its outcome and mark instead of the loss).
void manyRaids(eng::KeyValueStore& store) {
    store.setIntegerForKey(SaveData::kRaidCount, kManyRaids);
    // Raids 147 to 150 are written; the older ones have just their share in the total count.
    for (int raid = kManyRaids - 3; raid <= kManyRaids; ++raid) {
        // Raid 149 gets outcome 3, raid 148 outcome 2, and raids 147 and 150 outcome 1.
        const int outcome = raid == kManyRaids - 1 ? 3 : raid == kManyRaids - 2 ? 2 : 1;
        store.setIntegerForKey(SaveData::beatOffPatternKey(raid), outcome);
        store.setStringForKey(SaveData::raidLostCountKey(raid), kLargestFullCount);
        store.setStringForKey(SaveData::raidDatetimeKey(raid), "12/31 23:59");
    }
}

// Enters a scene and returns its layer once the fade-in is over. The result is null when the
// running layer is of another type, which tabState reports as a state not reached.
template <typename Scene>
Scene* enter(GameHarness& h, int sceneId) {
    h.enterScene(sceneId, &Scene::createScene);
    h.advance(kSettleSeconds);
    return dynamic_cast<Scene*>(h.runningLayer());
}

// A state of a tab screen: the store prepared, the screen entered, then `open` run on
// it (a dialog opened) and the fades settled.
template <typename Scene>
State tabState(std::string screen, std::string state, int sceneId, std::function<void(eng::KeyValueStore&)> prepare,
               std::function<void(Scene&, GameHarness&)> open = nullptr) {
    // Everything is captured by value: the function is called long after tabState has returned and
    // its parameters are gone.
    return {std::move(screen), std::move(state), [=](GameHarness& h) {
                pastTutorial(h.store());
                if (prepare) prepare(h.store());
                // Flushed before the scene is entered, when all the writes of the preparation are
                // done.
                h.store().flush();
                Scene* scene = enter<Scene>(h, sceneId);
                // Checked before `open` runs, as that takes the scene by reference.
                if (scene == nullptr) return false;
                if (open) open(*scene, h);
                // A second wait, for what `open` has started; enter has already waited for the
                // screen itself.
                h.advance(kSettleSeconds);
                return true;
            }};
}

// Taps the middle of the node, worked out in its own space and then turned into world coordinates,
// so the position and scale of its parents are taken into account. A null node gets no tap.
void tapNode(GameHarness& h, eng::Node* node) {
    if (node == nullptr) return;
    const eng::Size size = node->getContentSize();
    h.tapAt(node->convertToWorldSpace(eng::Vec2(size.width / 2, size.height / 2)));
}

std::vector<State> homeStates() {
    std::vector<State> states;
    // Each number is captured by value below, since the dialog is opened only after this loop has
    // ended.
    for (int number : {1, 2, 3, 4, 5, 10}) {
        states.push_back(tabState<MainScene>("tutorial", "dialog " + std::to_string(number), kSceneHome, nullptr,
                                             [number](MainScene& scene, GameHarness&) {
                                                 scene.createTutorialDialog(number);
                                             }));
    }
    states.push_back(tabState<MainScene>("home", "0 classes", kSceneHome, nullptr));
    // News on the other three tabs (the current tab's badge is never drawn).
    states.push_back(tabState<MainScene>("home", "badges on the tabs", kSceneHome, [](eng::KeyValueStore& store) {
        for (const char* key : {SaveData::kTabBatchClass, SaveData::kTabBatchShop, SaveData::kTabBatchRecord}) {
            store.setBoolForKey(key, true);
        }
    }));
    // Between the empty home screen and the full one: classes 1 to 5 with 5 units each, at level 2
    // and without their items.
    states.push_back(tabState<MainScene>("home", "5 classes", kSceneHome,
                                         [](eng::KeyValueStore& store) { ownClasses(store, 5, 5, 2, false); }));
    states.push_back(tabState<MainScene>("home", "11 classes, late game", kSceneHome, [](eng::KeyValueStore& store) {
        lateGame(store);
        ownClasses(store, kClassCount, 50, 4, true);
    }));
    // Two states for each class, 22 in all. For class 3 at its release, classes 1 and 2 have 400
    // units at level 4, class 3 has 0 units at level 1, and the classes after it are not written.
    for (int c = 1; c <= kClassCount; ++c) {
        for (int units : {0, 400}) {
            states.push_back(tabState<MainScene>(
                "home class dialog",
                "class " + std::to_string(c) + (units == 0 ? " at its release" : " at 400 units"), kSceneHome,
                [c, units](eng::KeyValueStore& store) {
                    lateGame(store);
                    // For class 1 this is a call with 0 classes and writes nothing.
                    ownClasses(store, c - 1, 400, 4, true);
                    store.setIntegerForKey(SaveData::classCountKey(c), units);
                    store.setIntegerForKey(SaveData::classLevelKey(c), units == 0 ? 1 : 4);
                },
                [c](MainScene& scene, GameHarness&) { scene.createClassesDialog(c); }));
        }
    }
    states.push_back(tabState<MainScene>(
        "video offer", "late game", kSceneHome, [](eng::KeyValueStore& store) { lateGame(store); },
        [](MainScene& scene, GameHarness&) { scene.createMovieDialog(0); }));
    return states;
}

std::vector<State> classStates() {
    std::vector<State> states;
    // Every class at level 1 with 400 units, so that the list is full and each class still has
    // levels ahead of it.
    const auto everyClass = [](eng::KeyValueStore& store) {
        lateGame(store);
        ownClasses(store, kClassCount, 400, 1, false);
    };
    states.push_back(tabState<ClassScene>("class screen", "late game", kSceneClass, everyClass));
    for (int c = 1; c <= kClassCount; ++c) {
        // Starts at 2, because a dialog offers the step up from the level before: three dialogs
        // for each class, 33 states in all.
        for (int level = 2; level <= 4; ++level) {
            states.push_back(tabState<ClassScene>(
                "class level dialog", "class " + std::to_string(c) + " level " + std::to_string(level), kSceneClass,
                [c, level](eng::KeyValueStore& store) {
                    lateGame(store);
                    ownClasses(store, kClassCount, 400, 4, false);
                    // Replaces the level 4 just written, for this class alone. The dialog for
                    // level 3 thus opens with the class at level 2, the others staying at 4.
                    store.setIntegerForKey(SaveData::classLevelKey(c), level - 1);
                },
                [c, level](ClassScene& scene, GameHarness&) { scene.createClassListDialog(c, level); }));
        }
    }
    // All classes are at level 1 here, so level 2 is the next step, as in the loop above; what
    // differs is the empty balance.
    states.push_back(tabState<ClassScene>(
        "class level dialog", "class 1 level 2 without hearts", kSceneClass,
        [](eng::KeyValueStore& store) {
            lateGame(store);
            noHearts(store);
            ownClasses(store, kClassCount, 400, 1, false);
        },
        [](ClassScene& scene, GameHarness&) { scene.createClassListDialog(1, 2); }));
    for (int item = 1; item <= kProductionItemCount; ++item) {
        states.push_back(tabState<ClassScene>(
            "production dialog", "item " + std::to_string(item), kSceneClass,
            [item](eng::KeyValueStore& store) {
                lateGame(store);
                ownClasses(store, kClassCount, 400, 4, false);
                // Replaces the last level that lateGame has stored: item 1 is looked at from level
                // 0, item 8 from level 7.
                store.setIntegerForKey(SaveData::kFecundityLevel, item - 1);
            },
            [item](ClassScene& scene, GameHarness&) { scene.createProductionDialog(item); }));
    }
    states.push_back(tabState<ClassScene>(
        "production dialog", "item 2 without hearts", kSceneClass,
        [](eng::KeyValueStore& store) {
            lateGame(store);
            noHearts(store);
            // Item 2 follows level 1, the same item - 1 rule as in the loop above.
            store.setIntegerForKey(SaveData::kFecundityLevel, 1);
        },
        [](ClassScene& scene, GameHarness&) { scene.createProductionDialog(2); }));
    return states;
}

std::vector<State> shopStates() {
    std::vector<State> states;
    // Common ground of most shop states: a late game with every class at level 4 and no class item
    // owned. `more` runs last, so it can replace any of this, the hearts included.
    const auto shop = [](std::string state, std::function<void(eng::KeyValueStore&)> more,
                         std::function<void(ShopScene&, GameHarness&)> open = nullptr) {
        return tabState<ShopScene>(
            "shop", std::move(state), kSceneShop,
            [more](eng::KeyValueStore& store) {
                lateGame(store);
                ownClasses(store, kClassCount, 400, 4, false);
                // The idle state passes nullptr, and calling an empty std::function would throw.
                if (more) more(store);
            },
            std::move(open));
    };
    states.push_back(shop("idle", nullptr));
    // Locked cells: five classes at their first level, the others not released.
    states.push_back(tabState<ShopScene>("shop", "5 classes at level 1", kSceneShop,
                                         [](eng::KeyValueStore& store) { ownClasses(store, 5, 1, 1, false); }));
    states.push_back(shop("a boost running", [](eng::KeyValueStore& store) {
        store.setIntegerForKey(SaveData::kIsBoost, 1);
        store.setIntegerForKey(SaveData::kBoostTime, 35999);
    }));
    states.push_back(shop("the share boost running", [](eng::KeyValueStore& store) {
        store.setIntegerForKey(SaveData::kIsBoost, 99);
        store.setIntegerForKey(SaveData::kBoostTime, 1800);
    }));
    states.push_back(shop("ads removed", [](eng::KeyValueStore& store) { store.setBoolForKey(SaveData::kAdDelete, true); }));
    // Count and maximum are set to the same number, so the store is full.
    states.push_back(shop("capacity at MAX", [](eng::KeyValueStore& store) {
        store.setIntegerForKey(SaveData::kDefenseMax, 5);
        store.setIntegerForKey(SaveData::kDefenseCount, 5);
    }));
    // Each dialog with hearts to spare and, as a player has them, with none.
    for (bool hearts : {true, false}) {
        const std::string without = hearts ? "" : " without hearts";
        // With hearts there is nothing to do, as lateGame has already set them. Without, the
        // balance is emptied; the helper calls this after lateGame, as noHearts needs.
        const auto balance = [hearts](eng::KeyValueStore& store) {
            if (!hearts) noHearts(store);
        };
        for (int boost : {1, 2}) {
            states.push_back(shop("boost dialog " + std::to_string(boost) + without, balance,
                                  [boost](ShopScene& scene, GameHarness&) { scene.createBoostDialog(boost); }));
        }
        for (int kind : {3, 4}) {
            states.push_back(shop("removal dialog " + std::to_string(kind) + without, balance,
                                  [kind](ShopScene& scene, GameHarness&) { scene.createDeleteDialog(kind); }));
        }
        for (int kind : {1, 2}) {
            // Both dialogs are looked at with a count of 4. The balance is applied in the same
            // function because the helper takes just one `more`.
            states.push_back(shop((kind == 1 ? "shield dialog" : "capacity dialog") + without,
                                  [balance](eng::KeyValueStore& store) {
                                      balance(store);
                                      store.setIntegerForKey(SaveData::kDefenseCount, 4);
                                  },
                                  [kind](ShopScene& scene, GameHarness&) { scene.createDefenseDialog(kind); }));
        }
    }
    for (int c = 1; c <= kClassCount; ++c) {
        // The three looks of a shop item, each made from the class's level and whether its item is
        // owned. With eleven classes this gives 33 states.
        const struct {
            const char* name;
            int level;
            bool owned;
        } looks[] = {{"locked", 1, false}, {"releasable", 2, false}, {"owned", 4, true}};
        for (const auto& look : looks) {
            states.push_back(tabState<ShopScene>(
                "shop item dialog", "class " + std::to_string(c) + " " + look.name, kSceneShop,
                [c, look](eng::KeyValueStore& store) {
                    lateGame(store);
                    ownClasses(store, kClassCount, 400, 4, false);
                    // Only class c takes on the look; the others keep level 4 without an item from
                    // the call before.
                    store.setIntegerForKey(SaveData::classLevelKey(c), look.level);
                    store.setBoolForKey(SaveData::classItemKey(c), look.owned);
                },
                [c](ShopScene& scene, GameHarness&) { scene.createItemDialog(c, (c - 1) / kShopCellsPerLine); }));
        }
    }
    // The releasable look again, level 2 and item not owned, but given to all classes and with an
    // empty balance.
    states.push_back(tabState<ShopScene>(
        "shop item dialog", "class 1 releasable without hearts", kSceneShop,
        [](eng::KeyValueStore& store) {
            lateGame(store);
            noHearts(store);
            ownClasses(store, kClassCount, 400, 2, false);
        },
        [](ShopScene& scene, GameHarness&) { scene.createItemDialog(1, 0); }));
    return states;
}

std::vector<State> recordStates() {
    // Shared by both record states, which differ only in the tap on the new game button. The
    // statistics come from lateGame, the list of raids from manyRaids.
    const auto longRecord = [](eng::KeyValueStore& store) {
        lateGame(store);
        ownClasses(store, kClassCount, 400, 4, true);
        manyRaids(store);
        store.setBoolForKey(SaveData::kReincarnationPossible, true);
    };
    return {
        tabState<RecordScene>("record", "after 150 raids", kSceneRecord, longRecord),
        tabState<RecordScene>("record", "the reincarnation offer", kSceneRecord, longRecord,
                              [](RecordScene& scene, GameHarness& h) { tapNode(h, scene.btnNewGame.get()); }),
    };
}

}  // namespace

// The story scenes are looked at line by line: each state is one line, typed out whole.
namespace {

using Snapshot = std::function<void(const std::string& state)>;

// What the player sees of a story page: its texts and which pictures show.
std::string pageShown(eng::Node& root) {
    // The result is a key for comparing pages and is not meant to be read. Positions and partial
    // opacity are left out, so a picture that merely moves or fades does not make a new page.
    std::string shown;
    root.walkVisibleInDrawOrder([&](eng::Node& node) {
        // Fully transparent nodes count as not shown, though they are visible to the walk.
        if (node.getDisplayedOpacity() == 0) return;
        if (const auto* label = dynamic_cast<const eng::Label*>(&node)) {
            shown += label->getString() + '\n';
        } else if (const auto* sprite = dynamic_cast<const eng::Sprite*>(&node)) {
            // Sprites right below a label are passed over: the label's text is already in the key.
            if (dynamic_cast<const eng::Label*>(sprite->getParent()) == nullptr) {
                // The frame's address stands for the picture. It tells two pictures apart within
                // one run, but differs from run to run, so the key must not be stored.
                shown += std::to_string(reinterpret_cast<uintptr_t>(sprite->getSpriteFrame())) + ' ';
            }
        }
    });
    return shown;
}

// Taps through the lines of the running story scene while it stays `sceneClass` and
// its page changes: a tap completes the typing line, the next one moves on.
void walkStory(GameHarness& h, const std::string& sceneClass, const Snapshot& snapshot) {
    // Completes the first line, so that page 1 is already whole when the loop looks at it.
    h.tapAt(kScreenMiddle);
    h.advance(0.1);
    std::string last;
    // The class is checked before each page, because the tap on the last line may lead to another
    // scene, which is not part of this story.
    for (int line = 1; line <= kStoryLines && h.runningSceneClass() == sceneClass; ++line) {
        eng::Node* layer = h.runningLayer();
        if (layer == nullptr) return;
        std::string page = pageShown(*layer);
        // An unchanged page means that the taps no longer lead on. As `last` starts empty, a first
        // page that shows nothing also ends the walk, without a snapshot.
        if (page == last) return;
        last = std::move(page);
        // Taken before the next taps, while the page in `last` is still on the screen.
        snapshot("line " + std::to_string(line));
        // This tap moves on to the next line and the one after the pause types it out whole. The
        // page is compared only after both, so a half-typed line is not taken for a page of its
        // own.
        h.tapAt(kScreenMiddle);
        h.advance(0.3);
        h.tapAt(kScreenMiddle);
        h.advance(0.1);
    }
}

}  // namespace

namespace {

// Carries out one check from start to end, gathering reports in the order in which the states are
// looked at. run hands the reports over by moving them out, so a Runner is good for one run.
class Runner {
public:
    explicit Runner(const ScreenCheckOptions& options) : _options(options) {}

    std::vector<StateReport> run() {
        std::vector<State> states;
        // The order here is the order of the reports; the two stories follow after the tab
        // screens.
        for (auto part : {homeStates(), classStates(), shopStates(), recordStates()}) {
            states.insert(states.end(), part.begin(), part.end());
        }
        for (const State& state : states) {
            // Asked before the harness is made, so a state that is not wanted costs no boot.
            if (!wanted(state.screen, state.state)) continue;
            GameHarness h;
            if (!boot(h)) continue;
            if (!state.reach(h)) {
                // A state that was not reached still gets a report, with no problems and no
                // pictures.
                _reports.push_back({state.screen, state.state, {}, {}});
                continue;
            }
            look(h, state.screen, state.state);
        }
        // The prologue is waited for and not entered: the booted game comes to it by itself within
        // the time limit. pastTutorial is not called, since it marks the prologue as shown. The
        // further second lets the scene get going before the first tap.
        runStory("prologue", [](GameHarness& h) {
            return h.runUntil([&] { return h.runningSceneClass() == "Prologue"; }, 20) && h.advance(1.0) > 0;
        }, "Prologue");
        runStory("ending", [](GameHarness& h) {
            pastTutorial(h.store());
            h.enterScene(kSceneStory, &Ending::createScene);
            h.advance(kSettleSeconds);
            return h.runningSceneClass() == "Ending";
        }, "Ending");
        // The move is written out because a member, unlike a local variable, would otherwise be
        // copied on return.
        return std::move(_reports);
    }

private:
    // An empty option takes every state. "shop" takes all states of that screen, but not those of
    // "shop item dialog", as whole names are compared; "shop: idle" takes a single one.
    bool wanted(const std::string& screen, const std::string& state) const {
        return _options.only.empty() || _options.only == screen || _options.only == screen + ": " + state;
    }

    bool boot(GameHarness& h) {
        if (!_options.serverSettings.empty()) {
            // The settings have to be in place before h.boot() starts the game. A file already
            // there is replaced, and a failed copy counts as a failed boot instead of throwing.
            std::error_code error;
            std::filesystem::copy_file(_options.serverSettings, h.writablePath() + "settings_server.plist",
                                       std::filesystem::copy_options::overwrite_existing, error);
            if (error) return false;
        }
        if (!h.boot()) return false;
        // The sheets the loading scene loads before any screen is shown.
        LoadingScene::create();
        return true;
    }

    // Unlike the tab states, a story is chosen by its screen name alone, since its lines are known
    // only while walking through it.
    void runStory(const std::string& screen, const std::function<bool(GameHarness&)>& reach,
                  const std::string& sceneClass) {
        if (_options.only != screen && !_options.only.empty()) return;
        GameHarness h;
        // `reach` is not called when the boot has failed. Either failure is reported under the
        // state "start".
        if (!boot(h) || !reach(h)) {
            _reports.push_back({screen, "start", {}, {}});
            return;
        }
        // Each page is looked at while it is on the screen, in the middle of the walk, so look
        // must leave the scene as it finds it.
        walkStory(h, sceneClass, [&](const std::string& state) { look(h, screen, state); });
    }

    void look(GameHarness& h, const std::string& screen, const std::string& state) {
        StateReport report{screen, state, {}, {}};
        eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
        if (scene != nullptr) {
            // Paths start below the game layer, as the scene's own code names its nodes.
            eng::Node* layer = h.runningLayer();
            // Without a game layer the scene itself is the root, and the paths then start below
            // the scene.
            eng::Node& root = layer != nullptr ? *layer : *scene;
            // The checks come before the drawing, because draw scrolls the screen's list.
            report.problems = checkTexts(root, kDesignArea);
            const std::vector<Problem> pictures = checkPictures(root, _options.paintedTexts);
            // Text problems come first in a report, picture problems after them.
            report.problems.insert(report.problems.end(), pictures.begin(), pictures.end());
            report.pictures = draw(*scene, root, screen + "_" + state);
        }
        _reports.push_back(std::move(report));
    }

    // The scene as a PNG named after the state, and when no dialog is open, the rest of
    // the screen's list a page at a time.
    std::vector<std::string> draw(eng::Scene& scene, eng::Node& root, std::string name) {
        // Without a folder nothing is drawn, and the report keeps an empty list of pictures.
        if (_options.contactSheetDir.empty()) return {};
        for (char& c : name) {
            // Turns spaces and punctuation into underscores: "home_5 classes" becomes
            // "home_5_classes". Names that differ only in such characters would share one file.
            // The cast is needed because isalnum is undefined for negative values.
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        }
        std::error_code error;
        // With the error code a failure does not throw, and a folder that already exists is no
        // failure.
        std::filesystem::create_directories(_options.contactSheetDir, error);
        const auto pathOf = [&](const std::string& file) {
            return (std::filesystem::path(_options.contactSheetDir) / file).string();
        };
        std::vector<std::string> written;
        // Only files that were really written are returned.
        if (drawTo(scene, pathOf(name + ".png"))) written.push_back(pathOf(name + ".png"));
        eng::ui::ScrollView* list = screenList(root);
        if (list == nullptr) return written;
        eng::Node* inner = list->getInnerContainer();
        // Kept to put the list back after the last page.
        const eng::Vec2 top = inner->getPosition();
        const float view = list->getContentSize().height;
        // At the top the container hangs below the view; its bottom page lies at 0.
        int page = 2;
        // With the container at -1000 and a view 600 high, page 2 is drawn at -400 and page 3 at
        // 0, where y = 200 is cut off. A list that starts at 0 or above has nothing below its
        // view, and the loop does not run.
        for (float y = top.y + view; top.y < 0; y += view, ++page) {
            inner->setPositionY(std::min(y, 0.0f));
            const std::string path = pathOf(name + "_" + std::to_string(page) + ".png");
            if (drawTo(scene, path)) written.push_back(path);
            // Tests y before the cut-off, so the bottom page is drawn once and is the last.
            if (y >= 0) break;
        }
        inner->setPosition(top);
        return written;
    }

    // The list the screen scrolls, when no dialog lies over it.
    static eng::ui::ScrollView* screenList(eng::Node& root) {
        // A dialog that exists but is hidden does not count as lying over the screen.
        const eng::Node* dialog = root.getChildByTag(slots::kDialogRoot.tag);
        if (dialog != nullptr && dialog->isVisible()) return nullptr;
        eng::ui::ScrollView* found = nullptr;
        root.walkVisibleInDrawOrder([&](eng::Node& node) {
            // Keeps the first list in draw order and passes over later ones; a screen without a
            // list gives null, and draw then stops after its first picture.
            if (found == nullptr) found = dynamic_cast<eng::ui::ScrollView*>(&node);
        });
        return found;
    }

    // Draws the whole scene at window size, not just the root that was checked, so what lies
    // outside the game layer is in the picture too. Gives false when the render texture could not
    // be made or the file not saved.
    static bool drawTo(eng::Scene& scene, const std::string& path) {
        const eng::Size size = eng::Director::getInstance()->getWinSize();
        const eng::RefPtr<eng::RenderTexture> picture =
            eng::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
        if (!picture) return false;
        // What is visited between begin and end goes into the texture, which is why saving waits
        // until after end.
        picture->begin();
        static_cast<eng::Node&>(scene).visit();
        picture->end();
        return picture->saveToPath(path, false);
    }

    // A copy, so the runner does not depend on how long the caller's options live.
    ScreenCheckOptions _options;
    std::vector<StateReport> _reports;
};

}  // namespace

// The runner is a temporary that lives for this call; its reports have been moved out by the time
// it is destroyed.
std::vector<StateReport> checkScreens(const ScreenCheckOptions& options) { return Runner(options).run(); }

}  // namespace screencheck
