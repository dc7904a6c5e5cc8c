#pragma once
// The hub on a plain running scene: the UI fixture, with the hub's screen factories put back as
// they were after each test, whatever fakes it put in.

#include "common/ui_fixture.h"
#include "game/frontend/main_layer.h"
#include "game/frontend/main_layer_screens.h"

namespace sftest {

class HubTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        m_savedScreens = HubScreens::get();
    }
    void TearDown() override {
        HubScreens::get() = m_savedScreens;
        UiTest::TearDown();
    }
    // A hub listening for touches on the running scene.
    MainLayer* openHub() {
        MainLayer* hub = MainLayer::create();
        hub->setEventListening(true);
        scene->addChild(hub);
        return hub;
    }
    void tapNode(sf::Node* node) {
        const sf::Vec2 at = worldCentre(node);
        tap(at.x, at.y);
    }

private:
    HubScreens m_savedScreens;
};

}  // namespace sftest
