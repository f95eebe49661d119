#pragma once
// Android local notifications, scheduled and cancelled by the Java activity. Tags:
// 1 to 3 raid warnings, 555 the daily reminder.

#include <string>

class LocalNotification {
public:
    // Shows `text` `delaySeconds` from now under `tag`.
    static void show(std::string text, int delaySeconds, int tag);
    static void cancel(int tag);
};
