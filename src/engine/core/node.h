#pragma once
// The scene-graph node: geometry, appearance, children, enter/exit steps, and the node's share of
// the scheduler, the action manager and the event dispatcher. Parents own their children (one
// reference each). Removing a child hands that reference to the autorelease pool, so a node that
// removes itself inside its own callback stays valid until the frame ends.
// Thread safety: main thread only.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/ref.h"
#include "engine/core/types.h"

namespace sf {

class Action;
class Renderer;
class Scheduler;
class ActionManager;
class EventDispatcher;
class Touch;

class Node : public Ref {
public:
    SF_CREATE_FUNC(Node)

    // The creation step of two-phase construction; subclasses chain to it and return false on failure.
    virtual bool init() { return true; }

    // ---- geometry --------------------------------------------------------------------------
    void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return m_position; }
    void setPositionX(float x) { setPosition(Vec2(x, m_position.y)); }
    void setPositionY(float y) { setPosition(Vec2(m_position.x, y)); }
    float getPositionX() const { return m_position.x; }
    float getPositionY() const { return m_position.y; }

    // Anchor in 0..1 of the content size: the point that sits at the position and that the node
    // scales and turns around.
    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return m_anchorPoint; }
    Vec2 getAnchorPointInPoints() const;
    // When set, the position names the lower-left corner while scaling and rotation still
    // happen around the anchor (layers and scenes work this way).
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return m_ignoreAnchorPointForPosition; }

    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return m_contentSize; }

    void setScale(float scale);
    void setScale(float scaleX, float scaleY);
    // The x scale; nodes scaled unevenly should ask getScaleX/Y.
    float getScale() const { return m_scaleX; }
    void setScaleX(float scaleX);
    void setScaleY(float scaleY);
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }

    // Degrees, clockwise positive.
    void setRotation(float degrees);
    float getRotation() const { return m_rotation; }

    // ---- appearance ------------------------------------------------------------------------
    void setVisible(bool visible);
    bool isVisible() const { return m_visible; }

    void setOpacity(std::uint8_t opacity);
    std::uint8_t getOpacity() const { return m_opacity; }
    // Own opacity times the parent's displayed opacity when the parent cascades.
    std::uint8_t getDisplayedOpacity() const;
    // When enabled, this node's displayed opacity scales its children.
    void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeOpacityEnabled() const { return m_cascadeOpacity; }

    void setColor(const Color3B& color);
    const Color3B& getColor() const { return m_color; }
    Color3B getDisplayedColor() const;
    void setCascadeColorEnabled(bool enabled);
    bool isCascadeColorEnabled() const { return m_cascadeColor; }

    // ---- identity ---------------------------------------------------------------------------
    void setTag(int tag) { m_tag = tag; }
    int getTag() const { return m_tag; }
    void setName(const std::string& name) { m_name = name; }
    const std::string& getName() const { return m_name; }
    // Opaque data for the owner; the node never reads or frees it.
    void setUserData(void* data) { m_userData = data; }
    void* getUserData() const { return m_userData; }

    // ---- children ---------------------------------------------------------------------------
    static constexpr int kInvalidTag = -1;

    void addChild(Node* child);
    void addChild(Node* child, int localZOrder);
    void addChild(Node* child, int localZOrder, int tag);
    void addChild(Node* child, int localZOrder, const std::string& name);

    // Removes the child; with cleanup its subtree's actions, timers and listeners stop too.
    // The child stays allocated until the end of the frame.
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    void removeAllChildrenWithCleanup(bool cleanup);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);

    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    // In draw order (z, then arrival).
    const std::vector<Node*>& getChildren() const;
    std::size_t getChildrenCount() const { return m_children.size(); }
    Node* getParent() const { return m_parent; }

    // Ties in z keep the order in which the children arrived (or were last re-ordered).
    void setLocalZOrder(int z);
    int getLocalZOrder() const { return m_localZOrder; }
    void reorderChild(Node* child, int localZOrder);

    // ---- lifecycle ----------------------------------------------------------------------------
    // Called when the node joins / leaves the running scene. Overrides must call the base.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops the actions, timers and listeners of this node and its whole subtree.
    virtual void cleanup();
    // True between onEnter and onExit.
    bool isRunning() const { return m_running; }

    // ---- actions ------------------------------------------------------------------------------
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    std::size_t getNumberOfRunningActions() const;

    // ---- scheduling ---------------------------------------------------------------------------
    using SchedulerCallback = std::function<void(float)>;
    static constexpr unsigned kRepeatForever = 0xFFFFFFFEu;

    // Calls update(dt) every frame.
    void scheduleUpdate();
    void scheduleUpdateWithPriority(int priority);
    // Calls update(dt) on every frame the loop steps for other work (input, actions, timers),
    // without keeping a still screen awake by itself: for an update that only follows changes.
    void scheduleWatcherUpdate();
    void unscheduleUpdate();
    virtual void update(float dt);

    // Every frame.
    void schedule(const SchedulerCallback& callback, const std::string& key);
    // Every `interval` seconds.
    void schedule(const SchedulerCallback& callback, float interval, const std::string& key);
    // First after `delay` (or after `interval` when the delay is 0), then every `interval`;
    // `repeat` more times after the first (kRepeatForever for no end).
    void schedule(const SchedulerCallback& callback, float interval, unsigned repeat, float delay,
                  const std::string& key);
    // Once, after `delay` seconds.
    void scheduleOnce(const SchedulerCallback& callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    void unscheduleAllCallbacks();
    bool isScheduled(const std::string& key) const;

    // Freezes / thaws this node's actions and timers (not its children's).
    void pause();
    void resume();

    // ---- transforms ---------------------------------------------------------------------------
    AffineTransform getNodeToParentTransform() const;
    AffineTransform getParentToNodeTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;
    // The content rectangle in the parent's space.
    Rect getBoundingBox() const;
    // The content rectangle on screen: the smallest upright rectangle around it after every
    // parent's transform.
    Rect getScreenBox() const;

    // ---- touch area ---------------------------------------------------------------------------
    // The rectangle in node space that takes touches: the content rectangle unless a larger one
    // is set, so a small picture can still be a finger-sized button.
    void setTouchArea(const Rect& area);
    void resetTouchArea() { m_hasTouchArea = false; }
    Rect getTouchArea() const;
    // Whether a screen point falls inside the touch area (edges included).
    bool hitTest(const Vec2& worldPoint) const;

    // ---- drawing and inspection ---------------------------------------------------------------
    // Draws this node and its children in z order (negative z below the node) when visible.
    virtual void visit(Renderer& renderer, const AffineTransform& parentToWorld);
    // Draws the node itself with its node-to-world transform; the plain node draws nothing.
    virtual void draw(Renderer& renderer, const AffineTransform& nodeToWorld);
    // Writes the node's own fields (no children) into out: "class" (engine class), "type" (C++
    // class), "tag", "name", "position", "anchor" (0..1), "world" (anchor on screen), "box"
    // (screen box as [left, bottom, right, top]), "z", "visible", "opacity", "scale", "rotation",
    // "size", for a node with a touch listener "touch" and "hit" (touch area on screen, same
    // form as "box"), and whatever a subclass adds ("text", "texture").
    virtual void describe(nlohmann::json& out) const;

    // Shortcut to the director's scheduler, action manager and dispatcher.
    Scheduler* getScheduler() const;
    ActionManager* getActionManager() const;
    EventDispatcher* getEventDispatcher() const;

    // Engine internals: enter/exit with the bookkeeping around the virtual steps.
    void enterTree();
    void exitTree();
    void sortChildrenIfNeeded() const;

protected:
    Node();
    ~Node() override;

private:
    void insertChild(Node* child, int localZOrder);
    void detachChild(Node* child, bool cleanup);

    Vec2 m_position;
    Vec2 m_anchorPoint;
    Size m_contentSize;
    float m_scaleX = 1.0f;
    float m_scaleY = 1.0f;
    float m_rotation = 0.0f;
    bool m_ignoreAnchorPointForPosition = false;
    Rect m_touchArea;
    bool m_hasTouchArea = false;

    bool m_visible = true;
    std::uint8_t m_opacity = 255;
    Color3B m_color;
    bool m_cascadeOpacity = false;
    bool m_cascadeColor = false;

    int m_tag = kInvalidTag;
    std::string m_name;
    void* m_userData = nullptr;

    Node* m_parent = nullptr;
    mutable std::vector<Node*> m_children;
    mutable bool m_reorderDirty = false;
    int m_localZOrder = 0;
    std::uint64_t m_orderOfArrival = 0;

    bool m_running = false;
};

// Writes a screen rectangle into out[key] as [left, bottom, right, top], the form dumps use.
void describeBox(nlohmann::json& out, const char* key, const Rect& r);

}  // namespace sf
