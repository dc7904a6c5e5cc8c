// SDL renderer backend: maps design coordinates (origin lower left) onto the output with a
// letterbox, uploads textures lazily, draws axis-aligned quads with SDL_RenderCopyExF /
// SDL_RenderFillRectF and everything else with SDL_RenderGeometry.
// Limits: one render target at a time; a texture made by a destroyed or lost renderer is
// uploaded again from pixels made again, a render target drawn again by its redraw step.
// Depends on: SDL2.

#include "engine/backend/sdl_renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "engine/render/texture.h"

namespace sf {

namespace {

// Every blend mode other than Additive falls back to ordinary alpha blending.
SDL_BlendMode toSdl(BlendMode blend) {
    return blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

// The tolerance is in output pixels: edges at 100 and 100.005 count as aligned, edges at 100 and
// 100.02 do not.
bool near(float a, float b) {
    return std::fabs(a - b) < 0.01f;
}

// The comparison is exact because the rectangle path can carry only one colour for the whole quad.
bool sameColour(const Vertex (&q)[4]) {
    for (int i = 1; i < 4; ++i) {
        if (q[i].r != q[0].r || q[i].g != q[0].g || q[i].b != q[0].b || q[i].a != q[0].a) {
            return false;
        }
    }
    return true;
}

// Owns made for a texture handle; once the renderer is gone its textures are already freed.
std::shared_ptr<void> ownedWhileAlive(SDL_Texture* made, std::weak_ptr<bool> alive) {
    // The deleter holds only a weak reference, so a texture handle that outlives the renderer
    // neither keeps the flag alive nor frees the SDL texture a second time.
    return std::shared_ptr<void>(made, [alive](void* p) {
        if (auto flag = alive.lock(); flag && *flag) {
            SDL_DestroyTexture(static_cast<SDL_Texture*>(p));
        }
    });
}

}  // namespace

// The letterbox is worked out here already, so contentScale() and screenView() hold real values
// before the first frame.
SdlRenderer::SdlRenderer(SDL_Renderer* renderer, float designWidth, float designHeight)
    : m_renderer(renderer),
      m_designWidth(designWidth),
      m_designHeight(designHeight),
      m_alive(std::make_shared<bool>(true)) {
    updateView();
    m_current = m_screen;
}

// m_kept is destroyed through SDL, so this object has to go before its SDL_Renderer does. Clearing
// the flag then turns the deleters of the remaining handles into no-ops.
SdlRenderer::~SdlRenderer() {
    if (m_kept != nullptr) {
        SDL_DestroyTexture(m_kept);
    }
    *m_alive = false;
}

// Only m_screen changes here; m_current and m_framed keep the old letterbox, which is how
// beginPart notices a resize.
void SdlRenderer::updateView() {
    int width = 0;
    int height = 0;
    // Without a usable output size the design size stands in, which gives a scale of about 1 and
    // no bars.
    if (SDL_GetRendererOutputSize(m_renderer, &width, &height) != 0 || width <= 0 || height <= 0) {
        width = static_cast<int>(m_designWidth);
        height = static_cast<int>(m_designHeight);
    }
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    // The smaller ratio lets the whole design area fit. A 960x640 design on a 1920x1080 output
    // gives min(2, 1.6875) = 1.6875, so 1620 pixels are used across and offsetX is 150.
    const float scale = std::min(w / m_designWidth, h / m_designHeight);
    m_screen.scale = scale;
    // Whole pixels for the bars keep edges crisp.
    m_screen.offsetX = std::floor((w - m_designWidth * scale) * 0.5f);
    m_screen.offsetY = std::floor((h - m_designHeight * scale) * 0.5f);
    m_screen.designHeight = m_designHeight;
    m_screen.bottomUp = false;
}

// Remembers the letterbox in m_framed, so that a later beginPart can tell whether the pixels on
// the output still line up with what it would draw.
void SdlRenderer::beginFrame() {
    updateView();
    m_current = m_screen;
    m_framed = m_screen;
    m_haveFrame = true;
    m_drawCalls = 0;
    m_clippedAway = false;
    SDL_RenderSetClipRect(m_renderer, nullptr);
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
    SDL_RenderClear(m_renderer);
}

// On false nothing has been cleared and the caller has to draw a whole frame. An area wholly off
// the output also gives false.
bool SdlRenderer::beginPart(const Rect& area) {
    updateView();
    // Exact float comparison works here: the same output size runs through the same arithmetic and
    // gives the same values.
    const bool sameView = m_screen.scale == m_framed.scale && m_screen.offsetX == m_framed.offsetX &&
                          m_screen.offsetY == m_framed.offsetY;
    if (!m_haveFrame || !sameView || m_inTarget) {
        return false;
    }
    // Has to come before pixelRect, which maps through m_current.
    m_current = m_screen;
    m_drawCalls = 0;
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(m_renderer, &width, &height);
    SDL_Rect rect = pixelRect(ClipRect{area.getMinX(), area.getMinY(), area.size.width, area.size.height});
    const SDL_Rect output{0, 0, width, height};
    if (SDL_IntersectRect(&rect, &output, &m_partRect) == SDL_FALSE) {
        return false;
    }
    m_clippedAway = false;
    SDL_RenderSetClipRect(m_renderer, &m_partRect);
    // An additive mode left over from an earlier draw would add black and leave the old pixels in
    // place; with no blending the fill overwrites them.
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
    SDL_RenderFillRect(m_renderer, &m_partRect);
    // The draws that follow are made whole, as in a whole frame.
    SDL_RenderSetClipRect(m_renderer, nullptr);
    return true;
}

// Reads the part back into memory and uploads it to m_kept, so it has to run after the lower draws
// are made and before anything that should not be kept.
bool SdlRenderer::keepPart() {
    const SDL_Rect rect = m_partRect;
    if (rect.w <= 0 || rect.h <= 0 || m_inTarget) {
        return false;
    }
    // Only a change of size needs a new texture; a part of the same size elsewhere reuses the old
    // one.
    if (m_kept != nullptr && (m_keptRect.w != rect.w || m_keptRect.h != rect.h)) {
        SDL_DestroyTexture(m_kept);
        m_kept = nullptr;
    }
    if (m_kept == nullptr) {
        m_kept = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, rect.w, rect.h);
        if (m_kept == nullptr) {
            return false;
        }
    }
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(rect.w) * static_cast<std::size_t>(rect.h));
    // Rows are packed at 4 bytes a pixel on both sides. If either step fails the texture is
    // dropped, so restorePart cannot put back stale or half-written pixels.
    if (SDL_RenderReadPixels(m_renderer, &rect, SDL_PIXELFORMAT_ARGB8888, pixels.data(), rect.w * 4) != 0 ||
        SDL_UpdateTexture(m_kept, nullptr, pixels.data(), rect.w * 4) != 0) {
        SDL_DestroyTexture(m_kept);
        m_kept = nullptr;
        return false;
    }
    // The position and letterbox are recorded only once the copy has succeeded, and restorePart
    // checks both.
    m_keptRect = rect;
    m_keptView = m_screen;
    return true;
}

// The current part may be smaller than the kept one but has to lie wholly inside it. With pixels
// kept at (100, 50) and a part at (120, 60), the copy starts at (20, 10) in the kept texture.
bool SdlRenderer::restorePart() {
    const SDL_Rect& part = m_partRect;
    const bool sameView = m_keptView.scale == m_screen.scale && m_keptView.offsetX == m_screen.offsetX &&
                          m_keptView.offsetY == m_screen.offsetY;
    if (m_kept == nullptr || !sameView || m_inTarget || part.x < m_keptRect.x || part.y < m_keptRect.y ||
        part.x + part.w > m_keptRect.x + m_keptRect.w || part.y + part.h > m_keptRect.y + m_keptRect.h) {
        return false;
    }
    // A plain copy, pixel for pixel: what the lower draws made there, exactly.
    const SDL_Rect from{part.x - m_keptRect.x, part.y - m_keptRect.y, part.w, part.h};
    // Without blending, the copy replaces the pixels whatever alpha was read back with them.
    SDL_SetTextureBlendMode(m_kept, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(m_kept, 255, 255, 255);
    SDL_SetTextureAlphaMod(m_kept, 255);
    return SDL_RenderCopy(m_renderer, m_kept, &from, &part) == 0;
}

// Lifts any clip the last draws left behind; presenting is left to the caller.
void SdlRenderer::endFrame() {
    SDL_RenderSetClipRect(m_renderer, nullptr);
}

// Design y grows upwards and output y downwards, so the screen view flips it: with a design height
// of 640, scale 2 and no offset, y = 600 lands on pixel row 80. The bottomUp view of a render
// target skips the flip.
void SdlRenderer::toPixels(const Vertex& in, float& x, float& y) const {
    x = m_current.offsetX + in.x * m_current.scale;
    if (m_current.bottomUp) {
        y = m_current.offsetY + in.y * m_current.scale;
    } else {
        y = m_current.offsetY + (m_current.designHeight - in.y) * m_current.scale;
    }
}

// Null means either that no texture was asked for or that none could be made; callers tell the two
// apart by looking at the texture they passed in.
SDL_Texture* SdlRenderer::sdlTexture(Texture* texture) {
    if (texture == nullptr) {
        return nullptr;
    }
    Texture::Handle& handle = texture->backendHandle();
    // A handle made by another renderer does not count, since an SDL texture works only with the
    // renderer that created it.
    if (handle.object && handle.rendererId == id()) {
        return static_cast<SDL_Texture*>(handle.object.get());
    }
    if (texture->isRenderTarget()) {
        return redrawnTarget(*texture);
    }
    const Image* image = texture->pixelsForUpload();
    if (image == nullptr) {
        return nullptr;
    }
    SDL_Texture* made = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                          image->width, image->height);
    if (made == nullptr) {
        std::fprintf(stderr, "render: cannot upload %s: %s\n", texture->getPath().c_str(), SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(made, nullptr, image->rgba.data(), image->width * 4);
    SDL_SetTextureScaleMode(made, SDL_ScaleModeLinear);
    // Replacing the object releases the earlier handle through its own deleter. The id is set
    // along with it, because the lookup above needs both to match.
    handle.object = ownedWhileAlive(made, m_alive);
    handle.rendererId = id();
    // The renderer keeps its own copy of the pixels from here on.
    texture->uploaded();
    return made;
}

// Runs in the middle of a draw that needs the target as its source. beginTarget switches clipping
// off, so the clip is saved first and set again afterwards for the waiting draw.
SDL_Texture* SdlRenderer::redrawnTarget(Texture& target) {
    // A target is drawn again from the screen only: targets do not nest.
    if (m_inTarget) {
        return nullptr;
    }
    SDL_Rect clip{};
    const bool clipped = SDL_RenderIsClipEnabled(m_renderer) == SDL_TRUE;
    if (clipped) {
        SDL_RenderGetClipRect(m_renderer, &clip);
    }
    const bool drawn = target.redraw();
    SDL_RenderSetClipRect(m_renderer, clipped ? &clip : nullptr);
    Texture::Handle& handle = target.backendHandle();
    // A redraw that reports success still has to have left a texture belonging to this renderer.
    if (!drawn || !handle.object || handle.rendererId != id()) {
        return nullptr;
    }
    return static_cast<SDL_Texture*>(handle.object.get());
}

// Corners go round the quad: 0 to 1 is the u edge and 0 to 3 the v edge. Quads that amount to a
// turned or mirrored rectangle take the rectangle path, the others become two triangles.
void SdlRenderer::drawQuad(Texture* texture, const Vertex (&q)[4], BlendMode blend) {
    if (m_targetFailed || m_clippedAway) {
        return;
    }
    SDL_Texture* tex = sdlTexture(texture);
    // A picture that cannot be had is skipped; going on with a null texture would paint a flat
    // coloured block instead.
    if (texture != nullptr && tex == nullptr) {
        return;
    }
    float px[4];
    float py[4];
    for (int i = 0; i < 4; ++i) {
        toPixels(q[i], px[i], py[i]);
    }
    // Axis-aligned (edges along the screen axes, the picture turned by a multiple of 90
    // degrees or mirrored): one rectangle copy. SDL's own rectangle shortcut inside
    // SDL_RenderGeometry loses quarter turns, so they never go that way.
    const bool edgesAligned =
        (near(py[0], py[1]) && near(px[1], px[2]) && near(py[2], py[3]) && near(px[3], px[0])) ||
        (near(px[0], px[1]) && near(py[1], py[2]) && near(px[2], px[3]) && near(py[3], py[0]));
    // u may change only along edge 0-1 and v only along edge 0-3, so that the texture area is an
    // upright rectangle SDL can take as a source.
    const bool uvAligned = q[0].v == q[1].v && q[1].u == q[2].u && q[2].v == q[3].v && q[3].u == q[0].u;
    if (edgesAligned && uvAligned && sameColour(q)) {
        drawAlignedQuad(texture, tex, q, px, py, blend);
        return;
    }
    // Two triangles sharing the diagonal from corner 0 to corner 2.
    static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
    drawTriangles(texture, std::span<const Vertex>(q, 4), std::span<const int>(kIndices, 6), blend);
}

// Rebuilds the quad as an unturned rectangle about its centre plus an angle and a flip, which is
// the form SDL_RenderCopyExF takes.
void SdlRenderer::drawAlignedQuad(Texture* texture, SDL_Texture* tex, const Vertex (&q)[4], const float (&px)[4],
                                  const float (&py)[4], BlendMode blend) {
    const float euX = px[1] - px[0];
    const float euY = py[1] - py[0];
    const float evX = px[3] - px[0];
    const float evY = py[3] - py[0];
    const float w = std::hypot(euX, euY);
    const float h = std::hypot(evX, evY);
    // A quad without area is not counted as a draw call, and the divisions by w and h below rely
    // on this check.
    if (w <= 0.0f || h <= 0.0f) {
        return;
    }
    const float cx = (px[0] + px[2]) * 0.5f;
    const float cy = (py[0] + py[2]) * 0.5f;
    ++m_drawCalls;
    if (tex == nullptr) {
        // Flat colour: the rectangle looks the same whichever way it is turned.
        const bool upright = near(py[0], py[1]);
        // On a quarter turn w is measured down the screen: edges of w = 30 and h = 80 then fill a
        // rectangle 80 wide and 30 high.
        const float rw = upright ? w : h;
        const float rh = upright ? h : w;
        SDL_FRect dst{cx - rw * 0.5f, cy - rh * 0.5f, rw, rh};
        SDL_SetRenderDrawBlendMode(m_renderer, toSdl(blend));
        SDL_SetRenderDrawColor(m_renderer, q[0].r, q[0].g, q[0].b, q[0].a);
        SDL_RenderFillRectF(m_renderer, &dst);
        return;
    }
    // Screen directions in which the texture's u and v grow.
    const float su = q[1].u >= q[0].u ? 1.0f : -1.0f;
    const float sv = q[3].v >= q[0].v ? 1.0f : -1.0f;
    // Unit vectors on the output; su and sv reverse an edge along which the coordinate falls.
    const float ux = su * euX / w;
    const float uy = su * euY / w;
    const float vx = sv * evX / h;
    const float vy = sv * evY / h;
    // SDL turns clockwise on screen (y down); the unflipped picture's v runs along u turned by
    // a quarter clockwise.
    const double angle = std::atan2(uy, ux) * 180.0 / 3.14159265358979323846;
    // The sign shows on which side of u the v direction lies. Upright, u = (1, 0) and v = (0, 1)
    // give 1: not mirrored. Mirrored left to right, u = (-1, 0) and v = (0, 1) give -1: half a
    // turn plus a vertical flip, which together make the left-right mirror.
    const bool mirrored = (vx * -uy + vy * ux) < 0.0f;
    const float tw = static_cast<float>(texture->getPixelsWide());
    const float th = static_cast<float>(texture->getPixelsHigh());
    // Sorted, because the direction is already held in the angle and the flip.
    const float u0 = std::min(q[0].u, q[1].u);
    const float u1 = std::max(q[0].u, q[1].u);
    const float v0 = std::min(q[0].v, q[3].v);
    const float v1 = std::max(q[0].v, q[3].v);
    // Texture coordinates become whole texels: u from 0.25 to 0.75 on a 128 pixel wide texture
    // gives x = 32 and width 64. Rounding to nearest keeps a value such as 31.999 from losing a
    // texel.
    SDL_Rect src{static_cast<int>(std::lround(u0 * tw)), static_cast<int>(std::lround(v0 * th)),
                 static_cast<int>(std::lround((u1 - u0) * tw)), static_cast<int>(std::lround((v1 - v0) * th))};
    // The size before turning, w always across; SDL turns it about its centre, since no other
    // pivot is passed.
    SDL_FRect dst{cx - w * 0.5f, cy - h * 0.5f, w, h};
    // Blend mode and tint stay on the SDL texture between draws, so each draw sets them afresh.
    SDL_SetTextureBlendMode(tex, toSdl(blend));
    SDL_SetTextureColorMod(tex, q[0].r, q[0].g, q[0].b);
    SDL_SetTextureAlphaMod(tex, q[0].a);
    if (!mirrored && std::fabs(angle) < 0.01) {
        // The plain copy: the software renderer's turning copy makes a temporary surface.
        SDL_RenderCopyF(m_renderer, tex, &src, &dst);
        return;
    }
    SDL_RenderCopyExF(m_renderer, tex, &src, &dst, angle, nullptr, mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
}

// The general path: each vertex brings its own colour, and the shape may be anything made of
// triangles.
void SdlRenderer::drawTriangles(Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                                BlendMode blend) {
    if (m_targetFailed || m_clippedAway || vertices.empty() || indices.size() < 3) {
        return;
    }
    SDL_Texture* tex = sdlTexture(texture);
    if (texture != nullptr && tex == nullptr) {
        return;
    }
    // The buffer is reused between calls to spare an allocation. It is filled only after
    // sdlTexture returns, because redrawing a lost target there may come back into this method and
    // overwrite it.
    static thread_local std::vector<SDL_Vertex> converted;
    converted.resize(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vertex& in = vertices[i];
        SDL_Vertex& out = converted[i];
        toPixels(in, out.position.x, out.position.y);
        out.color = SDL_Color{in.r, in.g, in.b, in.a};
        out.tex_coord = SDL_FPoint{in.u, in.v};
    }
    if (tex != nullptr) {
        SDL_SetTextureBlendMode(tex, toSdl(blend));
        // The tint drawAlignedQuad may have left on the texture would multiply the vertex colours,
        // so it is reset to white.
        SDL_SetTextureColorMod(tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex, 255);
    } else {
        // Without a texture SDL_RenderGeometry takes its blend mode from the renderer.
        SDL_SetRenderDrawBlendMode(m_renderer, toSdl(blend));
    }
    // Counts one for the whole batch, however many triangles it holds.
    ++m_drawCalls;
    SDL_RenderGeometry(m_renderer, tex, converted.data(), static_cast<int>(converted.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

// The y flip swaps top and bottom, hence the min and max. At scale 1.5 without offset, x = 1 and
// width 3 span 1.5 to 6, which becomes left 1 and width 5.
SDL_Rect SdlRenderer::pixelRect(const ClipRect& clip) const {
    Vertex a;
    a.x = clip.x;
    a.y = clip.y;
    Vertex b;
    b.x = clip.x + clip.width;
    b.y = clip.y + clip.height;
    float ax = 0.0f;
    float ay = 0.0f;
    float bx = 0.0f;
    float by = 0.0f;
    toPixels(a, ax, ay);
    toPixels(b, bx, by);
    const int left = static_cast<int>(std::floor(std::min(ax, bx)));
    const int top = static_cast<int>(std::floor(std::min(ay, by)));
    const int right = static_cast<int>(std::ceil(std::max(ax, bx)));
    const int bottom = static_cast<int>(std::ceil(std::max(ay, by)));
    return SDL_Rect{left, top, right - left, bottom - top};
}

// The rectangle is read in the current view: design units on the screen, the target's own pixels
// between beginTarget and endTarget.
void SdlRenderer::setClip(const ClipRect* clip) {
    m_clippedAway = false;
    if (clip == nullptr) {
        SDL_RenderSetClipRect(m_renderer, nullptr);
        return;
    }
    const SDL_Rect rect = pixelRect(*clip);
    // SDL takes an empty clip rectangle for no clipping at all.
    m_clippedAway = rect.w <= 0 || rect.h <= 0;
    SDL_RenderSetClipRect(m_renderer, &rect);
}

// A nested call returns false and leaves the open target alone. When making or selecting the
// texture fails, m_inTarget and m_targetFailed stay set, so draws meant for the target are dropped
// rather than landing on the screen until endTarget clears both.
bool SdlRenderer::beginTarget(Texture& target) {
    if (m_inTarget) {
        return false;
    }
    m_inTarget = true;
    Texture::Handle& handle = target.backendHandle();
    // A target drawn before keeps its texture and is only cleared below.
    if (!handle.object || handle.rendererId != id()) {
        SDL_Texture* made = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                              target.getPixelsWide(), target.getPixelsHigh());
        if (made == nullptr) {
            std::fprintf(stderr, "render: cannot make a render target: %s\n", SDL_GetError());
            m_targetFailed = true;
            return false;
        }
        SDL_SetTextureScaleMode(made, SDL_ScaleModeLinear);
        handle.object = ownedWhileAlive(made, m_alive);
        handle.rendererId = id();
    }
    SDL_Texture* tex = static_cast<SDL_Texture*>(handle.object.get());
    if (SDL_SetRenderTarget(m_renderer, tex) != 0) {
        std::fprintf(stderr, "render: cannot draw into a render target: %s\n", SDL_GetError());
        m_targetFailed = true;
        return false;
    }
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    m_clippedAway = false;
    SDL_RenderSetClipRect(m_renderer, nullptr);
    // Cleared to full transparency, so places nothing is drawn on let the background through when
    // the target is used as a picture.
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 0);
    SDL_RenderClear(m_renderer);
    // One unit is one target pixel, with no letterbox and no y flip.
    m_current = View{1.0f, 0.0f, 0.0f, static_cast<float>(target.getPixelsHigh()), true};
    return true;
}

// Does nothing when no target is open; otherwise later draws go to the screen in the letterbox
// view again, also after a failed beginTarget.
void SdlRenderer::endTarget() {
    if (!m_inTarget) {
        return;
    }
    m_inTarget = false;
    m_targetFailed = false;
    SDL_SetRenderTarget(m_renderer, nullptr);
    m_current = m_screen;
}

// Takes the whole output, bars included, as tightly packed RGBA rows.
std::optional<Image> SdlRenderer::readPixels() {
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(m_renderer, &width, &height) != 0 || width <= 0 || height <= 0) {
        return std::nullopt;
    }
    Image image;
    image.width = width;
    image.height = height;
    image.rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    if (SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), width * 4) != 0) {
        std::fprintf(stderr, "render: cannot read the frame back: %s\n", SDL_GetError());
        return std::nullopt;
    }
    return image;
}

// Refreshes the letterbox first, so that events arriving after a resize are mapped with the new
// layout.
WindowMapping windowMapping(SDL_Window* window, SdlRenderer& renderer, const Size& design) {
    renderer.updateView();
    int windowW = 0;
    int windowH = 0;
    int outputW = 0;
    int outputH = 0;
    SDL_GetWindowSize(window, &windowW, &windowH);
    SDL_GetRendererOutputSize(renderer.sdl(), &outputW, &outputH);
    // Window units per output pixel, taken from the widths and used for both axes: an 800 unit
    // window with 1600 pixels gives 0.5, so an offset of 100 pixels becomes 50 units.
    const float ratio = outputW > 0 ? static_cast<float>(windowW) / static_cast<float>(outputW) : 1.0f;
    const SdlRenderer::View& view = renderer.screenView();
    WindowMapping map;
    map.scale = view.scale * ratio;
    map.offsetX = view.offsetX * ratio;
    map.offsetY = view.offsetY * ratio;
    map.designWidth = design.width;
    map.designHeight = design.height;
    return map;
}

}  // namespace sf
