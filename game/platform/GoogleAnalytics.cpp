#include "game/platform/GoogleAnalytics.h"

#include "engine/java/Java.h"
#include "game/platform/JavaClasses.h"

namespace ext {

void GoogleAnalytics::trackView(const char* name) { trackViewJNI(name); }

void GoogleAnalytics::trackEvent(const char* category, const char* action, const char* label, int) {
    trackEventJNI(category, action, label);
}

}  // namespace ext

extern "C" void trackViewJNI(const char* name) {
    eng::Java::getInstance()->callStaticVoid(kAppActivityClass, "trackView", "(Ljava/lang/String;)V", {name});
}

extern "C" void trackEventJNI(const char* category, const char* action, const char* label) {
    eng::Java::getInstance()->callStaticVoid(kAppActivityClass, "trackEvent",
                                             "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                                             {category, action, label});
}
