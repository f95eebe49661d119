/*
 * Walks the node tree once, depth first, and judges each label it can see on its own: how its
 * lines were broken, then how far its letters reach past its parent and the design area. The walk
 * also files each such label's box under its direct parent. Overlaps are sought only after the
 * walk, when all siblings are known. Boxes are compared in world coordinates, so labels under
 * differently placed nodes can be held against the same area.
 */
#include "tools/screencheck/TextFit.h"

#include <algorithm>
#include <map>

#include "engine/base/Utf8.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/TextLayout.h"
#include "engine/ui/ScrollView.h"
#include "tools/screencheck/Geometry.h"

namespace screencheck {
namespace {

// Edges that touch, or cross by less than this (in design pixels), do not count.
constexpr float kTolerance = 0.5f;

struct Candidate {
    const eng::Label* label;
    eng::Rect box;
    bool scrolled;  // inside a scroll view
};

// Line ranges index code points, not bytes, so the UTF-8 string is decoded before any line is cut
// from it.
std::u32string codePointsOf(const eng::Label& label) { return eng::utf8::decode(label.getString()); }

std::string lineText(const std::u32string& text, const eng::LaidOutText::Line& line) {
    std::string found;
    for (size_t i = line.begin; i < line.end; ++i) eng::utf8::append(found, text[i]);
    return found;
}

// Whether line `n` was started by a wrap rather than by a line feed.
bool wrapStarted(const std::vector<eng::LaidOutText::Line>& lines, size_t n) {
    // A line feed belongs to neither line and leaves a gap: "ab\ncd" gives 0-2 and 3-5, while a
    // wrapped "abcd" gives 0-2 and 2-4.
    return n > 0 && lines[n].begin == lines[n - 1].end;
}

bool hasLetter(const eng::Label& label) {
    for (int i = 0; i < label.getStringLength(); ++i) {
        if (label.getLetter(i) != nullptr) return true;
    }
    return false;
}

// How far `inner` passes `outer` on its worst side; 0 when it stays inside.
float overhang(const eng::Rect& inner, const eng::Rect& outer, bool horizontalOnly) {
    // A side that stays inside gives a negative number, hence the final clamp. With inner x 90 to
    // 505 and outer 100 to 500, the sides give 10 and 5, so the result is 10.
    float worst = std::max(outer.getMinX() - inner.getMinX(), inner.getMaxX() - outer.getMaxX());
    if (!horizontalOnly) {
        worst = std::max({worst, outer.getMinY() - inner.getMinY(), inner.getMaxY() - outer.getMaxY()});
    }
    return std::max(worst, 0.0f);
}

// Rounds to the nearest whole pixel for values of zero or more; anything above kTolerance
// therefore prints as at least "1 px".
std::string pixels(float value) { return std::to_string(static_cast<int>(value + 0.5f)) + " px"; }

class Walker {
public:
    Walker(const eng::Node& root, const eng::Rect& designArea) : _root(root), _designArea(designArea) {}

    std::vector<Problem> run() {
        visit(_root, false);
        for (const auto& [parent, labels] : _byParent) {
            for (size_t a = 0; a < labels.size(); ++a) {
                // Starting at a + 1 reports each pair once, under the label visited first.
                for (size_t b = a + 1; b < labels.size(); ++b) {
                    if (!overlaps(labels[a].box, labels[b].box)) continue;
                    add(ProblemKind::Overlap, *labels[a].label,
                        "lies over " + nodePath(*labels[b].label, _root) + " \"" + labels[b].label->getString() +
                            "\"");
                }
            }
        }
        // Moves the list out, so a Walker is good for one run.
        return std::move(_problems);
    }

private:
    void visit(const eng::Node& node, bool scrolled) {
        // Returning here skips the whole subtree, which is how a hidden ancestor hides its labels.
        if (!node.isVisible()) return;
        if (const auto* label = dynamic_cast<const eng::Label*>(&node)) checkLabel(*label, scrolled);
        // The flag is passed down to all descendants, however deep below the scroll view.
        const bool inside = scrolled || dynamic_cast<const eng::ui::ScrollView*>(&node) != nullptr;
        for (const auto& child : node.getChildren()) visit(*child, inside);
    }

    void checkLabel(const eng::Label& label, bool scrolled) {
        if (label.getDisplayedOpacity() == 0 || !hasLetter(label)) return;
        const std::u32string text = codePointsOf(label);
        const auto& lines = label.getLines();
        const bool singleLine = !label.hasOwnLineHeight();
        for (size_t n = 1; n < lines.size(); ++n) {
            if (!wrapStarted(lines, n)) continue;
            if (singleLine) {
                add(ProblemKind::Wrapped, label, "wraps into " + std::to_string(lines.size()) + " lines");
                // The message already gives the total line count, so one report per label is
                // enough.
                break;
            }
            if (!eng::isBreakOpportunity(text, lines[n].begin)) {
                add(ProblemKind::BadBreak, label,
                    "breaks \"" + lineText(text, lines[n - 1]) + "\" / \"" + lineText(text, lines[n]) + "\"");
            }
        }

        const eng::Rect box = textBox(label);
        // A label directly under the root is held against the design area alone. A parent without
        // width or height has no box to leave.
        if (const eng::Node* parent = label.getParent(); parent != nullptr && parent != &_root) {
            const eng::Size& size = parent->getContentSize();
            if (size.width > 0 && size.height > 0) {
                const float out = overhang(box, parent->convertToWorldSpace(eng::Rect(eng::Vec2::ZERO, size)), false);
                if (out > kTolerance) add(ProblemKind::Outside, label, "leaves its parent by " + pixels(out));
            }
        }
        const float out = overhang(box, _designArea, scrolled);
        if (out > kTolerance) add(ProblemKind::Outside, label, "leaves the design area by " + pixels(out));
        _byParent[label.getParent()].push_back({&label, box, scrolled});
    }

    void add(ProblemKind kind, const eng::Label& label, std::string detail) {
        _problems.push_back({kind, nodePath(label, _root), label.getString(), std::move(detail)});
    }

    const eng::Node& _root;
    eng::Rect _designArea;
    std::vector<Problem> _problems;
    std::map<const eng::Node*, std::vector<Candidate>> _byParent;
};

}  // namespace

eng::Rect textBox(const eng::Label& label) {
    Bounds letters;
    for (int i = 0; i < label.getStringLength(); ++i) {
        const eng::Sprite* letter = label.getLetter(i);
        if (letter == nullptr) continue;
        const eng::Size& size = letter->getContentSize();
        // Its empty box would otherwise stretch the bounds to its position.
        if (size.width <= 0 || size.height <= 0) continue;  // a space
        const eng::Vec2& centre = letter->getPosition();
        // A letter's position is its centre: one of 10 x 16 at (50, 20) covers (45, 12) to (55,
        // 28) in the label's own space.
        letters.add(eng::Vec2(centre.x - size.width / 2, centre.y - size.height / 2));
        letters.add(eng::Vec2(centre.x + size.width / 2, centre.y + size.height / 2));
    }
    if (letters.isEmpty()) return eng::Rect();
    return label.convertToWorldSpace(letters.rect());
}

std::vector<Problem> checkTexts(const eng::Node& root, const eng::Rect& designArea) {
    return Walker(root, designArea).run();
}

}  // namespace screencheck
