/*
 * Keeps the node tree and derives drawing, hit tests and lifecycle from it. Geometry and
 * appearance setters store a value and mark the frame dirty only when it differs, so repeating a
 * value costs no redraw. Transforms, displayed opacity and displayed colour are not cached: they
 * are worked out from the fields and the parent chain on each call. Adding a child to a running
 * node enters it at once, otherwise it enters with its parent. Actions, timers and listeners live
 * in the director's managers under the node's address, so leaving the tree and destruction must go
 * through the calls here.
 */
#include "engine/core/node.h"

#include <algorithm>
#include <cassert>

#include "engine/core/action.h"
#include "engine/core/action_manager.h"
#include "engine/core/director.h"
#include "engine/core/scheduler.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/touch.h"

namespace sf {
namespace {

// Arrival stamps make z ties keep insertion order across the whole program.
std::uint64_t g_nextArrival = 0;

}  // namespace

Node::Node() = default;

// Takes the node's address out of the managers even if cleanup never ran. It reaches them through
// the director, which must still have them when a node dies.
Node::~Node() {
    Director* director = Director::getInstance();
    director->getActionManager()->forgetTarget(this);
    director->getScheduler()->unscheduleAllForTarget(this);
    director->getScheduler()->unscheduleUpdate(this);
    director->getEventDispatcher()->removeEventListenersForTarget(this);
    director->getEventDispatcher()->forgetEnterStepOwner(this);
    for (Node* child : m_children) {
        // A child that someone else retains outlives this release, so its parent pointer has to be
        // cleared first or it would point at freed memory.
        child->m_parent = nullptr;
        child->release();
    }
}

// ---- geometry ------------------------------------------------------------------------------

void Node::setPosition(const Vec2& position) {
    if (position == m_position) return;
    m_position = position;
    Director::markDirty();
}

void Node::setAnchorPoint(const Vec2& anchor) {
    if (anchor == m_anchorPoint) return;
    m_anchorPoint = anchor;
    Director::markDirty();
}

// With size 200 by 100, an anchor of (0.5, 0.5) gives (100, 50).
Vec2 Node::getAnchorPointInPoints() const {
    return Vec2(m_anchorPoint.x * m_contentSize.width, m_anchorPoint.y * m_contentSize.height);
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    if (ignore == m_ignoreAnchorPointForPosition) return;
    m_ignoreAnchorPointForPosition = ignore;
    Director::markDirty();
}

// The anchor in points follows the size, so resizing also shifts the picture: at anchor 0.5 and
// scale 1, growing from 100 to 200 wide moves the left edge 50 units further left, unless the
// anchor is ignored for position.
void Node::setContentSize(const Size& size) {
    if (size == m_contentSize) return;
    m_contentSize = size;
    Director::markDirty();
}

void Node::setScale(float scale) { setScale(scale, scale); }

void Node::setScale(float scaleX, float scaleY) {
    if (scaleX == m_scaleX && scaleY == m_scaleY) return;
    m_scaleX = scaleX;
    m_scaleY = scaleY;
    Director::markDirty();
}

void Node::setScaleX(float scaleX) { setScale(scaleX, m_scaleY); }
void Node::setScaleY(float scaleY) { setScale(m_scaleX, scaleY); }

void Node::setRotation(float degrees) {
    if (degrees == m_rotation) return;
    m_rotation = degrees;
    Director::markDirty();
}

// ---- appearance ----------------------------------------------------------------------------

void Node::setVisible(bool visible) {
    if (visible == m_visible) return;
    m_visible = visible;
    Director::markDirty();
}

void Node::setOpacity(std::uint8_t opacity) {
    if (opacity == m_opacity) return;
    m_opacity = opacity;
    Director::markDirty();
}

// Climbs until it meets a parent that does not cascade. The product is formed as an int and rounds
// down: 128 under a displayed 128 gives 16384 / 255 = 64.
std::uint8_t Node::getDisplayedOpacity() const {
    if (m_parent && m_parent->m_cascadeOpacity) {
        return static_cast<std::uint8_t>(m_opacity * m_parent->getDisplayedOpacity() / 255);
    }
    return m_opacity;
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    if (enabled == m_cascadeOpacity) return;
    m_cascadeOpacity = enabled;
    Director::markDirty();
}

void Node::setColor(const Color3B& color) {
    if (color == m_color) return;
    m_color = color;
    Director::markDirty();
}

// Same climb as for opacity, channel by channel, but under its own cascade switch: 200 under 100
// gives 20000 / 255 = 78.
Color3B Node::getDisplayedColor() const {
    if (m_parent && m_parent->m_cascadeColor) {
        const Color3B p = m_parent->getDisplayedColor();
        return Color3B(static_cast<std::uint8_t>(m_color.r * p.r / 255),
                       static_cast<std::uint8_t>(m_color.g * p.g / 255),
                       static_cast<std::uint8_t>(m_color.b * p.b / 255));
    }
    return m_color;
}

void Node::setCascadeColorEnabled(bool enabled) {
    if (enabled == m_cascadeColor) return;
    m_cascadeColor = enabled;
    Director::markDirty();
}

// ---- children ------------------------------------------------------------------------------

void Node::addChild(Node* child) { addChild(child, child ? child->m_localZOrder : 0); }

void Node::addChild(Node* child, int localZOrder) { insertChild(child, localZOrder); }

// The tag is set before the insertion because a running parent enters the child inside that call,
// and the child's onEnter may already need it.
void Node::addChild(Node* child, int localZOrder, int tag) {
    if (child) child->setTag(tag);
    insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (child) child->setName(name);
    insertChild(child, localZOrder);
}

// All addChild overloads end here. The parent takes its own reference, so the caller's reference
// stays the caller's to give up.
void Node::insertChild(Node* child, int localZOrder) {
    assert(child && "addChild: null child");
    assert(child->m_parent == nullptr && "addChild: the node already has a parent");
    assert(child != this && "addChild: a node cannot be its own child");
    // With NDEBUG the asserts are gone, and this check turns the same mistakes into a call that
    // changes nothing.
    if (!child || child->m_parent || child == this) return;
    child->retain();
    child->m_parent = this;
    child->m_localZOrder = localZOrder;
    child->m_orderOfArrival = ++g_nextArrival;
    m_children.push_back(child);
    m_reorderDirty = true;
    Director::markDirty();
    // The child is fully linked by now, so its onEnter can use getParent and its siblings. Under a
    // parent that is not running, both steps wait for the parent's own.
    if (m_running) {
        child->enterTree();
        child->onEnterTransitionDidFinish();
    }
}

// The pointer is only compared until it is found in the list, so null or another node's child is
// ignored.
void Node::removeChild(Node* child, bool cleanup) {
    auto it = std::find(m_children.begin(), m_children.end(), child);
    if (it == m_children.end()) return;
    detachChild(child, cleanup);
}

// The exit steps and cleanup run while the child is still linked, so overrides can reach the
// parent. Without cleanup, a running child's actions and timers are only paused by onExit, and
// entering again resumes them.
void Node::detachChild(Node* child, bool cleanup) {
    if (m_running && child->m_running) {
        child->onExitTransitionDidStart();
        child->exitTree();
    }
    if (cleanup) child->cleanup();
    // The steps above may have re-arranged the children; find the child again.
    auto it = std::find(m_children.begin(), m_children.end(), child);
    // A callback above may already have removed the child. Returning here keeps the parent's
    // single reference from being given up twice.
    if (it == m_children.end()) return;
    m_children.erase(it);
    child->m_parent = nullptr;
    Director::markDirty();
    // The parent's reference goes to the pool: a node removed inside its own callback stays
    // valid until the frame ends.
    child->autorelease();
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

// Each removal edits m_children and runs callbacks, so the loop walks a copy. The parent check
// skips children that a callback has already taken away.
void Node::removeAllChildrenWithCleanup(bool cleanup) {
    std::vector<Node*> children = m_children;
    for (Node* child : children) {
        if (child->m_parent == this) removeChild(child, cleanup);
    }
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (m_parent) m_parent->removeChild(this, cleanup);
}

// Searches direct children only. With duplicate tags the first in the stored order wins, and that
// order can change when the list is sorted.
Node* Node::getChildByTag(int tag) const {
    for (Node* child : m_children) {
        if (child->m_tag == tag) return child;
    }
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* child : m_children) {
        if (child->m_name == name) return child;
    }
    return nullptr;
}

// The reference is to the live list. A caller that may add or remove children while looping needs
// a copy, as onEnter takes.
const std::vector<Node*>& Node::getChildren() const {
    sortChildrenIfNeeded();
    return m_children;
}

// Sorting waits until the order is needed, so a run of adds costs one sort. Children with (z,
// arrival) of (1, 5), (0, 7), (0, 6) end up as (0, 6), (0, 7), (1, 5).
void Node::sortChildrenIfNeeded() const {
    if (!m_reorderDirty) return;
    std::stable_sort(m_children.begin(), m_children.end(), [](const Node* a, const Node* b) {
        if (a->m_localZOrder != b->m_localZOrder) return a->m_localZOrder < b->m_localZOrder;
        return a->m_orderOfArrival < b->m_orderOfArrival;
    });
    m_reorderDirty = false;
}

// The new stamp places the node after siblings that already have this z. Passing the current z
// returns early, so it does not move the node among its ties.
void Node::setLocalZOrder(int z) {
    if (z == m_localZOrder) return;
    m_localZOrder = z;
    m_orderOfArrival = ++g_nextArrival;
    if (m_parent) m_parent->m_reorderDirty = true;
    Director::markDirty();
}

void Node::reorderChild(Node* child, int localZOrder) {
    if (child && child->m_parent == this) child->setLocalZOrder(localZOrder);
}

// ---- lifecycle -----------------------------------------------------------------------------

void Node::enterTree() {
    EventDispatcher* dispatcher = getEventDispatcher();
    // These brackets nest: the base onEnter enters the children, so their begin and end calls fall
    // between this node's own.
    dispatcher->beginEnterStep(this);
    onEnter();
    dispatcher->endEnterStep(this);
}

void Node::exitTree() { onExit(); }

// Children enter before the node counts as running. A subclass that adds children before calling
// this has them entered by the loop; those added afterwards are entered by insertChild. The
// running check prevents a second enter.
void Node::onEnter() {
    std::vector<Node*> children = getChildren();
    for (Node* child : children) {
        if (child->m_parent == this && !child->m_running) child->enterTree();
    }
    m_running = true;
    // Lifts the pause under which actions and timers were registered while the node was outside
    // the running scene.
    resume();
}

void Node::onEnterTransitionDidFinish() {
    std::vector<Node*> children = getChildren();
    for (Node* child : children) {
        if (child->m_parent == this) child->onEnterTransitionDidFinish();
    }
}

// Reaches the subtree while it is still running, since detachChild calls it before exitTree.
void Node::onExitTransitionDidStart() {
    std::vector<Node*> children = getChildren();
    for (Node* child : children) {
        if (child->m_parent == this) child->onExitTransitionDidStart();
    }
}

// Mirrors onEnter from the top down: the node stops first, so a child added to it during the
// children's exit is not entered.
void Node::onExit() {
    pause();
    m_running = false;
    std::vector<Node*> children = getChildren();
    for (Node* child : children) {
        if (child->m_parent == this && child->m_running) child->exitTree();
    }
}

// Covers the whole subtree, running or not, and leaves links and the running flag alone. The copy
// keeps the loop intact if an override edits the list.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    getEventDispatcher()->removeEventListenersForTarget(this);
    std::vector<Node*> children = m_children;
    for (Node* child : children) child->cleanup();
}

// ---- actions -------------------------------------------------------------------------------

Action* Node::runAction(Action* action) {
    assert(action && "runAction: null action");
    if (!action) return nullptr;
    getActionManager()->addAction(action, this, !m_running);
    return action;
}

void Node::stopAllActions() { getActionManager()->removeAllActionsFromTarget(this); }
// Only the action is passed on, so nothing here checks that it runs on this node.
void Node::stopAction(Action* action) { getActionManager()->removeAction(action); }
void Node::stopActionByTag(int tag) { getActionManager()->removeActionByTag(tag, this); }
Action* Node::getActionByTag(int tag) const { return getActionManager()->getActionByTag(tag, this); }
std::size_t Node::getNumberOfRunningActions() const {
    return getActionManager()->getNumberOfRunningActionsInTarget(this);
}

// ---- scheduling ----------------------------------------------------------------------------

void Node::scheduleUpdate() { scheduleUpdateWithPriority(0); }

void Node::scheduleUpdateWithPriority(int priority) {
    getScheduler()->scheduleUpdate(this, priority, !m_running);
}

void Node::scheduleWatcherUpdate() {
    getScheduler()->scheduleUpdate(this, 0, !m_running, Scheduler::Wake::WithOtherWork);
}

void Node::unscheduleUpdate() { getScheduler()->unscheduleUpdate(this); }

void Node::update(float) {}

void Node::schedule(const SchedulerCallback& callback, const std::string& key) {
    schedule(callback, 0.0f, kRepeatForever, 0.0f, key);
}

void Node::schedule(const SchedulerCallback& callback, float interval, const std::string& key) {
    schedule(callback, interval, kRepeatForever, 0.0f, key);
}

void Node::schedule(const SchedulerCallback& callback, float interval, unsigned repeat, float delay,
                    const std::string& key) {
    // A node that is not running registers its timer paused, so the delay starts to count only
    // after onEnter resumes it.
    getScheduler()->schedule(callback, this, this, key, interval, repeat, delay, !m_running);
}

// A repeat of 0 means no calls after the first, so the interval of 0 never produces a second one.
void Node::scheduleOnce(const SchedulerCallback& callback, float delay, const std::string& key) {
    schedule(callback, 0.0f, 0, delay, key);
}

void Node::unschedule(const std::string& key) { getScheduler()->unschedule(this, key); }

// Keyed callbacks and the per-frame update are registered separately, so both must be removed.
void Node::unscheduleAllCallbacks() {
    getScheduler()->unscheduleAllForTarget(this);
    getScheduler()->unscheduleUpdate(this);
}

bool Node::isScheduled(const std::string& key) const { return getScheduler()->isScheduled(this, key); }

void Node::pause() {
    getScheduler()->pauseTarget(this);
    getActionManager()->pauseTarget(this);
}

// onEnter calls this too, so a pause made by hand does not survive leaving and re-entering the
// tree.
void Node::resume() {
    getScheduler()->resumeTarget(this);
    getActionManager()->resumeTarget(this);
}

// ---- transforms ----------------------------------------------------------------------------

AffineTransform Node::getNodeToParentTransform() const {
    const Vec2 anchor = getAnchorPointInPoints();
    Vec2 position = m_position;
    // Adding the anchor back cancels the shift below, so at scale 1 without rotation the
    // lower-left corner lands exactly on m_position.
    if (m_ignoreAnchorPointForPosition) position += anchor;
    // The order matters: anchor to the origin, scale, turn, then move, so scaling and turning
    // happen around the anchor. With size 100 by 50, anchor 0.5, scale 2 and position (300, 200),
    // the corner (0, 0) goes to (-50, -25), (-100, -50), then (200, 150).
    AffineTransform t = AffineTransform::translation(-anchor.x, -anchor.y);
    t = AffineTransform::concat(t, AffineTransform::scaling(m_scaleX, m_scaleY));
    if (m_rotation != 0.0f) t = AffineTransform::concat(t, AffineTransform::rotationClockwise(m_rotation));
    return AffineTransform::concat(t, AffineTransform::translation(position.x, position.y));
}

// A scale of 0 on either axis has no inverse, so conversions into node space need non-zero scales
// here and, for world points, on every parent.
AffineTransform Node::getParentToNodeTransform() const { return getNodeToParentTransform().invert(); }

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    // Each parent is applied after what lies below it, so the cost grows with depth.
    for (const Node* p = m_parent; p; p = p->m_parent) {
        t = AffineTransform::concat(t, p->getNodeToParentTransform());
    }
    return t;
}

AffineTransform Node::getWorldToNodeTransform() const { return getNodeToWorldTransform().invert(); }

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const { return getWorldToNodeTransform().apply(worldPoint); }

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const { return getNodeToWorldTransform().apply(nodePoint); }

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const {
    // A null touch gives (0, 0), which a caller cannot tell from a touch at the node's origin.
    return touch ? convertToNodeSpace(touch->getLocation()) : Vec2();
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().apply(Rect(0.0f, 0.0f, m_contentSize.width, m_contentSize.height));
}

Rect Node::getScreenBox() const {
    return getNodeToWorldTransform().apply(Rect(0.0f, 0.0f, m_contentSize.width, m_contentSize.height));
}

// The flag decides, not the rectangle, so an empty area also replaces the content rectangle.
void Node::setTouchArea(const Rect& area) {
    m_touchArea = area;
    m_hasTouchArea = true;
}

Rect Node::getTouchArea() const {
    return m_hasTouchArea ? m_touchArea : Rect(0.0f, 0.0f, m_contentSize.width, m_contentSize.height);
}

// Testing in node space follows the turned and scaled shape, not its upright screen box.
// Visibility is not considered, so a hidden node can still be hit.
bool Node::hitTest(const Vec2& worldPoint) const { return getTouchArea().containsPoint(convertToNodeSpace(worldPoint)); }

// ---- drawing and inspection ----------------------------------------------------------------

void Node::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    // Returning here hides the whole subtree, whatever the children's own flags say.
    if (!m_visible) return;
    const AffineTransform world = AffineTransform::concat(getNodeToParentTransform(), parentToWorld);
    sortChildrenIfNeeded();
    // Both loops share this index and rely on the sort putting negative z first: children at -1, 0
    // and 2 draw as -1, the node itself, 0, 2.
    std::size_t i = 0;
    for (; i < m_children.size() && m_children[i]->m_localZOrder < 0; ++i) {
        m_children[i]->visit(renderer, world);
    }
    draw(renderer, world);
    for (; i < m_children.size(); ++i) {
        m_children[i]->visit(renderer, world);
    }
}

void Node::draw(Renderer&, const AffineTransform&) {}

Scheduler* Node::getScheduler() const { return Director::getInstance()->getScheduler(); }
ActionManager* Node::getActionManager() const { return Director::getInstance()->getActionManager(); }
EventDispatcher* Node::getEventDispatcher() const { return Director::getInstance()->getEventDispatcher(); }

}  // namespace sf
