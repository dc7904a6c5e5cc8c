/*
 * Maps a piece code to a tint and sets up a short burst of star particles with it, placed in the
 * parent's coordinates.
 */
#include "engine/render/particle_system.h"
#include "game/app/visual_effects.h"

sf::Color4F getColor4F(int colour) {
    switch (colour) {
        case 0: return sf::Color4F(84.0f / 255.0f, 203.0f / 255.0f, 254.0f / 255.0f, 1.0f);
        case 1: return sf::Color4F(132.0f / 255.0f, 226.0f / 255.0f, 111.0f / 255.0f, 1.0f);
        case 2: return sf::Color4F(253.0f / 255.0f, 234.0f / 255.0f, 84.0f / 255.0f, 1.0f);
        case 3: return sf::Color4F(253.0f / 255.0f, 80.0f / 255.0f, 126.0f / 255.0f, 1.0f);
        case 4: return sf::Color4F(0.74f, 0.3f, 0.99f, 1.0f);
        default: return sf::Color4F(1.0f, 1.0f, 1.0f, 0.0f);
    }
}

sf::Node* showStarParticleEffect(int colour, const sf::Vec2& position, sf::Node* parent) {
    if (parent == nullptr) return nullptr;
    sf::ParticleExplosion* burst = sf::ParticleExplosion::createWithTotalParticles(5);
    if (burst == nullptr) return nullptr;
    burst->setTexture("particle/star.png");
    const sf::Color4F tint = getColor4F(colour);
    // Start and end share one tint and the spreads below leave red, green and blue at zero, so a
    // particle keeps its hue for its whole life.
    burst->setStartColor(tint);
    burst->setEndColor(tint);
    // An unknown piece keeps its transparent colour: no alpha spread that could make it show.
    const float alphaVar = tint.a > 0.0f ? 1.0f : 0.0f;
    burst->setStartColorVar(sf::Color4F(0.0f, 0.0f, 0.0f, alphaVar));
    burst->setEndColorVar(sf::Color4F(0.0f, 0.0f, 0.0f, alphaVar));
    burst->setStartSize(25.0f);
    burst->setGravity(sf::Vec2(0.0f, -300.0f));
    // A particle living 0.2 seconds at speed 400 flies about 80 units, while the gravity above
    // pulls it down by about 6 (half of 300 times 0.2 squared).
    burst->setLife(0.2f);
    burst->setSpeed(400.0f);
    burst->setSpeedVar(10.0f);
    burst->setPosition(position);
    parent->addChild(burst, 1000);
    return burst;
}
