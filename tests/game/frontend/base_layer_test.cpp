/*
 * Exercises the exit prompt that a base layer opens when a back-type key is released. The tests
 * put one or two layers into a scene, push key events through the input queue and run a frame so
 * that they are handled, then look at the layer's tip layer and at the nodes under it. They cover
 * which layer answers, that one prompt at most is open in a scene, that it blocks touches, and
 * that confirming saves before the app ends.
 */
#include <string>
#include <vector>

#include "common/ui_fixture.h"
#include "engine/io/key_value_store.h"
#include "engine/render/layer_color.h"
#include "engine/render/menu.h"
#include "engine/render/menu_item.h"
#include "engine/render/sprite.h"
#include "game/frontend/base_layer.h"

namespace {

using sftest::UiTest;

class BaseLayerTest : public UiTest {
protected:
    TBaseLayer* addLayer(sf::Node* parent, int z = 0) {
        TBaseLayer* layer = TBaseLayer::create();
        parent->addChild(layer, z);
        return layer;
    }
    // Queues the press and the release together, so a single frame handles both and the result can
    // be checked as soon as this returns.
    void releaseKey(int code) {
        push(sf::InputEvent::keyDown(static_cast<sf::KeyCode>(code)));
        push(sf::InputEvent::keyUp(static_cast<sf::KeyCode>(code)));
        frames(1);
    }
    void back() { releaseKey(6); }
    // Counts colour layers, on the basis that a prompt is one LayerColor and the scenes built here
    // hold no other. Another LayerColor under the root would be counted as a prompt.
    static int prompts(sf::Node* root) { return static_cast<int>(sftest::findAll<sf::LayerColor>(root).size()); }
    // The prompt's buttons: the first closes it, the second quits.
    static sf::MenuItem* button(TBaseLayer* layer, const char* picture) {
        // Finds a button by the texture path of a sprite inside it, so the prompt must already be
        // open. The result is null when no button uses that picture.
        for (sf::MenuItem* item : sftest::findAll<sf::MenuItem>(layer->getTipLayer())) {
            for (sf::Sprite* s : sftest::findAll<sf::Sprite>(item)) {
                if (s->getTexture() && s->getTexture()->getPath() == picture) return item;
            }
        }
        return nullptr;
    }
};

// Inputs: key code released. Expected: the back-type keys 6, 7 and 10 open the prompt.
TEST_F(BaseLayerTest, BackTypeKeysOpenThePrompt) {
    const struct {
        int code;
        bool opens;
    } cases[] = {{6, true}, {7, true}, {10, true}, {5, false}, {8, false}, {15, false}, {35, false}};
    // Each case gets a fresh layer and removes it afterwards, because a prompt left open would
    // stop the next layer from answering.
    for (const auto& c : cases) {
        TBaseLayer* layer = addLayer(scene);
        frames(1);
        releaseKey(c.code);
        EXPECT_EQ(layer->getTipLayer() != nullptr, c.opens) << "key " << c.code;
        layer->removeFromParent();
        frames(1);
    }
}

TEST_F(BaseLayerTest, PromptLayoutAndZOrder) {
    TBaseLayer* layer = addLayer(scene);
    frames(1);
    back();
    sf::LayerColor* tip = layer->getTipLayer();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getLocalZOrder(), 1000);
    EXPECT_EQ(tip->getOpacity(), 90);
    std::vector<sf::Sprite*> sprites = sftest::findAll<sf::Sprite>(tip);
    ASSERT_FALSE(sprites.empty());
    // The panel is taken to be the first sprite found in the prompt, so a sprite placed ahead of
    // it would break the checks below.
    sf::Sprite* panel = sprites.front();
    ASSERT_NE(panel->getTexture(), nullptr);
    EXPECT_EQ(panel->getTexture()->getPath(), "MainUi/Back/bg.png");
    EXPECT_EQ(panel->getPosition(), sf::Vec2(240.0f, 400.0f));
    sf::MenuItem* stay = button(layer, "MainUi/Back/leave.png");
    sf::MenuItem* quit = button(layer, "MainUi/Back/back_word.png");
    ASSERT_NE(stay, nullptr);
    ASSERT_NE(quit, nullptr);
    // The buttons sit 100 units either side of the panel's centre: 240 + 100 = 340 to stay and 240
    // - 100 = 140 to quit.
    EXPECT_EQ(sftest::worldCentre(stay), sf::Vec2(340.0f, 330.0f));
    EXPECT_EQ(sftest::worldCentre(quit), sf::Vec2(140.0f, 330.0f));
}

TEST_F(BaseLayerTest, BackTwiceShowsOnePromptAndCloseLetsItOpenAgain) {
    TBaseLayer* layer = addLayer(scene);
    frames(1);
    back();
    back();
    EXPECT_EQ(prompts(layer), 1);
    tapNode(button(layer, "MainUi/Back/leave.png"));
    frames(1);
    EXPECT_EQ(layer->getTipLayer(), nullptr);
    EXPECT_EQ(prompts(layer), 0);
    back();
    EXPECT_EQ(prompts(layer), 1);
}

// Two base layers in one scene (a settlement over the title menu): only the front-most visible
// one answers, and never both.
TEST_F(BaseLayerTest, OnlyTheTopmostVisibleLayerOpensAPrompt) {
    TBaseLayer* below = addLayer(scene, 0);
    TBaseLayer* above = addLayer(scene, 100);
    frames(1);
    back();
    EXPECT_NE(above->getTipLayer(), nullptr);
    EXPECT_EQ(below->getTipLayer(), nullptr);
    // Closed by hand, since a prompt still open here would keep the lower layer from answering in
    // the next step.
    above->closeTipLayer();

    above->setVisible(false);
    back();
    EXPECT_EQ(above->getTipLayer(), nullptr) << "a hidden layer does not answer";
    EXPECT_NE(below->getTipLayer(), nullptr) << "the one behind it does";

    // A prompt open anywhere in the scene blocks every other.
    above->setVisible(true);
    back();
    EXPECT_EQ(above->getTipLayer(), nullptr);
    EXPECT_EQ(prompts(scene), 1);
}

TEST_F(BaseLayerTest, LayerCoveredByAPushedSceneIgnoresBack) {
    TBaseLayer* covered = addLayer(scene);
    frames(1);
    sf::Scene* pushed = sf::Scene::create();
    // The pushed scene has no base layer of its own, so the key finds nothing to answer it.
    director->pushScene(pushed);
    frames(1);
    back();
    EXPECT_EQ(covered->getTipLayer(), nullptr);
    director->popScene();
    frames(1);
    back();
    EXPECT_NE(covered->getTipLayer(), nullptr) << "answers again once uncovered";
    EXPECT_EQ(prompts(covered), 1);
}

TEST_F(BaseLayerTest, PromptSwallowsTouchesBelowIt) {
    TBaseLayer* layer = addLayer(scene);
    int pressed = 0;
    sftest::addCountingButton(layer, sf::Vec2(240.0f, 600.0f), &pressed);
    frames(1);
    // The first tap proves that the button works, so an unchanged count later can only come from
    // the prompt.
    tap(240.0f, 600.0f);
    ASSERT_EQ(pressed, 1);
    back();
    tap(240.0f, 600.0f);
    EXPECT_EQ(pressed, 1);
}

// Confirming ends the app through the engine, once, with the record already on disk.
TEST_F(BaseLayerTest, ConfirmQuitsOnceWithTheSaveOnDisk) {
    TBaseLayer* layer = addLayer(scene);
    frames(1);
    data().setCoin(777);
    back();
    layer->requestQuit();
    layer->requestQuit();
    // No frame runs after the requests, so the quit event is still in the queue to be counted.
    std::vector<sf::InputEvent> queued = director->getInputQueue()->takeAll();
    const auto quits = std::count_if(queued.begin(), queued.end(),
                                     [](const sf::InputEvent& e) { return e.type == sf::InputEvent::Type::Quit; });
    EXPECT_EQ(quits, 1);
    // The quit event (taken here) would wait for the writer; the test waits itself.
    data().store().waitIdle();
    // A second store opened on the same path reads what was written to the file, not the record's
    // values in memory. The default of -1 would show a missing key.
    sf::KeyValueStore onDisk(savePath());
    EXPECT_EQ(onDisk.getInt("coin", -1), 777);
}

TEST_F(BaseLayerTest, QuitButtonEndsTheRun) {
    TBaseLayer* layer = addLayer(scene);
    frames(1);
    back();
    tapNode(button(layer, "MainUi/Back/back_word.png"));
    frames(1);
    EXPECT_TRUE(director->isEnding());
}

}  // namespace
