/*
 * Picks a scaling policy from the frame's proportions and applies it again after a resize.
 */
#include "hosts/DesignFit.h"

#include "game/app/GameApplication.h"

eng::ResolutionPolicy designPolicyFor(const eng::Size& frameSize) {
    const float ratio = frameSize.width / frameSize.height;
    // A 768 x 1024 frame gives 0.75 and shows everything; 640 x 1136 gives about 0.56 and keeps
    // the width.
    return static_cast<double>(ratio) > GameApplication::kShowAllRatio ? eng::ResolutionPolicy::SHOW_ALL
                                                                       : eng::ResolutionPolicy::FIXED_WIDTH;
}

void refitView(eng::View& view, const eng::Size& frameSize) {
    view.setFrameSize(frameSize.width, frameSize.height);
    // Before launch only the frame size is recorded.
    if (!view.hasDesignResolution()) return;
    view.setDesignResolutionSize(GameApplication::kDesignWidth, GameApplication::kDesignHeight,
                                 designPolicyFor(frameSize));
}
