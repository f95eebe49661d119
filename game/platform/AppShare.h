#pragma once
// Sharing a text through the Twitter or Facebook app's share dialog, opened by the
// Java activity. When the dialog has closed and the app is back, the activity calls
// Java_org_gameshell_cpp_AppActivity_postShareNotification (NativeCallbacks.h),
// which runs the share-finished handler on the game thread.

namespace ext {

class AppShare {
public:
    // The share targets.
    static constexpr int kTwitter = 0;
    static constexpr int kFacebook = 1;

    static void showShareDialog(const char* text, int target);

    // What runs on the game thread each time a share dialog has closed; nothing
    // but the log line until one is set.
    using ShareFinishedHandler = void (*)();
    static void setShareFinishedHandler(ShareFinishedHandler handler);
    static ShareFinishedHandler getShareFinishedHandler();
};

}  // namespace ext

// Opens the dialog of the Facebook app for target 1, of the Twitter app otherwise.
extern "C" void showShareDialogJni(const char* text, int target);
