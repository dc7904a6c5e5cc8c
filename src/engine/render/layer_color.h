#pragma once
// A full-screen (or sized) layer filled with one colour; its alpha is the node's opacity, so
// fades act on it like on any node. Used for dimming overlays behind pop-ups.
// Thread safety: main thread only.

#include "engine/core/scene.h"

namespace sf {

class LayerColor : public Layer {
public:
    static LayerColor* create();
    static LayerColor* create(const Color4B& colour);
    static LayerColor* create(const Color4B& colour, float width, float height);

    bool initWithColor(const Color4B& colour);
    bool initWithColor(const Color4B& colour, float width, float height);

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;
    void describe(nlohmann::json& out) const override;

protected:
    LayerColor() = default;
};

}  // namespace sf
