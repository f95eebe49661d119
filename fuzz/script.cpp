// Feeds arbitrary bytes to the headless runner's script reader as a script file: it
// must never crash, hang or read out of bounds. What it accepts must hold up: every
// command is one the runner knows, a path it took is one the node-path lookup reads
// too (and finds its way through a small tree without fault), and a refused script
// names a line that is in the text.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/Node.h"
#include "engine/core/NodePath.h"
#include "hosts/headless/Script.h"

namespace {

// root > bg > row x3 > btn, and a row beside bg.
eng::Node* makeTree() {
    static eng::RefPtr<eng::Node> root = eng::Node::create();
    const auto add = [](eng::Node* parent, const char* name) {
        eng::RefPtr<eng::Node> node = eng::Node::create();
        node->setName(name);
        parent->addChild(node.get());
        return node.get();
    };
    eng::Node* bg = add(root.get(), "bg");
    for (int i = 0; i < 3; ++i) add(add(bg, "row"), "btn");
    add(root.get(), "row");
    return root.get();
}

int lineCount(std::string_view text) {
    int lines = 1;
    for (char c : text) lines += c == '\n' ? 1 : 0;
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static eng::Node* const tree = makeTree();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto parsed = parseScript(text);
    if (const auto* error = std::get_if<ScriptError>(&parsed)) {
        if (error->lineNumber < 1 || error->lineNumber > lineCount(text) || error->reason.empty()) std::abort();
        describe(*error);
        return 0;
    }
    for (const ScriptCommand& command : std::get<std::vector<ScriptCommand>>(parsed)) {
        if (command.kind > CommandKind::Quit) std::abort();
        if (command.kind == CommandKind::Tap || command.kind == CommandKind::Tree) {
            if (!eng::NodePath::parse(command.name)) std::abort();
            eng::findNodeByPath(tree, command.name);
        }
    }
    return 0;
}
