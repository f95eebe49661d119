#include "tools/screencheck/TextFit.h"

#include <algorithm>
#include <map>

#include "engine/base/Utf8.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/TextLayout.h"
#include "engine/ui/ScrollView.h"

namespace screencheck {
namespace {

// Edges that touch, or cross by less than this (in design pixels), do not count.
constexpr float kTolerance = 0.5f;

struct Candidate {
    const eng::Label* label;
    eng::Rect box;
    bool scrolled;  // inside a scroll view
};

std::u32string codePointsOf(const eng::Label& label) { return eng::utf8::decode(label.getString()); }

std::string lineText(const std::u32string& text, const eng::LaidOutText::Line& line) {
    std::string found;
    for (size_t i = line.begin; i < line.end; ++i) eng::utf8::append(found, text[i]);
    return found;
}

// Whether line `n` was started by a wrap rather than by a line feed.
bool wrapStarted(const std::vector<eng::LaidOutText::Line>& lines, size_t n) {
    return n > 0 && lines[n].begin == lines[n - 1].end;
}

bool hasLetter(const eng::Label& label) {
    for (int i = 0; i < label.getStringLength(); ++i) {
        if (label.getLetter(i) != nullptr) return true;
    }
    return false;
}

// The world rect of a node's content box.
eng::Rect worldBox(const eng::Node& node, const eng::Rect& local) {
    const eng::Vec2 corners[] = {
        node.convertToWorldSpace(eng::Vec2(local.getMinX(), local.getMinY())),
        node.convertToWorldSpace(eng::Vec2(local.getMaxX(), local.getMinY())),
        node.convertToWorldSpace(eng::Vec2(local.getMinX(), local.getMaxY())),
        node.convertToWorldSpace(eng::Vec2(local.getMaxX(), local.getMaxY())),
    };
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const eng::Vec2& corner : corners) {
        minX = std::min(minX, corner.x);
        maxX = std::max(maxX, corner.x);
        minY = std::min(minY, corner.y);
        maxY = std::max(maxY, corner.y);
    }
    return eng::Rect(minX, minY, maxX - minX, maxY - minY);
}

// How far `inner` passes `outer` on its worst side; 0 when it stays inside.
float overhang(const eng::Rect& inner, const eng::Rect& outer, bool horizontalOnly) {
    float worst = std::max(outer.getMinX() - inner.getMinX(), inner.getMaxX() - outer.getMaxX());
    if (!horizontalOnly) {
        worst = std::max({worst, outer.getMinY() - inner.getMinY(), inner.getMaxY() - outer.getMaxY()});
    }
    return std::max(worst, 0.0f);
}

bool overlaps(const eng::Rect& a, const eng::Rect& b) {
    return std::min(a.getMaxX(), b.getMaxX()) - std::max(a.getMinX(), b.getMinX()) > kTolerance &&
           std::min(a.getMaxY(), b.getMaxY()) - std::max(a.getMinY(), b.getMinY()) > kTolerance;
}

std::string pixels(float value) { return std::to_string(static_cast<int>(value + 0.5f)) + " px"; }

class Walker {
public:
    Walker(const eng::Node& root, const eng::Rect& designArea) : _root(root), _designArea(designArea) {}

    std::vector<Problem> run() {
        visit(_root, false);
        for (const auto& [parent, labels] : _byParent) {
            for (size_t a = 0; a < labels.size(); ++a) {
                for (size_t b = a + 1; b < labels.size(); ++b) {
                    if (!overlaps(labels[a].box, labels[b].box)) continue;
                    add(ProblemKind::Overlap, *labels[a].label,
                        "lies over " + nodePath(*labels[b].label, _root) + " \"" + labels[b].label->getString() +
                            "\"");
                }
            }
        }
        return std::move(_problems);
    }

private:
    void visit(const eng::Node& node, bool scrolled) {
        if (!node.isVisible()) return;
        if (const auto* label = dynamic_cast<const eng::Label*>(&node)) checkLabel(*label, scrolled);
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
                break;
            }
            if (!eng::isBreakOpportunity(text, lines[n].begin)) {
                add(ProblemKind::BadBreak, label,
                    "breaks \"" + lineText(text, lines[n - 1]) + "\" / \"" + lineText(text, lines[n]) + "\"");
            }
        }

        const eng::Rect box = textBox(label);
        if (const eng::Node* parent = label.getParent(); parent != nullptr && parent != &_root) {
            const eng::Size& size = parent->getContentSize();
            if (size.width > 0 && size.height > 0) {
                const float out = overhang(box, worldBox(*parent, eng::Rect(eng::Vec2::ZERO, size)), false);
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

const char* kindName(ProblemKind kind) {
    switch (kind) {
        case ProblemKind::Outside: return "outside";
        case ProblemKind::Overlap: return "overlap";
        case ProblemKind::BadBreak: return "bad-break";
        case ProblemKind::Wrapped: return "wrapped";
    }
    return "?";
}

std::string nodePath(const eng::Node& node, const eng::Node& root) {
    std::vector<std::string> segments;
    for (const eng::Node* at = &node; at != nullptr && at != &root; at = at->getParent()) {
        // A list's rows are named as the list's own children, as its lookups find them.
        const auto* list = dynamic_cast<const eng::ui::ScrollView*>(at->getParent());
        if (list != nullptr && at == list->getInnerContainer()) continue;
        std::string segment = at->getName();
        if (segment.empty() && at->getTag() != eng::Node::kInvalidTag) segment = "#" + std::to_string(at->getTag());
        if (segment.empty() && at->getParent() != nullptr) {
            const auto& siblings = at->getParent()->getChildren();
            const auto place = std::find_if(siblings.begin(), siblings.end(),
                                            [at](const auto& sibling) { return sibling.get() == at; });
            segment = "[" + std::to_string(place - siblings.begin()) + "]";
        }
        segments.push_back(segment);
    }
    std::string path;
    for (auto it = segments.rbegin(); it != segments.rend(); ++it) path += (path.empty() ? "" : "/") + *it;
    return path;
}

eng::Rect textBox(const eng::Label& label) {
    bool any = false;
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (int i = 0; i < label.getStringLength(); ++i) {
        const eng::Sprite* letter = label.getLetter(i);
        if (letter == nullptr) continue;
        const eng::Size& size = letter->getContentSize();
        if (size.width <= 0 || size.height <= 0) continue;  // a space
        const eng::Vec2& centre = letter->getPosition();
        const float left = centre.x - size.width / 2, right = centre.x + size.width / 2;
        const float bottom = centre.y - size.height / 2, top = centre.y + size.height / 2;
        if (!any) {
            minX = left, maxX = right, minY = bottom, maxY = top;
            any = true;
            continue;
        }
        minX = std::min(minX, left);
        maxX = std::max(maxX, right);
        minY = std::min(minY, bottom);
        maxY = std::max(maxY, top);
    }
    if (!any) return eng::Rect();
    return worldBox(label, eng::Rect(minX, minY, maxX - minX, maxY - minY));
}

std::vector<Problem> checkTexts(const eng::Node& root, const eng::Rect& designArea) {
    return Walker(root, designArea).run();
}

std::string describe(const Problem& problem) {
    std::string line = std::string(kindName(problem.kind)) + " " + problem.path + " \"" + problem.text + "\": " +
                       problem.detail;
    // One line per problem: line feeds of the texts are written as "\n".
    for (size_t at = line.find('\n'); at != std::string::npos; at = line.find('\n', at + 2)) line.replace(at, 1, "\\n");
    return line;
}

}  // namespace screencheck
