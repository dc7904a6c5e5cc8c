#pragma once
// The sounds and effects a board asks for while it plays. The application installs the one
// that speaks to the sound object and the effect helpers; until then boards stay silent and
// show no particles, and tests install a recorder.
// Main thread only.

#include <string>

#include "engine/core/types.h"

namespace sf {
class Node;
}

class BoardEffects {
public:
    virtual ~BoardEffects() = default;

    virtual void playPop() = 0;
    virtual void playNotCrush() = 0;
    virtual void playCombo(int count) = 0;
    virtual void playChange() = 0;
    virtual void playChangeColor() = 0;
    // The piece particle effect of colour at a point of parent.
    virtual void showStarParticleEffect(int colour, const sf::Vec2& at, sf::Node* parent) = 0;
    virtual void showComboEffect(int count, sf::Node* parent) = 0;
    // A node playing the frames "<prefix>1.png" .. "<prefix><frames>.png", delay seconds each
    // (looping when loop is set); null when it cannot be made.
    virtual sf::Node* createFrameAnimation(const std::string& prefix, int frames, float delay, bool loop) = 0;

    // Never null: the installed effects, or the quiet ones.
    static BoardEffects& get();
    // Installs effects (null restores the quiet ones). The caller keeps ownership.
    static void install(BoardEffects* effects);
};
