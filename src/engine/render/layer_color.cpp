/*
 * Fills a node's rectangle with one colour by drawing a single quad without a texture. The init
 * functions split the given colour into the node's colour and opacity, and draw gets the tint to
 * use from displayedTint.
 */
#include "engine/render/layer_color.h"

#include "engine/core/director.h"
#include "engine/render/quad.h"

namespace sf {

LayerColor* LayerColor::create() {
    // With alpha 0 the layer starts out invisible; the opacity has to be raised before draw can
    // emit anything.
    return create(Color4B(0, 0, 0, 0));
}

LayerColor* LayerColor::create(const Color4B& colour) {
    auto* layer = new LayerColor();
    if (!layer->initWithColor(colour)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

LayerColor* LayerColor::create(const Color4B& colour, float width, float height) {
    auto* layer = new LayerColor();
    if (!layer->initWithColor(colour, width, height)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool LayerColor::initWithColor(const Color4B& colour) {
    if (!Layer::init()) {
        return false;
    }
    setColor(Color3B(colour.r, colour.g, colour.b));
    setOpacity(colour.a);
    return true;
}

bool LayerColor::initWithColor(const Color4B& colour, float width, float height) {
    if (!initWithColor(colour)) {
        return false;
    }
    // Must follow the shorter init, so that this size replaces whatever Layer::init left in place.
    setContentSize(Size(width, height));
    return true;
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    const Color4B tint = displayedTint(*this);
    if (tint.a == 0) {
        return;
    }
    Vertex quad[4];
    makeQuad(quad, nodeToWorld, Rect(Vec2(), getContentSize()), UvRect{}, tint);
    renderer.drawQuad(nullptr, quad, BlendMode::Normal);
}

}  // namespace sf
