#pragma once
// Finding a node by a path of names, as a test or a script writes it, for tests and
// tools (the game itself walks direct children with getChildByName).
//
//   bg/scrollMain/btnDoor     direct children by name, from the root (a scroll view's
//                             children are those of its content); the first child of
//                             a name is taken
//   **/btnYes                 "**" lets the next name stand at any depth below,
//                             searched depth first in child order: the first node of
//                             that name from which the rest of the path resolves
//   **/classLine[4]/btnPlay   an index after a name picks the N-th node of that name
//                             (the first is 1): the N-th child of that name, or after
//                             "**" the N-th in the depth-first order; the rest of the
//                             path must resolve from that one
//
// The empty path is the root itself. Every other path is one or more segments
// separated by single '/'; a segment is never empty, "**" is followed by a name, and an
// index is a whole number from 1.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Node;

class NodePath {
public:
    // The path in `text`, or nothing with the reason in `error` when it is malformed.
    static std::optional<NodePath> parse(std::string_view text, std::string* error = nullptr);

    // The node the path names below `root`; null when nothing matches or `root` is null.
    Node* find(Node* root) const;

private:
    struct Segment {
        std::string name;
        int index = 0;  // 0: none given
        bool anyDepth = false;
    };

    Node* resolve(Node* node, size_t segment) const;

    std::vector<Segment> _segments;
};

// NodePath::parse(path) found below `root`; null for a malformed path too.
Node* findNodeByPath(Node* root, std::string_view path);

}  // namespace eng
