#pragma once
// Where a node stands in the scene tree, for the checks that name and compare nodes.

namespace eng {
class Node;
}  // namespace eng

namespace screencheck {

// Whether the node is one of its parent's protected children (the picture a widget
// shows, the letters of a label) rather than one of its public children.
bool isProtectedChild(const eng::Node& node);

// Whether `ancestor` is the node itself or lies above it.
bool isDescendantOf(const eng::Node& node, const eng::Node& ancestor);

// The node's ancestor (or itself) that is a child of `root`: the layer it is drawn in.
const eng::Node* layerOf(const eng::Node& node, const eng::Node& root);

}  // namespace screencheck
