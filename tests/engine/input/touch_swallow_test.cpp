/*
 * Checks which taps an owner node holds back from a listener behind it, under each kind of
 * swallowing. The fixture builds two siblings: a back node whose listener counts the touches that
 * reach it, and the owner in front, which swallows nothing until a test asks it to. A tap counts
 * as held when that count stays the same across it. Taps are in scene coordinates, while swallow
 * areas are in the owner's own space.
 */
#include "engine/input/touch_swallow.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/engine_fixture.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/event_listener.h"

namespace sf {
namespace {

// A 100 × 100 owner at (50, 50) in front of a catch-all listener that records what got through.
class SwallowTest : public testing::EngineTest {
protected:
    void SetUp() override {
        testing::EngineTest::SetUp();
        Node* back = Node::create();
        scene->addChild(back, 0);
        auto* under = EventListenerTouchOneByOne::create();
        under->onTouchBegan = [this](Touch*, Event*) {
            // No area is tested here, so a tap far from the owner is counted too, once it gets
            // past.
            ++reachedUnder;
            return true;
        };
        director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(under, back);
        owner = Node::create();
        owner->setContentSize(Size(100.0f, 100.0f));
        owner->setPosition(50.0f, 50.0f);
        scene->addChild(owner, 1);
    }
    // Whether a tap at (x, y) was held back from the listener underneath.
    bool swallowed(float x, float y) {
        const int before = reachedUnder;
        tap(x, y);
        return reachedUnder == before;
    }

    Node* owner = nullptr;
    int reachedUnder = 0;
};

TEST_F(SwallowTest, AllTouchesStopAtTheOwnerWhereverTheyLand) {
    swallowAllTouches(owner);
    EXPECT_TRUE(swallowed(60.0f, 60.0f));
    // (400, 700) lies well outside the owner's 50 to 150 square and is still held.
    EXPECT_TRUE(swallowed(400.0f, 700.0f));
}

TEST_F(SwallowTest, InsideSwallowsOnlyTheArea) {
    struct Case {
        const char* name;
        float x, y;
        bool held;
    };
    // Shifted by the owner's position, the band covers x 50 to 150 and y 50 to 90. The low edges
    // belong to it and the high ones do not, so (50, 50) is held while y = 90 and x = 150 pass.
    swallowTouchesInside(owner, Rect(0.0f, 0.0f, 100.0f, 40.0f));
    for (const Case& c : {Case{"inside", 60.0f, 60.0f, true}, Case{"lower-left corner", 50.0f, 50.0f, true},
                          Case{"above the band", 60.0f, 95.0f, false}, Case{"top edge is open", 60.0f, 90.0f, false},
                          Case{"right edge is open", 150.0f, 60.0f, false}, Case{"left of it", 49.0f, 60.0f, false}}) {
        EXPECT_EQ(swallowed(c.x, c.y), c.held) << c.name;
    }
}

TEST_F(SwallowTest, InsideWithoutAnAreaFollowsTheContentSize) {
    swallowTouchesInside(owner);
    EXPECT_TRUE(swallowed(140.0f, 140.0f));
    EXPECT_FALSE(swallowed(160.0f, 140.0f));
    // The size is looked up at touch time: the right edge moves from 150 to 250, so x = 160 is now
    // held without registering again.
    owner->setContentSize(Size(200.0f, 100.0f));
    EXPECT_TRUE(swallowed(160.0f, 140.0f));
}

TEST_F(SwallowTest, HiddenOrRemovedOwnersLetTouchesThrough) {
    swallowAllTouches(owner);
    owner->setVisible(false);
    EXPECT_FALSE(swallowed(60.0f, 60.0f));
    owner->setVisible(true);
    EXPECT_TRUE(swallowed(60.0f, 60.0f));

    owner->removeFromParent();
    EXPECT_FALSE(swallowed(60.0f, 60.0f));

    // Hidden through a parent counts as hidden.
    Node* parent = Node::create();
    scene->addChild(parent, 2);
    Node* band = Node::create();
    parent->addChild(band);
    // The band has no size of its own, so the area is given explicitly. With the owner gone, only
    // the band can hold these taps.
    swallowTouchesInside(band, Rect(0.0f, 0.0f, 480.0f, 800.0f));
    EXPECT_TRUE(swallowed(300.0f, 300.0f));
    parent->setVisible(false);
    EXPECT_FALSE(swallowed(300.0f, 300.0f));
}

TEST_F(SwallowTest, WhileFollowsTheFlag) {
    bool listening = false;
    // The flag is read through the pointer at each touch, so it must stay alive for as long as
    // taps can arrive.
    swallowWhile(owner, &listening);
    EXPECT_FALSE(swallowed(60.0f, 60.0f));
    listening = true;
    EXPECT_TRUE(swallowed(400.0f, 700.0f));
}

}  // namespace
}  // namespace sf
