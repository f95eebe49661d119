/*
 * Answers questions about a node's place by following parent pointers upwards, without changing
 * the tree.
 */
#include "tools/screencheck/NodeTree.h"

#include <algorithm>

#include "engine/core/Node.h"

namespace screencheck {

bool isProtectedChild(const eng::Node& node) {
    const eng::Node* parent = node.getParent();
    if (parent == nullptr) return false;
    // Compares addresses, so the very same node has to be in the list.
    const auto& protectedNodes = parent->getProtectedChildren();
    return std::any_of(protectedNodes.begin(), protectedNodes.end(),
                       [&](const auto& child) { return child.get() == &node; });
}

bool isDescendantOf(const eng::Node& node, const eng::Node& ancestor) {
    for (const eng::Node* at = &node; at != nullptr; at = at->getParent()) {
        if (at == &ancestor) return true;
    }
    return false;
}

const eng::Node* layerOf(const eng::Node& node, const eng::Node& root) {
    // For the root itself, or a node outside its tree, the climb ends at the topmost ancestor
    // instead.
    const eng::Node* at = &node;
    while (at->getParent() != nullptr && at->getParent() != &root) at = at->getParent();
    return at;
}

}  // namespace screencheck
