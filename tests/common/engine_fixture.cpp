/*
 * Resets the shared director around each test and drives it by hand, so game time passes only when
 * a test steps frames.
 */
#include "common/engine_fixture.h"

#include <cmath>

namespace sf::testing {

void EngineTest::SetUp() {
    director = Director::getInstance();
    director->reset();
    director->setDesignResolutionSize(kTestDesignSize);
    scene = Scene::create();
    director->runWithScene(scene);
}

void EngineTest::TearDown() { director->reset(); }

void EngineTest::frames(int n) {
    for (int i = 0; i < n; ++i) director->stepFrame(kFrame);
}

// Rounded to the nearest frame: 0.33 s is 19.8 frames, so 20 are stepped.
void EngineTest::seconds(double s) { frames(static_cast<int>(std::lround(s * 60.0))); }

void EngineTest::tap(float x, float y, int id) {
    director->getInputQueue()->pushTap(Vec2(x, y), id);
    // Steps one frame so the queued tap is handled; push() leaves that to the caller.
    frames(1);
}

void EngineTest::push(const InputEvent& event) { director->getInputQueue()->push(event); }

}  // namespace sf::testing
