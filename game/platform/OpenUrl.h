#pragma once
// Web and store pages opened by the Java activity, and the Android API level.

class OpenUrl {
public:
    static void show(const char* url);
    // 0 when the activity cannot tell.
    static int getApiLevel();
};
