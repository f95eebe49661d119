/*
 * Pins down the behaviour of the node tree: child lookups, draw order, transforms, cascading
 * opacity and colour, lifecycle callbacks and drawing. Most tests build a small tree by hand and
 * read the result back from the nodes, while the lifecycle test runs a scene and reads the order
 * of events from a journal. Two orders are kept apart throughout: lookups follow the order in
 * which children were added, drawing follows z and then arrival at that z.
 */
#include "engine/core/Layer.h"
#include "engine/core/LayerColor.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "tests/support/EngineFixture.h"
#include "engine/render/Renderer.h"
#include "tests/support/Probe.h"

#include <cmath>
#include <string>
#include <vector>

namespace eng::test {
namespace {

// Probe nodes write their lifecycle events into journal, so a test clears it just before the step
// whose events it wants to compare.
class NodeTest : public EngineFixture {
protected:
    RefPtr<Node> named(const std::string& name) {
        auto node = Node::create();
        node->setName(name);
        return node;
    }
    Journal journal;
    // Names of the visible nodes under `root`, back to front.
    static std::vector<std::string> drawOrder(Node& root) {
        std::vector<std::string> names;
        root.walkVisibleInDrawOrder([&](Node& n) { names.push_back(n.getName()); });
        return names;
    }
};

// Rotation goes through floating-point trigonometry, so a quarter turn need not give exact zeros;
// the points are compared with a tolerance, and what names the failing case.
void expectNear(const Vec2& actual, const Vec2& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

TEST_F(NodeTest, DefaultsAndWindowSizedScenesAndLayers) {
    auto node = Node::create();
    EXPECT_EQ(node->getTag(), -1);
    EXPECT_EQ(node->getAnchorPoint(), Vec2::ZERO);
    EXPECT_EQ(node->getContentSize(), Size::ZERO);
    EXPECT_EQ(node->getOpacity(), 255);
    EXPECT_EQ(node->getColor(), Color3B::WHITE);
    EXPECT_TRUE(node->isVisible());
    EXPECT_FALSE(node->isRunning());
    for (RefPtr<Node> full : {RefPtr<Node>(Scene::create()), RefPtr<Node>(Layer::create())}) {
        EXPECT_EQ(full->getAnchorPoint(), Vec2::ZERO);
        EXPECT_EQ(full->getContentSize(), Size(640, 1136));
    }
}

TEST_F(NodeTest, TagAndNameLookupsTakeTheFirstChildAdded) {
    auto parent = Node::create();
    auto older = named("label");
    auto newer = named("label");
    parent->addChild(newer, 5);  // drawn later, but added first below
    // Removal gives up the child's place. Added again after older, newer comes second in lookups,
    // although its z of -3 is below older's 10.
    parent->removeChild(newer);
    parent->addChild(older, 10, 4160);
    parent->addChild(newer, -3, 4160);
    EXPECT_EQ(parent->getChildByTag(4160), older.get());
    EXPECT_EQ(parent->getChildByName("label"), older.get());
    // Only the first match goes. The other child with tag 4160 stays and becomes the one that
    // lookups find.
    parent->removeChildByTag(4160);
    EXPECT_EQ(parent->getChildByTag(4160), newer.get());
    parent->removeChildByTag(4160);
    parent->removeChildByTag(4160);  // none left: nothing happens
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    EXPECT_EQ(older->getParent(), nullptr);
}

TEST_F(NodeTest, NameLookupLooksAtDirectChildrenOnly) {
    auto root = named("root");
    auto bg = named("bg");
    root->addChild(bg);
    bg->addChild(named("scrollMain"));
    EXPECT_EQ(root->getChildByName("scrollMain"), nullptr);
    EXPECT_NE(root->getChildByName("bg")->getChildByName("scrollMain"), nullptr);
}

TEST_F(NodeTest, DrawOrderIsByZThenArrivalWithProtectedChildrenAroundTheOwnDraw) {
    auto root = named("root");
    root->addChild(named("a"), 1);
    root->addChild(named("b"), 0);
    root->addChild(named("c"), 1);
    root->addChild(named("d"), -1);
    // Children with a negative z are drawn before the node itself, the others after it. Where z is
    // equal, protected children come before ordinary ones, even if added later: imageBack goes
    // before d at -1, and imageFront before b at 0.
    root->addProtectedChild(named("imageBack"), -1);
    root->addProtectedChild(named("imageFront"), 0);
    EXPECT_EQ(drawOrder(*root),
              (std::vector<std::string>{"imageBack", "d", "root", "imageFront", "b", "a", "c"}));
    root->getChildByName("a")->setLocalZOrder(2);
    root->getChildByName("c")->setLocalZOrder(2);  // moved to z 2 after "a": drawn after it
    root->getChildByName("b")->setLocalZOrder(0);  // same z: stays where it is
    EXPECT_EQ(drawOrder(*root),
              (std::vector<std::string>{"imageBack", "d", "root", "imageFront", "b", "a", "c"}));
    root->getChildByName("a")->setLocalZOrder(3);
    // A real change of z counts as a new arrival, so the detour over 3 puts "a" behind the others
    // already at 2. Setting the z it already has, as for "b" above, does not.
    root->getChildByName("a")->setLocalZOrder(2);  // back to z 2, now after "c"
    EXPECT_EQ(drawOrder(*root),
              (std::vector<std::string>{"imageBack", "d", "root", "imageFront", "b", "c", "a"}));
    // Lookups keep insertion order whatever the z.
    EXPECT_EQ(root->getChildren().front()->getName(), "a");
}

TEST_F(NodeTest, HiddenSubtreesAreLeftOutOfTheWalk) {
    auto root = named("root");
    auto dialog = named("dialog");
    root->addChild(dialog);
    dialog->addChild(named("button"));
    root->addChild(named("footer"));
    dialog->setVisible(false);
    EXPECT_EQ(drawOrder(*root), (std::vector<std::string>{"root", "footer"}));
    // Hiding the dialog does not touch the button's own flag; only the check through the ancestors
    // sees it.
    EXPECT_FALSE(dialog->getChildByName("button")->isVisibleInTree());
    EXPECT_TRUE(dialog->getChildByName("button")->isVisible());
}

TEST_F(NodeTest, RemoveAllChildrenLeavesTheProtectedOnes) {
    auto button = Node::create();
    auto image = Node::create();
    button->addProtectedChild(image, -1, 7);
    button->addChild(Node::create(), 1, 2000);
    button->addChild(Node::create(), 1, 2001);
    button->removeAllChildren();
    EXPECT_EQ(button->getChildrenCount(), 0u);
    EXPECT_EQ(button->getProtectedChildByTag(7), image.get());
    EXPECT_EQ(button->getChildByTag(7), nullptr);  // lookups do not see protected children
    button->removeChild(image);                     // nor does removeChild
    EXPECT_EQ(image->getParent(), button.get());
    button->removeProtectedChild(image);
    EXPECT_EQ(image->getParent(), nullptr);
}

TEST_F(NodeTest, AddingTwiceOrBelowItselfIsRefused) {
    auto parent = Node::create();
    auto child = Node::create();
    auto other = Node::create();
    parent->addChild(child);
    // A child that has a parent must be removed from it before it can be added elsewhere, so it
    // stays where it is. The next two calls would make a loop in the tree: a parent below its own
    // child, and a node below itself. Each of the three refusals logs one message.
    other->addChild(child);
    EXPECT_EQ(child->getParent(), parent.get());
    child->addChild(parent);
    parent->addChild(parent);
    EXPECT_EQ(parent->getParent(), nullptr);
    EXPECT_EQ(engine.log().messages().size(), 3u);
}

TEST_F(NodeTest, TransformsPlaceTheAnchorAtThePositionInTheParent) {
    struct Case {
        const char* name;
        Vec2 position;
        Vec2 anchor;
        Vec2 scale;
        float rotation;
        Vec2 local;
        Vec2 inParent;
    };
    // A local point is taken relative to the anchor, scaled, rotated clockwise in degrees and
    // moved to the position. For the scaled case, (100, 40) less the anchor point (50, 20) is (50,
    // 20), scaled (100, 10), and with (320, 568) added (420, 578). For the half turn, (50, 20)
    // becomes (-50, -20) and lands on (0, 30).
    const Case cases[] = {
        {"translation", {100, 80}, {0, 0}, {1, 1}, 0, {10, 5}, {110, 85}},
        {"centred anchor", {320, 568}, {0.5f, 0.5f}, {1, 1}, 0, {0, 0}, {270, 548}},
        {"scaled around the anchor", {320, 568}, {0.5f, 0.5f}, {2, 0.5f}, 0, {100, 40}, {420, 578}},
        {"clockwise rotation", {0, 0}, {0, 0}, {1, 1}, 90, {1, 0}, {0, -1}},
        {"turned over", {50, 50}, {0.5f, 0.5f}, {1, 1}, 180, {100, 40}, {0, 30}},
    };
    for (const Case& c : cases) {
        auto node = Node::create();
        node->setContentSize(Size(100, 40));
        node->setPosition(c.position);
        node->setAnchorPoint(c.anchor);
        node->setScale(c.scale.x, c.scale.y);
        node->setRotation(c.rotation);
        expectNear(node->getNodeToParentTransform().apply(c.local), c.inParent, c.name);
        // The inverse has to bring the same point back, so each case checks both directions.
        expectNear(node->convertToNodeSpace(c.inParent), c.local, c.name);
    }
}

TEST_F(NodeTest, WorldTransformChainsTheAncestorsAndHitTestsTheContentRect) {
    auto scene = Scene::create();
    auto panel = Node::create();
    panel->setPosition(100, 200);
    panel->setScale(2);
    scene->addChild(panel);
    auto button = Node::create();
    button->setContentSize(Size(50, 20));
    button->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    button->setPosition(25, 10);  // its rect covers the panel's (0, 0)-(50, 20)
    panel->addChild(button);
    // The button's far corner is (50, 20) in the panel too, and the panel doubles it and adds
    // (100, 200), which gives (200, 240).
    expectNear(button->convertToWorldSpace(Vec2(50, 20)), Vec2(200, 240), "corner");
    EXPECT_TRUE(button->hitTest(Vec2(100, 200)));   // the edge counts
    EXPECT_TRUE(button->hitTest(Vec2(199, 239)));
    EXPECT_FALSE(button->hitTest(Vec2(201, 220)));
    EXPECT_EQ(button->getBoundingBox(), Rect(0, 0, 50, 20));
    EXPECT_EQ(button->convertToWorldSpace(Rect(10, 0, 20, 10)), Rect(120, 200, 40, 20));
    // Turned a quarter, the box around it stands upright.
    button->setRotation(90);
    // The button turns about its centre, at (150, 220) in the world. Its half extents of 25 by 10
    // swap to 10 by 25 and are doubled to 20 by 50, so the box runs from (130, 170) to (170, 270).
    const Rect turned = button->convertToWorldSpace(Rect(Vec2::ZERO, button->getContentSize()));
    expectNear(turned.origin, Vec2(130, 170), "turned box corner");
    expectNear(Vec2(turned.size.width, turned.size.height), Vec2(40, 100), "turned box size");
}

TEST_F(NodeTest, OpacityAndColourCascadeMultiplicatively) {
    auto root = Node::create();
    auto middle = Node::create();
    auto leaf = Node::create();
    root->addChild(middle);
    middle->addChild(leaf);
    // Each level multiplies as a fraction of 255: 255 * 128 / 255 * 128 / 255 is 64.25, shown as
    // 64. Colour channels do the same: red 255 * 128 / 255 = 128, green 156 * 255 / 255 = 156,
    // blue 33 * 0 = 0. The leaf's own values stay as set.
    root->setOpacity(128);
    middle->setOpacity(128);
    leaf->setColor(Color3B(255, 156, 33));
    middle->setColor(Color3B(128, 255, 0));
    EXPECT_EQ(leaf->getOpacity(), 255);
    EXPECT_EQ(leaf->getDisplayedOpacity(), 64);
    EXPECT_EQ(leaf->getDisplayedColor(), Color3B(128, 156, 0));
    root->setOpacity(0);
    EXPECT_EQ(leaf->getDisplayedOpacity(), 0);
    // A node moved elsewhere takes its new parent's values.
    middle->removeChild(leaf);
    auto plain = Node::create();
    plain->addChild(leaf);
    EXPECT_EQ(leaf->getDisplayedOpacity(), 255);
    EXPECT_EQ(leaf->getDisplayedColor(), Color3B(255, 156, 33));
}

TEST_F(NodeTest, LifecycleReachesTheWholeSubtreeInOrder) {
    auto scene = ProbeScene::create("scene", &journal);
    engine.runScene(scene);
    auto parent = ProbeNode::create("parent", &journal);
    parent->addChild(ProbeNode::create("child", &journal));
    journal.clear();
    // The scene is already running, so adding the parent delivers both enter phases at once. Each
    // phase goes through the whole subtree, parent first, before the next one begins.
    scene->addChild(parent);
    EXPECT_EQ(journal, (Journal{"parent:onEnter", "child:onEnter", "parent:onEnterTransitionDidFinish",
                                "child:onEnterTransitionDidFinish"}));
    EXPECT_TRUE(parent->getChildren()[0]->isRunning());
    journal.clear();
    parent->removeFromParent();
    EXPECT_EQ(journal, (Journal{"parent:onExitTransitionDidStart", "child:onExitTransitionDidStart",
                                "parent:onExit", "child:onExit", "parent:cleanup", "child:cleanup"}));
    journal.clear();
    // The test's own reference kept the subtree alive through the removal, so cleanup ran without
    // any destruction. Dropping it destroys the parent, which then lets go of its child.
    parent.reset();
    EXPECT_EQ(journal, (Journal{"parent:destroyed", "child:destroyed"}));
}

TEST_F(NodeTest, ChildRemovingASiblingDuringExitIsSafe) {
    // Changes the parent's child list from inside the parent's own removal loop. The sibling is a
    // plain pointer, which stays valid because the test holds a reference to that node.
    struct Remover : Node {
        Node* sibling = nullptr;
        void onExit() override {
            Node::onExit();
            if (sibling) sibling->removeFromParent();
        }
    };
    auto scene = Scene::create();
    engine.runScene(scene);
    auto parent = Node::create();
    auto remover = makeRef<Remover>();
    auto sibling = Node::create();
    remover->sibling = sibling.get();
    parent->addChild(remover);
    parent->addChild(sibling);
    scene->addChild(parent);
    parent->removeAllChildren();
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    EXPECT_FALSE(sibling->isRunning());
    EXPECT_EQ(sibling->getParent(), nullptr);
}

TEST_F(NodeTest, VisitDrawsVisibleNodesInDrawOrderWithTheirTransformAndDisplayedColour) {
    auto root = Node::create();
    root->setPosition(100, 0);
    root->setOpacity(128);
    auto back = LayerColor::create(Color4B(255, 0, 0, 255), 10, 10);
    auto front = LayerColor::create(Color4B(0, 0, 255, 255), 20, 10);
    front->setPosition(5, 5);
    front->setScale(2);
    auto hidden = LayerColor::create(Color4B(0, 255, 0, 255), 10, 10);
    hidden->setVisible(false);
    hidden->addChild(LayerColor::create(Color4B::WHITE, 1, 1));
    // Added in the reverse of the z order, so the commands come out right only if visiting sorts
    // by z. The hidden layer takes its visible child with it, which leaves two commands.
    root->addChild(front, 2);
    root->addChild(hidden, 1);
    root->addChild(back, 0);
    RecordingRenderer renderer;
    root->visit(renderer, AffineTransform::IDENTITY);
    const auto& commands = renderer.commands();
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].color, Color4B(255, 0, 0, 128));
    EXPECT_EQ(commands[0].corners[0], Vec2(100, 0));
    EXPECT_EQ(commands[0].corners[2], Vec2(110, 10));
    EXPECT_EQ(commands[1].color, Color4B(0, 0, 255, 128));
    // The root's 100 and the layer's own (5, 5) give the first corner. The opposite one adds the
    // doubled size: 105 + 2 * 20 = 145 and 5 + 2 * 10 = 25.
    EXPECT_EQ(commands[1].corners[0], Vec2(105, 5));
    EXPECT_EQ(commands[1].corners[2], Vec2(145, 25));
}

}  // namespace
}  // namespace eng::test
