// The two dialogs of the header block: the share dialog, which hands a share text to
// Twitter or Facebook and whose report starts the share boost, and the review
// dialog, which opens the app's page in the store.

#include "engine/platform/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "game/app/GameClock.h"
#include "game/app/SaveData.h"
#include "game/app/Sounds.h"
#include "game/common/ChildWidget.h"
#include "game/common/SafeFormat.h"
#include "game/common/Settings.h"
#include "game/common/StorePage.h"
#include "game/platform/Cobalto.h"
#include "game/platform/OpenUrl.h"
#include "game/scenes/shop/ShopButtons.h"
#include "game/scenes/shop/ShopItems.h"
#include "game/scenes/shop/ShopScene.h"
#include "game/scenes/shop/ShopSlots.h"

namespace {

constexpr const char* kShareDialogLayout = "uilayout/DialogShare.json";
constexpr const char* kReviewDialogLayout = "uilayout/DialogReview.json";
constexpr const char* kAppPagePath = "/store/apps/details";

constexpr int kConfirmSound = 21;
constexpr size_t kDialogTextBuffer = 500;
constexpr int kShareTextSize = 28;
constexpr int kReviewTextSize = 25;

// The "status_flag" under which the review dialog shows no request.
constexpr int kStatusWithoutReviewRequest = 1;

// The mediation settings' ad type of interstitials.
constexpr const char* kInterstitialAdType = "3";

}  // namespace

void ShopScene::createShareDialog() {
    // The saved screenshot is made ready before a share button can be tapped.
    screenShotTrimming();
    if (!loadDialog(kShareDialogLayout)) return;
    btnTwitter = childWidget<eng::ui::Button>(imgDialog.get(), "btnTwitter");
    btnFacebook = childWidget<eng::ui::Button>(imgDialog.get(), "btnFacebook");

    const std::string text =
        safeFormat(Settings::getString(settings, ShopItems::entryPath("boost", ShopItems::kShareBoost, "dialog_text")),
                   kDialogTextBuffer,
                   Settings::getInt(settings, ShopItems::entryPath("boost", ShopItems::kShareBoost, "effect_time")),
                   Settings::getUnitWord(settings, "common/unit_power"),
                   Settings::getDouble(settings, ShopItems::entryPath("boost", ShopItems::kShareBoost, "effect_mag")));
    addDialogText(text, kShareTextSize, eng::Vec2(0.5f, 0.5f), 20, 0, shopSlots::kDialogText);
    setShareBtnEvent();
    presentDialog();

    // Drawn on every opening, whether or not an ad can be due.
    if (shareDialogShowsInterstitial(GameClock::random())) showInterstitial(kInterstitialShareDialog);
}

bool ShopScene::shareDialogShowsInterstitial(uint32_t roll) const {
    if (keyValueStore->getBoolForKey(SaveData::kAdDelete, false) ||
        !keyValueStore->getBoolForKey(SaveData::kTutorialEnd, false)) {
        return false;
    }
    // A mediation frequency other than 0 replaces the settings' chance; a slot the
    // mediation settings lack reads below 0, which shows none.
    const int frequency = Cobalto::getFrequency(kInterstitialAdType, kInterstitialShareDialog);
    const int chance = frequency != 0 ? frequency : Settings::getInt(adFrequency, "SHARE_DIALOG");
    return static_cast<int>(roll % 100) < chance;
}

void ShopScene::createReviewDialog() {
    if (!loadDialog(kReviewDialogLayout)) return;
    ShopButtons::onTapped(childWidget(imgDialog.get(), "btnReview"), [this] { openStorePage(); });
    if (keyValueStore->getIntegerForKey(SaveData::kStatusFlag, 2) != kStatusWithoutReviewRequest) {
        addDialogText(safeFormat(Settings::getString(settings, "dialog/review"), kDialogTextBuffer, 0), kReviewTextSize,
                      eng::Vec2(0.5f, 1), 20, 0, shopSlots::kDialogText);
    }
    presentDialog();
}

void ShopScene::openStorePage() {
    Sounds::playSE(kConfirmSound);
    OpenUrl::show(
        StorePage::address(settings, kAppPagePath, Settings::getString(settings, "app/PACKAGE_NAME")).c_str());
    // Nothing tells whether the page opened; the thanks come all the same.
    hideDialog(Settings::getText(settings, "dialog/review_res_text"));
}
