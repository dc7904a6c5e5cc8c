/*
 * Checks the node tree through its visible results: child order, coordinate conversion, inherited
 * opacity and colour, running state, and cleanup. Most tests build a small tree, attach it to the
 * fixture's running scene and read the outcome straight away, since these changes apply without a
 * frame. Only the cleanup test lets time pass, to show that nothing stopped comes back.
 */
#include "engine/core/node.h"

#include <gtest/gtest.h>

#include "common/engine_fixture.h"
#include "engine/core/actions.h"

namespace sf {
namespace {

using NodeTest = testing::EngineTest;

TEST_F(NodeTest, ChildrenSortByZThenArrival) {
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    Node* d = Node::create();
    scene->addChild(a, 1);
    scene->addChild(b, -1);
    scene->addChild(c, 1);
    scene->addChild(d, 0);
    // By z: b at -1, d at 0, then a and c, which share 1 and keep the order they were added in.
    const std::vector<Node*> expected{b, d, a, c};
    EXPECT_EQ(scene->getChildren(), expected);
    // Re-ordering to an equal z puts the node after the others of that z.
    a->setLocalZOrder(0);
    // The detour through 0 makes a arrive at z 1 anew, now behind c.
    a->setLocalZOrder(1);
    const std::vector<Node*> reordered{b, d, c, a};
    EXPECT_EQ(scene->getChildren(), reordered);
}

TEST_F(NodeTest, TransformsRoundTripThroughParents) {
    Node* parent = Node::create();
    parent->setPosition(100, 200);
    parent->setScale(2.0f);
    parent->setRotation(90.0f);
    Node* child = Node::create();
    child->setContentSize(Size(10, 20));
    child->setAnchorPoint(Vec2(0.5f, 0.5f));
    child->setPosition(10, 0);
    parent->addChild(child);
    scene->addChild(parent);
    // Child centre: (10,0) in the parent, scaled by 2 and turned clockwise: (0,-20), then moved.
    const Vec2 centre = child->convertToWorldSpace(Vec2(5, 10));
    EXPECT_NEAR(centre.x, 100.0f, 1e-4f);
    EXPECT_NEAR(centre.y, 180.0f, 1e-4f);
    const Vec2 back = child->convertToNodeSpace(centre);
    EXPECT_NEAR(back.x, 5.0f, 1e-4f);
    EXPECT_NEAR(back.y, 10.0f, 1e-4f);
    // The box is in the parent's space, so the parent's scale and rotation do not count: position
    // (10, 0) less half of the 10 by 20 size gives the corner (5, -10).
    const Rect box = child->getBoundingBox();
    EXPECT_EQ(box, Rect(5, -10, 10, 20));
}

TEST_F(NodeTest, CascadedOpacityAndColour) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    parent->setOpacity(128);
    child->setOpacity(255);
    parent->setColor(Color3B(255, 0, 128));
    EXPECT_EQ(child->getDisplayedOpacity(), 255);
    // Switching the cascade on must refresh the child by itself, as no opacity or colour is set
    // afterwards. The child's own 255 is full strength, so it shows the parent's 128 unchanged.
    parent->setCascadeOpacityEnabled(true);
    parent->setCascadeColorEnabled(true);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    EXPECT_EQ(child->getDisplayedColor(), Color3B(255, 0, 128));
}

TEST_F(NodeTest, EnterAndExitFollowTheRunningScene) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    EXPECT_FALSE(child->isRunning());
    scene->addChild(parent);
    EXPECT_TRUE(child->isRunning());
    // This reference keeps the parent alive while it is out of the scene; it is given back once
    // the scene holds the node again.
    parent->retain();
    parent->removeFromParentAndCleanup(false);
    EXPECT_FALSE(child->isRunning());
    scene->addChild(parent);
    EXPECT_TRUE(child->isRunning());
    parent->release();
}

}  // namespace
}  // namespace sf

namespace sf {
namespace {

// The timers and the action sit one and two levels below the removed panel, so the cleanup has to
// walk down the tree to reach them. No frame runs before the removal, which is why the tick count
// and the rotation must still be zero at the end.
TEST_F(NodeTest, CleanupStopsActionsAndTimersOfTheWholeSubtree) {
    Node* panel = Node::create();
    Node* button = Node::create();
    Node* icon = Node::create();
    panel->addChild(button);
    button->addChild(icon);
    scene->addChild(panel);
    int ticks = 0;
    icon->schedule([&](float) { ++ticks; }, 0.1f, "tick");
    button->scheduleOnce([&](float) { ++ticks; }, 0.1f, "once");
    icon->runAction(RepeatForever::create(RotateBy::create(1.0f, 90.0f)));
    panel->retain();
    panel->removeFromParentAndCleanup(true);
    EXPECT_EQ(icon->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(icon->isScheduled("tick"));
    EXPECT_FALSE(button->isScheduled("once"));
    // Even back in the scene nothing restarts by itself.
    scene->addChild(panel);
    panel->release();
    // Ten times the timers' 0.1 s interval, so a surviving timer would have fired by now.
    seconds(1.0);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(icon->getRotation(), 0.0f);
}

}  // namespace
}  // namespace sf
