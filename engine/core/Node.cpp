/*
 * Keeps the scene tree and drives what depends on it: entering and leaving, cascaded colour and
 * opacity, transforms, drawing, and the actions and timers of each node. Adding and removing go
 * through insertChild and the detach methods, which keep the parent link, the list and the running
 * state in step. Lifecycle callbacks walk a snapshot of the children because they may change the
 * tree, while drawing walks sorted lists that are rebuilt only after a change. Actions and timers
 * live in the current engine's managers, keyed by node, and are paused or resumed there as the
 * node's state changes.
 */
#include "engine/core/Node.h"

#include "engine/action/Action.h"
#include "engine/action/ActionManager.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameClock.h"
#include "engine/event/EventDispatcher.h"
#include "engine/render/RenderContext.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

// Null when no engine is current; callers then skip the work or report that nothing is scheduled.
Scheduler* runningScheduler() {
    Engine* engine = Engine::current();
    return engine ? &engine->getScheduler() : nullptr;
}

ActionManager* runningActionManager() {
    Engine* engine = Engine::current();
    return engine ? &engine->getActionManager() : nullptr;
}

// Adding 127 rounds to the nearest value: 200 under 128 gives (25600 + 127) / 255 = 100. A factor
// of 255 leaves the other channel unchanged.
uint8_t multiplyChannel(uint8_t own, uint8_t parent) {
    return static_cast<uint8_t>((static_cast<unsigned>(own) * parent + 127) / 255);
}

}  // namespace

RefPtr<Node> Node::create() { return createWithInit<Node>(); }

// Children may outlive this node through references held elsewhere, so their parent pointers are
// cleared first. The managers know the node by its address, so its entries have to go before that
// address becomes invalid.
Node::~Node() {
    for (auto* list : {&_childList, &_protectedList}) {
        for (auto& child : list->nodes) child->_parent = nullptr;
    }
    if (Engine* engine = Engine::current()) {
        engine->getActionManager().removeAllActionsFromTarget(this);
        engine->getScheduler().unscheduleAllForTarget(this);
        engine->getEventDispatcher().removeEventListenersForTarget(this);
    }
}

// ---- child lists ----

const std::vector<Node*>& Node::ChildList::sorted() {
    if (dirty) {
        drawOrder.clear();
        drawOrder.reserve(nodes.size());
        for (auto& node : nodes) drawOrder.push_back(node.get());
        // std::sort is not stable, so the arrival number settles equal z. Arrivals are handed out
        // by the parent and not reused, which leaves no ties within a list.
        std::sort(drawOrder.begin(), drawOrder.end(), [](const Node* a, const Node* b) {
            return a->_localZOrder != b->_localZOrder ? a->_localZOrder < b->_localZOrder : a->_arrival < b->_arrival;
        });
        dirty = false;
    }
    return drawOrder;
}

// The two lists are merged only by the sign of z, not by its value: negative protected nodes,
// negative children, this node, the other protected nodes, then the other children. A protected
// node at z -1 therefore comes before a child at z -5. The walk holds references to the live draw
// orders, so the callbacks must not add, remove or reorder this node's children.
template <typename SelfFn, typename ChildFn>
void Node::forEachInDrawOrder(SelfFn&& self, ChildFn&& child) {
    const auto& protectedNodes = _protectedList.sorted();
    const auto& nodes = _childList.sorted();
    size_t p = 0;
    size_t c = 0;
    for (; p < protectedNodes.size() && protectedNodes[p]->_localZOrder < 0; ++p) child(*protectedNodes[p]);
    for (; c < nodes.size() && nodes[c]->_localZOrder < 0; ++c) child(*nodes[c]);
    self();
    for (; p < protectedNodes.size(); ++p) child(*protectedNodes[p]);
    for (; c < nodes.size(); ++c) child(*nodes[c]);
}

// The copy holds a reference to each node, so one removed by an earlier callback stays alive but
// is still visited. That is why the lifecycle walks test the child's running flag again. Nodes
// added during the walk are not in the copy.
template <typename Fn>
void Node::forEachChildSnapshot(Fn&& fn) {
    if (_childList.nodes.empty() && _protectedList.nodes.empty()) return;
    std::vector<RefPtr<Node>> snapshot = _protectedList.nodes;
    snapshot.insert(snapshot.end(), _childList.nodes.begin(), _childList.nodes.end());
    for (auto& child : snapshot) fn(*child);
}

bool Node::isAncestorOrSelf(const Node* node) const {
    for (const Node* n = this; n; n = n->_parent) {
        if (n == node) return true;
    }
    return false;
}

void Node::insertChild(ChildList& list, Node* child, int localZOrder) {
    if (!child) {
        log("addChild: null child");
        return;
    }
    if (child->_parent) {
        log("addChild: the node already has a parent");
        return;
    }
    // The root of this node's own tree has no parent and so passes the check above. Linking it
    // here would close a loop, and the upward walks and downward cascades would never end.
    if (isAncestorOrSelf(child)) {
        log("addChild: a node cannot be added below itself");
        return;
    }
    list.nodes.emplace_back(child);
    list.dirty = true;
    child->_parent = this;
    child->_isProtectedChild = &list == &_protectedList;
    child->_localZOrder = localZOrder;
    child->_arrival = _nextArrival++;
    // The displayed values are brought up to date before onEnter, so the callback already sees the
    // child as it will be drawn.
    child->updateDisplayedOpacity(_displayedOpacity);
    child->updateDisplayedColor(_displayedColor);
    if (_running && !child->_running) {
        child->onEnter();
        // If this node is still waiting for its transition to end, the child is told later, by
        // this node's own onEnterTransitionDidFinish.
        if (_transitionFinished) child->onEnterTransitionDidFinish();
    }
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    // A child that already has a parent will be refused, so its tag is left as it was.
    if (child && !child->_parent) child->_tag = tag;
    insertChild(_childList, child, localZOrder);
}

void Node::addChild(Node* child) {
    // The shorter overloads end in the virtual three-argument addChild, so a subclass that
    // redirects children needs to override only that one.
    if (child) addChild(child, child->_localZOrder, child->_tag);
}

void Node::addChild(Node* child, int localZOrder) {
    if (child) addChild(child, localZOrder, child->_tag);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (!child) return;
    if (!child->_parent) child->_name = name;
    addChild(child, localZOrder, child->_tag);
}

void Node::addProtectedChild(Node* child, int localZOrder, int tag) {
    if (child && !child->_parent) child->_tag = tag;
    insertChild(_protectedList, child, localZOrder);
}

Node* Node::getChildByTag(int tag) const {
    for (const auto& child : _childList.nodes) {
        if (child->_tag == tag) return child.get();
    }
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (const auto& child : _childList.nodes) {
        if (child->_name == name) return child.get();
    }
    return nullptr;
}

Node* Node::getProtectedChildByTag(int tag) const {
    for (const auto& child : _protectedList.nodes) {
        if (child->_tag == tag) return child.get();
    }
    return nullptr;
}

void Node::detachChild(ChildList& list, Node* child, bool cleanup) {
    auto found = std::find(list.nodes.begin(), list.nodes.end(), child);
    if (found == list.nodes.end()) return;
    // The list may hold the last reference; this one keeps the child alive through its callbacks
    // and the erase.
    const RefPtr<Node> keep(child);
    child->exitRunning(cleanup);
    // The callbacks may have changed the list.
    found = std::find(list.nodes.begin(), list.nodes.end(), child);
    // A callback has already removed the child. Its parent pointer is left alone, since it may by
    // now belong to a new parent.
    if (found == list.nodes.end()) return;
    child->_parent = nullptr;
    list.nodes.erase(found);
    list.dirty = true;
}

void Node::detachAll(ChildList& list, bool cleanup) {
    // Only the children present at the start are removed. Those added by the exit callbacks stay
    // in the list, and the copy keeps the removed ones alive until the end.
    const std::vector<RefPtr<Node>> removed = list.nodes;
    for (auto& child : removed) child->exitRunning(cleanup);
    std::erase_if(list.nodes, [&](const RefPtr<Node>& node) {
        const bool wasRemoved = std::find(removed.begin(), removed.end(), node) != removed.end();
        if (wasRemoved) node->_parent = nullptr;
        return wasRemoved;
    });
    list.dirty = true;
}

void Node::removeChild(Node* child, bool cleanup) {
    // A protected child passed here is ignored, so a node's own parts cannot be taken out through
    // the public call.
    if (child && child->_parent == this && !child->_isProtectedChild) detachChild(_childList, child, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) { detachAll(_childList, cleanup); }

void Node::removeProtectedChild(Node* child, bool cleanup) {
    if (child && child->_parent == this && child->_isProtectedChild) detachChild(_protectedList, child, cleanup);
}

void Node::removeAllProtectedChildren(bool cleanup) { detachAll(_protectedList, cleanup); }

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (!_parent) return;
    // The parent may hold the last reference, in which case this node no longer exists when the
    // call returns.
    _parent->detachChild(_isProtectedChild ? _parent->_protectedList : _parent->_childList, this, cleanup);
}

void Node::setLocalZOrder(int z) {
    if (z == _localZOrder) return;
    _localZOrder = z;
    if (_parent) {
        // A fresh arrival number puts the node last among siblings of its new z. Setting the z it
        // already has returns earlier and keeps its place.
        _arrival = _parent->_nextArrival++;
        (_isProtectedChild ? _parent->_protectedList : _parent->_childList).dirty = true;
    }
}

// ---- geometry ----

void Node::setContentSize(const Size& size) { _contentSize = size; }

Vec2 Node::getAnchorPointInPoints() const {
    return Vec2(_anchorPoint.x * _contentSize.width, _anchorPoint.y * _contentSize.height);
}

// The rightmost transform applies first: shift the anchor to the origin, scale, rotate, then move
// to the position. With size 100 x 50, anchor (0.5, 0.5), scale 2 and position (200, 100), the
// local origin goes to (-50, -25), then (-100, -50), then (100, 50).
AffineTransform Node::getNodeToParentTransform() const {
    const Vec2 anchor = getAnchorPointInPoints();
    AffineTransform transform = AffineTransform::translation(_position.x, _position.y);
    if (_rotation != 0) transform = transform.concat(AffineTransform::rotation(_rotation));
    if (_scaleX != 1 || _scaleY != 1) transform = transform.concat(AffineTransform::scale(_scaleX, _scaleY));
    return transform.concat(AffineTransform::translation(-anchor.x, -anchor.y));
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform transform = getNodeToParentTransform();
    // Each ancestor is put on the left, so it applies after everything below it.
    for (const Node* p = _parent; p; p = p->_parent) transform = p->getNodeToParentTransform().concat(transform);
    return transform;
}

AffineTransform Node::getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const { return getWorldToNodeTransform().apply(worldPoint); }

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const { return getNodeToWorldTransform().apply(nodePoint); }

Rect Node::convertToWorldSpace(const Rect& nodeRect) const { return getNodeToWorldTransform().applyToRect(nodeRect); }

Rect Node::getBoundingBox() const { return getNodeToParentTransform().applyToRect(Rect(Vec2::ZERO, _contentSize)); }

bool Node::hitTest(const Vec2& worldPoint) const {
    // Testing in local space follows the node's rotation and scale exactly, where its bounding box
    // would also take in the empty corners.
    return Rect(Vec2::ZERO, _contentSize).containsPoint(convertToNodeSpace(worldPoint));
}

// ---- appearance ----

bool Node::isVisibleInTree() const {
    for (const Node* n = this; n; n = n->_parent) {
        if (!n->_visible) return false;
    }
    return true;
}

void Node::setOpacity(uint8_t opacity) {
    _opacity = opacity;
    updateDisplayedOpacity(_parent ? _parent->_displayedOpacity : 255);
}

// Recomputes the whole subtree from each node's own opacity, so repeated changes do not accumulate
// rounding and restoring the parent's value restores the children's.
void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
    _displayedOpacity = multiplyChannel(_opacity, parentOpacity);
    for (auto* list : {&_protectedList, &_childList}) {
        for (auto& child : list->nodes) child->updateDisplayedOpacity(_displayedOpacity);
    }
}

void Node::setColor(const Color3B& color) {
    _color = color;
    updateDisplayedColor(_parent ? _parent->_displayedColor : Color3B::WHITE);
}

void Node::updateDisplayedColor(const Color3B& parentColor) {
    _displayedColor = Color3B(multiplyChannel(_color.r, parentColor.r), multiplyChannel(_color.g, parentColor.g),
                              multiplyChannel(_color.b, parentColor.b));
    for (auto* list : {&_protectedList, &_childList}) {
        for (auto& child : list->nodes) child->updateDisplayedColor(_displayedColor);
    }
}

// ---- lifecycle ----

void Node::onEnter() {
    // Cleared before any child enters, so a child added during the entry is not told too early
    // that the transition has ended.
    _transitionFinished = false;
    _running = true;
    resume();
    forEachChildSnapshot([](Node& child) {
        // An earlier callback may have removed this child and added it again, in which case
        // insertChild has already entered it.
        if (!child._running) child.onEnter();
    });
}

void Node::onEnterTransitionDidFinish() {
    // Set before the walk, so a child added by one of these callbacks gets its own notice from
    // insertChild.
    _transitionFinished = true;
    forEachChildSnapshot([](Node& child) {
        if (child._running) child.onEnterTransitionDidFinish();
    });
}

void Node::onExitTransitionDidStart() {
    forEachChildSnapshot([](Node& child) {
        if (child._running) child.onExitTransitionDidStart();
    });
}

void Node::onExit() {
    // Cleared first, so children added by the exit callbacks are not entered.
    _running = false;
    if (Scheduler* scheduler = runningScheduler()) scheduler->pauseTarget(this);
    if (ActionManager* actions = runningActionManager()) actions->pauseTarget(this);
    forEachChildSnapshot([](Node& child) {
        if (child._running) child.onExit();
    });
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    // Runs whether or not a child is running, because paused actions and timers must be dropped
    // too.
    forEachChildSnapshot([](Node& child) { child.cleanup(); });
}

void Node::exitRunning(bool cleanup) {
    if (_running) {
        onExitTransitionDidStart();
        onExit();
    }
    if (cleanup) this->cleanup();
}

void Node::pause() {
    _paused = true;
    if (Scheduler* scheduler = runningScheduler()) scheduler->pauseTarget(this);
    if (ActionManager* actions = runningActionManager()) actions->pauseTarget(this);
}

void Node::resume() {
    _paused = false;
    // Outside the running scene only the flag changes; onEnter calls resume again once the node
    // runs.
    if (!_running) return;
    if (Scheduler* scheduler = runningScheduler()) scheduler->resumeTarget(this);
    if (ActionManager* actions = runningActionManager()) actions->resumeTarget(this);
}

// ---- actions ----

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    ActionManager* actions = runningActionManager();
    if (!actions) {
        log("runAction: no engine");
        return nullptr;
    }
    // On a node that is not active the action is added paused and waits for resume.
    actions->addAction(action, this, !isActive());
    return action;
}

void Node::stopAllActions() {
    if (ActionManager* actions = runningActionManager()) actions->removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    // The target check keeps a node from stopping an action that runs on another one.
    if (ActionManager* actions = runningActionManager(); actions && action && action->getTarget() == this) {
        actions->removeAction(action);
    }
}

void Node::stopActionByTag(int tag) {
    if (ActionManager* actions = runningActionManager()) actions->removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    ActionManager* actions = runningActionManager();
    return actions ? actions->getActionByTag(tag, this) : nullptr;
}

size_t Node::getNumberOfRunningActions() const {
    ActionManager* actions = runningActionManager();
    return actions ? actions->getNumberOfRunningActionsInTarget(this) : 0;
}

// ---- timers ----

void Node::schedule(const std::string& key, TimerCallback callback, float interval, unsigned repeat, float delay) {
    Scheduler* scheduler = runningScheduler();
    if (!scheduler || !callback) return;
    // The node lives through its own callback, which may remove it.
    scheduler->schedule(
        this, key,
        [this, callback = std::move(callback)](float dt) {
            const RefPtr<Node> keep(this);
            callback(dt);
        },
        interval, repeat, delay, !isActive());
}

void Node::scheduleOnce(const std::string& key, TimerCallback callback, float delay) {
    schedule(key, std::move(callback), 0.0f, 0, delay);
}

void Node::unschedule(const std::string& key) {
    if (Scheduler* scheduler = runningScheduler()) scheduler->unschedule(this, key);
}

void Node::unscheduleAllCallbacks() {
    if (Scheduler* scheduler = runningScheduler()) scheduler->unscheduleAllForTarget(this);
}

bool Node::isScheduled(const std::string& key) const {
    Scheduler* scheduler = runningScheduler();
    return scheduler && scheduler->isScheduled(this, key);
}

void Node::scheduleUpdate() {
    Scheduler* scheduler = runningScheduler();
    if (!scheduler) return;
    scheduler->scheduleUpdate(
        this, 0,
        [this](int64_t dtMicros) {
            // Holds the node until update returns, since update may remove it from its parent.
            const RefPtr<Node> keep(this);
            update(static_cast<float>(dtMicros) / FrameClock::kMicrosPerSecond);
        },
        !isActive());
}

void Node::unscheduleUpdate() {
    if (Scheduler* scheduler = runningScheduler()) scheduler->unscheduleUpdate(this);
}

void Node::update(float) {}

// ---- drawing ----

void Node::visit(Renderer& renderer, const AffineTransform& parentTransform) {
    if (!_visible) return;
    visitChildren(renderer, parentTransform.concat(getNodeToParentTransform()));
}

void Node::visit() {
    RenderContext* context = RenderContext::getInstance();
    if (!context) return;
    // The parent's world transform is the starting point because the two-argument visit adds this
    // node's own.
    visit(context->getActiveRenderer(), _parent ? _parent->getNodeToWorldTransform() : AffineTransform::IDENTITY);
}

void Node::visitChildren(Renderer& renderer, const AffineTransform& transform) {
    forEachInDrawOrder([&] { draw(renderer, transform); }, [&](Node& child) { child.visit(renderer, transform); });
}

void Node::draw(Renderer&, const AffineTransform&) {}

void Node::collectTextures(std::unordered_set<const Texture*>& used) const {
    // Visibility is not tested, so a hidden node's textures are already counted when it is shown.
    for (const ChildList* list : {&_childList, &_protectedList}) {
        for (const RefPtr<Node>& child : list->nodes) child->collectTextures(used);
    }
}

void Node::walkVisibleInDrawOrder(const std::function<void(Node&)>& fn) {
    // Returning here skips the whole subtree, whatever the children's own flags say.
    if (!_visible) return;
    forEachInDrawOrder([&] { fn(*this); }, [&](Node& child) { child.walkVisibleInDrawOrder(fn); });
}

}  // namespace eng
