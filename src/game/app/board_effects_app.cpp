/*
 * Connects the boards' effects interface to the game: sounds go to the Audio object, which applies
 * the player's switch, and pictures go to the free effect functions and MDAnimation.
 */
#include "game/app/board_effects_app.h"

#include "game/app/audio.h"
#include "game/app/md_animation.h"
#include "game/app/visual_effects.h"

AppBoardEffects& AppBoardEffects::instance() {
    static AppBoardEffects effects;
    return effects;
}

void AppBoardEffects::playPop() { Audio::getInstance()->playPop(); }
void AppBoardEffects::playNotCrush() { Audio::getInstance()->playNotCrush(); }
void AppBoardEffects::playCombo(int count) { Audio::getInstance()->playCombo(count); }
void AppBoardEffects::playChange() { Audio::getInstance()->playChange(); }
void AppBoardEffects::playChangeColor() { Audio::getInstance()->playChangeColor(); }

// The leading :: in the body is needed: without it the name would find this method again and call
// itself without end.
void AppBoardEffects::showStarParticleEffect(int colour, const sf::Vec2& at, sf::Node* parent) {
    ::showStarParticleEffect(colour, at, parent);
}

void AppBoardEffects::showComboEffect(int count, sf::Node* parent) { ::showComboEffect(count, parent); }

sf::Node* AppBoardEffects::createFrameAnimation(const std::string& prefix, int frames, float delay, bool loop) {
    MDAnimation* animation = MDAnimation::create(prefix.c_str(), frames, delay, loop, 1);
    // The boards place and order the node themselves, so it starts where it is.
    if (animation != nullptr) animation->start();
    // Null when the animation could not be created, so a caller must check before placing the
    // node.
    return animation;
}
