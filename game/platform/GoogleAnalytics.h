#pragma once
// Screen views and events for Google Analytics, sent by the Java activity.

namespace ext {

class GoogleAnalytics {
public:
    static void trackView(const char* name);
    // `value` is not sent on.
    static void trackEvent(const char* category, const char* action, const char* label, int value);
};

}  // namespace ext

extern "C" void trackViewJNI(const char* name);
extern "C" void trackEventJNI(const char* category, const char* action, const char* label);
