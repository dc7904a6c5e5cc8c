#pragma once
// A named rectangle of a texture (one picture of a sprite sheet, or a whole picture).
// Rectangles are in texture pixels with the origin at the picture's top-left corner.
// Thread safety: main thread only.

#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "engine/core/types.h"
#include "engine/render/texture.h"

namespace sf {

class SpriteFrame : public Ref {
public:
    // The whole rectangle of a picture file loaded through the texture cache; null when missing.
    static SpriteFrame* create(const std::string& file, const Rect& rect);
    static SpriteFrame* createWithTexture(Texture* texture, const Rect& rect);

    Texture* getTexture() const { return m_texture.get(); }
    const Rect& getRect() const { return m_rect; }
    Size getOriginalSize() const { return m_rect.size; }
    const std::string& getName() const { return m_name; }
    void setName(const std::string& name) { m_name = name; }

private:
    SpriteFrame() = default;

    std::shared_ptr<Texture> m_texture;
    Rect m_rect;
    std::string m_name;
};

}  // namespace sf
