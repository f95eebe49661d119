/*
 * Splits the path into names once, then walks the tree with two functions that call each other:
 * resolve uses up one segment a step, and resolveBelow takes over after a "**" and hands back to
 * resolve at each node with the wanted name. To resolveBelow a null from deeper down means "look
 * elsewhere", so a name that matches but leads nowhere does not end the search.
 */
#include "hosts/headless/NodePath.h"

#include "engine/core/Node.h"

#include <string>
#include <vector>

namespace {

constexpr std::string_view kAnyDepth = "**";

std::vector<std::string> splitPath(std::string_view path) {
    std::vector<std::string> segments;
    size_t start = 0;
    while (start <= path.size()) {
        const size_t slash = path.find('/', start);
        const size_t end = slash == std::string_view::npos ? path.size() : slash;
        // Empty segments are dropped: "/a//b/" gives a and b, and "" gives none, which resolve
        // answers with the node it was handed.
        if (end > start) segments.emplace_back(path.substr(start, end - start));
        start = end + 1;
    }
    return segments;
}

eng::Node* resolve(eng::Node* node, const std::vector<std::string>& segments, size_t index);

// The first node at any depth below `node` named `name` from which the rest of the
// path resolves.
eng::Node* resolveBelow(eng::Node* node, const std::string& name, const std::vector<std::string>& segments,
                        size_t rest) {
    for (const auto& child : node->getChildren()) {
        if (child->getName() == name) {
            if (eng::Node* found = resolve(child.get(), segments, rest)) return found;
        }
        if (eng::Node* found = resolveBelow(child.get(), name, segments, rest)) return found;
    }
    return nullptr;
}

eng::Node* resolve(eng::Node* node, const std::vector<std::string>& segments, size_t index) {
    if (index == segments.size()) return node;
    if (segments[index] == kAnyDepth) {
        // A closing "**" has no name after it to look for, so the node reached so far is the
        // answer.
        if (index + 1 == segments.size()) return node;
        return resolveBelow(node, segments[index + 1], segments, index + 2);
    }
    eng::Node* child = node->getChildByName(segments[index]);
    return child ? resolve(child, segments, index + 1) : nullptr;
}

}  // namespace

eng::Node* findNodeByPath(eng::Node* root, std::string_view path) {
    if (root == nullptr) return nullptr;
    return resolve(root, splitPath(path), 0);
}
