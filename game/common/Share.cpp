// Sharing: the screenshot and its crop, the share buttons and the share-finished
// report.

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/event/NotificationCenter.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/TextureCache.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Button.h"
#include "game/common/Common.h"
#include "game/common/NotificationNames.h"
#include "game/common/Settings.h"
#include "game/platform/AppShare.h"

namespace {

constexpr const char* kScreenshotFile = "screenshot.png";

// The shared picture: the top 631 rows of the screenshot but its first, 640 wide.
constexpr float kSharedWidth = 640;
constexpr float kSharedHeight = 631;

std::string screenshotPath() { return eng::FileUtils::getInstance()->getWritablePath() + kScreenshotFile; }

// Draws `node` into a picture of `size` and saves it over the screenshot.
void saveAsScreenshot(eng::Node& node, const eng::Size& size) {
    if (eng::renderNodeToPng(node, size, screenshotPath())) eng::log("スクショ保存");
}

}  // namespace

void Common::saveScreenShot(float) {
    const std::string path = screenshotPath();
    // The next load reads the new file, not the picture cached from the old one.
    eng::TextureCache::getInstance()->removeTextureForKey(path);
    eng::log("スクショ！%s", path.c_str());
    eng::Director* director = eng::Director::getInstance();
    if (eng::Scene* scene = director->getRunningScene()) saveAsScreenshot(*scene, director->getWinSize());
}

void Common::screenShotTrimming() {
    const std::string path = screenshotPath();
    eng::RefPtr<eng::Sprite> picture = eng::Sprite::create(path);
    // A picture no taller than the shared one is cropped already.
    if (!picture || picture->getContentSize().height <= kSharedHeight) return;
    picture->setTextureRect(eng::Rect(0, 1, kSharedWidth, kSharedHeight));
    picture->setAnchorPoint(eng::Vec2(0, 0));
    eng::TextureCache::getInstance()->removeTextureForKey(path);
    saveAsScreenshot(*picture, eng::Size(eng::Director::getInstance()->getWinSize().width, kSharedHeight));
}

void Common::setShareBtnEvent() {
    const struct {
        eng::ui::Button* button;
        const char* textPath;
        int target;
    } targets[] = {{btnTwitter, "share/twitter_text_android", ext::AppShare::kTwitter},
                   {btnFacebook, "share/facebook_text_android", ext::AppShare::kFacebook}};
    for (const auto& target : targets) {
        if (target.button == nullptr) continue;
        target.button->addTouchEventListener(
            [this, textPath = target.textPath, shareTarget = target.target](eng::Ref*, eng::ui::TouchEventType type) {
                if (type != eng::ui::TouchEventType::ENDED) return;
                // One share per dialog.
                for (eng::ui::Button* button : {btnTwitter.get(), btnFacebook.get()}) {
                    if (button == nullptr) continue;
                    button->setEnabled(false);
                    button->setColor(eng::Color3B::GRAY);
                }
                ext::AppShare::showShareDialog(Settings::getString(settings, textPath).c_str(), shareTarget);
            });
    }
}

// The Java side's report reaches here on the game thread (the native callback hands
// it over), so the notification is posted and observed there.
void Common::postShareCallBack() {
    eng::log("share callback");
    eng::NotificationCenter::getInstance()->postNotification(notice::kStartShareBoost);
}
