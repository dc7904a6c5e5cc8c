// Overlays join the opener's scene, not the opener, and close with the opener.

#include "game/app/overlay.h"

#include <gtest/gtest.h>

#include "common/engine_fixture.h"
#include "engine/core/scene.h"

namespace {

using sf::testing::EngineTest;
using sf::testing::TrackedNode;

class OverlayTest : public EngineTest {};

// A node deep in a screen, under a sibling row drawn above it, opens an overlay: it lands on the
// scene at its z, above everything, and goes when the screen goes (and is freed).
TEST_F(OverlayTest, JoinsTheSceneAndClosesWithItsOpener) {
    sf::Node* screen = sf::Node::create();
    scene->addChild(screen, 1);
    sf::Node* bar = sf::Node::create();
    screen->addChild(bar, 1);
    screen->addChild(sf::Node::create(), 2);  // buttons above the bar
    int freed = 0;
    sf::Node* store = TrackedNode::create(&freed);
    ASSERT_EQ(openOverlay(bar, store, kStoreZ, 42), store);
    EXPECT_EQ(store->getParent(), scene);
    EXPECT_EQ(store->getLocalZOrder(), kStoreZ);
    EXPECT_EQ(openOverlayOf(bar, 42), store);
    EXPECT_EQ(openOverlayOf(screen, 42), nullptr) << "only the opener knows it";

    screen->removeFromParent();
    EXPECT_EQ(store->getParent(), nullptr);
    EXPECT_EQ(openOverlayOf(bar, 42), nullptr);
    frames(2);
    EXPECT_EQ(freed, 1);
}

// A closed overlay is forgotten at the next open; a screen opened over and over does not
// collect anchors.
TEST_F(OverlayTest, ClosedOverlaysAreForgotten) {
    sf::Node* screen = sf::Node::create();
    scene->addChild(screen);
    for (int i = 0; i < 5; ++i) {
        sf::Node* popup = openOverlay(screen, sf::Node::create(), kPopupZ, 7);
        EXPECT_EQ(openOverlayOf(screen, 7), popup);
        popup->removeFromParent();
        EXPECT_EQ(openOverlayOf(screen, 7), nullptr);
    }
    openOverlay(screen, sf::Node::create(), kPopupZ);
    int anchors = 0;
    for (sf::Node* child : screen->getChildren()) anchors += overlayOfAnchor(child) != nullptr ? 1 : 0;
    EXPECT_EQ(anchors, 1);
    EXPECT_EQ(screen->getChildrenCount(), 1u);
}

// A screen built before it is on a scene opens an overlay: it appears on the scene the screen
// joins, not on the one running at the time of opening.
TEST_F(OverlayTest, AnOpenerOutsideAnySceneGetsItsOverlayOnTheSceneItJoins) {
    sf::Node* screen = sf::Node::create();
    sf::Node* popup = openOverlay(screen, sf::Node::create(), kPopupZ);
    EXPECT_EQ(popup->getParent(), nullptr);
    EXPECT_EQ(scene->getChildrenCount(), 0u);

    // The next scene, built while this one runs, as a game's end builds the front end.
    sf::Scene* next = sf::Scene::create();
    next->addChild(screen);
    director->replaceScene(next);
    frames(2);
    ASSERT_EQ(director->getRunningScene(), next);
    EXPECT_EQ(popup->getParent(), next);
    EXPECT_TRUE(popup->isRunning());

    sf::Node* late = sf::Node::create();
    sf::Node* second = openOverlay(late, sf::Node::create(), kPopupZ);
    next->addChild(late);
    EXPECT_EQ(second->getParent(), next) << "a running scene takes it as the opener joins";
}

}  // namespace
