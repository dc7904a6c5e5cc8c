/*
 * Runs engine actions on nodes in a live test scene and compares the nodes with values worked out
 * by hand. The usual path is to create a node, add it to the fixture's scene, run an action, step
 * a known number of frames and read the node back. Time moves only when a test steps it, at 60
 * frames to the second, so durations turn into exact frame counts. A table covers end states; the
 * other tests cover midpoints, curves, callbacks, and stopping or removing nodes while their
 * actions run.
 */
#include "engine/core/actions.h"

#include <functional>

#include <gtest/gtest.h>

#include "common/engine_fixture.h"
#include "engine/core/node.h"

namespace sf {
namespace {

using ActionTest = testing::EngineTest;

// A copy of the node's values, so a check reads plain data and needs no access to the node itself.
struct Snapshot {
    Vec2 position;
    float scaleX;
    float scaleY;
    float rotation;
    int opacity;
    Color3B color;
    bool visible;
};

// The braces fill Snapshot by position, so their order must follow its field order. Swapping the
// two scales would still compile and would quietly make the checks compare the wrong axis.
Snapshot snap(const Node* n) {
    return {n->getPosition(), n->getScaleX(), n->getScaleY(), n->getRotation(), n->getOpacity(), n->getColor(),
            n->isVisible()};
}

// Inputs: a node at (10, 20), scale 1, rotation 0, opacity 255, white, visible; the action.
// Expected: still running one frame before the duration, and this exact state at the duration.
struct EndStateCase {
    const char* name;
    // A factory and not a ready action, so each action is made only when its own case runs, after
    // the frames of the earlier cases have passed.
    std::function<Action*()> make;
    // The duration times 60: 0.3 s is 18 frames. A composite counts its whole length, so three
    // steps of 0.5 s give 90, while a spawn of 0.2 s and 1.0 s gives 60.
    int frames;
    std::function<void(const Snapshot&)> check;
};

TEST_F(ActionTest, EndStatesAndDurations) {
    // Relative actions add to the starting state: MoveBy (-10, 5) from (10, 20) ends at (0, 25),
    // and the spline's last offset (60, 0) ends at (70, 20). TintBy starts from white, so -300
    // gives 255 - 300 = -45, held at 0, and -55 gives 200. Most checks want exact equality, so the
    // last step must land on the end value itself; the repeated move, 10 + 4 * 1 = 14, is compared
    // with a float tolerance.
    const EndStateCase cases[] = {
        {"MoveTo", [] { return MoveTo::create(0.5f, Vec2(100, 200)); }, 30,
         [](const Snapshot& s) { EXPECT_EQ(s.position, Vec2(100, 200)); }},
        {"MoveBy", [] { return MoveBy::create(1.0f, Vec2(-10, 5)); }, 60,
         [](const Snapshot& s) { EXPECT_EQ(s.position, Vec2(0, 25)); }},
        {"ScaleTo", [] { return ScaleTo::create(0.3f, 2.0f, 0.5f); }, 18,
         [](const Snapshot& s) { EXPECT_EQ(s.scaleX, 2.0f); EXPECT_EQ(s.scaleY, 0.5f); }},
        {"ScaleBy", [] { return ScaleBy::create(0.2f, 3.0f); }, 12,
         [](const Snapshot& s) { EXPECT_EQ(s.scaleX, 3.0f); EXPECT_EQ(s.scaleY, 3.0f); }},
        {"RotateTo 360 is a full turn", [] { return RotateTo::create(0.5f, 360.0f); }, 30,
         [](const Snapshot& s) { EXPECT_EQ(s.rotation, 360.0f); }},
        {"RotateBy", [] { return RotateBy::create(1.0f, 720.0f); }, 60,
         [](const Snapshot& s) { EXPECT_EQ(s.rotation, 720.0f); }},
        {"FadeOut", [] { return FadeOut::create(0.3f); }, 18, [](const Snapshot& s) { EXPECT_EQ(s.opacity, 0); }},
        {"FadeTo", [] { return FadeTo::create(1.0f, 100); }, 60, [](const Snapshot& s) { EXPECT_EQ(s.opacity, 100); }},
        {"TintTo", [] { return TintTo::create(0.5f, 10, 20, 30); }, 30,
         [](const Snapshot& s) { EXPECT_EQ(s.color, Color3B(10, 20, 30)); }},
        {"TintBy clamps", [] { return TintBy::create(0.5f, -300, 0, -55); }, 30,
         [](const Snapshot& s) { EXPECT_EQ(s.color, Color3B(0, 255, 200)); }},
        {"Blink restores visibility", [] { return Blink::create(1.0f, 5); }, 60,
         [](const Snapshot& s) { EXPECT_TRUE(s.visible); }},
        {"EaseBackOut keeps the end", [] { return EaseBackOut::create(ScaleTo::create(0.5f, 1.5f)); }, 30,
         [](const Snapshot& s) { EXPECT_EQ(s.scaleX, 1.5f); }},
        {"EaseElasticOut keeps the end", [] { return EaseElasticOut::create(MoveTo::create(0.4f, Vec2(50, 60))); }, 24,
         [](const Snapshot& s) { EXPECT_EQ(s.position, Vec2(50, 60)); }},
        {"EaseBounceOut keeps the end", [] { return EaseBounceOut::create(MoveBy::create(0.5f, Vec2(0, -20))); }, 30,
         [](const Snapshot& s) { EXPECT_EQ(s.position, Vec2(10, 0)); }},
        {"EaseBackIn keeps the end", [] { return EaseBackIn::create(ScaleTo::create(0.1f, 0.0f)); }, 6,
         [](const Snapshot& s) { EXPECT_EQ(s.scaleX, 0.0f); }},
        {"EaseBackInOut keeps the end", [] { return EaseBackInOut::create(ScaleTo::create(0.4f, 2.0f)); }, 24,
         [](const Snapshot& s) { EXPECT_EQ(s.scaleX, 2.0f); }},
        {"Sequence adds durations",
         [] { return Sequence::create(MoveTo::create(0.5f, Vec2(0, 0)), DelayTime::create(0.5f), FadeOut::create(0.5f)); },
         90, [](const Snapshot& s) { EXPECT_EQ(s.position, Vec2(0, 0)); EXPECT_EQ(s.opacity, 0); }},
        {"Spawn lasts as long as the longest",
         [] { return Spawn::create(ScaleTo::create(0.2f, 0.7f), RotateBy::create(1.0f, 720.0f)); }, 60,
         [](const Snapshot& s) { EXPECT_EQ(s.scaleX, 0.7f); EXPECT_EQ(s.rotation, 720.0f); }},
        {"Repeat runs the whole count", [] { return Repeat::create(MoveBy::create(0.25f, Vec2(1, 0)), 4); }, 60,
         [](const Snapshot& s) { EXPECT_FLOAT_EQ(s.position.x, 14.0f); }},
        {"Eased sequence ends on its last step",
         [] {
             // The bounce curve reaches 1 and falls back several times before its end, so the
             // inner sequence is handed progress that also runs backwards. It must still finish
             // with both moves applied: (10, 20) + (10, 0) + (0, 10) = (20, 30).
             return EaseBounceOut::create(
                 Sequence::create(MoveBy::create(0.25f, Vec2(10, 0)), MoveBy::create(0.25f, Vec2(0, 10))));
         },
         30, [](const Snapshot& s) { EXPECT_EQ(s.position, Vec2(20, 30)); }},
        {"Repeat of a pulse",
         [] { return Repeat::create(Sequence::create(ScaleTo::create(0.1f, 1.2f), ScaleTo::create(0.1f, 0.5f)), 3); },
         36, [](const Snapshot& s) { EXPECT_EQ(s.scaleX, 0.5f); }},
        {"CardinalSplineTo ends on the last point",
         [] { return CardinalSplineTo::create(1.0f, {Vec2(10, 20), Vec2(100, 300), Vec2(240, 50)}, 0.0f); }, 60,
         [](const Snapshot& s) { EXPECT_EQ(s.position, Vec2(240, 50)); }},
        {"CardinalSplineBy is relative to the start",
         [] { return CardinalSplineBy::create(0.5f, {Vec2(0, 0), Vec2(30, 30), Vec2(60, 0)}, 0.5f); }, 30,
         [](const Snapshot& s) { EXPECT_EQ(s.position, Vec2(70, 20)); }},
    };
    for (const EndStateCase& c : cases) {
        // The expectations below share the same lines for all cases, so the trace is what names
        // the failing one.
        SCOPED_TRACE(c.name);
        Node* node = Node::create();
        // The "by" expectations in the table are computed from this position; changing it means
        // working them out again.
        node->setPosition(10, 20);
        scene->addChild(node);
        node->runAction(c.make());
        // Stopping one frame short pins the length from both sides: the action must still be
        // running here and be gone after one more frame.
        frames(c.frames - 1);
        EXPECT_EQ(node->getNumberOfRunningActions(), 1u) << "ended early";
        frames(1);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u) << "did not end on time";
        c.check(snap(node));
        // Takes the finished node out of the shared scene, so the next case starts with a fresh
        // one.
        node->removeFromParent();
    }
}

// Three actions of one second run side by side on one node, each changing its own property.
// Halfway, opacity is 255 + (55 - 255) / 2 = 155.
TEST_F(ActionTest, MidPoints) {
    Node* node = Node::create();
    scene->addChild(node);
    node->runAction(MoveTo::create(1.0f, Vec2(100, 0)));
    node->runAction(FadeTo::create(1.0f, 55));
    node->runAction(RotateBy::create(1.0f, 90.0f));
    seconds(0.5);
    EXPECT_NEAR(node->getPositionX(), 50.0f, 1e-3f);
    EXPECT_EQ(node->getOpacity(), 155);
    EXPECT_NEAR(node->getRotation(), 45.0f, 1e-3f);
}

// Five blinks in one second make slices of 12 frames, hidden for the first 6 and visible for the
// next 6.
TEST_F(ActionTest, BlinkHidesTheFirstHalfOfEachSlice) {
    Node* node = Node::create();
    scene->addChild(node);
    node->runAction(Blink::create(1.0f, 5));  // slices of 0.2 s
    // Frame numbers counted from the start, each in the middle of a half slice, so rounding at a
    // boundary can't flip the result. Frame 15 is 0.25 s, which is 0.05 s into the second slice,
    // hence hidden.
    const std::pair<int, bool> checkpoints[] = {{3, false}, {9, true}, {15, false}, {21, true}};
    int stepped = 0;
    for (const auto& [frame, visible] : checkpoints) {
        // Steps only the difference from the last checkpoint, since the table holds absolute
        // frames.
        frames(frame - stepped);
        stepped = frame;
        EXPECT_EQ(node->isVisible(), visible) << "frame " << frame;
    }
    node->stopAllActions();
    EXPECT_TRUE(node->isVisible());  // stopping puts the visibility back
}

// Inputs: t. Expected: the curve's value.
TEST(EaseCurves, ValuesAtKnownPoints) {
    struct Case {
        const char* name;
        float (*curve)(float);
        float t;
        float expected;
    };
    // The back curves leave the range 0 to 1 on purpose. With the usual constant 1.70158, backIn
    // at 0.5 is 0.25 * (2.70158 * 0.5 - 1.70158) = -0.0876975, and backOut mirrors it as 1 +
    // 0.0876975.
    const Case cases[] = {
        {"backIn 0", ease::backIn, 0.0f, 0.0f},
        {"backIn 0.5 dips below zero", ease::backIn, 0.5f, -0.0876975f},
        {"backIn 1", ease::backIn, 1.0f, 1.0f},
        {"backOut 0.5 overshoots", ease::backOut, 0.5f, 1.0876975f},
        {"backOut 1", ease::backOut, 1.0f, 1.0f},
        {"backInOut 0.25", ease::backInOut, 0.25f, -0.0996818f},
        {"backInOut 0.5", ease::backInOut, 0.5f, 0.5f},
        {"bounceOut 0.5", ease::bounceOut, 0.5f, 0.765625f},
        {"bounceOut 1", ease::bounceOut, 1.0f, 1.0f},
        {"sineOut 0.5", ease::sineOut, 0.5f, 0.7071068f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.curve(c.t), c.expected, 1e-5f) << c.name;
    }
    // Kept out of the table because this curve takes a second argument, the period. At 0.5 the
    // decay is 2^-5 = 0.03125 and the sine is 0.5, so the value is 1 + 0.015625. Both ends are
    // compared exactly.
    EXPECT_NEAR(ease::elasticOut(0.5f, 0.3f), 1.015625f, 1e-5f);
    EXPECT_EQ(ease::elasticOut(1.0f, 0.3f), 1.0f);
    EXPECT_EQ(ease::elasticOut(0.0f, 0.3f), 0.0f);
}

TEST_F(ActionTest, InstantActionsInASequenceCompleteInTheSameFrame) {
    Node* node = Node::create();
    scene->addChild(node);
    // Stays -1 if the callback never runs, which no real frame number can match.
    int calledAtFrame = -1;
    int frame = 0;
    node->runAction(Sequence::create(MoveTo::create(0.5f, Vec2(5, 5)), Hide::create(),
                                     CallFunc::create([&] { calledAtFrame = frame; }), Show::create(),
                                     Place::create(Vec2(1, 2))));
    // Steps the director directly because the callback reads the loop counter by reference; it has
    // to hold the current frame while that frame runs.
    for (frame = 1; frame <= 30; ++frame) director->stepFrame(testing::kFrame);
    EXPECT_EQ(calledAtFrame, 30);
    EXPECT_TRUE(node->isVisible());
    // Place comes after the move, so its position replaces the (5, 5) reached in the same frame.
    EXPECT_EQ(node->getPosition(), Vec2(1, 2));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, CallFuncRunsExactlyOnceEvenInsideRepeat) {
    Node* node = Node::create();
    scene->addChild(node);
    int calls = 0;
    node->runAction(Repeat::create(Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] { ++calls; })), 3));
    // Three rounds of 0.1 s end at 0.3 s; the remaining time would expose an extra call.
    seconds(1.0);
    EXPECT_EQ(calls, 3);
}

// A round is 15 frames, so 600 frames hold exactly 40. If each round dropped its leftover time and
// lost one frame, only 37 calls would fit.
TEST_F(ActionTest, RepeatForeverCarriesTheOvershoot) {
    Node* node = Node::create();
    scene->addChild(node);
    int calls = 0;
    node->runAction(RepeatForever::create(
        Sequence::create(DelayTime::create(0.25f), CallFunc::create([&] { ++calls; }))));
    seconds(10.0);
    EXPECT_EQ(calls, 40);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionTest, ActionsStopByTagAndWithTheNodesCleanup) {
    Node* node = Node::create();
    scene->addChild(node);
    Action* pulse = RepeatForever::create(Sequence::create(ScaleTo::create(0.5f, 1.2f), ScaleTo::create(0.5f, 1.0f)));
    pulse->setTag(7);
    node->runAction(pulse);
    node->runAction(MoveBy::create(10.0f, Vec2(100, 0)));
    EXPECT_EQ(node->getActionByTag(7), pulse);
    // Only the tagged action may go; the untagged move has to keep running. From here on the pulse
    // is looked up by tag, not through its pointer.
    node->stopActionByTag(7);
    EXPECT_EQ(node->getActionByTag(7), nullptr);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    node->removeFromParentAndCleanup(true);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// The three seconds under the other scene are longer than the whole move, so any time leaking
// through would finish it early. Half a second before and half after add up to the full 60.
TEST_F(ActionTest, ActionsFreezeWhileTheSceneIsCoveredAndResumeUnchanged) {
    Node* node = Node::create();
    scene->addChild(node);
    node->runAction(MoveBy::create(1.0f, Vec2(60, 0)));
    seconds(0.5);
    const float x = node->getPositionX();
    director->pushScene(Scene::create());
    seconds(3.0);
    EXPECT_EQ(node->getPositionX(), x);
    director->popScene();
    seconds(0.5);
    EXPECT_EQ(node->getPositionX(), 60.0f);
}

TEST_F(ActionTest, RemoveSelfEndsTheSequenceAndFreesTheNodeAtTheFrameEnd) {
    int destroyed = 0;
    // The node writes to this counter when destroyed, so the test can see its end without touching
    // the node.
    Node* node = testing::TrackedNode::create(&destroyed);
    scene->addChild(node);
    bool ranAfterRemoval = false;
    // The callback is due in the same frame as the removal, right after it, so it stays silent
    // only if cleanup cuts the sequence off between two steps.
    node->runAction(Sequence::create(DelayTime::create(0.1f), RemoveSelf::create(),
                                     CallFunc::create([&] { ranAfterRemoval = true; })));
    seconds(0.1);
    // Cleanup stopped the rest of the sequence; the pool freed the node with the frame.
    EXPECT_FALSE(ranAfterRemoval);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(ActionTest, CallbackThatRemovesItsTargetKeepsItAliveUntilTheFrameEnds) {
    int destroyed = 0;
    Node* node = testing::TrackedNode::create(&destroyed);
    scene->addChild(node);
    // Tells three outcomes apart: -1 means the callback never ran, 0 that the node was alive
    // inside it, 1 that it was already destroyed.
    int destroyedInsideCallback = -1;
    node->runAction(Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] {
        node->removeFromParentAndCleanup(true);
        // Still usable here: what a screen does right after closing itself.
        node->setVisible(false);
        destroyedInsideCallback = destroyed;
    })));
    seconds(0.1);
    EXPECT_EQ(destroyedInsideCallback, 0);
    EXPECT_EQ(destroyed, 1);
}

// Both callbacks are instant and would run in one frame, so the stop must take effect while the
// sequence is stepping through them. The second frame shows that it doesn't resume.
TEST_F(ActionTest, CallbackThatStopsItsOwnSequenceIsSafe) {
    Node* node = Node::create();
    scene->addChild(node);
    int after = 0;
    node->runAction(Sequence::create(CallFunc::create([&] { node->stopAllActions(); }),
                                     CallFunc::create([&] { ++after; })));
    frames(2);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, CloneRunsIndependently) {
    Node* a = Node::create();
    Node* b = Node::create();
    scene->addChild(a);
    scene->addChild(b);
    auto* move = MoveTo::create(0.5f, Vec2(30, 40));
    a->runAction(move);
    // Cloned after the original has started on the other node, so the copy must begin afresh with
    // its own target.
    b->runAction(move->clone());
    seconds(0.5);
    EXPECT_EQ(a->getPosition(), Vec2(30, 40));
    EXPECT_EQ(b->getPosition(), Vec2(30, 40));
}

}  // namespace
}  // namespace sf
