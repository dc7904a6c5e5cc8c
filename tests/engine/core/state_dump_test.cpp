// The dump's geometry: every node's anchor and screen box after all of its parents' transforms,
// and the touch area of whatever takes touches.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "common/engine_fixture.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/core/state_dump.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/event_listener.h"

namespace sf::testing {
namespace {

using nlohmann::json;
using StateDumpBoxes = EngineTest;

Node* makeNode(Node* parent, Vec2 position, Vec2 anchor, Size size, float scale = 1.0f) {
    Node* node = Node::create();
    node->setAnchorPoint(anchor);
    node->setContentSize(size);
    node->setPosition(position);
    node->setScale(scale);
    parent->addChild(node);
    return node;
}

void expectBox(const json& actual, std::initializer_list<float> expected, const char* what) {
    ASSERT_TRUE(actual.is_array()) << what;
    ASSERT_EQ(actual.size(), 4u) << what;
    std::size_t i = 0;
    for (const float v : expected) EXPECT_NEAR(actual[i++].get<float>(), v, 0.01f) << what << " corner " << i - 1;
}

TEST_F(StateDumpBoxes, NestedScaledAndAnchoredNodesGetTheirScreenBoxes) {
    // A 100 x 50 panel centred on (100, 200) at scale 2, holding a 20 x 10 badge at (10, 10) of
    // the panel at scale 0.5 (anchor lower left), and inside it a 4 x 4 dot whose anchor is its
    // upper-right corner at (20, 10) of the badge.
    Node* panel = makeNode(scene, Vec2(100, 200), Vec2(0.5f, 0.5f), Size(100, 50), 2.0f);
    Node* badge = makeNode(panel, Vec2(10, 10), Vec2(0, 0), Size(20, 10), 0.5f);
    makeNode(badge, Vec2(20, 10), Vec2(1, 1), Size(4, 4));
    Node* turned = makeNode(scene, Vec2(300, 300), Vec2(0.5f, 0.5f), Size(40, 20));
    turned->setRotation(90.0f);
    Node* layer = makeNode(scene, Vec2(5, 6), Vec2(0.5f, 0.5f), Size(10, 10), 3.0f);
    layer->setIgnoreAnchorPointForPosition(true);

    const json tree = StateDump::describeTree(*scene);
    const json& p = tree["children"][0];
    EXPECT_EQ(p["anchor"], json({0.5, 0.5}));
    expectBox(p["box"], {0, 150, 200, 250}, "panel");
    const json& b = p["children"][0];
    EXPECT_EQ(b["anchor"], json({0.0, 0.0}));
    expectBox(b["box"], {20, 170, 40, 180}, "badge");
    // Badge space (20, 10) is panel space (20, 15), on screen (40, 180): the dot's upper right.
    expectBox(b["children"][0]["box"], {36, 176, 40, 180}, "dot");
    // A quarter turn: the upright box around the turned rectangle.
    expectBox(tree["children"][1]["box"], {290, 280, 310, 320}, "turned");
    // The position names the lower-left corner; scaling still happens around the centre.
    expectBox(tree["children"][2]["box"], {-5, -4, 25, 26}, "layer");
}

TEST_F(StateDumpBoxes, TouchTargetsReportTheirTouchArea) {
    Node* parent = makeNode(scene, Vec2(100, 100), Vec2(0, 0), Size(200, 200), 2.0f);
    Node* button = makeNode(parent, Vec2(10, 10), Vec2(0, 0), Size(20, 20));
    makeNode(parent, Vec2(50, 50), Vec2(0, 0), Size(20, 20));
    auto* listener = EventListenerTouchOneByOne::create();
    int hits = 0;
    listener->onTouchBegan = [&hits, button](Touch* touch, Event*) {
        if (!button->hitTest(touch->getLocation())) return false;
        ++hits;
        return true;
    };
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, button);

    json tree = StateDump::describeTree(*scene);
    const json& b = tree["children"][0]["children"][0];
    EXPECT_EQ(b["touch"], true);
    expectBox(b["hit"], {120, 120, 160, 160}, "picture-sized area");
    EXPECT_FALSE(tree["children"][0]["children"][1].contains("touch"));
    EXPECT_FALSE(tree["children"][0]["children"][1].contains("hit"));

    // A small picture with a finger-sized area: 10 units around it in its own space.
    button->setTouchArea(Rect(-10, -10, 40, 40));
    tree = StateDump::describeTree(*scene);
    expectBox(tree["children"][0]["children"][0]["hit"], {100, 100, 180, 180}, "enlarged area");
    expectBox(tree["children"][0]["children"][0]["box"], {120, 120, 160, 160}, "picture unchanged");
    tap(105, 105);
    tap(95, 105);
    EXPECT_EQ(hits, 1);

    // A disabled listener takes nothing, so the node is no longer a touch target.
    listener->setEnabled(false);
    tree = StateDump::describeTree(*scene);
    EXPECT_FALSE(tree["children"][0]["children"][0].contains("touch"));
}

}  // namespace
}  // namespace sf::testing
