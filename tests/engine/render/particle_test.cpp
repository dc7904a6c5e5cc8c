// Explosion bursts: emission, gravity, colour, and removal when the last particle dies.

#include <gtest/gtest.h>

#include "common/render_fixture.h"
#include "engine/core/random48.h"
#include "engine/render/particle_system.h"

namespace sf::testing {
namespace {

using ParticleTest = RenderTest;

// Builds a burst but does not add it to a scene; the caller does. Start and end colours are equal
// with no variance, so each particle stays pure red and pixel checks can rely on it.
ParticleExplosion* burst(const std::string& texture, int count) {
    ParticleExplosion* system = ParticleExplosion::createWithTotalParticles(count);
    system->setTexture(texture);
    system->setStartColor(Color4F(1.0f, 0.0f, 0.0f, 1.0f));
    system->setEndColor(Color4F(1.0f, 0.0f, 0.0f, 1.0f));
    system->setStartColorVar(Color4F(0.0f, 0.0f, 0.0f, 0.0f));
    system->setEndColorVar(Color4F(0.0f, 0.0f, 0.0f, 0.0f));
    system->setStartSize(25.0f);
    system->setLife(0.2f);
    // Without variance each particle lives 0.2 s, which makes the time of the last death
    // predictable.
    system->setLifeVar(0.0f);
    system->setSpeed(400.0f);
    system->setSpeedVar(10.0f);
    system->setGravity(Vec2(0.0f, -300.0f));
    system->setPosition(240.0f, 400.0f);
    return system;
}

TEST_F(ParticleTest, BurstEmitsItsParticlesThenRemovesItself) {
    const std::string star = writePng("particle/star.png", solidImage(8, 8, Color4B(255, 255, 255, 255)));
    Node* parent = Node::create();
    scene->addChild(parent);
    ParticleExplosion* system = burst(star, 5);
    parent->addChild(system, 1000);
    frames(1);
    EXPECT_GE(system->getParticleCount(), 1);
    // Seven frames pass the 0.1 s of emission (6 frames) but not the 0.2 s life (12 frames), so
    // all five particles are out and none has died.
    frames(6);
    EXPECT_EQ(system->getParticleCount(), 5);
    EXPECT_FALSE(system->isActive()) << "an explosion emits for 0.1 s only";

    // Particles leave the centre in the burst's colour.
    const Image frame = drawFrame();
    int red = 0;
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            const std::uint8_t* p = frame.pixel(x, y);
            // Counts clearly red pixels only; dim or mixed ones are left out.
            if (p[0] > 200 && p[1] < 40 && p[2] < 40) {
                ++red;
            }
        }
    }
    EXPECT_GT(red, 0);

    // The last particle is born by 0.1 s and dies by 0.3 s, about 18 frames, so 30 more leave
    // ample time.
    frames(30);
    EXPECT_EQ(parent->getChildrenCount(), 0u) << "the finished burst removed itself";
}

TEST_F(ParticleTest, TransparentColourDrawsNothing) {
    const std::string star = writePng("particle/star.png", solidImage(8, 8, Color4B(255, 255, 255, 255)));
    ParticleExplosion* system = burst(star, 5);
    // White with zero alpha: if alpha were ignored, the particles would light up all three
    // channels.
    system->setStartColor(Color4F(1.0f, 1.0f, 1.0f, 0.0f));
    system->setEndColor(Color4F(1.0f, 1.0f, 1.0f, 0.0f));
    scene->addChild(system);
    frames(5);
    // A black frame proves something only while particles are alive.
    ASSERT_GT(system->getParticleCount(), 0);
    const Image frame = drawFrame();
    // Each pixel takes four bytes. The sum covers red, green and blue and leaves out alpha.
    for (std::size_t i = 0; i < frame.rgba.size(); i += 4) {
        ASSERT_EQ(frame.rgba[i] + frame.rgba[i + 1] + frame.rgba[i + 2], 0) << "a pixel was drawn";
    }
}

TEST_F(ParticleTest, GravityPullsParticlesDown) {
    const std::string star = writePng("particle/star.png", solidImage(8, 8, Color4B(255, 255, 255, 255)));
    ParticleExplosion* system = burst(star, 1);
    // With no speed of its own, the particle is moved by gravity alone.
    system->setSpeed(0.0f);
    system->setSpeedVar(0.0f);
    // The default 0.2 s would end before the 31 frames below have run.
    system->setLife(1.0f);
    scene->addChild(system);
    frames(1);
    frames(30);
    // After about half a second at -300 units/s², the particle sits some 40 units lower.
    const Image frame = drawFrame();
    // The fall is 0.5 * 300 * 0.5² = 37.5, to about y = 362. The particle is 25 units across, so
    // it covers 360 but no longer 400.
    EXPECT_TRUE(near(pixelAt(frame, 240.0f, 360.0f), Color4B(255, 0, 0, 255), 40));
    EXPECT_TRUE(near(pixelAt(frame, 240.0f, 400.0f), Color4B(0, 0, 0, 255)));
}

TEST_F(ParticleTest, BurstsLeaveTheGameRandomSequenceAlone) {
    const std::string star = writePng("particle/star.png", solidImage(8, 8, Color4B(255, 255, 255, 255)));
    Random48::seed(42);
    const long expected = Random48::next();
    // Seeding again rewinds the sequence. If the burst took even one number from Random48, the
    // value read at the end would be a later one.
    Random48::seed(42);
    scene->addChild(burst(star, 50));
    frames(10);
    EXPECT_EQ(Random48::next(), expected);
}

}  // namespace
}  // namespace sf::testing
