/*
 * Simulates coloured square particles on the CPU and draws them as one indexed triangle batch.
 * update() turns elapsed time into new particles through addParticle(), then ages and moves the
 * living ones; draw() reads them and refills the vertex and index vectors. Random values and
 * per-second rates of change are fixed when a particle is born, so later changes to colour, size
 * or speed settings reach new particles only, while gravity is read afresh on each step. The
 * explosion variant reuses all of this and only fills in settings.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/director.h"
#include "engine/render/texture_cache.h"

namespace sf {

namespace {

float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

// Clamping before the conversion keeps bright values from wrapping: 1.2 would scale to 306 and end
// up as 50, but gives 255 here. Halves round up, so 0.5 becomes 128.
std::uint8_t toByte(float v) {
    return static_cast<std::uint8_t>(std::lround(clamp01(v) * 255.0f));
}

}  // namespace

ParticleSystem* ParticleSystem::createWithTotalParticles(int count) {
    auto* system = new ParticleSystem();
    if (!system->initWithTotalParticles(count)) {
        delete system;
        return nullptr;
    }
    // Autorelease comes only after init has succeeded, so the failure path above can delete the
    // object directly.
    system->autorelease();
    return system;
}

bool ParticleSystem::initWithTotalParticles(int count) {
    if (!Node::init()) {
        return false;
    }
    setTotalParticles(count);
    // Bursts started in the same frame should not look identical.
    static std::uint32_t s_nextSeed = 0x9E3779B9u;
    // Unsigned overflow is intended: the seed advances modulo 2^32. Systems created in the same
    // order therefore get the same seeds in each run, unless setSeed() is called.
    s_nextSeed = s_nextSeed * 1664525u + 1013904223u;
    setSeed(s_nextSeed);
    return true;
}

// A negative count becomes 0. Lowering the total does not remove living particles; update() just
// emits none until enough have died. The emission rate is not adjusted here.
void ParticleSystem::setTotalParticles(int count) {
    m_total = std::max(0, count);
    m_particles.reserve(static_cast<std::size_t>(m_total));
}

void ParticleSystem::setTexture(Texture* texture) {
    m_texture = TextureCache::share(texture);
    Director::markDirty();
}

void ParticleSystem::setTexture(const std::string& file) {
    setTexture(TextureCache::getInstance().addImage(file));
}

// Each call advances the state, so the number of draws made per particle shapes the whole burst.
// The state must not be 0, since the shifts would keep it there; setSeed() replaces 0 with 1.
float ParticleSystem::random11() {
    // xorshift32: small, fast and private to the system.
    m_rng ^= m_rng << 13;
    m_rng ^= m_rng >> 17;
    m_rng ^= m_rng << 5;
    return static_cast<float>(m_rng) / 4294967295.0f * 2.0f - 1.0f;
}

// Drops living particles and starts emission again from time zero. The generator state is kept, so
// a repeated burst differs from the last one unless it is seeded again.
void ParticleSystem::resetSystem() {
    m_active = true;
    m_elapsed = 0.0f;
    m_emitCounter = 0.0f;
    m_particles.clear();
    Director::markDirty();
}

// Ends emission only; particles already alive keep moving in update() until their time runs out.
void ParticleSystem::stopSystem() {
    m_active = false;
    m_elapsed = m_duration;
    m_emitCounter = 0.0f;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystem::addParticle() {
    Particle p;
    // A spread larger than the life itself could go negative. A particle born with life 0 is
    // removed in the same update() that emitted it.
    p.timeToLive = std::max(0.0f, m_life + m_lifeVar * random11());
    p.pos = Vec2(m_posVar.x * random11(), m_posVar.y * random11());

    auto colour = [this](const Color4F& base, const Color4F& var) {
        return Color4F(clamp01(base.r + var.r * random11()), clamp01(base.g + var.g * random11()),
                       clamp01(base.b + var.b * random11()), clamp01(base.a + var.a * random11()));
    };
    const Color4F start = colour(m_startColor, m_startColorVar);
    const Color4F end = colour(m_endColor, m_endColorVar);
    p.color = start;
    // Stands in as divisor for a zero life, so the rates below stay finite.
    const float life = p.timeToLive > 0.0f ? p.timeToLive : 1.0f;
    // Change per second: red going from 0.7 to 0.5 over 2 s gives -0.1.
    p.deltaColor = Color4F((end.r - start.r) / life, (end.g - start.g) / life, (end.b - start.b) / life,
                           (end.a - start.a) / life);

    const float startSize = std::max(0.0f, m_startSize + m_startSizeVar * random11());
    p.size = startSize;
    // The marker is compared with the raw setting, before any spread. This branch also draws no
    // random number, so it shifts the sequence for the values that follow.
    if (m_endSize == kSameSizeAsStart) {
        p.deltaSize = 0.0f;
    } else {
        const float endSize = std::max(0.0f, m_endSize + m_endSizeVar * random11());
        p.deltaSize = (endSize - startSize) / life;
    }
    p.rotation = m_startSpin;
    p.deltaRotation = (m_endSpin - m_startSpin) / life;

    const float angle = (m_angle + m_angleVar * random11()) * std::numbers::pi_v<float> / 180.0f;
    const float speed = m_speed + m_speedVar * random11();
    // Angles run counter-clockwise from the x axis, so 90 degrees gives (0, speed), straight up.
    p.dir = Vec2(std::cos(angle) * speed, std::sin(angle) * speed);
    p.radialAccel = m_radialAccel;
    p.tangentialAccel = m_tangentialAccel;
    m_particles.push_back(p);
}

void ParticleSystem::update(float dt) {
    if (m_active && m_emissionRate > 0.0f) {
        const float rate = 1.0f / m_emissionRate;
        // The first frame of a burst emits at least one particle.
        if (static_cast<int>(m_particles.size()) < m_total) {
            m_emitCounter += dt;
        }
        // The counter may end below zero, and that debt delays the next particle. At 100 per
        // second and dt 0.016 it goes 0.016, 0.006, -0.004: two particles now, the remainder
        // carried over.
        while (static_cast<int>(m_particles.size()) < m_total && m_emitCounter > 0.0f) {
            addParticle();
            m_emitCounter -= rate;
        }
        m_elapsed += dt;
        // Checked after emitting, so the frame that crosses the end still emits for its whole dt.
        // The duration only runs while the emission rate is above zero.
        if (m_duration != kDurationInfinity && m_elapsed >= m_duration) {
            stopSystem();
        }
    }

    for (std::size_t i = 0; i < m_particles.size();) {
        Particle& p = m_particles[i];
        p.timeToLive -= dt;
        if (p.timeToLive <= 0.0f) {
            // The last particle fills the gap, which avoids shifting the rest but does not keep
            // their order. The index stays put so that the moved particle is processed too.
            p = m_particles.back();
            m_particles.pop_back();
            continue;
        }
        Vec2 radial;
        const float length = p.pos.length();
        // A particle exactly on the emitter has no outward direction, and dividing by its length
        // would fail.
        if (length > 0.0f) {
            radial = p.pos * (1.0f / length);
        }
        // The outward direction turned a quarter counter-clockwise: (1, 0) becomes (0,
        // tangentialAccel).
        const Vec2 tangential(-radial.y * p.tangentialAccel, radial.x * p.tangentialAccel);
        const Vec2 accel = m_gravity + radial * p.radialAccel + tangential;
        // Velocity changes before position, so this step already moves with the new speed. From
        // rest with gravity -100 and dt 0.1, the speed becomes -10 and the particle moves by -1.
        p.dir += accel * dt;
        p.pos += p.dir * dt;
        p.color = Color4F(p.color.r + p.deltaColor.r * dt, p.color.g + p.deltaColor.g * dt,
                          p.color.b + p.deltaColor.b * dt, p.color.a + p.deltaColor.a * dt);
        p.size = std::max(0.0f, p.size + p.deltaSize * dt);
        p.rotation += p.deltaRotation * dt;
        ++i;
    }
    if (!m_particles.empty() || m_active) {
        Director::markDirty();
    }
    // Must stay the last step: removal may release the final reference to this system, so no
    // member may be touched afterwards.
    if (!m_active && m_particles.empty() && m_autoRemove && getParent() != nullptr) {
        unscheduleUpdate();
        removeFromParentAndCleanup(true);
    }
}

void ParticleSystem::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (!m_texture || m_particles.empty()) {
        return;
    }
    const float opacity = getDisplayedOpacity() / 255.0f;
    const Color3B tint = getDisplayedColor();
    // clear() keeps the capacity, so the member vectors are reused from frame to frame without new
    // allocations.
    m_vertices.clear();
    m_indices.clear();
    for (const Particle& p : m_particles) {
        const float half = p.size * 0.5f;
        if (half <= 0.0f) {
            continue;
        }
        const std::uint8_t r = toByte(p.color.r * tint.r / 255.0f);
        const std::uint8_t g = toByte(p.color.g * tint.g / 255.0f);
        const std::uint8_t b = toByte(p.color.b * tint.b / 255.0f);
        const std::uint8_t a = toByte(p.color.a * opacity);
        if (a == 0) {
            continue;
        }
        // The minus sign makes positive spin turn clockwise with y pointing up.
        const float rad = -p.rotation * std::numbers::pi_v<float> / 180.0f;
        const float c = std::cos(rad) * half;
        const float s = std::sin(rad) * half;
        // Corners lower-left, lower-right, upper-right, upper-left, turned by the spin.
        const float cx[4] = {-c + s, c + s, c - s, -c - s};
        const float cy[4] = {-s - c, s - c, s + c, -s + c};
        const float us[4] = {0.0f, 1.0f, 1.0f, 0.0f};
        const float vs[4] = {1.0f, 1.0f, 0.0f, 0.0f};
        // Taken from the vertex count rather than the particle index, because particles without
        // size or alpha are skipped above.
        const int base = static_cast<int>(m_vertices.size());
        for (int k = 0; k < 4; ++k) {
            // Positions are relative to the node, so moving the node carries its living particles
            // along.
            const Vec2 w = nodeToWorld.apply(Vec2(p.pos.x + cx[k], p.pos.y + cy[k]));
            m_vertices.push_back(Vertex{w.x, w.y, us[k], vs[k], r, g, b, a});
        }
        // Two triangles sharing the diagonal 0-2; with base 8 the indices are 8, 9, 10, 8, 10, 11.
        for (int k : {0, 1, 2, 0, 2, 3}) {
            m_indices.push_back(base + k);
        }
    }
    if (!m_indices.empty()) {
        renderer.drawTriangles(m_texture.get(), m_vertices, m_indices, m_blend);
    }
}

ParticleExplosion* ParticleExplosion::create() {
    return createWithTotalParticles(700);
}

ParticleExplosion* ParticleExplosion::createWithTotalParticles(int count) {
    auto* system = new ParticleExplosion();
    if (!system->initWithTotalParticles(count)) {
        delete system;
        return nullptr;
    }
    system->autorelease();
    return system;
}

bool ParticleExplosion::initWithTotalParticles(int count) {
    // The base call stores the total that the emission rate below is computed from.
    if (!ParticleSystem::initWithTotalParticles(count)) {
        return false;
    }
    setDuration(0.1f);
    setGravity(Vec2(0.0f, 0.0f));
    setSpeed(70.0f);
    setSpeedVar(40.0f);
    setAngle(90.0f);
    setAngleVar(360.0f);
    // No spread in life: a burst told to last 0.2 s should not lose half its particles at once.
    setLife(1.0f);
    setLifeVar(0.0f);
    // Spreads the whole total over the duration: 700 particles in 0.1 s is 7000 per second. Total
    // and duration must be set before this line, and changing either later does not update the
    // rate.
    setEmissionRate(static_cast<float>(getTotalParticles()) / getDuration());
    setStartSize(15.0f);
    setStartSizeVar(10.0f);
    setEndSize(kSameSizeAsStart);
    setStartColor(Color4F(0.7f, 0.1f, 0.2f, 1.0f));
    setStartColorVar(Color4F(0.5f, 0.5f, 0.5f, 0.0f));
    // End alpha and its spread are both 0, so each particle fades out completely over its life.
    setEndColor(Color4F(0.5f, 0.5f, 0.5f, 0.0f));
    setEndColorVar(Color4F(0.5f, 0.5f, 0.5f, 0.0f));
    setAutoRemoveOnFinish(true);
    return true;
}

}  // namespace sf
