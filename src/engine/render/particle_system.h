#pragma once
// Particle bursts in gravity mode: each particle leaves the emitter at an angle and speed, falls
// under gravity and blends from a start colour and size to an end colour and size over its life.
// ParticleExplosion sets the burst defaults (every particle emitted within the first tenth of a
// second, then the system removes itself when the last one dies). Particles live in the system's own space.
// The spread comes from the system's own generator, not the game's random source, so bursts
// never change the game's sequence of random numbers.
// Thread safety: main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace sf {

class ParticleSystem : public Node {
public:
    static constexpr float kDurationInfinity = -1.0f;
    static constexpr float kSameSizeAsStart = -1.0f;

    static ParticleSystem* createWithTotalParticles(int count);
    virtual bool initWithTotalParticles(int count);

    void setTexture(Texture* texture);
    void setTexture(const std::string& file);
    Texture* getTexture() const { return m_texture.get(); }

    // Emission
    void setTotalParticles(int count);
    int getTotalParticles() const { return m_total; }
    void setDuration(float seconds) { m_duration = seconds; }
    float getDuration() const { return m_duration; }
    void setEmissionRate(float perSecond) { m_emissionRate = perSecond; }
    float getEmissionRate() const { return m_emissionRate; }
    void setLife(float seconds) { m_life = seconds; }
    float getLife() const { return m_life; }
    void setLifeVar(float seconds) { m_lifeVar = seconds; }
    void setAngle(float degrees) { m_angle = degrees; }
    void setAngleVar(float degrees) { m_angleVar = degrees; }
    void setPosVar(const Vec2& spread) { m_posVar = spread; }

    // Gravity mode
    void setGravity(const Vec2& gravity) { m_gravity = gravity; }
    const Vec2& getGravity() const { return m_gravity; }
    void setSpeed(float speed) { m_speed = speed; }
    float getSpeed() const { return m_speed; }
    void setSpeedVar(float speed) { m_speedVar = speed; }
    float getSpeedVar() const { return m_speedVar; }
    void setRadialAccel(float accel) { m_radialAccel = accel; }
    void setTangentialAccel(float accel) { m_tangentialAccel = accel; }

    // Looks
    void setStartSize(float size) { m_startSize = size; }
    float getStartSize() const { return m_startSize; }
    void setStartSizeVar(float size) { m_startSizeVar = size; }
    void setEndSize(float size) { m_endSize = size; }
    void setEndSizeVar(float size) { m_endSizeVar = size; }
    void setStartColor(const Color4F& colour) { m_startColor = colour; }
    const Color4F& getStartColor() const { return m_startColor; }
    void setStartColorVar(const Color4F& colour) { m_startColorVar = colour; }
    void setEndColor(const Color4F& colour) { m_endColor = colour; }
    const Color4F& getEndColor() const { return m_endColor; }
    void setEndColorVar(const Color4F& colour) { m_endColorVar = colour; }
    void setStartSpin(float degrees) { m_startSpin = degrees; }
    void setEndSpin(float degrees) { m_endSpin = degrees; }
    void setBlendAdditive(bool additive) { m_blend = additive ? BlendMode::Additive : BlendMode::Normal; }
    bool isBlendAdditive() const { return m_blend == BlendMode::Additive; }

    // Removes the system from its parent once emission ended and no particle is left.
    void setAutoRemoveOnFinish(bool remove) { m_autoRemove = remove; }
    bool isAutoRemoveOnFinish() const { return m_autoRemove; }

    void resetSystem();
    void stopSystem();
    bool isActive() const { return m_active; }
    int getParticleCount() const { return static_cast<int>(m_particles.size()); }
    // Seeds the spread (the same seed gives the same burst).
    void setSeed(std::uint32_t seed) { m_rng = seed == 0 ? 1u : seed; }

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;
    void describe(nlohmann::json& out) const override;

protected:
    ParticleSystem() = default;

private:
    struct Particle {
        Vec2 pos;
        Vec2 dir;
        float radialAccel = 0.0f;
        float tangentialAccel = 0.0f;
        Color4F color;
        Color4F deltaColor;
        float size = 0.0f;
        float deltaSize = 0.0f;
        float rotation = 0.0f;
        float deltaRotation = 0.0f;
        float timeToLive = 0.0f;
    };

    void addParticle();
    float random11();  // uniform in [-1, 1]

    std::shared_ptr<Texture> m_texture;
    std::vector<Particle> m_particles;
    std::vector<Vertex> m_vertices;
    std::vector<int> m_indices;
    int m_total = 0;
    float m_duration = kDurationInfinity;
    float m_elapsed = 0.0f;
    float m_emitCounter = 0.0f;
    float m_emissionRate = 0.0f;
    float m_life = 1.0f;
    float m_lifeVar = 0.0f;
    float m_angle = 90.0f;
    float m_angleVar = 0.0f;
    Vec2 m_posVar;
    Vec2 m_gravity;
    float m_speed = 0.0f;
    float m_speedVar = 0.0f;
    float m_radialAccel = 0.0f;
    float m_tangentialAccel = 0.0f;
    float m_startSize = 10.0f;
    float m_startSizeVar = 0.0f;
    float m_endSize = kSameSizeAsStart;
    float m_endSizeVar = 0.0f;
    Color4F m_startColor;
    Color4F m_startColorVar{0.0f, 0.0f, 0.0f, 0.0f};
    Color4F m_endColor;
    Color4F m_endColorVar{0.0f, 0.0f, 0.0f, 0.0f};
    float m_startSpin = 0.0f;
    float m_endSpin = 0.0f;
    BlendMode m_blend = BlendMode::Normal;
    bool m_autoRemove = false;
    bool m_active = true;
    std::uint32_t m_rng = 0x2545F491u;
};

// A one-shot burst: 0.1 s of emission, particles flying out in every direction at 70 ± 40
// units/s for 1 s, size 15 ± 10, no gravity, reddish colours fading out; removes itself when done.
class ParticleExplosion : public ParticleSystem {
public:
    static ParticleExplosion* create();
    static ParticleExplosion* createWithTotalParticles(int count);
    bool initWithTotalParticles(int count) override;

protected:
    ParticleExplosion() = default;
};

}  // namespace sf
