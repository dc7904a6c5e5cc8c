#pragma once
// A textured rectangle: a whole picture, a rectangle of one, or a sprite frame. A sprite whose
// file is missing still exists (empty, draws nothing) so screens never crash on a lost asset.
// The anchor defaults to the centre. Tint and opacity come from the node's displayed values.
// Thread safety: main thread only.

#include <memory>
#include <string>

#include "engine/core/node.h"
#include "engine/core/ref.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_frame.h"
#include "engine/render/texture.h"

namespace sf {


class Sprite : public Node {
public:
    // An empty sprite (a holder for children).
    static Sprite* create();
    static Sprite* create(const std::string& file);
    static Sprite* create(const std::string& file, const Rect& rect);
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithTexture(Texture* texture, const Rect& rect);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    // Looks the frame up in the sprite-frame cache.
    static Sprite* createWithSpriteFrameName(const std::string& name);

    bool init() override;
    bool initWithFile(const std::string& file);
    bool initWithTexture(Texture* texture);
    bool initWithTexture(Texture* texture, const Rect& rect);
    bool initWithSpriteFrame(SpriteFrame* frame);

    // Shows the whole picture (content size follows it).
    void setTexture(Texture* texture);
    void setTexture(const std::string& file);
    Texture* getTexture() const { return m_texture.get(); }
    // The rectangle of the texture shown, in texture pixels from its top-left corner.
    void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return m_rect; }

    void setSpriteFrame(SpriteFrame* frame);
    void setSpriteFrame(const std::string& name);
    // The frame shown, when it was set from one.
    SpriteFrame* getSpriteFrame() const { return m_frame.get(); }
    bool isFrameDisplayed(SpriteFrame* frame) const { return m_frame.get() == frame; }

    void setFlippedX(bool flipped);
    void setFlippedY(bool flipped);
    bool isFlippedX() const { return m_flippedX; }
    bool isFlippedY() const { return m_flippedY; }

    void setBlendMode(BlendMode blend) { m_blend = blend; }
    BlendMode getBlendMode() const { return m_blend; }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;
    void describe(nlohmann::json& out) const override;

protected:
    Sprite() = default;

private:
    std::shared_ptr<Texture> m_texture;
    RefPtr<SpriteFrame> m_frame;
    std::string m_missing;  // the file asked for when it could not be found
    Rect m_rect;
    bool m_flippedX = false;
    bool m_flippedY = false;
    BlendMode m_blend = BlendMode::Normal;
};

}  // namespace sf
