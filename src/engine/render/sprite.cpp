/*
 * Builds sprites and draws each one's shown texture rectangle as a single tinted quad. The create
 * functions run an init step through one helper, and the steps that have a picture end in
 * setTexture or setSpriteFrame. Both share ownership of the texture and hand a rectangle to
 * setTextureRect, so the content size follows what is shown. draw later reads that state. A
 * picture or frame not found at creation leaves an empty sprite that remembers the name asked for.
 */
#include "engine/render/sprite.h"

#include "engine/core/director.h"
#include "engine/render/quad.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture_cache.h"

namespace sf {

namespace {
template <class Init>
Sprite* made(Sprite* sprite, Init init) {
    // A sprite that fails init has not been handed to autorelease yet, so it is deleted here and
    // the caller gets null.
    if (!init(sprite)) {
        delete sprite;
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}
}  // namespace

Sprite* Sprite::create() {
    return made(new Sprite(), [](Sprite* s) { return s->init(); });
}

Sprite* Sprite::create(const std::string& file) {
    return made(new Sprite(), [&](Sprite* s) { return s->initWithFile(file); });
}

Sprite* Sprite::create(const std::string& file, const Rect& rect) {
    return made(new Sprite(), [&](Sprite* s) {
        if (!s->initWithFile(file)) {
            return false;
        }
        // The rectangle is dropped when the file is missing, so an empty sprite does not take on
        // its size.
        if (s->m_texture) {
            s->setTextureRect(rect);
        }
        return true;
    });
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    return made(new Sprite(), [&](Sprite* s) { return s->initWithTexture(texture); });
}

Sprite* Sprite::createWithTexture(Texture* texture, const Rect& rect) {
    return made(new Sprite(), [&](Sprite* s) { return s->initWithTexture(texture, rect); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return made(new Sprite(), [&](Sprite* s) { return s->initWithSpriteFrame(frame); });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::getInstance().getSpriteFrameByName(name);
    return made(new Sprite(), [&](Sprite* s) {
        if (frame == nullptr) {
            s->m_missing = name;
            return s->init();
        }
        return s->initWithSpriteFrame(frame);
    });
}

bool Sprite::init() {
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

bool Sprite::initWithFile(const std::string& file) {
    if (!init()) {
        return false;
    }
    Texture* texture = TextureCache::getInstance().addImage(file);
    if (texture == nullptr) {
        // The cache already said so on stderr and counted it; the sprite stays empty.
        m_missing = file;
        // True although nothing was loaded: false would make create delete the sprite and return
        // null.
        return true;
    }
    setTexture(texture);
    return true;
}

bool Sprite::initWithTexture(Texture* texture) {
    if (!init()) {
        return false;
    }
    setTexture(texture);
    return true;
}

bool Sprite::initWithTexture(Texture* texture, const Rect& rect) {
    if (!initWithTexture(texture)) {
        return false;
    }
    if (texture != nullptr) {
        setTextureRect(rect);
    }
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!init()) {
        return false;
    }
    setSpriteFrame(frame);
    return true;
}

void Sprite::setTexture(Texture* texture) {
    // The old frame goes first, so getSpriteFrame does not name a frame that is no longer shown.
    m_frame.reset();
    m_texture = TextureCache::share(texture);
    if (texture == nullptr) {
        m_rect = Rect();
        setContentSize(Size());
    } else {
        m_missing.clear();
        setTextureRect(Rect(0.0f, 0.0f, static_cast<float>(texture->getPixelsWide()),
                            static_cast<float>(texture->getPixelsHigh())));
    }
    // The null branch does not pass through setTextureRect, so the change is marked here as well.
    Director::markDirty();
}

void Sprite::setTexture(const std::string& file) {
    Texture* texture = TextureCache::getInstance().addImage(file);
    // A failed load empties the sprite instead of keeping the old picture.
    setTexture(texture);
    if (texture == nullptr) {
        m_missing = file;
    }
}

void Sprite::setTextureRect(const Rect& rect) {
    m_rect = rect;
    setContentSize(rect.size);
    Director::markDirty();
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    // Null changes nothing, so an unknown name given to the overload below keeps the current
    // picture; a null texture in setTexture empties the sprite instead.
    if (frame == nullptr) {
        return;
    }
    m_texture = TextureCache::share(frame->getTexture());
    m_frame = frame;
    m_missing.clear();
    setTextureRect(frame->getRect());
}

void Sprite::setSpriteFrame(const std::string& name) {
    setSpriteFrame(SpriteFrameCache::getInstance().getSpriteFrameByName(name));
}

void Sprite::setFlippedX(bool flipped) {
    if (m_flippedX != flipped) {
        m_flippedX = flipped;
        Director::markDirty();
    }
}

void Sprite::setFlippedY(bool flipped) {
    if (m_flippedY != flipped) {
        m_flippedY = flipped;
        Director::markDirty();
    }
}

void Sprite::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (!m_texture || m_rect.size.width <= 0.0f || m_rect.size.height <= 0.0f) {
        return;
    }
    const float tw = static_cast<float>(m_texture->getPixelsWide());
    const float th = static_cast<float>(m_texture->getPixelsHigh());
    // Texture pixels become 0..1 coordinates: x 32 and width 64 in a texture 256 pixels wide give
    // u0 = 0.125 and u1 = 0.375.
    UvRect uv{m_rect.getMinX() / tw, m_rect.getMinY() / th, m_rect.getMaxX() / tw, m_rect.getMaxY() / th};
    // Swapping texture coordinates mirrors the picture inside the same quad, so its place and size
    // do not move.
    if (m_flippedX) {
        std::swap(uv.u0, uv.u1);
    }
    if (m_flippedY) {
        std::swap(uv.v0, uv.v1);
    }
    Vertex quad[4];
    // The quad takes the content size, not m_rect's, so a content size that differs from the
    // rectangle stretches the picture.
    makeQuad(quad, nodeToWorld, Rect(Vec2(), getContentSize()), uv, displayedTint(*this));
    renderer.drawQuad(m_texture.get(), quad, m_blend);
}

}  // namespace sf
