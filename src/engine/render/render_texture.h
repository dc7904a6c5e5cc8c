#pragma once
// An offscreen picture the size of a region of the screen: capture(node) draws a node's subtree
// into it (a still of the game under the pause screen). Like GL-style targets the picture is
// stored bottom row first; getSprite() shows it the right way up (it is flipped), and a sprite
// made from getTexture() must be flipped vertically to match.
// Without a renderer (logic tests) the picture stays blank and capture draws nothing. A new or
// reset renderer draws the picture again from the captured node while that node lives; after
// that it shows nothing.
// Thread safety: main thread only.

#include <memory>

#include "engine/core/node.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace sf {

class RenderTexture : public Node {
public:
    static RenderTexture* create(int width, int height);
    bool initWithSize(int width, int height);

    // Draws node and its children, placed as they are on screen, into the picture (cleared
    // first). Returns false when there is no renderer or the backend cannot draw offscreen.
    bool capture(Node* node);

    Texture* getTexture() const { return m_texture.get(); }
    Sprite* getSprite() const { return m_sprite.get(); }

    void describe(nlohmann::json& out) const override;

protected:
    RenderTexture() = default;

private:
    std::shared_ptr<Texture> m_texture;
    RefPtr<Sprite> m_sprite;
};

}  // namespace sf
