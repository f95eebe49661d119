// The game's Java side through a real JVM, against the C++ registry that plays it on
// the desktop and in tests:
// - one static call with a text argument ("プレイ中", as trackView takes it) through the
//   engine's Java facade: JniJava into a JVM started in this process, and JavaRegistry;
// - one frame of the home screen (a returning player without ads or raids): driven from
//   a Java loop through libemberfox.so (eng.EngineHost.runFrame), and driven from C++
//   through the desktop host with the registry as its Java side. Both count 60 frames
//   an iteration and report the time of one (per_frame).

#include <benchmark/benchmark.h>
#include <jni.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/audio/NullAudio.h"
#include "engine/base/Log.h"
#include "engine/java/JavaRegistry.h"
#include "engine/java/jni/JniJava.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/SqliteKeyValueStore.h"
#include "game/app/SaveData.h"
#include "hosts/DataDirectory.h"
#include "hosts/GameHost.h"

namespace {

constexpr char kReceiver[] = "jvmbench/Receiver";
constexpr char kMethod[] = "trackView";
constexpr char kSignature[] = "(Ljava/lang/String;)V";
constexpr char kText[] = "プレイ中";
constexpr int kFramesPerIteration = 60;
constexpr int kFramesToTheHomeScreen = 330;

// The JVM of this process, started on first use: the benchmark's Java classes and the
// engine host's on its class path, libemberfox.so on its library path.
JavaVM* javaVm() {
    static JavaVM* const vm = [] {
        std::string classPath = "-Djava.class.path=" BENCH_JAVA_CLASS_PATH;
        std::string libraryPath = "-Djava.library.path=" EMBERFOX_LIBRARY_DIR;
        JavaVMOption options[] = {{classPath.data(), nullptr}, {libraryPath.data(), nullptr}};
        JavaVMInitArgs args{JNI_VERSION_1_6, 2, options, JNI_FALSE};
        JavaVM* created = nullptr;
        JNIEnv* env = nullptr;
        return JNI_CreateJavaVM(&created, reinterpret_cast<void**>(&env), &args) == JNI_OK ? created : nullptr;
    }();
    return vm;
}

JNIEnv* javaEnv() {
    JNIEnv* env = nullptr;
    JavaVM* vm = javaVm();
    if (vm) vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    return env;
}

class DiscardingLogSink : public eng::LogSink {
public:
    void write(eng::LogPriority, std::string_view, std::string_view) override {}
};

// The log of the C++ side kept off the terminal while it lives.
class QuietLog {
public:
    QuietLog() : _previous(eng::setLogSink(&_sink)) {}
    QuietLog(const QuietLog&) = delete;
    QuietLog& operator=(const QuietLog&) = delete;
    ~QuietLog() { eng::setLogSink(_previous); }

private:
    DiscardingLogSink _sink;
    eng::LogSink* _previous;
};

void makeReturningPlayer(eng::KeyValueStore& store) {
    store.setBoolForKey(SaveData::kShowPrologue, true);
    store.setBoolForKey(SaveData::kTutorialEnd, true);
    store.setBoolForKey(SaveData::kAdDelete, true);
    store.setBoolForKey(SaveData::kEnemyDelete, true);
    store.flush();
}

void perFrame(benchmark::State& state) {
    state.counters["per_frame"] = benchmark::Counter(static_cast<double>(state.iterations()) * kFramesPerIteration,
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_CallWithText_Registry(benchmark::State& state) {
    eng::JavaRegistry registry;
    registry.registerStatic(kReceiver, kMethod, kSignature, [](const eng::JavaArgs&) { return eng::JavaResult{}; });
    eng::Java& java = registry;
    int64_t calls = 0;
    for (auto _ : state) {
        java.callStaticVoid(kReceiver, kMethod, kSignature, {kText});
        // The registry records every call; keep the record short.
        if (++calls % 4096 == 0) registry.clearCalls();
    }
}
BENCHMARK(BM_CallWithText_Registry);

void BM_CallWithText_Jni(benchmark::State& state) {
    if (!javaEnv()) {
        state.SkipWithError("no Java VM");
        return;
    }
    QuietLog quiet;
    eng::JniJava jni(javaVm());
    eng::Java& java = jni;
    for (auto _ : state) java.callStaticVoid(kReceiver, kMethod, kSignature, {kText});
}
BENCHMARK(BM_CallWithText_Jni);

void BM_HomeFrame_FromCpp(benchmark::State& state) {
    QuietLog quiet;
    std::optional<DataDirectory> data = DataDirectory::fresh();
    GameHostSetup setup;
    setup.assetsDir = PROJECT_ASSETS_DIR;
    setup.dataDir = data->path();
    setup.wallClock = std::make_unique<eng::ManualWallClock>(1'705'320'000, 9 * 3600);
    setup.random = std::make_unique<eng::SeededRandom>(1);
    setup.audio = std::make_unique<eng::NullAudio>();
    {
        GameHost host(std::move(setup));
        makeReturningPlayer(host.store());
        host.launch();
        for (int frame = 0; frame < kFramesToTheHomeScreen; ++frame) host.stepFrame();
        for (auto _ : state) {
            for (int frame = 0; frame < kFramesPerIteration; ++frame) host.stepFrame();
        }
    }
    perFrame(state);
}
BENCHMARK(BM_HomeFrame_FromCpp)->Unit(benchmark::kMicrosecond);

// The library launches once per process; every run of the benchmark goes on from there.
struct JavaFrameLoop {
    std::optional<DataDirectory> data = DataDirectory::fresh();
    jclass loop = nullptr;
    jmethodID runFrames = nullptr;
    bool launched = false;
};

JavaFrameLoop& javaFrameLoop() {
    static JavaFrameLoop frameLoop = [] {
        JavaFrameLoop made;
        JNIEnv* env = javaEnv();
        if (!env || !made.data) return made;
        {
            eng::SqliteKeyValueStore store(made.data->path() + "save.sqlite");
            makeReturningPlayer(store);
        }
        made.loop = env->FindClass("jvmbench/FrameLoop");
        jmethodID launch = made.loop ? env->GetStaticMethodID(made.loop, "launchToTheHomeScreen",
                                                              "(Ljava/lang/String;Ljava/lang/String;)Z")
                                     : nullptr;
        made.runFrames = launch ? env->GetStaticMethodID(made.loop, "runFrames", "(I)V") : nullptr;
        if (!made.runFrames) {
            env->ExceptionDescribe();
            return made;
        }
        jstring assets = env->NewStringUTF(PROJECT_ASSETS_DIR);
        jstring dataDir = env->NewStringUTF(made.data->path().c_str());
        made.launched = env->CallStaticBooleanMethod(made.loop, launch, assets, dataDir) == JNI_TRUE;
        if (env->ExceptionCheck()) {
            env->ExceptionDescribe();
            made.launched = false;
        }
        env->DeleteLocalRef(assets);
        env->DeleteLocalRef(dataDir);
        return made;
    }();
    return frameLoop;
}

void BM_HomeFrame_FromJava(benchmark::State& state) {
    JavaFrameLoop& frameLoop = javaFrameLoop();
    if (!frameLoop.launched) {
        state.SkipWithError("the game library did not launch in the Java VM");
        return;
    }
    JNIEnv* env = javaEnv();
    for (auto _ : state) env->CallStaticVoidMethod(frameLoop.loop, frameLoop.runFrames, kFramesPerIteration);
    perFrame(state);
}
BENCHMARK(BM_HomeFrame_FromJava)->Unit(benchmark::kMicrosecond);

}  // namespace
