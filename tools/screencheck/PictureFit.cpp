/*
 * Finds places where pictures and texts spoil each other on a screen. One walk in draw order
 * collects the labels with the world points of their ink, and the pictures with a sampler and
 * their painted texts. Three checks then run over these lists: pictures that hide a label's
 * letters, painted text that a label lies on, and painted text that shows through or around what
 * was put on its widget. The position in the walk decides what is above what, and the label checks
 * compare just nodes of the same layer.
 */
#include "tools/screencheck/PictureFit.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Node.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "engine/ui/Widget.h"
#include "tools/screencheck/Geometry.h"
#include "tools/screencheck/NodeTree.h"
#include "tools/screencheck/PictureSampler.h"

namespace screencheck {
namespace {

// A letter's own ink, and a picture that hides what lies under it.
constexpr float kInk = 0.5f;
// A cover at least this opaque hides a painted text.
constexpr float kOpaque = 0.95f;
// A cover whose opacity over a painted text varies more than this leaves pieces of it.
constexpr float kUneven = 0.1f;

// A sprite that shows a texture, with its position in the draw order; a higher order is drawn
// later and so lies on top.
struct Picture {
    const eng::Sprite* sprite;
    const eng::Node* layer;
    size_t order;
    PictureSampler sampler;
    std::string frame;
    // Points into the caller's list, or to a shared empty one for a frame without texts, so it is
    // not null.
    const std::vector<PaintedText>* texts;
    // The node the picture belongs to: the widget that shows it, or the sprite itself.
    const eng::Node* owner;
};

struct Text {
    const eng::Label* label;
    const eng::Node* layer;
    size_t order;
    std::vector<eng::Vec2> ink;  // world points where its letters are drawn
    eng::Rect inkBounds;
};

// The pixel centres of a world rect.
template <typename Fn>
void forEachPixel(const eng::Rect& rect, Fn&& fn) {
    // Steps through pixel centres: a span from 2.3 to 4 gives 2.5 and 3.5. An empty rect at whole
    // coordinates gives no points.
    for (float y = std::floor(rect.getMinY()) + 0.5f; y < rect.getMaxY(); y += 1.0f) {
        for (float x = std::floor(rect.getMinX()) + 0.5f; x < rect.getMaxX(); x += 1.0f) fn(eng::Vec2(x, y));
    }
}

// Samples each visible letter over its world bounds and keeps the points where its texture is at
// least half opaque. A label without such points returns empty ink and an empty rect.
Text inkOf(const eng::Label& label, const eng::Node* layer, size_t order) {
    Text text{&label, layer, order, {}, eng::Rect()};
    Bounds ink;
    for (int i = 0; i < label.getStringLength(); ++i) {
        const eng::Sprite* letter = label.getLetter(i);
        if (letter == nullptr || !letter->isVisible() || letter->getDisplayedOpacity() == 0) continue;
        const PictureSampler sampler(*letter);
        forEachPixel(sampler.worldBounds(), [&](const eng::Vec2& point) {
            if (sampler.textureAlphaAt(point) < kInk) return;
            ink.add(point);
            text.ink.push_back(point);
        });
    }
    // Round the pixel centres: the pixels themselves.
    if (!ink.isEmpty()) {
        const eng::Rect centres = ink.rect();
        // Centres from 2.5 to 4.5 stand for pixels covering 2 to 5, so the rect starts half a unit
        // earlier and is one unit wider.
        text.inkBounds = eng::Rect(centres.getMinX() - 0.5f, centres.getMinY() - 0.5f, centres.size.width + 1,
                                   centres.size.height + 1);
    }
    return text;
}

std::string percent(size_t part, size_t whole) {
    // Rounds up, so a small hit does not read as 0%: 1 of 300 gives (100 + 299) / 300 = 1.
    return std::to_string(whole == 0 ? 0 : (part * 100 + whole - 1) / whole) + "%";
}

class Walker {
public:
    Walker(eng::Node& root, const PaintedTextList& painted) : _root(root), _painted(painted) {}

    // Collects everything before checking, because a label has to be compared with pictures that
    // come after it in the walk. The result is moved out, so a walker is good for one run.
    std::vector<Problem> run() {
        size_t order = 0;
        // The counter goes up for each visited node, also for those that collect drops, so orders
        // are unique but may have gaps.
        _root.walkVisibleInDrawOrder([&](eng::Node& node) { collect(node, order++); });
        for (const Text& text : _texts) {
            findCovers(text);
            findPaintedTextUnder(text);
        }
        for (const Picture& picture : _pictures) findShowThrough(picture);
        return std::move(_problems);
    }

private:
    void collect(const eng::Node& node, size_t order) {
        if (node.getDisplayedOpacity() == 0) return;
        if (const auto* label = dynamic_cast<const eng::Label*>(&node)) {
            Text text = inkOf(*label, layerOf(node, _root), order);
            // Labels without ink are dropped; there is nothing of them to cover or to lie on a
            // text.
            if (!text.ink.empty()) _texts.push_back(std::move(text));
            return;
        }
        const auto* sprite = dynamic_cast<const eng::Sprite*>(&node);
        if (sprite == nullptr || sprite->getTexture() == nullptr) return;
        // Letters were already sampled as part of their label. Taken as pictures, they would be
        // reported as covering their own text.
        if (dynamic_cast<const eng::Label*>(sprite->getParent()) != nullptr) return;  // a letter
        const eng::Node* parent = sprite->getParent();
        // A widget shows its picture as a protected child, while things put on the widget hang
        // below the widget and not below that sprite. Making the widget the owner lets
        // findShowThrough find them.
        const bool shownByWidget = dynamic_cast<const eng::ui::Widget*>(parent) != nullptr && isProtectedChild(*sprite);
        std::string frame = eng::SpriteFrameCache::getInstance()->getNameOf(sprite->getSpriteFrame());
        // Looked up before the name is moved into the picture below.
        const std::vector<PaintedText>* texts = &_painted.of(frame);
        _pictures.push_back({sprite, layerOf(node, _root), order, PictureSampler(*sprite), std::move(frame), texts,
                             shownByWidget ? parent : sprite});
    }

    std::string describePicture(const Picture& picture) const {
        std::string name = nodePath(*picture.sprite, _root);
        if (!picture.frame.empty()) name += " (" + picture.frame + ")";
        return name;
    }

    // Pictures drawn above the label that hide its letters.
    void findCovers(const Text& text) {
        for (const Picture& picture : _pictures) {
            if (picture.order < text.order || picture.layer != text.layer) continue;
            // The cheap box test spares sampling each ink point for pictures that are nowhere near
            // the label.
            if (!overlaps(picture.sampler.worldBounds(), text.inkBounds)) continue;
            const auto hides = [&](const eng::Vec2& p) { return picture.sampler.alphaAt(p) >= kInk; };
            const auto hidden = static_cast<size_t>(std::count_if(text.ink.begin(), text.ink.end(), hides));
            if (hidden == 0) continue;
            add(ProblemKind::Covered, *text.label, text.label->getString(),
                "covered by " + describePicture(picture) + " on " + percent(hidden, text.ink.size()) + " of its letters");
        }
    }

    // Whether a picture drawn between `below` and `above` in the same layer hides `point`.
    bool hiddenBetween(const eng::Vec2& point, const Picture& below, size_t above) const {
        // Covers are tested one at a time, so two layers of 0.9 opacity do not count as hiding the
        // point although little shows through both. Both ends of the order range are excluded,
        // which keeps the picture itself out.
        return std::any_of(_pictures.begin(), _pictures.end(), [&](const Picture& cover) {
            return cover.order > below.order && cover.order < above && cover.layer == below.layer &&
                   cover.sampler.worldBounds().containsPoint(point) && cover.sampler.alphaAt(point) >= kOpaque;
        });
    }

    // Texts painted into pictures drawn before the label that its letters lie on.
    void findPaintedTextUnder(const Text& text) {
        for (const Picture& picture : _pictures) {
            if (picture.order > text.order || picture.layer != text.layer || picture.texts->empty()) continue;
            if (!overlaps(picture.sampler.worldBounds(), text.inkBounds)) continue;
            for (const PaintedText& painted : *picture.texts) {
                const auto showsUnder = [&](const eng::Vec2& p) {
                    // Painted rects are in frame pixels, so the world point is converted first; a
                    // point with no frame pixel does not count.
                    const auto pixel = picture.sampler.framePixel(p);
                    return pixel && painted.rect.containsPoint(*pixel) && !hiddenBetween(p, picture, text.order);
                };
                const auto over = std::count_if(text.ink.begin(), text.ink.end(), showsUnder);
                if (over == 0) continue;
                add(ProblemKind::OverPaintedText, *text.label, text.label->getString(),
                    "lies over \"" + painted.text + "\" painted in " + describePicture(picture));
            }
        }
    }

    // Pictures put on a widget that leave pieces of its painted text, or lay text of
    // their own over it while it still shows. A cover as even as a veil only dims it.
    void findShowThrough(const Picture& picture) {
        if (picture.texts->empty()) return;
        // Pictures drawn later that belong to the same owner or lie below it in the tree. The
        // pointers stay valid because _pictures no longer grows once the checks run.
        std::vector<const Picture*> onIt;
        for (const Picture& other : _pictures) {
            if (other.order > picture.order && isDescendantOf(*other.sprite, *picture.owner)) onIt.push_back(&other);
        }
        if (onIt.empty()) return;
        for (const PaintedText& painted : *picture.texts) {
            // The range starts inverted, so the first pixel sets both ends.
            float least = 1, most = 0;
            const Picture* cause = nullptr;
            forEachPixel(painted.rect, [&](const eng::Vec2& pixel) {
                float left = 1;  // how much of the text still shows there
                for (const Picture* cover : onIt) {
                    const float alpha = cover->sampler.alphaAt(picture.sampler.worldPoint(pixel));
                    // The first cover found to touch the text is the one named in the message.
                    if (alpha > 0 && cause == nullptr) cause = cover;
                    // Covers combine by multiplying what they let through: two of opacity 0.5
                    // leave 0.25 of the text, so 0.75 of it is covered.
                    left *= 1 - alpha;
                }
                least = std::min(least, 1 - left);
                most = std::max(most, 1 - left);
            });
            if (cause == nullptr) continue;
            // Coverage from 0 to 1 across the text means that pieces stick out; 0.5 to 0.55 is an
            // even veil and passes on to the next checks.
            if (most - least > kUneven) {
                add(ProblemKind::PaintedTextShows, *picture.sprite, painted.text,
                    "is partly covered by " + describePicture(*cause));
                continue;
            }
            // Evenly covered and at least 0.95 at its strongest: the text counts as hidden, so
            // another text may lie there.
            if (most >= kOpaque) continue;
            // The two painted rects belong to different frames, so both are taken to world space
            // before they are compared.
            const eng::Rect area = picture.sampler.worldRect(painted.rect);
            for (const Picture* cover : onIt) {
                for (const PaintedText& over : *cover->texts) {
                    if (!overlaps(cover->sampler.worldRect(over.rect), area)) continue;
                    add(ProblemKind::PaintedTextShows, *picture.sprite, painted.text,
                        "shows under \"" + over.text + "\" painted in " + describePicture(*cover));
                }
            }
        }
    }

    void add(ProblemKind kind, const eng::Node& node, const std::string& text, std::string detail) {
        _problems.push_back({kind, nodePath(node, _root), text, std::move(detail)});
    }

    // Held by reference, as is the painted list, so both must outlive the walker.
    eng::Node& _root;
    const PaintedTextList& _painted;
    std::vector<Text> _texts;
    std::vector<Picture> _pictures;
    std::vector<Problem> _problems;
};

}  // namespace

std::vector<Problem> checkPictures(eng::Node& root, const PaintedTextList& painted) {
    return Walker(root, painted).run();
}

}  // namespace screencheck
