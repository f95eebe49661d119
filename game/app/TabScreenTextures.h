#pragma once
// The textures the tab screens show from their first frame on: the pages of the
// labels' font and the sheets of the home, class, shop and record screens. The
// loading scene makes them ready while it shows (decoded, uploaded: see
// eng::TextureResidency::prepareAhead), so that no tab's first frame pays for them.
// The dialog and scenario sheets wait for their first use, which keeps the memory of
// a machine that draws in software within bounds.

namespace eng {
class Node;
}

// Readies the textures from the next frame on, one a frame, in the order the screens
// after loading first need them, for as long as `loadingScene` runs.
void prepareTabScreenTextures(eng::Node& loadingScene);
