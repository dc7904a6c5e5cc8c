#include "engine/render/render_texture.h"

#include "engine/core/director.h"
#include "engine/core/platform.h"
#include "engine/core/ref.h"
#include "engine/render/renderer.h"

namespace sf {

RenderTexture* RenderTexture::create(int width, int height) {
    auto* target = new RenderTexture();
    if (!target->initWithSize(width, height)) {
        delete target;
        return nullptr;
    }
    target->autorelease();
    return target;
}

bool RenderTexture::initWithSize(int width, int height) {
    if (!Node::init() || width <= 0 || height <= 0) {
        return false;
    }
    m_texture = Texture::makeTarget(width, height);
    m_sprite = Sprite::createWithTexture(m_texture.get());
    m_sprite->setFlippedY(true);
    m_sprite->setAnchorPoint(Vec2());
    setContentSize(Size(static_cast<float>(width), static_cast<float>(height)));
    // The sprite is drawn as this node's child.
    addChild(m_sprite.get());
    return true;
}

namespace {

// Draws node's subtree, placed as it is on screen, into target.
bool drawInto(Texture& target, Node* node) {
    Platform* platform = Director::getInstance()->getPlatform();
    Renderer* renderer = platform != nullptr ? platform->getRenderer() : nullptr;
    if (renderer == nullptr || node == nullptr) {
        return false;
    }
    if (!renderer->beginTarget(target)) {
        renderer->endTarget();
        return false;
    }
    const Node* parent = node->getParent();
    node->visit(*renderer, parent != nullptr ? parent->getNodeToWorldTransform() : AffineTransform::identity());
    renderer->endTarget();
    // Frames that show the target must not take it for the picture they showed before.
    target.markContentChanged();
    Director::markDirty();
    return true;
}

}  // namespace

bool RenderTexture::capture(Node* node) {
    if (!drawInto(*m_texture, node)) {
        return false;
    }
    // A lost renderer takes the picture with it; it is drawn again from the same node while that
    // node lives (a snapshot shows a scene that stands still behind it).
    m_texture->setRedraw([picture = std::weak_ptr<Texture>(m_texture), from = WeakRef<Node>(node)] {
        std::shared_ptr<Texture> target = picture.lock();
        Node* source = from.get();
        return target != nullptr && source != nullptr && drawInto(*target, source);
    });
    return true;
}

}  // namespace sf
