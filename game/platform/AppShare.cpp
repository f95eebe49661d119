/*
 * Passes a text and a share target to the Java activity's share dialog, and holds the single
 * handler for a finished share.
 */
#include "game/platform/AppShare.h"

#include "engine/java/Java.h"
#include "game/platform/JavaClasses.h"

namespace {

// Null until one is set; setting another replaces it.
ext::AppShare::ShareFinishedHandler shareFinishedHandler = nullptr;

}  // namespace

namespace ext {

void AppShare::showShareDialog(const char* text, int target) { showShareDialogJni(text, target); }

void AppShare::setShareFinishedHandler(ShareFinishedHandler handler) { shareFinishedHandler = handler; }

AppShare::ShareFinishedHandler AppShare::getShareFinishedHandler() { return shareFinishedHandler; }

}  // namespace ext

extern "C" void showShareDialogJni(const char* text, int target) {
    // Any target other than kFacebook, unknown values included, selects the Twitter name.
    const char* package = target == ext::AppShare::kFacebook ? "facebook.katana" : "twitter.android";
    eng::Java::getInstance()->callStaticVoid(kAppActivityClass, "showShareDialogJava",
                                             "(Ljava/lang/String;Ljava/lang/String;)V", {text, package});
}
