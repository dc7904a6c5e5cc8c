#pragma once
// A fresh director with an empty running scene for each test, and helpers that step frames and
// feed input through the same queue the real backends use.

#include <gtest/gtest.h>

#include "engine/core/director.h"
#include "engine/core/scene.h"
#include "engine/input/input_queue.h"

namespace sf::testing {

constexpr float kFrame = 1.0f / 60.0f;
// The engine has no design size of its own: its tests lay out in a phone's portrait.
constexpr Size kTestDesignSize(480.0f, 800.0f);

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Steps n frames of 1/60 s.
    void frames(int n);
    // Steps whole frames until `seconds` of game time have passed.
    void seconds(double s);
    void tap(float x, float y, int id = 0);
    void push(const InputEvent& event);

    Director* director = nullptr;
    Scene* scene = nullptr;
};

}  // namespace sf::testing

namespace sf::testing {

// A node that reports its own destruction, to check when the pool frees it.
class TrackedNode : public Node {
public:
    static TrackedNode* create(int* destroyed) {
        auto* node = new TrackedNode(destroyed);
        node->autorelease();
        return node;
    }

protected:
    explicit TrackedNode(int* destroyed) : m_destroyed(destroyed) {}
    ~TrackedNode() override {
        if (m_destroyed) ++*m_destroyed;
    }

private:
    int* m_destroyed = nullptr;
};

}  // namespace sf::testing
