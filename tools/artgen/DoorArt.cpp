/*
 * Registers the door frames for the main screen, the shop icons and the dialog pictures. One pass
 * of the loop handles two levels, k and k + 4, with "_a" in the name marking the second, so four
 * passes cover all eight. The frames differ only in size, box and look, and share one painting
 * lambda.
 */
#include "tools/artgen/DoorArt.h"

#include "tools/artgen/Door.h"
#include "tools/artgen/Sheets.h"

namespace artgen {

namespace {

constexpr int kDoorWidth = 240;
constexpr int kDoorHeight = 300;
constexpr int kIconSize = 110;
constexpr int kPictureSize = 280;

// The look and box are copied into the lambda, so the caller's locals may go. The padlock is
// placed by shares of the box: for the icon box it lands near (76, 75) with size 39.
FrameEntry doorFrame(std::string name, int w, int h, DoorLook look, Box box, bool padlock = false) {
    return {std::move(name), w, h, [look, box, padlock](Image& img, ArtContext& ctx) {
                Painter p(img);
                drawDoor(p, ctx.caption, look, box);
                if (padlock) drawPadlock(p, box.x + box.w * 0.72f, box.y + box.h * 0.7f, box.h * 0.38f);
            }};
}

} // namespace

void addDoorArt(FrameCatalog& catalog) {
    for (int k = 1; k <= 4; ++k) {
        const std::string n = twoDigits(k);
        const Box door{4, 4, kDoorWidth - 8.0f, kDoorHeight - 8.0f};
        catalog.add(sheets::common, doorFrame("mein_upitem" + n + ".png", kDoorWidth, kDoorHeight, {k}, door));
        catalog.add(sheets::common, doorFrame("mein_upitem" + n + "_a.png", kDoorWidth, kDoorHeight, {k + 4}, door));

        // Of the frames here, only the icons of levels 1 to 4 also get a greyed, padlocked
        // version.
        const Box icon{8, 4, kIconSize - 16.0f, kIconSize - 8.0f};
        catalog.add(sheets::itemIcon, doorFrame(n + "upitem.png", kIconSize, kIconSize, {k}, icon));
        catalog.add(sheets::itemIcon,
                    doorFrame(n + "upitem_lock.png", kIconSize, kIconSize, {k, true}, icon, true));
        catalog.add(sheets::itemIcon, doorFrame(n + "upitem_a.png", kIconSize, kIconSize, {k + 4}, icon));

        // Out of the picture's top 40 pixels, where the dialogs' name plate begins.
        const Box picture{53, 44, 174, 230};
        catalog.add(sheets::itemDialog, doorFrame("upitem" + n + "_on.png", kPictureSize, kPictureSize, {k}, picture));
        catalog.add(sheets::itemDialog,
                    doorFrame("upitem" + n + "_a_on.png", kPictureSize, kPictureSize, {k + 4}, picture));
    }
}

} // namespace artgen
