#include "game/platform/LocalNotification.h"

#include "engine/java/Java.h"
#include "game/platform/JavaClasses.h"

void LocalNotification::show(std::string text, int delaySeconds, int tag) {
    eng::Java::getInstance()->callStaticVoid(kAppActivityClass, "showLocalNotification", "(Ljava/lang/String;II)V",
                                             {std::move(text), delaySeconds, tag});
}

void LocalNotification::cancel(int tag) {
    eng::Java::getInstance()->callStaticVoid(kAppActivityClass, "cancelLocalNotification", "(I)V", {tag});
}
