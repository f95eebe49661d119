// The rewarded-video offer: the dialog that the home screen may open after a raid
// enemy is beaten (watch an advertisement for a lump of the count), and the reward
// granted when "movie_show" is posted.
//
// Playing the video silences the music and keeps its id in `savedBgmId`; the reward
// starts that music again. The Java side reports no finished video, so the reward
// comes only from a "movie_show" posted by whoever knows the video has been watched.

#include <string>

#include "engine/platform/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutReader.h"
#include "game/app/SaveData.h"
#include "game/app/Sounds.h"
#include "game/common/ChildWidget.h"
#include "game/common/Common.h"
#include "game/common/DialogParts.h"
#include "game/common/NodeSlots.h"
#include "game/common/SafeFormat.h"
#include "game/common/Settings.h"
#include "game/platform/AdManager.h"

namespace {

constexpr const char* kMovieDialogLayout = "uilayout/DialogMovie.json";

constexpr int kCloseSound = 22;
constexpr int kOfferTextSize = 25;
// The offer's first text is a settings format; its result is cut to fit this buffer.
constexpr size_t kOfferTextBuffer = 500;
// How far the play button sits below its place in the layout.
constexpr float kPlayButtonDrop = 15;

// The reward is this many seconds of production, whatever the offer names.
constexpr double kRewardSeconds = 200.0;
constexpr float kRewardMessageDelay = 0.1f;
constexpr const char* kRewardMessageTimer = "callCreateNormalDialog";

// Adds `value` to the integer part of the count under `key`; the fraction of the
// old count is dropped.
void addToCount(eng::KeyValueStore& store, const std::string& key, double value) {
    const long double sum = static_cast<long double>(SaveData::getCountIntegerPart(store, key)) + value;
    store.setStringForKey(key, SaveData::countTextFromLongDouble(sum));
}

}  // namespace

void Common::createMovieDialog(float) {
    eng::RefPtr<eng::ui::Widget> root = eng::ui::LayoutReader::getInstance()->widgetFromJsonFile(kMovieDialogLayout);
    if (!root) return;
    positionFillDefference(root);
    dialogRoot = root;
    imgDialog = childWidget(root.get(), "imgDialog");
    btnClose = childWidget<eng::ui::Button>(imgDialog.get(), "btnClose");
    eng::ui::Button* btnPlay = childWidget<eng::ui::Button>(imgDialog.get(), "btnPlay");

    const int gift = Settings::getInt(settings, "dialog/movie_gift");
    const double fecundity = SaveData::getCountValue(*keyValueStore, SaveData::kFecundity);
    const int64_t reward = SaveData::truncateToInt64(gift * fecundity);
    if (imgDialog) {
        const eng::Size& panel = imgDialog->getContentSize();
        const std::string offer =
            safeFormat(Settings::getString(settings, "dialog/movie"), kOfferTextBuffer, gift,
                       numberFormat(reward, Settings::getUnitWord(settings, "common/unit")));
        const float lineHeight = static_cast<float>(getLineHeight(kOfferTextSize));
        addDialogText(imgDialog, offer, kOfferTextSize, panel.width - 100, eng::Vec2(0.5f, 1.0f),
                      eng::Vec2(panel.width / 2, panel.height / 2 + 127), lineHeight);
        addDialogText(imgDialog, Settings::getText(settings, "dialog/movie2"), kOfferTextSize, panel.width - 100,
                      eng::Vec2(0.5f, 1.0f), eng::Vec2(panel.width / 2, panel.height / 2 - 120), lineHeight);
    }

    if (btnPlay) btnPlay->setPositionY(btnPlay->getPositionY() - kPlayButtonDrop);
    // Play disables itself as close does: a second tap during the fade would ask for
    // a second video and save the silence (music 0) over the music to restore.
    onButtonTapped(btnPlay, kCloseSound, [this] {
        hideDialog();
        savedBgmId = keyValueStore->getIntegerForKey(SaveData::kPlayBgmId, 0);
        Sounds::stopBgm();
        Ads::AdManager::showVideo();
    });
    onButtonTapped(btnClose, kCloseSound, [this] { hideDialog(); });

    addChild(dialogRoot, slots::kDialogRoot.z, slots::kDialogRoot.tag);
    showDialog();
}

void Common::callMovieDialog(eng::Ref*) {
    const double reward = SaveData::getCountValue(*keyValueStore, SaveData::kFecundity) * kRewardSeconds;
    addToCount(*keyValueStore, SaveData::kTotalCount, reward);
    addToCount(*keyValueStore, SaveData::kCurrentCount, reward);
    keyValueStore->flush();
    if (savedBgmId != 0) Sounds::playBgm(savedBgmId, true);
    scheduleOnce(kRewardMessageTimer, [this](float dt) { callCreateNormalDialog(dt); }, kRewardMessageDelay);
}
