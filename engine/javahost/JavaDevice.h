#pragma once
// The device's services as the Java side provides them: the wall clock, the time zone,
// the random source and the log, each a static method of eng.EngineHost that hands the
// call to the eng.Device the app installed.
//
// `bind` finds the class and its methods once, while the library loads; the adapters
// below then serve the engine from any thread (a thread the VM does not know is
// attached). When the Java side throws or cannot be reached, the clock and the random
// source answer the system's values with a log line, and a log line goes to standard
// error.

#include "engine/base/Log.h"
#include "engine/platform/Random.h"
#include "engine/platform/WallClock.h"

#include <jni.h>

#include <cstdint>
#include <string_view>

namespace eng {

class JavaDevice {
public:
    static constexpr char kHostClass[] = "eng/EngineHost";

    // False, with the exception cleared, when the class or one of its methods is missing.
    bool bind(JavaVM* vm, JNIEnv* env);

    int64_t now();
    int32_t utcOffset(int64_t epochSeconds);
    uint32_t nextRandom();
    void log(LogPriority priority, std::string_view tag, std::string_view message);

private:
    JavaVM* _vm = nullptr;
    jclass _host = nullptr;  // a global reference
    jmethodID _time = nullptr;
    jmethodID _utcOffset = nullptr;
    jmethodID _random = nullptr;
    jmethodID _log = nullptr;
};

class JavaWallClock final : public WallClock {
public:
    explicit JavaWallClock(JavaDevice& device) : _device(device) {}
    int64_t now() const override { return _device.now(); }
    int32_t utcOffset(int64_t epochSeconds) const override { return _device.utcOffset(epochSeconds); }

private:
    JavaDevice& _device;
};

class JavaRandom final : public Random {
public:
    explicit JavaRandom(JavaDevice& device) : _device(device) {}
    uint32_t next() override { return _device.nextRandom(); }

private:
    JavaDevice& _device;
};

class JavaLogSink final : public LogSink {
public:
    explicit JavaLogSink(JavaDevice& device) : _device(device) {}
    void write(LogPriority priority, std::string_view tag, std::string_view message) override {
        _device.log(priority, tag, message);
    }

private:
    JavaDevice& _device;
};

}  // namespace eng
