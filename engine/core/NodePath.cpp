/*
 * Turns slash-separated text into a list of steps and follows them down a node tree. parse checks
 * the whole text before it hands out a path, so resolve can rely on each parsed step having a
 * non-empty name and an index of 0 or more. resolve handles one step and calls itself for the
 * next; when the rest of the path fails, only a "**" step without an index tries another node.
 */
#include "engine/core/NodePath.h"

#include "engine/core/Node.h"

#include <charconv>
#include <functional>

namespace eng {
namespace {

constexpr std::string_view kAnyDepth = "**";

bool failWith(std::string* error, const char* reason) {
    if (error) *error = reason;
    return false;
}

// "name" or "name[N]" with N from 1.
bool parseNameSegment(std::string_view text, std::string& name, int& index, std::string* error) {
    const size_t open = text.find('[');
    index = 0;
    if (open == std::string_view::npos) {
        if (text.find(']') != std::string_view::npos) return failWith(error, "a ']' without '['");
        name = std::string(text);
        return true;
    }
    if (open == 0) return failWith(error, "an index follows a name");
    // This check must come before the digits are cut out: for "a[" the length text.size() - open -
    // 2 would wrap below zero.
    if (text.back() != ']') return failWith(error, "an index is written [N] at the end of a segment");
    const std::string_view digits = text.substr(open + 1, text.size() - open - 2);
    const char* end = digits.data() + digits.size();
    // from_chars accepts no '+' or spaces and reports overflow; `stop != end` rejects leftovers,
    // as in "a[1][2]", where reading stops after the 1.
    const auto [stop, failure] = std::from_chars(digits.data(), end, index);
    if (digits.empty() || failure != std::errc() || stop != end || index < 1) {
        return failWith(error, "an index is a whole number from 1");
    }
    name = std::string(text.substr(0, open));
    // Catches a ']' ahead of the '[', as in "a]b[1]".
    if (name.find(']') != std::string::npos) return failWith(error, "a ']' without '['");
    return true;
}

// Calls `visit` on every node below `node` in depth-first order, children in order,
// until it returns true; whether it did.
bool walkBelow(Node* node, const std::function<bool(Node*)>& visit) {
    for (const auto& child : node->getChildren()) {
        if (visit(child.get()) || walkBelow(child.get(), visit)) return true;
    }
    return false;
}

}  // namespace

std::optional<NodePath> NodePath::parse(std::string_view text, std::string* error) {
    NodePath path;
    if (text.empty()) return path;
    bool anyDepth = false;
    size_t start = 0;
    for (;;) {
        const size_t slash = text.find('/', start);
        const std::string_view segment = text.substr(start, slash == std::string_view::npos ? text.npos : slash - start);
        if (segment.empty()) {
            failWith(error, "a path has no empty segment (no leading, trailing or doubled '/')");
            return std::nullopt;
        }
        if (segment == kAnyDepth) {
            if (anyDepth) {
                failWith(error, "\"**\" is followed by a name");
                return std::nullopt;
            }
            anyDepth = true;
        } else {
            Segment step;
            step.anyDepth = anyDepth;
            if (!parseNameSegment(segment, step.name, step.index, error)) return std::nullopt;
            path._segments.push_back(std::move(step));
            anyDepth = false;
        }
        if (slash == std::string_view::npos) break;
        // After a trailing '/' this equals text.size(), which substr accepts, so the next round
        // sees an empty segment and fails.
        start = slash + 1;
    }
    if (anyDepth) {
        failWith(error, "\"**\" is followed by a name");
        return std::nullopt;
    }
    return path;
}

Node* NodePath::find(Node* root) const { return root ? resolve(root, 0) : nullptr; }

Node* NodePath::resolve(Node* node, size_t segment) const {
    if (segment == _segments.size()) return node;
    const Segment& step = _segments[segment];
    if (step.anyDepth && step.index == 0) {
        Node* found = nullptr;
        walkBelow(node, [&](Node* candidate) {
            if (candidate->getName() == step.name) found = resolve(candidate, segment + 1);
            return found != nullptr;
        });
        return found;
    }
    if (step.index == 0) {
        Node* child = node->getChildByName(step.name);
        return child ? resolve(child, segment + 1) : nullptr;
    }
    int seen = 0;
    Node* picked = nullptr;
    const auto count = [&](Node* candidate) {
        // The order of the && matters: `seen` grows only on a name match.
        if (candidate->getName() == step.name && ++seen == step.index) picked = candidate;
        return picked != nullptr;
    };
    if (step.anyDepth) {
        walkBelow(node, count);
    } else {
        for (const auto& child : node->getChildren()) {
            if (count(child.get())) break;
        }
    }
    return picked ? resolve(picked, segment + 1) : nullptr;
}

Node* findNodeByPath(Node* root, std::string_view path) {
    const std::optional<NodePath> parsed = NodePath::parse(path);
    return parsed ? parsed->find(root) : nullptr;
}

}  // namespace eng
