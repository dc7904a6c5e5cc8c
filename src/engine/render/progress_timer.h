#pragma once
// Shows part of a sprite as a progress display: a bar that grows from the midpoint along the
// change rate (midpoint (0, 0.5) with rate (1, 0) fills from the left), or a radial sweep that
// starts at twelve o'clock and turns clockwise around the midpoint. Percentage 0..100.
// ProgressTo / ProgressFromTo animate the percentage.
// Thread safety: main thread only.

#include "engine/core/action.h"
#include "engine/core/node.h"
#include "engine/render/sprite.h"

namespace sf {

class ProgressTimer : public Node {
public:
    enum class Type { RADIAL, BAR };

    // Null for a null sprite.
    static ProgressTimer* create(Sprite* sprite);
    bool initWithSprite(Sprite* sprite);

    void setType(Type type);
    Type getType() const { return m_type; }
    void setPercentage(float percentage);
    float getPercentage() const { return m_percentage; }
    void setMidpoint(const Vec2& midpoint);
    const Vec2& getMidpoint() const { return m_midpoint; }
    void setBarChangeRate(const Vec2& rate);
    const Vec2& getBarChangeRate() const { return m_rate; }
    // Radial only: counter-clockwise instead of clockwise.
    void setReverseDirection(bool reverse);
    bool isReverseDirection() const { return m_reverse; }
    Sprite* getSprite() const { return m_sprite.get(); }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;
    void describe(nlohmann::json& out) const override;

protected:
    ProgressTimer() = default;

private:
    void drawBar(Renderer& renderer, const AffineTransform& world);
    void drawRadial(Renderer& renderer, const AffineTransform& world);
    // Texture coordinates of a point of the content, given as 0..1 fractions (y up).
    void uvAt(float fx, float fy, float& u, float& v) const;

    RefPtr<Sprite> m_sprite;
    Type m_type = Type::RADIAL;
    float m_percentage = 0.0f;
    Vec2 m_midpoint{0.5f, 0.5f};
    Vec2 m_rate{1.0f, 1.0f};
    bool m_reverse = false;
};

class ProgressFromTo : public ActionInterval {
public:
    static ProgressFromTo* create(float duration, float fromPercentage, float toPercentage);
    ProgressFromTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    ProgressFromTo() = default;
    float m_from = 0.0f;
    float m_to = 0.0f;
};

// From the timer's percentage when the action starts.
class ProgressTo : public ActionInterval {
public:
    static ProgressTo* create(float duration, float percentage);
    ProgressTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    ProgressTo() = default;
    float m_from = 0.0f;
    float m_to = 0.0f;
};

}  // namespace sf
