#include "engine/core/NodePath.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Node.h"
#include "engine/ui/ScrollView.h"
#include "tests/support/EngineFixture.h"

namespace eng::test {
namespace {

// root > bg > list (a scroll view) > classLine 1..3 > layoutClass > btnA (btnB in the
// third), and after bg a fourth classLine holding btnA directly. Every node's tag tells
// which one it is.
class NodePathTest : public EngineFixture {
protected:
    void SetUp() override {
        root = Node::create();
        Node* bg = add(root.get(), "bg", 1);
        list = ui::ScrollView::create();
        list->setName("list");
        list->setTag(2);
        bg->addChild(list.get());
        for (int line = 1; line <= 3; ++line) {
            Node* classLine = add(list.get(), "classLine", 10 * line);
            Node* buttons = add(classLine, "layoutClass", 10 * line + 1);
            add(buttons, line == 3 ? "btnB" : "btnA", 10 * line + 2);
        }
        add(add(root.get(), "classLine", 40), "btnA", 42);
    }

    static Node* add(Node* parent, const char* name, int tag) {
        RefPtr<Node> node = Node::create();
        node->setName(name);
        node->setTag(tag);
        parent->addChild(node.get());
        return node.get();
    }

    RefPtr<Node> root;
    RefPtr<ui::ScrollView> list;
};

TEST_F(NodePathTest, NamesWalkDirectlyOrAtAnyDepthAndAnIndexPicksTheNthOfAName) {
    struct Case {
        const char* path;
        int tag;  // of the node found; 0 for none
    };
    const Case cases[] = {
        {"bg", 1},
        {"bg/list/classLine", 10},
        {"bg/list/classLine[2]/layoutClass/btnA", 22},
        {"bg/list/classLine[3]", 30},
        {"bg/list/classLine[4]", 0},
        {"bg/classLine", 0},
        {"**/classLine", 10},
        // Depth first: the three in the list come before the root's own.
        {"**/classLine[4]/btnA", 42},
        {"classLine", 40},
        {"classLine[1]", 40},
        {"classLine[2]", 0},
        // Without an index the search goes on to the first one the rest resolves from;
        // with one it keeps to the node picked.
        {"**/classLine/layoutClass/btnB", 32},
        {"**/classLine[1]/layoutClass/btnB", 0},
        {"**/classLine[3]/layoutClass/btnB", 32},
        {"bg/**/btnA", 12},
        {"**/layoutClass[2]/btnA", 22},
        {"**/nothing", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        ASSERT_TRUE(NodePath::parse(c.path));
        Node* node = findNodeByPath(root.get(), c.path);
        if (c.tag == 0) {
            EXPECT_EQ(node, nullptr);
        } else {
            ASSERT_NE(node, nullptr);
            EXPECT_EQ(node->getTag(), c.tag);
        }
    }
    EXPECT_EQ(findNodeByPath(root.get(), ""), root.get());
    EXPECT_EQ(findNodeByPath(nullptr, "bg"), nullptr);
}

TEST_F(NodePathTest, AMalformedPathIsRefusedWithItsReasonAndFindsNothing) {
    struct Case {
        const char* path;
        const char* reason;  // a part of it
    };
    const Case cases[] = {
        {"/", "empty segment"},          {"////", "empty segment"},     {"**/", "empty segment"},
        {"/bg", "empty segment"},        {"bg/", "empty segment"},      {"bg//list", "empty segment"},
        {"**", "followed by a name"},    {"bg/**", "followed by a name"}, {"**/**/bg", "followed by a name"},
        {"bg[0]", "from 1"},             {"bg[]", "from 1"},            {"bg[x]", "from 1"},
        {"bg[-1]", "from 1"},            {"bg[99999999999]", "from 1"}, {"bg[1", "[N]"},
        {"bg[1]x", "[N]"},               {"[2]", "follows a name"},     {"bg]", "without '['"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::string reason;
        EXPECT_FALSE(NodePath::parse(c.path, &reason));
        EXPECT_NE(reason.find(c.reason), std::string::npos) << reason;
        EXPECT_EQ(findNodeByPath(root.get(), c.path), nullptr);
    }
}

}  // namespace
}  // namespace eng::test
