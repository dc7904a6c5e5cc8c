/*
 * Drives the director frame by frame and checks when requested changes take effect. A test makes
 * its requests directly or from a scheduled callback, then runs frames, because scene changes and
 * pushed input events are acted on by a frame, not by the call that queues them. The tests share
 * the fixture's director and its first scene, and read results from counters that scenes, nodes
 * and listeners bump. They cover scene changes, background and pause, the dirty flag, and how long
 * autoreleased objects live.
 */
#include "engine/core/director.h"

#include <gtest/gtest.h>

#include "common/engine_fixture.h"
#include "engine/core/actions.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/input/event_dispatcher.h"

namespace sf {
namespace {

using DirectorTest = testing::EngineTest;

// Counts how often it was built and entered.
class CountingScene : public Scene {
public:
    // Either counter may be null. The scene is returned autoreleased, so it must reach the
    // director before the current frame ends or it is freed with the pool.
    static CountingScene* make(int* built, int* entered) {
        auto* s = new CountingScene();
        s->init();
        s->m_entered = entered;
        if (built) ++*built;
        s->autorelease();
        return s;
    }
    // Counts every entry, not just the first, so a scene uncovered by a pop is counted again.
    void onEnter() override {
        Scene::onEnter();
        if (m_entered) ++*m_entered;
    }

private:
    int* m_entered = nullptr;
};

TEST_F(DirectorTest, ReplacementLandsAtTheFrameEndAndOnlyTheFirstRequestCounts) {
    int built = 0;
    int firstEntered = 0;
    int secondEntered = 0;
    Node* trigger = Node::create();
    scene->addChild(trigger);
    Scene* seenDuringFrame = nullptr;
    // The requests are made inside a frame so that the running scene can be read between the
    // request and the frame end.
    trigger->scheduleOnce(
        [&](float) {
            // The argument is built before replaceScene can refuse it, so both of these calls
            // raise the built count.
            director->replaceScene(CountingScene::make(&built, &firstEntered));
            director->replaceScene(CountingScene::make(&built, &secondEntered));
            // A factory is not even called while a change is pending.
            director->replaceScene([&]() -> Scene* { return CountingScene::make(&built, &secondEntered); });
            seenDuringFrame = director->getRunningScene();
        },
        0.1f, "change");
    seconds(0.1);
    EXPECT_EQ(seenDuringFrame, scene);
    // Two scenes came from the direct calls; a third would mean the factory had run.
    EXPECT_EQ(built, 2);
    EXPECT_EQ(firstEntered, 1);
    EXPECT_EQ(secondEntered, 0);
    EXPECT_NE(director->getRunningScene(), scene);
    EXPECT_EQ(director->getSceneCount(), 1u);
}

TEST_F(DirectorTest, ReplacedSceneIsCleanedUpAndFreed) {
    int destroyed = 0;
    Node* child = testing::TrackedNode::create(&destroyed);
    scene->addChild(child);
    // This action never finishes by itself, so a running count of zero later shows that the
    // scene's cleanup removed it.
    child->runAction(RepeatForever::create(RotateBy::create(1.0f, 90.0f)));
    director->replaceScene(Scene::create());
    frames(1);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(director->getActionManager()->getRunningActionCount(), 0u);
}

TEST_F(DirectorTest, PushFreezesAndPopResumesTheSameScene) {
    int entered = 0;
    auto* game = CountingScene::make(nullptr, &entered);
    director->replaceScene(game);
    frames(1);
    EXPECT_EQ(entered, 1);
    Node* piece = Node::create();
    game->addChild(piece);
    piece->setPosition(5, 5);

    Scene* pause = Scene::create();
    director->pushScene(pause);
    frames(1);
    EXPECT_EQ(director->getRunningScene(), pause);
    EXPECT_EQ(director->getSceneCount(), 2u);
    // The covered scene stays on the stack but has left the running state, which is why the pop
    // below enters it a second time.
    EXPECT_FALSE(game->isRunning());

    director->popScene();
    frames(1);
    EXPECT_EQ(director->getRunningScene(), game);
    EXPECT_TRUE(piece->isRunning());
    EXPECT_EQ(piece->getPosition(), Vec2(5, 5));
    // One entry from the replacement and one from the return after the pop.
    EXPECT_EQ(entered, 2);
}

// A pop followed by a replace is not treated like two replaces: both take effect. The stack goes
// from game and pause to game alone, then menu takes the place of game, so one scene is left.
TEST_F(DirectorTest, PopThenReplaceInOneCallbackLeavesBothScenes) {
    // The pause screen's "leave" button: pop the pause scene, replace the game below it.
    int destroyed = 0;
    Scene* game = Scene::create();
    director->replaceScene(game);
    frames(1);
    Node* piece = testing::TrackedNode::create(&destroyed);
    game->addChild(piece);
    piece->runAction(RepeatForever::create(RotateBy::create(1.0f, 90.0f)));
    Scene* pause = Scene::create();
    director->pushScene(pause);
    frames(1);
    // The menu is autoreleased and survives only until the frame ends, so the callback has a zero
    // delay and hands it over within the very next frame.
    Scene* menu = Scene::create();
    Node* button = Node::create();
    pause->addChild(button);
    button->scheduleOnce(
        [&](float) {
            director->popScene();
            director->replaceScene(menu);
            EXPECT_EQ(director->getRunningScene(), pause);
        },
        0.0f, "leave");
    frames(1);
    EXPECT_EQ(director->getRunningScene(), menu);
    EXPECT_TRUE(menu->isRunning());
    EXPECT_EQ(director->getSceneCount(), 1u);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(director->getActionManager()->getRunningActionCount(), 0u);
}

TEST_F(DirectorTest, PoppingTheLastSceneEndsTheRun) {
    director->popScene();
    frames(1);
    EXPECT_TRUE(director->isEnding());
}

TEST_F(DirectorTest, StoppedFrameLoopIgnoresInputAndTime) {
    Node* node = Node::create();
    scene->addChild(node);
    node->runAction(MoveBy::create(1.0f, Vec2(60, 0)));
    int touches = 0;
    auto* listener = EventListenerTouchOneByOne::create();
    // Counts the touch and claims it in one expression: the count is at least 1 after the
    // increment, so the result is true.
    listener->onTouchBegan = [&](Touch*, Event*) { return ++touches > 0; };
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);

    // The event is only queued here; the frame that follows handles it, and does so before the
    // move has shifted the node.
    push(InputEvent::of(InputEvent::Type::Background));
    frames(1);
    EXPECT_FALSE(director->isAnimating());
    tap(10, 10);
    // Five seconds would be more than enough to finish the one-second move if time still reached
    // it.
    seconds(5.0);
    EXPECT_EQ(node->getPositionX(), 0.0f);
    EXPECT_EQ(touches, 0);

    push(InputEvent::of(InputEvent::Type::Foreground));
    seconds(1.0);
    EXPECT_TRUE(director->isAnimating());
    EXPECT_EQ(node->getPositionX(), 60.0f);
}

// Paused, the screen still takes taps and counts frames, but game time, actions and timers stand
// still until resume, which carries on from where they stood.
TEST_F(DirectorTest, PauseFreezesGameTimeWhileTapsAndFramesGoOn) {
    Node* node = Node::create();
    scene->addChild(node);
    node->runAction(MoveBy::create(1.0f, Vec2(60, 0)));
    int ticks = 0;
    node->schedule([&](float) { ++ticks; }, 0.1f, "tick");
    int touches = 0;
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](Touch*, Event*) { return ++touches > 0; };
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    // At 60 frames a second this is 0.2 s: the move is about 12 units along and the 0.1 s timer
    // has had time to fire. The assertions below make sure of both, or the comparisons during the
    // pause would prove nothing.
    frames(12);
    const float x = node->getPositionX();
    const double time = director->getGameTime();
    const int ticked = ticks;
    const std::uint64_t frame = director->getTotalFrames();
    ASSERT_GT(x, 0.0f);
    ASSERT_GT(ticked, 0);

    director->pause();
    EXPECT_TRUE(director->isPaused());
    tap(10, 10);  // one frame
    frames(59);
    EXPECT_EQ(node->getPositionX(), x);
    EXPECT_EQ(director->getGameTime(), time);
    EXPECT_EQ(ticks, ticked);
    EXPECT_EQ(touches, 1);
    EXPECT_EQ(director->getTotalFrames(), frame + 60);

    director->resume();
    EXPECT_FALSE(director->isPaused());
    // With the 12 frames before the pause this makes 72, past the 60 the move needs, so it ends
    // exactly on 60. Game time is compared with a tolerance because it is a sum of frame steps.
    frames(60);
    EXPECT_EQ(node->getPositionX(), 60.0f);
    EXPECT_NEAR(director->getGameTime() - time, 1.0, 1e-4);
    EXPECT_GT(ticks, ticked);
}

// A pause screen must still be able to leave: scene changes land while paused.
TEST_F(DirectorTest, SceneChangesLandWhilePaused) {
    int entered = 0;
    director->pause();
    director->replaceScene(CountingScene::make(nullptr, &entered));
    frames(1);
    EXPECT_EQ(entered, 1);
    EXPECT_NE(director->getRunningScene(), scene);
}

TEST_F(DirectorTest, StillScreenIsNotDirty) {
    Node* node = Node::create();
    scene->addChild(node);
    // Adding the node changes the picture, so one frame passes before the flag is cleared.
    frames(1);
    Director::clearDirty();
    frames(10);
    EXPECT_FALSE(Director::isFrameDirty());
    node->setPosition(0, 0);  // unchanged value
    EXPECT_FALSE(Director::isFrameDirty());
    node->setOpacity(10);
    EXPECT_TRUE(Director::isFrameDirty());
    Director::clearDirty();
    node->runAction(MoveBy::create(1.0f, Vec2(1, 0)));
    // The node moves by only about 1/60 of a unit in this frame, and that is enough to mark it
    // dirty.
    frames(1);
    EXPECT_TRUE(Director::isFrameDirty());
}

// Each created node starts with one reference, which the pool drops at the frame end. The loose
// node then dies, while the parent and the RefPtr keep the other two alive.
TEST_F(DirectorTest, AutoreleasedObjectsLiveUntilTheFrameEnds) {
    int destroyed = 0;
    Node* loose = testing::TrackedNode::create(&destroyed);
    Node* kept = testing::TrackedNode::create(&destroyed);
    scene->addChild(kept);
    RefPtr<Node> held(testing::TrackedNode::create(&destroyed));
    EXPECT_EQ(loose->getReferenceCount(), 1u);
    EXPECT_EQ(kept->getReferenceCount(), 2u);
    frames(1);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    held.reset();
    EXPECT_EQ(destroyed, 2);
    kept->removeFromParent();
    // Removal drops the parent's hold, yet the node lives on until the frame ends, so code still
    // using it in that frame has a live object.
    EXPECT_EQ(destroyed, 2);
    frames(1);
    EXPECT_EQ(destroyed, 3);
}

}  // namespace
}  // namespace sf
