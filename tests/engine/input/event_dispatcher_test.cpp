/*
 * Feeds touches and keys into the input queue, steps frames and checks which listeners hear them,
 * and in what order. Most tests build a few nodes, register a listener on each and compare the
 * calls, which the shared helper writes into one log of "name:phase" entries. Delivery follows the
 * drawing order from the front, then the claim and swallow answers of the first phase decide who
 * gets the later ones. The rest is about lifetime: listeners leave with their node, fall silent
 * while their scene is covered, and are not doubled when a node enters again.
 */
#include "engine/input/event_dispatcher.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/engine_fixture.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"

namespace sf {
namespace {

// Holds the log that the listeners made by listen() write to, so a test compares a single sequence
// covering several listeners. The log is not emptied between taps; a test that taps again clears
// it first.
class DispatchTest : public testing::EngineTest {
protected:
    // A listener that logs "<name>:<phase>" and claims / swallows as told.
    EventListenerTouchOneByOne* listen(const std::string& name, bool claim, bool swallow) {
        auto* l = EventListenerTouchOneByOne::create();
        l->setSwallowTouches(swallow);
        // Name and claim are captured by value because the callback runs long after listen() has
        // returned. The log is reached through the fixture, which lives as long as the test.
        l->onTouchBegan = [this, name, claim](Touch*, Event*) {
            log.push_back(name + ":began");
            return claim;
        };
        l->onTouchMoved = [this, name](Touch*, Event*) { log.push_back(name + ":moved"); };
        l->onTouchEnded = [this, name](Touch*, Event*) { log.push_back(name + ":ended"); };
        l->onTouchCancelled = [this, name](Touch*, Event*) { log.push_back(name + ":cancelled"); };
        return l;
    }
    Node* child(Node* parent, int z) {
        Node* n = Node::create();
        parent->addChild(n, z);
        return n;
    }
    EventDispatcher* dispatcher() { return director->getEventDispatcher(); }

    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

// Drawing goes from back to front: underBack, back, overBack, front. Touches are offered in the
// reverse order, and the registration order used here differs from both. The listeners decline, so
// each of them is asked and none gets a later phase.
TEST_F(DispatchTest, SceneGraphListenersAreAskedFrontMostFirst) {
    Node* back = child(scene, 0);
    Node* front = child(scene, 5);
    Node* overBack = child(back, 1);   // drawn after back, before front
    Node* underBack = child(back, -1); // drawn before back
    dispatcher()->addEventListenerWithSceneGraphPriority(listen("back", false, false), back);
    dispatcher()->addEventListenerWithSceneGraphPriority(listen("front", false, false), front);
    dispatcher()->addEventListenerWithSceneGraphPriority(listen("overBack", false, false), overBack);
    dispatcher()->addEventListenerWithSceneGraphPriority(listen("underBack", false, false), underBack);
    tap(10, 10);
    EXPECT_EQ(log, (Log{"front:began", "overBack:began", "back:began", "underBack:began"}));
}

// Fixed priorities run in rising order, with the scene-graph listeners standing at 0: -5, -1,
// graph, 1, 2. They are registered out of order so that the order of adding cannot give this
// result.
TEST_F(DispatchTest, FixedPrioritiesSurroundTheSceneGraph) {
    Node* node = child(scene, 0);
    dispatcher()->addEventListenerWithFixedPriority(listen("fixed+2", false, false), 2);
    dispatcher()->addEventListenerWithSceneGraphPriority(listen("graph", false, false), node);
    dispatcher()->addEventListenerWithFixedPriority(listen("fixed-1", false, false), -1);
    dispatcher()->addEventListenerWithFixedPriority(listen("fixed+1", false, false), 1);
    dispatcher()->addEventListenerWithFixedPriority(listen("fixed-5", false, false), -5);
    tap(10, 10);
    EXPECT_EQ(log, (Log{"fixed-5:began", "fixed-1:began", "graph:began", "fixed+1:began", "fixed+2:began"}));
}

// Inputs: whether the front listener claims and swallows. Expected: the calls both listeners get
// for one down-move-up.
TEST_F(DispatchTest, ClaimAndSwallow) {
    struct Case {
        const char* name;
        bool claim;
        bool swallow;
        Log expected;
    };
    // A claim earns a listener the moves and the end. Swallowing takes the touch from those behind
    // only together with a claim: in the last case front declines, and back gets the whole touch
    // although front's swallow flag is set.
    const Case cases[] = {
        {"claims and swallows", true, true, {"front:began", "front:moved", "front:ended"}},
        {"claims, lets it through",
         true,
         false,
         {"front:began", "back:began", "front:moved", "back:moved", "front:ended", "back:ended"}},
        {"declines (swallow flag has no effect)", false, true, {"front:began", "back:began", "back:moved", "back:ended"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        // The nodes of earlier cases stay in the scene, so their listeners have to go; otherwise
        // they would log into the next case.
        dispatcher()->removeAllEventListeners();
        Node* back = child(scene, 0);
        Node* front = child(scene, 1);
        dispatcher()->addEventListenerWithSceneGraphPriority(listen("back", true, false), back);
        dispatcher()->addEventListenerWithSceneGraphPriority(listen("front", c.claim, c.swallow), front);
        // All three events wait in the queue and a single frame delivers them in order; none is
        // merged with another or put off.
        push(InputEvent::touch(InputEvent::Type::TouchDown, Vec2(1, 1)));
        push(InputEvent::touch(InputEvent::Type::TouchMove, Vec2(2, 2)));
        push(InputEvent::touch(InputEvent::Type::TouchUp, Vec2(3, 3)));
        frames(1);
        EXPECT_EQ(log, c.expected);
    }
}

TEST_F(DispatchTest, TouchCarriesDesignCoordinatesAndPreviousPoint) {
    Node* node = child(scene, 0);
    auto* l = EventListenerTouchOneByOne::create();
    std::vector<Vec2> seen;
    l->onTouchBegan = [&](Touch* t, Event*) {
        seen.push_back(t->getLocation());
        // Without this claim the move would not reach the listener.
        return true;
    };
    l->onTouchMoved = [&](Touch* t, Event*) {
        seen.push_back(t->getPreviousLocation());
        seen.push_back(t->getLocation());
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(l, node);
    push(InputEvent::touch(InputEvent::Type::TouchDown, Vec2(100, 700)));
    push(InputEvent::touch(InputEvent::Type::TouchMove, Vec2(120, 650)));
    frames(1);
    // The down gives one point and the move two. The previous location of the move is the point of
    // the down, (100, 700).
    EXPECT_EQ(seen, (std::vector<Vec2>{Vec2(100, 700), Vec2(100, 700), Vec2(120, 650)}));
}

TEST_F(DispatchTest, NodeRemovedDuringACallbackStopsHearingAtOnceButLivesToTheFrameEnd) {
    int destroyed = 0;
    // The tracked node adds to the counter when it is destroyed, which shows the moment of
    // destruction.
    Node* front = testing::TrackedNode::create(&destroyed);
    scene->addChild(front, 1);
    Node* back = child(scene, 0);
    int destroyedInCallback = -1;
    auto* closing = EventListenerTouchOneByOne::create();
    closing->onTouchBegan = [&](Touch*, Event*) {
        log.push_back("front:began");
        front->removeFromParent();
        // Read inside the callback, right after the removal. It has to be 0 still, since the node
        // and its listener are in use until the callback returns; the node is gone once the frame
        // is over.
        destroyedInCallback = destroyed;
        return true;  // claims, yet was removed: must not get the end
    };
    closing->onTouchEnded = [&](Touch*, Event*) { log.push_back("front:ended"); };
    dispatcher()->addEventListenerWithSceneGraphPriority(closing, front);
    dispatcher()->addEventListenerWithSceneGraphPriority(listen("back", true, false), back);
    tap(10, 10);
    EXPECT_EQ(log, (Log{"front:began", "back:began", "back:ended"}));
    EXPECT_EQ(destroyedInCallback, 0);
    EXPECT_EQ(destroyed, 1);
    // The removed node took its listener along, leaving the one on back.
    EXPECT_EQ(dispatcher()->getListenerCount(), 1u);
}

TEST_F(DispatchTest, ListenerRemovedByAnEarlierOneIsNotCalled) {
    Node* a = child(scene, 1);
    Node* b = child(scene, 0);
    auto* later = listen("b", true, false);
    auto* first = EventListenerTouchOneByOne::create();
    // This listener is in front, so it is asked first and removes the other in the middle of the
    // same delivery. It declines the touch, so the empty log is due to the removal and not to a
    // claim.
    first->onTouchBegan = [&](Touch*, Event*) {
        dispatcher()->removeEventListener(later);
        return false;
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(first, a);
    dispatcher()->addEventListenerWithSceneGraphPriority(later, b);
    tap(10, 10);
    EXPECT_TRUE(log.empty());
}

TEST_F(DispatchTest, CoveredSceneHearsNothingAndHearsAgainAfterThePop) {
    Node* node = child(scene, 0);
    dispatcher()->addEventListenerWithSceneGraphPriority(listen("game", true, true), node);
    Scene* pause = Scene::create();
    // The push is taken up by the next frame, so one is stepped before the pop-up gets its button
    // and the tap.
    director->pushScene(pause);
    frames(1);
    Node* button = Node::create();
    pause->addChild(button);
    dispatcher()->addEventListenerWithSceneGraphPriority(listen("pause", false, false), button);
    tap(10, 10);
    // The pause listener declined, and the game's, which claims, was still not asked: covering a
    // scene shuts out its listeners whatever the top scene answers.
    EXPECT_EQ(log, (Log{"pause:began"}));
    log.clear();
    director->popScene();
    tap(10, 10);
    EXPECT_EQ(log, (Log{"game:began", "game:ended"}));
}

// Registers touch listeners in its enter step, as screens do: one on itself, one on a child
// panel; and builds a button whose own creation step registers one.
class EnteringLayer : public Layer {
public:
    SF_CREATE_FUNC(EnteringLayer)
    bool init() override {
        if (!Layer::init()) return false;
        panel = Node::create();
        addChild(panel);
        return true;
    }
    // Runs on each entry and makes new listener objects for the layer and its panel. Those of an
    // earlier entry are still registered, as neither a covering scene nor a removal without
    // cleanup drops them, so the dispatcher has to keep one per node.
    void onEnter() override {
        Layer::onEnter();
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(counting(&began), this);
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(counting(&panelBegan), panel);
        if (!button) {
            button = Node::create();
            // Registered while the button has no parent yet. The listener must take effect once
            // the button is in the scene.
            button->getEventDispatcher()->addEventListenerWithSceneGraphPriority(counting(&buttonBegan), button);
            addChild(button);
        }
    }
    static EventListenerTouchOneByOne* counting(int* counter) {
        auto* l = EventListenerTouchOneByOne::create();
        l->onTouchBegan = [counter](Touch*, Event*) {
            ++*counter;
            // Declining lets the tap go on, so one tap can reach all three counters.
            return false;
        };
        return l;
    }
    Node* panel = nullptr;
    Node* button = nullptr;
    int began = 0;
    int panelBegan = 0;
    int buttonBegan = 0;
};

// The layer enters three times: when added, after the pop, and when added again. A doubled
// listener would show as a counter of 2 or as more than three listeners.
TEST_F(DispatchTest, EnterStepListenersAreRegisteredOncePerNodeAcrossReEntries) {
    auto* layer = EnteringLayer::create();
    scene->addChild(layer);
    director->pushScene(Scene::create());
    frames(1);
    director->popScene();
    frames(1);
    // Removal drops the parent's reference, so the test holds one of its own until the layer has a
    // parent again.
    layer->retain();
    // False leaves out the cleanup, which would have removed the listeners along with the node.
    layer->removeFromParentAndCleanup(false);
    scene->addChild(layer);
    layer->release();
    tap(10, 10);
    EXPECT_EQ(layer->began, 1);
    EXPECT_EQ(layer->panelBegan, 1);
    EXPECT_EQ(layer->buttonBegan, 1);
    EXPECT_EQ(dispatcher()->getListenerCount(), 3u);
}

TEST_F(DispatchTest, CleanupRemovesTheListenersOfTheWholeSubtree) {
    Node* panel = child(scene, 0);
    Node* button = child(panel, 0);
    dispatcher()->addEventListenerWithSceneGraphPriority(listen("panel", false, false), panel);
    dispatcher()->addEventListenerWithSceneGraphPriority(listen("button", false, false), button);
    // Only the panel is removed by name; the button's listener goes with it because cleanup runs
    // down through the children.
    panel->removeFromParentAndCleanup(true);
    EXPECT_EQ(dispatcher()->getListenerCount(), 0u);
}

TEST_F(DispatchTest, BackKeyArrivesAsCodeSixAndCanStopPropagation) {
    Node* front = child(scene, 1);
    Node* back = child(scene, 0);
    std::vector<int> codes;
    auto* frontKeys = EventListenerKeyboard::create();
    frontKeys->onKeyReleased = [&](KeyCode key, Event* e) {
        codes.push_back(static_cast<int>(key));
        e->stopPropagation();
    };
    auto* backKeys = EventListenerKeyboard::create();
    // Adding 100 tells the two listeners apart: had the event gone on, 106 would follow the 6.
    backKeys->onKeyReleased = [&](KeyCode key, Event*) { codes.push_back(100 + static_cast<int>(key)); };
    dispatcher()->addEventListenerWithSceneGraphPriority(frontKeys, front);
    dispatcher()->addEventListenerWithSceneGraphPriority(backKeys, back);
    director->getInputQueue()->pushKey(KeyCode::Back);
    frames(1);
    EXPECT_EQ(codes, (std::vector<int>{6}));
}

TEST_F(DispatchTest, GoingToTheBackgroundCancelsClaimedTouches) {
    Node* node = child(scene, 0);
    dispatcher()->addEventListenerWithSceneGraphPriority(listen("n", true, true), node);
    push(InputEvent::touch(InputEvent::Type::TouchDown, Vec2(5, 5)));
    // Delivers the down, so that the touch is claimed before the program goes to the background.
    frames(1);
    // The cancel is sent from within this call; no further frame is stepped before the log is
    // read.
    director->stopAnimation();
    EXPECT_EQ(log, (Log{"n:began", "n:cancelled"}));
}

}  // namespace
}  // namespace sf

namespace sf {
namespace {

// Enables keys in its enter step, like every screen with an exit prompt.
class BackKeyLayer : public Layer {
public:
    SF_CREATE_FUNC(BackKeyLayer)
    void onEnter() override {
        Layer::onEnter();
        // Called again at each entry, and must not add a second listener when keys are already on.
        setKeyboardEnabled(true);
    }
    void onKeyReleased(KeyCode key, Event*) override { released.push_back(static_cast<int>(key)); }
    std::vector<int> released;
};

TEST_F(DispatchTest, LayerKeysSurviveReEntryWithOneListener) {
    auto* layer = BackKeyLayer::create();
    scene->addChild(layer);
    director->pushScene(Scene::create());
    frames(1);
    director->getInputQueue()->pushKey(KeyCode::Back);
    frames(1);
    EXPECT_TRUE(layer->released.empty());  // covered: hears nothing
    director->popScene();
    frames(1);
    director->getInputQueue()->pushKey(KeyCode::Back);
    frames(1);
    EXPECT_EQ(layer->released, (std::vector<int>{6}));
    // Two entries have left one listener, which is also why the key was reported once and not
    // twice.
    EXPECT_EQ(dispatcher()->getListenerCount(), 1u);
    layer->setKeyboardEnabled(false);
    EXPECT_EQ(dispatcher()->getListenerCount(), 0u);
}

}  // namespace
}  // namespace sf
