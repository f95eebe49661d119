/*
 * Turns pictures named by the settings into catalog frames. The key path of each picture is
 * reduced to a kind and an entry string, which pick the sheet and size at once and are kept in the
 * callback for drawing later. The drawing measures everything as a fraction of the picture's
 * width, so the same code serves both sizes. Labels go through the context's caption, the shapes
 * through a Painter on the same image, so the order of calls decides what lies on top.
 */
#include "tools/artgen/ItemArt.h"

#include "tools/artgen/Color.h"
#include "tools/artgen/Creatures.h"
#include "tools/artgen/Figure.h"
#include "tools/artgen/Sheets.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace artgen {

namespace {

constexpr int kIconPicture = 200;
constexpr int kDialogPicture = 240;

enum class ItemKind { Boost, AdRemoval, RaidRemoval, Shield, ShieldCapacity, Charge, Other };

// Looks at the second and third path elements; the first plays no part. A path ending in
// "defense", "2" gives ShieldCapacity, while "defense" with another entry, or none, gives Shield.
// A short path or an unknown section falls through to Other instead of failing.
ItemKind kindOf(const std::vector<std::string>& path) {
    const std::string section = path.size() > 1 ? path[1] : "";
    const std::string entry = path.size() > 2 ? path[2] : "";
    if (section == "boost") return ItemKind::Boost;
    if (section == "ad_delete") return ItemKind::AdRemoval;
    if (section == "enemy_delete") return ItemKind::RaidRemoval;
    if (section == "defense") return entry == "2" ? ItemKind::ShieldCapacity : ItemKind::Shield;
    if (section == "charges") return ItemKind::Charge;
    return ItemKind::Other;
}

void drawProhibition(Painter& p, float cx, float cy, float r) {
    // The transparent fill leaves the inside of the ring unpainted, so what was drawn before stays
    // visible. The ring is centred on r and therefore reaches 1.08 r; at the 0.44 s used below
    // that is about 0.475 s, which still fits in half a picture.
    p.ellipse(cx, cy, r, r, palette::transparent, Outline{palette::red, r * 0.16f});
    // The ends lie 0.7 r away on both axes, about 0.99 r from the centre, so the bar meets the
    // ring.
    p.line({cx - r * 0.7f, cy + r * 0.7f}, {cx + r * 0.7f, cy - r * 0.7f}, r * 0.16f, palette::red);
}

// A protective charm: a pouch with a cord and a flame mark.
void drawShield(Painter& p, float cx, float cy, float s, Rgba fill) {
    const Outline ol{palette::outline, s * 0.035f};
    // The ring's bottom is at -0.32 s and the pouch's top at -0.34 s, so the pouch, drawn next,
    // hides the lowest part and the ring seems to come out from behind it.
    p.ellipse(cx, cy - s * 0.42f, s * 0.1f, s * 0.1f, palette::transparent, Outline{palette::gold, s * 0.04f});
    p.roundRect(cx - s * 0.3f, cy - s * 0.34f, s * 0.6f, s * 0.8f, s * 0.14f, fill, ol);
    p.roundRect(cx - s * 0.3f, cy - s * 0.2f, s * 0.6f, s * 0.06f, 0, palette::gold);
    p.polygon({{cx, cy - s * 0.08f}, {cx + s * 0.14f, cy + s * 0.14f}, {cx + s * 0.08f, cy + s * 0.3f},
               {cx - s * 0.08f, cy + s * 0.3f}, {cx - s * 0.14f, cy + s * 0.14f}},
              Rgba{255, 120, 40, 255}, Outline{palette::outline, s * 0.02f});
}

// Expects a square picture: s is the width but scales the vertical positions as well. The label
// style set up first is a default that some cases resize before they use it.
void drawItem(Image& img, ArtContext& ctx, ItemKind kind, const std::string& entry) {
    Painter p(img);
    const float s = static_cast<float>(img.width());
    const float c = s * 0.5f;
    const Outline ol{palette::outline, s * 0.02f};
    CaptionStyle label;
    label.pixelSize = static_cast<int>(s * 0.22f);
    label.outlineColor = palette::outline;
    label.outlineWidth = 3;
    switch (kind) {
    case ItemKind::Boost:
        if (entry == "1") {
            // A festival drum.
            p.ellipse(c, s * 0.72f, s * 0.34f, s * 0.12f, shade(palette::red, 0.7f), ol);
            // The body hides the upper half of the bottom ellipse, whose centre is on the body's
            // lower edge; the drum skin then covers the body's upper edge. Another order would
            // show the hidden outlines.
            p.roundRect(c - s * 0.34f, s * 0.32f, s * 0.68f, s * 0.4f, 0, palette::red, ol);
            p.ellipse(c, s * 0.32f, s * 0.34f, s * 0.12f, Rgba{250, 235, 200, 255}, ol);
            for (float x : {-0.22f, 0.0f, 0.22f}) p.ellipse(c + s * x, s * 0.52f, s * 0.03f, s * 0.03f, palette::gold);
            p.line({c - s * 0.4f, s * 0.05f}, {c - s * 0.1f, s * 0.28f}, s * 0.05f, palette::wood);
            p.line({c + s * 0.4f, s * 0.05f}, {c + s * 0.1f, s * 0.28f}, s * 0.05f, palette::wood);
        } else if (entry == "2") {
            // Fireworks bursting over a rocket.
            for (int i = 0; i < 3; ++i) {
                // Hues 20, 140 and 260, evenly spread round the colour circle.
                const Rgba burst = fromHsv(static_cast<float>(i) * 120.0f + 20.0f, 0.7f, 1.0f);
                // The centres run 0.3, 0.5, 0.7 across, and the middle burst sits 0.1 s lower than
                // its neighbours.
                p.star(s * (0.3f + 0.2f * static_cast<float>(i)), s * (0.3f + 0.1f * static_cast<float>(i % 2)),
                       s * 0.18f, s * 0.07f, 10, burst, ol);
            }
            p.polygon({{c - s * 0.06f, s * 0.9f}, {c + s * 0.06f, s * 0.9f}, {c + s * 0.06f, s * 0.62f},
                       {c, s * 0.54f}, {c - s * 0.06f, s * 0.62f}},
                      palette::red, ol);
        } else {
            p.ellipse(c, c, s * 0.45f, s * 0.45f, Rgba{255, 240, 170, 255}, ol);
            p.polygon({{c + s * 0.05f, s * 0.12f}, {c - s * 0.22f, c + s * 0.05f}, {c - s * 0.02f, c + s * 0.05f},
                       {c - s * 0.08f, s * 0.88f}, {c + s * 0.22f, c - s * 0.08f}, {c + s * 0.02f, c - s * 0.08f}},
                      palette::gold, ol);
        }
        break;
    case ItemKind::AdRemoval:
        p.roundRect(s * 0.15f, s * 0.28f, s * 0.7f, s * 0.44f, s * 0.06f, Rgba{80, 150, 230, 255}, ol);
        label.pixelSize = static_cast<int>(s * 0.3f);
        ctx.caption.draw(img, "AD", label, c, c);
        // Drawn after the label so that the bar crosses the letters.
        drawProhibition(p, c, c, s * 0.44f);
        break;
    case ItemKind::RaidRemoval:
        drawEnemy(p, EnemyPose::Stand, {s * 0.18f, s * 0.12f, s * 0.64f, s * 0.76f});
        drawProhibition(p, c, c, s * 0.44f);
        break;
    case ItemKind::Shield:
        drawShield(p, c, c, s * 0.85f, Rgba{200, 50, 70, 255});
        break;
    case ItemKind::ShieldCapacity:
        drawShield(p, c - s * 0.1f, c, s * 0.7f, Rgba{90, 120, 200, 255});
        p.ellipse(s * 0.75f, s * 0.3f, s * 0.16f, s * 0.16f, palette::green, ol);
        label.pixelSize = static_cast<int>(s * 0.24f);
        ctx.caption.draw(img, "+", label, s * 0.75f, s * 0.3f);
        break;
    case ItemKind::Charge: {
        // A calling whistle, bigger for the bigger charges, with its number.
        const float k = 0.7f + 0.1f * static_cast<float>(std::max(1, std::atoi(entry.c_str())));
        p.roundRect(c - s * 0.38f * k, c - s * 0.1f * k, s * 0.5f * k, s * 0.2f * k, s * 0.05f, Rgba{120, 180, 230, 255}, ol);
        p.ellipse(c + s * 0.12f * k, c + s * 0.04f * k, s * 0.2f * k, s * 0.2f * k, Rgba{120, 180, 230, 255}, ol);
        p.ellipse(c + s * 0.12f * k, c + s * 0.04f * k, s * 0.07f * k, s * 0.07f * k, palette::outline);
        for (int i = 0; i < 3; ++i)
            p.line({c - s * 0.42f * k, c - s * (0.2f + 0.1f * static_cast<float>(i))},
                   {c - s * 0.3f * k, c - s * (0.25f + 0.1f * static_cast<float>(i))}, s * 0.025f, palette::outline);
        ctx.caption.draw(img, entry, label, s * 0.8f, s * 0.8f);
        break;
    }
    case ItemKind::Other: {
        // A potion bottle in the entry's own colour.
        const Rgba liquid = fromHsv(static_cast<float>(std::hash<std::string>{}(entry) % 360u), 0.7f, 0.9f);
        p.roundRect(c - s * 0.08f, s * 0.12f, s * 0.16f, s * 0.16f, s * 0.03f, palette::wood, ol);
        p.ellipse(c, s * 0.6f, s * 0.3f, s * 0.3f, Rgba{230, 240, 250, 255}, ol);
        p.ellipse(c, s * 0.66f, s * 0.24f, s * 0.22f, liquid);
        ctx.caption.draw(img, entry, label, c, s * 0.64f);
        break;
    }
    }
}

} // namespace

// Run this after the art that draws its own frames: a name already in the catalog wins, and the
// picture from the settings is only reported. A name repeated in the list is likewise drawn for
// its first picture and reported for later ones.
std::vector<std::string> addItemArt(FrameCatalog& catalog, const std::vector<SettingsPicture>& pictures) {
    std::vector<std::string> skipped;
    for (const SettingsPicture& picture : pictures) {
        if (catalog.hasFrame(picture.frameName)) {
            skipped.push_back(picture.frameName);
            continue;
        }
        const ItemKind kind = kindOf(picture.keyPath);
        const bool dialogSheet = kind == ItemKind::Shield || kind == ItemKind::ShieldCapacity;
        const int size = dialogSheet ? kDialogPicture : kIconPicture;
        // The same element kindOf reads, empty when the path is too short.
        const std::string entry = picture.keyPath.size() > 2 ? picture.keyPath[2] : "";
        // Kind and entry are captured by value, since the loop's variables are gone when the frame
        // is drawn.
        catalog.add(dialogSheet ? sheets::itemDialog : sheets::itemIcon,
                    {picture.frameName, size, size,
                     [kind, entry](Image& img, ArtContext& ctx) { drawItem(img, ctx, kind, entry); }});
    }
    return skipped;
}

} // namespace artgen
