/*
 * Turns a found problem into one line of text and a node into the path that names it. nodePath
 * climbs from the node towards the root, collecting segments, and joins them in reverse so that
 * the outermost comes first. describe puts the kind's name in front of a path made that way.
 */
#include "tools/screencheck/Problem.h"

#include <algorithm>
#include <vector>

#include "engine/core/Node.h"
#include "engine/ui/ScrollView.h"
#include "tools/screencheck/NodeTree.h"

namespace screencheck {
const char* kindName(ProblemKind kind) {
    switch (kind) {
        case ProblemKind::Outside: return "outside";
        case ProblemKind::Overlap: return "overlap";
        case ProblemKind::BadBreak: return "bad-break";
        case ProblemKind::Wrapped: return "wrapped";
        case ProblemKind::Covered: return "covered";
        case ProblemKind::OverPaintedText: return "over-painted-text";
        case ProblemKind::PaintedTextShows: return "painted-text-shows";
    }
    // Reached by a value outside the enumeration; without a default case, compilers can warn when
    // a new kind has no name here.
    return "?";
}

std::string nodePath(const eng::Node& node, const eng::Node& root) {
    std::vector<std::string> segments;
    // The root's own name is left out, so the root itself has an empty path. For a node that does
    // not lie under `root` the climb ends at its topmost ancestor.
    for (const eng::Node* at = &node; at != nullptr && at != &root; at = at->getParent()) {
        // A list's rows are named as the list's own children, as its lookups find them,
        // and the picture a widget shows by the widget.
        const auto* list = dynamic_cast<const eng::ui::ScrollView*>(at->getParent());
        if (list != nullptr && at == list->getInnerContainer()) continue;
        if (isProtectedChild(*at)) continue;
        std::string segment = at->getName();
        if (segment.empty() && at->getTag() != eng::Node::kInvalidTag) segment = "#" + std::to_string(at->getTag());
        if (segment.empty() && at->getParent() != nullptr) {
            const auto& siblings = at->getParent()->getChildren();
            const auto place = std::find_if(siblings.begin(), siblings.end(),
                                            [at](const auto& sibling) { return sibling.get() == at; });
            // Places count from 0 over all siblings, named ones included, so an earlier sibling
            // added or removed changes the path.
            segment = "[" + std::to_string(place - siblings.begin()) + "]";
        }
        segments.push_back(segment);
    }
    std::string path;
    for (auto it = segments.rbegin(); it != segments.rend(); ++it) path += (path.empty() ? "" : "/") + *it;
    return path;
}

// The whole line is searched, path and detail included. Each search starts two characters on, past
// the backslash and the n just written.
std::string describe(const Problem& problem) {
    std::string line = std::string(kindName(problem.kind)) + " " + problem.path + " \"" + problem.text + "\": " +
                       problem.detail;
    // One line per problem: line feeds of the texts are written as "\n".
    for (size_t at = line.find('\n'); at != std::string::npos; at = line.find('\n', at + 2)) line.replace(at, 1, "\\n");
    return line;
}

}  // namespace screencheck
