/*
 * Builds a game on a test engine and drives it frame by frame. The options become engine options
 * whose hooks put in the SQLite store or the scripted network; the constructor then clears the
 * process-wide state and registers the Java answers, and boot() starts the application on top of
 * that. Name lookups, taps and the scene class go through runningLayer(), which searches again on
 * each call and so follows scene changes. HTTP replies come from a worker thread, so deliverHttp()
 * waits in real time before it runs its frame.
 */
#include "tests/game/support/GameHarness.h"

#include <cxxabi.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <typeinfo>

#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/core/TransitionScene.h"
#include "engine/core/Scene.h"
#include "engine/platform/Plist.h"
#include "engine/platform/SqliteKeyValueStore.h"
#include "game/app/AppInit.h"
#include "game/app/GameManager.h"
#include "game/common/Common.h"
#include "game/common/Settings.h"
#include "game/platform/Cobalto.h"
#include "engine/core/NodePath.h"

namespace game::test {
namespace {

constexpr char kAppActivity[] = "org/gameshell/cpp/AppActivity";
constexpr char kCobalto[] = "jp/foxden/Cobalto/Cobalto";

// Every static method the game may call on the Java side, and what the stand-in
// answers: nothing for void methods, no video, API level 0, fixed version and id.
struct JavaStandInMethod {
    const char* className;
    const char* name;
    // A JNI descriptor: parameter types in parentheses, then the return type.
    // "(Ljava/lang/String;II)V" takes a string and two ints and returns nothing.
    const char* signature;
    // Its type has to agree with the return type in the signature: a bool for Z, an int32_t for I,
    // a string for Ljava/lang/String;, and empty for V.
    eng::JavaResult answer;
};

const std::vector<JavaStandInMethod>& javaStandInMethods() {
    static const std::vector<JavaStandInMethod> methods = {
        {kAppActivity, "loadIntersAd", "()V", {}},
        {kAppActivity, "showIntersAd", "()V", {}},
        {kAppActivity, "loadBannerAd", "()V", {}},
        {kAppActivity, "showBannerAd", "()V", {}},
        {kAppActivity, "hideBannerAd", "()V", {}},
        {kAppActivity, "loadIconAd", "()V", {}},
        {kAppActivity, "showIconAd", "()V", {}},
        {kAppActivity, "hideIconAd", "()V", {}},
        {kAppActivity, "showWall", "()V", {}},
        {kAppActivity, "canShowVideo", "()Z", false},
        {kAppActivity, "showVideo", "()V", {}},
        {kAppActivity, "showShareDialogJava", "(Ljava/lang/String;Ljava/lang/String;)V", {}},
        {kAppActivity, "trackView", "(Ljava/lang/String;)V", {}},
        {kAppActivity, "trackEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", {}},
        {kAppActivity, "presentRanking", "()V", {}},
        {kAppActivity, "sendRanking", "(Ljava/lang/String;Ljava/lang/String;JJ)V", {}},
        {kAppActivity, "sendReincarnationRanking", "(Ljava/lang/String;J)V", {}},
        {kAppActivity, "showLocalNotification", "(Ljava/lang/String;II)V", {}},
        {kAppActivity, "cancelLocalNotification", "(I)V", {}},
        {kAppActivity, "showOpenUrl", "(Ljava/lang/String;)V", {}},
        {kAppActivity, "getApiLevel", "()I", int32_t{0}},
        {kAppActivity, "ReviewGoogleReview", "()V", {}},
        {kCobalto, "getVersionNo", "()Ljava/lang/String;", std::string("1.0.0")},
        {kCobalto, "getUniqueId", "()Ljava/lang/String;", std::string("harness-device")},
    };
    return methods;
}

// Falls back to the mangled name when demangling fails. The readable text is allocated with
// malloc, so it is copied into the string first and then released with free, which accepts null.
std::string demangle(const char* name) {
    int status = 0;
    char* readable = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    std::string result = status == 0 && readable ? readable : name;
    std::free(readable);
    return result;
}

// Process-wide state the game keeps between scenes, back to what a new process has.
void resetRunTimeState() {
    *GameManager::getInstance() = GameManager{};
    Cobalto::adSetting.clear();
}

}  // namespace

// Runs while `_engine` is being initialised, so it is static and touches no member except through
// `network`, which refers to `_network`.
eng::test::TestEngineOptions GameHarness::engineOptions(const GameHarnessOptions& options,
                                                        ScriptedHttpTransport*& network) {
    eng::test::TestEngineOptions engineOptions;
    engineOptions.frameSize = options.frameSize;
    engineOptions.designSize = eng::Size(0, 0);  // the launch handler sets it
    engineOptions.wallClockStart = options.wallClockStart;
    engineOptions.utcOffsetSeconds = options.utcOffsetSeconds;
    engineOptions.randomSeed = options.randomSeed;
    if (options.sqliteStore) {
        engineOptions.makeStore = [](const std::string& writablePath) -> std::unique_ptr<eng::KeyValueStore> {
            // The file name is appended directly, so the writable path has to end in a slash.
            return std::make_unique<eng::SqliteKeyValueStore>(writablePath + "save.sqlite");
        };
    }
    // Leaves `_network` null, so with the real network neither network() nor deliverHttp() may be
    // used.
    if (options.realNetwork) return engineOptions;
    engineOptions.addServices = [&network](eng::EngineServices& services) {
        auto transport = std::make_unique<ScriptedHttpTransport>();
        // The pointer is taken before the move, which leaves `transport` empty. The engine's
        // services own the transport; the harness only observes it.
        network = transport.get();
        services.httpTransport = std::move(transport);
    };
    return engineOptions;
}

// `_network` has to stay declared before `_engine`. Members are initialised in declaration order,
// so with the two swapped the null initialiser of `_network` would run after the engine was built
// and could wipe the pointer stored by the addServices hook.
GameHarness::GameHarness(const GameHarnessOptions& options) : _engine(engineOptions(options, _network)) {
    resetRunTimeState();
    _engine.engine().getFileUtils().setSearchPaths({PROJECT_SOURCE_DIR "/assets/"});
    registerJavaStandIn();
}

GameHarness::~GameHarness() {
    // The scenes go first, while the application and every service still exist.
    _engine.director().end();
    delete eng::Application::getInstance();
    // Comes last, so anything the scenes or the application write to this state while they are
    // torn down is cleared too.
    resetRunTimeState();
}

void GameHarness::registerJavaStandIn() {
    for (const JavaStandInMethod& method : javaStandInMethods()) {
        _engine.java().setReply(method.className, method.name, method.signature, method.answer);
    }
}

bool GameHarness::boot() {
    emberfox_app_init(nullptr, nullptr);
    // The frame below runs whatever the handler returns, so false reports a failed launch and not
    // a skipped frame.
    const bool launched = eng::Application::getInstance()->onLaunchFinished();
    step();
    return launched;
}

// The limit is measured on the frame clock, which moves with the frames run here, so a slow
// machine does not shorten it. `done` is tested before the limit: a condition that already holds
// runs no frame, and one met by the last frame still counts. With `maxSeconds` 0 it is tested once
// and no frame runs.
bool GameHarness::runUntil(const std::function<bool()>& done, double maxSeconds) {
    const int64_t limit = eng::secondsToMicros(maxSeconds);
    const int64_t start = _engine.director().getFrameClock().now();
    while (!done()) {
        if (_engine.director().getFrameClock().now() - start >= limit) return false;
        step();
    }
    return true;
}

// `transfers` is a running total, not the number of new requests: after one delivered request, the
// next is delivered with 2. Passing 1 again would release nothing new. False means that too few
// requests came, in which case nothing is released, or that no reply reached the queue in time.
bool GameHarness::deliverHttp(size_t transfers) {
    if (!_network->waitForTransfers(transfers)) return false;
    _network->release(transfers);
    // The worker hands each reply to the game-thread queue just after the transfer.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (_engine.engine().getGameThreadQueue().pending() == 0) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    step();
    return true;
}

bool GameHarness::tap(std::string_view path) {
    eng::Node* node = find(path);
    if (node == nullptr) return false;
    const eng::Size size = node->getContentSize();
    // Half the content size is the centre in the node's own coordinates, (50, 20) for a node of
    // 100 by 40, which is then converted to world space. The touch goes to that point and not to
    // the node itself, so true says that the node was found, not that it reacted.
    tapAt(node->convertToWorldSpace(eng::Vec2(size.width / 2, size.height / 2)));
    return true;
}

void GameHarness::enterScene(int sceneId, const std::function<eng::RefPtr<eng::Scene>()>& createScene) {
    GameManager::getInstance()->sceneId = sceneId;
    eng::Director::getInstance()->replaceScene(createScene());
    step();
}

void GameHarness::writeServerSettings(const std::function<void(eng::ValueMap& tree)>& change) {
    eng::FileUtils& files = _engine.engine().getFileUtils();
    // Starts from the asset tree on each call, so changes made by an earlier call are not carried
    // over; put all of them into one `change`.
    eng::ValueMap tree = files.getValueMapFromFile(Settings::kAssetFileName);
    change(tree);
    files.writeStringToFile(eng::writePlist(eng::Value(std::move(tree))), files.getWritablePath() + Settings::kServerFileName);
}

void GameHarness::background() { _engine.engine().enterBackground(); }

void GameHarness::foreground(int64_t awaySeconds) {
    // The clock moves first, so that the resume handler already sees the time away: 3600 makes it
    // find the wall clock an hour later.
    _engine.wallClock().advance(awaySeconds);
    _engine.engine().enterForeground();
}

Common* GameHarness::runningLayer() const {
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    // During a transition the running scene is the transition itself, so the search moves on to
    // the scene coming in. A null scene passes the cast as null and is caught below.
    if (auto* transition = dynamic_cast<eng::TransitionScene*>(scene)) scene = transition->getInScene();
    if (scene == nullptr) return nullptr;
    for (const auto& child : scene->getChildren()) {
        if (auto* layer = dynamic_cast<Common*>(child.get())) return layer;
    }
    return nullptr;
}

std::string GameHarness::runningSceneClass() const {
    Common* layer = runningLayer();
    // The layer is dereferenced so that typeid gives the class of the actual object; the type of
    // the pointer would be Common for every scene.
    return layer ? demangle(typeid(*layer).name()) : std::string();
}

eng::Node* GameHarness::find(std::string_view path) const { return eng::findNodeByPath(runningLayer(), path); }

std::vector<std::string> GameHarness::javaMethodsCalled() {
    std::vector<std::string> names;
    for (const eng::JavaCall& call : _engine.java().calls()) {
        names.push_back(call.method.methodName);
    }
    return names;
}

}  // namespace game::test
