#pragma once
// The boards' sounds and effects as the game plays them: the sound object, the particle burst,
// the combo picture and frame animations from the sprite-frame cache. The application installs
// one instance with BoardEffects::install(&AppBoardEffects::instance()).
// Main thread only.

#include "game/board/board_effects.h"

class AppBoardEffects : public BoardEffects {
public:
    static AppBoardEffects& instance();

    void playPop() override;
    void playNotCrush() override;
    void playCombo(int count) override;
    void playChange() override;
    void playChangeColor() override;
    void showStarParticleEffect(int colour, const sf::Vec2& at, sf::Node* parent) override;
    void showComboEffect(int count, sf::Node* parent) override;
    sf::Node* createFrameAnimation(const std::string& prefix, int frames, float delay, bool loop) override;
};
