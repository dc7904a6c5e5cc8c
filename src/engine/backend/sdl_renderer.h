#pragma once
// SDL renderer backend: draws the engine's quads and triangles with an SDL_Renderer (a window's
// hardware or software renderer, or a software renderer over an offscreen surface).
// Limits: one render target at a time; textures are uploaded as RGBA32 on first use, and their
// pixels in memory dropped when they can be made again.
// Depends on: SDL2 (SDL_render), engine/render/renderer.h.

#include <SDL_rect.h>

#include <memory>
#include <vector>

#include "engine/backend/sdl_events.h"
#include "engine/render/renderer.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace sf {

class SdlRenderer final : public Renderer {
public:
    // designWidth/Height: the area the game draws in, shown whole and centred on the output.
    SdlRenderer(SDL_Renderer* renderer, float designWidth, float designHeight);
    ~SdlRenderer() override;

    float contentScale() const override { return m_screen.scale; }
    void beginFrame() override;
    // Starts drawing part of a frame: clears the design-space area (rounded outwards to whole
    // pixels) to black; the draws that follow are not clipped. False when the letterbox moved since the last frame (a resize) or no
    // frame was drawn since forgetFrame(): the frame must then be drawn whole.
    bool beginPart(const Rect& area);
    // Copies the pixels of the part begun as they stand, to put back later with restorePart;
    // false when they cannot be read.
    bool keepPart();
    // Puts kept pixels back over the part begun: false unless the kept part covers it and the
    // letterbox is the same.
    bool restorePart();
    // The screen no longer shows the last frame presented: only a whole frame may follow.
    void forgetFrame() { m_haveFrame = false; }
    // The output pixels the last beginPart cleared: the only ones its draws finish, so the
    // only ones to present.
    const SDL_Rect& partRect() const { return m_partRect; }
    void endFrame() override;
    void drawQuad(Texture* texture, const Vertex (&corners)[4], BlendMode blend) override;
    void drawTriangles(Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                       BlendMode blend) override;
    void setClip(const ClipRect* clip) override;
    bool beginTarget(Texture& target) override;
    void endTarget() override;
    std::optional<Image> readPixels() override;
    int drawCallCount() const override { return m_drawCalls; }

    // Recomputes the letterbox from the current output size (window resized).
    void updateView();
    // Where the design area sits on the output, in output pixels.
    struct View {
        float scale = 1.0f;
        float offsetX = 0.0f;
        float offsetY = 0.0f;
        float designHeight = 0.0f;
        bool bottomUp = false;  // render targets store the bottom row first
    };
    const View& screenView() const { return m_screen; }
    SDL_Renderer* sdl() const { return m_renderer; }

private:
    SDL_Texture* sdlTexture(Texture* texture);
    // A target whose content went with an earlier renderer, drawn again; null when it cannot be.
    SDL_Texture* redrawnTarget(Texture& target);
    void drawAlignedQuad(Texture* texture, SDL_Texture* tex, const Vertex (&q)[4], const float (&px)[4],
                         const float (&py)[4], BlendMode blend);
    void toPixels(const Vertex& in, float& x, float& y) const;
    // A design-space rectangle as whole output pixels (rounded outwards).
    SDL_Rect pixelRect(const ClipRect& clip) const;

    SDL_Renderer* m_renderer = nullptr;
    float m_designWidth = 0.0f;
    float m_designHeight = 0.0f;
    View m_screen;
    View m_current;
    View m_framed;  // the letterbox of the last frame begun
    bool m_haveFrame = false;
    SDL_Rect m_partRect{0, 0, 0, 0};
    SDL_Texture* m_kept = nullptr;  // pixels of m_keptRect as keepPart found them
    SDL_Rect m_keptRect{0, 0, 0, 0};
    View m_keptView;
    bool m_inTarget = false;
    bool m_targetFailed = false;
    bool m_clippedAway = false;  // the clip rectangle is empty: nothing draws
    int m_drawCalls = 0;
    // Handles made by this renderer stay valid only while it lives.
    std::shared_ptr<bool> m_alive;
    std::vector<float> m_scratchXY;
};

// Where renderer's letterboxed design area sits in window's own units, which pointer and touch
// events use: a high-density screen or a browser canvas has more output pixels than window units.
WindowMapping windowMapping(SDL_Window* window, SdlRenderer& renderer, const Size& design);

}  // namespace sf
