#pragma once
// The scene-graph node: a tree of ref-counted nodes with a local transform, colour and
// opacity that cascade to the children, lifecycle callbacks, actions and timers.
//
// Children are kept in insertion order (lookups by tag or name take the first match
// there) and drawn in (local z, arrival) order: a lower z first, and among equal z the
// one added (or moved to that z) earlier first. Protected children are a node's own
// parts (a button's images, a label's letters): they are drawn, entered, cleaned up
// and hit-walked like children, but lookups and removeAllChildren never see them.
//
// A node only runs its actions and timers while it is running (between onEnter and
// onExit, that is while it is in the running scene) and not paused. Removing a child
// with clean-up, or replacing the scene, stops every action and timer of the subtree.
//
// Visibility: an invisible node and its subtree are neither drawn nor touched, but
// keep running. Opacity and colour multiply down the tree into the displayed values.

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/core/Scheduler.h"

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

namespace eng {

class Action;
class Renderer;
class Texture;

class Node : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    static RefPtr<Node> create();
    Node() = default;
    ~Node() override;
    virtual bool init() { return true; }

    // ---- tree ----
    // The virtual members are the ones a node that keeps its children elsewhere (a
    // scroll view's inner container) overrides; the others go through them.
    // Adds and retains `child`, which must have no parent; it enters at once when this
    // node is running.
    virtual void addChild(Node* child, int localZOrder, int tag);
    void addChild(Node* child);                    // keeps the child's z and tag
    void addChild(Node* child, int localZOrder);   // keeps the child's tag
    void addChild(Node* child, int localZOrder, const std::string& name);

    // The first direct child with that tag or name, in insertion order; null if none.
    virtual Node* getChildByTag(int tag) const;
    virtual Node* getChildByName(const std::string& name) const;
    virtual const std::vector<RefPtr<Node>>& getChildren() const { return _childList.nodes; }
    size_t getChildrenCount() const { return getChildren().size(); }
    Node* getParent() const { return _parent; }

    virtual void removeChild(Node* child, bool cleanup = true);
    // Removes the first child with that tag; nothing happens when there is none.
    void removeChildByTag(int tag, bool cleanup = true);
    // Removes the public children only; protected children stay.
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);

    void addProtectedChild(Node* child, int localZOrder = 0, int tag = kInvalidTag);
    Node* getProtectedChildByTag(int tag) const;
    const std::vector<RefPtr<Node>>& getProtectedChildren() const { return _protectedList.nodes; }
    void removeProtectedChild(Node* child, bool cleanup = true);
    void removeAllProtectedChildren(bool cleanup = true);

    // Re-sorts the node among its siblings for drawing and touch order.
    void setLocalZOrder(int z);
    int getLocalZOrder() const { return _localZOrder; }

    void setTag(int tag) { _tag = tag; }
    int getTag() const { return _tag; }
    void setName(const std::string& name) { _name = name; }
    const std::string& getName() const { return _name; }

    // ---- geometry ----
    // The anchor's position in the parent's space.
    void setPosition(const Vec2& position) { _position = position; }
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return _position; }
    void setPositionX(float x) { setPosition(Vec2(x, _position.y)); }
    void setPositionY(float y) { setPosition(Vec2(_position.x, y)); }
    float getPositionX() const { return _position.x; }
    float getPositionY() const { return _position.y; }

    // Normalised point of the content size; (0, 0) by default.
    void setAnchorPoint(const Vec2& anchor) { _anchorPoint = anchor; }
    const Vec2& getAnchorPoint() const { return _anchorPoint; }
    Vec2 getAnchorPointInPoints() const;

    // The unscaled local size (a node whose parts follow its size overrides this).
    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return _contentSize; }

    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float scaleX, float scaleY) {
        _scaleX = scaleX;
        _scaleY = scaleY;
    }
    void setScaleX(float scaleX) { setScale(scaleX, _scaleY); }
    void setScaleY(float scaleY) { setScale(_scaleX, scaleY); }
    float getScale() const { return _scaleX; }
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }

    // Degrees, clockwise.
    void setRotation(float degrees) { _rotation = degrees; }
    float getRotation() const { return _rotation; }

    // Local space (origin at the bottom-left of the content) to the parent's space.
    AffineTransform getNodeToParentTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    // The axis-aligned rect in world space that holds `nodeRect`, a rect in local space
    // (the content rect, `Rect(Vec2::ZERO, getContentSize())`, for the node's own).
    Rect convertToWorldSpace(const Rect& nodeRect) const;
    // The content rect in the parent's space (the bounds of the transformed rect).
    Rect getBoundingBox() const;
    // Whether a point in world space lies on the content rect (edges included).
    bool hitTest(const Vec2& worldPoint) const;

    // ---- appearance ----
    virtual void setVisible(bool visible) { _visible = visible; }
    bool isVisible() const { return _visible; }
    // Visible itself and every ancestor.
    bool isVisibleInTree() const;

    virtual void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return _opacity; }
    uint8_t getDisplayedOpacity() const { return _displayedOpacity; }
    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return _color; }
    const Color3B& getDisplayedColor() const { return _displayedColor; }

    // ---- lifecycle ----
    virtual void onEnter();
    // After the incoming transition has ended, or right after onEnter without one.
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops every action and timer of the node and its subtree.
    virtual void cleanup();
    bool isRunning() const { return _running; }
    // Ends the node's run as a removal does: onExitTransitionDidStart and onExit when it
    // is running, then cleanup when asked.
    void exitRunning(bool cleanup);

    // Holds the node's actions and timers while it keeps running (a transition's
    // outgoing scene); onEnter resumes.
    void pause();
    void resume();

    // ---- actions ----
    // Starts at the next action update; never runs anything inside this call.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    // Stops the first running action with that tag.
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    // ---- timers ----
    using TimerCallback = Scheduler::TimerCallback;
    static constexpr unsigned kRepeatForever = Scheduler::kRepeatForever;
    // Scheduling a key that is already scheduled changes nothing.
    void schedule(const std::string& key, TimerCallback callback, float interval,
                  unsigned repeat = kRepeatForever, float delay = 0.0f);
    void scheduleOnce(const std::string& key, TimerCallback callback, float delay);
    void unschedule(const std::string& key);
    void unscheduleAllCallbacks();
    bool isScheduled(const std::string& key) const;
    // Calls `update(dt)` every frame while the node runs.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt);

    // ---- drawing ----
    // Draws the subtree in draw order, skipping it when invisible. `parentTransform`
    // maps the parent's space to the target's.
    virtual void visit(Renderer& renderer, const AffineTransform& parentTransform);
    // Draws the subtree through the active renderer (see RenderContext: the render
    // texture begun last, or the screen), where it lies in the world: the parent's
    // world transform applies. Subclasses that override the two-argument visit hide
    // this one; call it through a Node.
    void visit();
    // Draws this node alone; `transform` maps its local space to the target's. The
    // displayed colour and opacity are those to draw with.
    virtual void draw(Renderer& renderer, const AffineTransform& transform);

    // Calls `fn` for every visible node of the subtree in draw order (back to front),
    // protected children included; the walk of visit without drawing.
    void walkVisibleInDrawOrder(const std::function<void(Node&)>& fn);

    // Adds every texture the subtree draws from, hidden parts included: the textures
    // that must stay ready while the node is shown. A node that draws from a texture
    // adds it, and every node adds those of its children and protected children.
    virtual void collectTextures(std::unordered_set<const Texture*>& used) const;

protected:
    // The draw order of a child list, sorted on demand.
    struct ChildList {
        std::vector<RefPtr<Node>> nodes;  // insertion order
        std::vector<Node*> drawOrder;     // by (local z, arrival)
        bool dirty = false;
        const std::vector<Node*>& sorted();
    };

    // Visits the children and protected children around `draw`, in draw order.
    void visitChildren(Renderer& renderer, const AffineTransform& transform);
    void updateDisplayedOpacity(uint8_t parentOpacity);
    void updateDisplayedColor(const Color3B& parentColor);
    bool isActive() const { return _running && !_paused; }

private:
    void insertChild(ChildList& list, Node* child, int localZOrder);
    void detachChild(ChildList& list, Node* child, bool cleanup);
    void detachAll(ChildList& list, bool cleanup);
    void markParentOrderDirty();
    bool isAncestorOrSelf(const Node* node) const;
    // Calls `child` for each child and protected child, and `self` at this node's place
    // in the draw order.
    template <typename SelfFn, typename ChildFn> void forEachInDrawOrder(SelfFn&& self, ChildFn&& child);
    // Calls `fn` on a snapshot of every child and protected child (safe against changes).
    template <typename Fn> void forEachChildSnapshot(Fn&& fn);

    Node* _parent = nullptr;
    bool _isProtectedChild = false;
    ChildList _childList;
    ChildList _protectedList;
    uint64_t _nextArrival = 0;
    uint64_t _arrival = 0;
    int _localZOrder = 0;
    int _tag = kInvalidTag;
    std::string _name;

    Vec2 _position;
    Vec2 _anchorPoint;
    Size _contentSize;
    float _scaleX = 1.0f;
    float _scaleY = 1.0f;
    float _rotation = 0.0f;

    bool _visible = true;
    uint8_t _opacity = 255;
    uint8_t _displayedOpacity = 255;
    Color3B _color = Color3B::WHITE;
    Color3B _displayedColor = Color3B::WHITE;

    bool _running = false;
    bool _paused = false;
    bool _transitionFinished = false;
};

}  // namespace eng
