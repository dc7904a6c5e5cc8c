/*
 * Makes autoreleased frames that pair a rectangle with a shared reference to its texture, so the
 * texture lives at least as long as the frame; without a texture the result is null.
 */
#include "engine/render/sprite_frame.h"

#include "engine/render/texture_cache.h"

namespace sf {

SpriteFrame* SpriteFrame::create(const std::string& file, const Rect& rect) {
    Texture* texture = TextureCache::getInstance().addImage(file);
    if (texture == nullptr) {
        return nullptr;
    }
    return createWithTexture(texture, rect);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture* texture, const Rect& rect) {
    if (texture == nullptr) {
        return nullptr;
    }
    auto* frame = new SpriteFrame();
    frame->m_texture = TextureCache::share(texture);
    frame->m_rect = rect;
    frame->autorelease();
    return frame;
}

}  // namespace sf
