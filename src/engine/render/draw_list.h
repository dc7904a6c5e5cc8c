#pragma once
// A frame's drawing kept as data: one visit of the scene recorded as the renderer calls it would
// have made, so the frame can be compared with the one on screen and drawn only when, and where,
// its picture changed. Hidden nodes make no calls, and what a full-screen opaque draw covers is
// dropped, so neither counts as a change.
// Thread safety: main thread only.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/types.h"
#include "engine/render/renderer.h"

namespace sf {

class DrawList final : public Renderer {
public:
    DrawList() = default;

    // Empties the list for a new frame. Labels rasterise at the output's scale and honour its
    // text setting, so the recording copies both; `screen` is the design area.
    void restart(const Renderer& output, const Size& screen);

    // Drops the screen draws that a later draw hides completely: an untextured or opaque picture,
    // drawn with full alpha and the normal blend, unclipped, over the whole design area. Render
    // target calls stay (a picture drawn later may show what they drew).
    void dropCovered();

    // The same calls with the same vertices and the same pictures: the same frame.
    bool sameAs(const DrawList& other) const;
    // The part of the design area whose pixels can differ between `before` and this list (every
    // changed draw's box, a unit wider for filtering), or nullopt when only a full redraw is
    // safe (a clip or a render target changed, or the design area did). Empty when sameAs().
    // `unchanged`, when given, gets the number of leading calls the two lists share.
    std::optional<Rect> changedArea(const DrawList& before, std::size_t* unchanged = nullptr) const;

    // Makes the recorded calls on `output`. With an area: only the screen draws that can reach
    // it, each made whole, so the area's pixels come out as in the whole frame while the rest of
    // the output is left unfinished (render targets are not drawn again: their calls did not
    // change). The caller presents the area alone.
    // `from`..`to` limit it to those calls (a part's lower draws, or the ones above them).
    void replay(Renderer& output, const Rect* area = nullptr, std::size_t from = 0,
                std::size_t to = static_cast<std::size_t>(-1)) const;

    // The first `count` calls are screen draws alone (no clip, no render target): what they
    // make can be kept as pixels and stands for them.
    bool plainDrawsUpTo(std::size_t count) const;
    // Becomes a copy of the first `count` calls of `other`.
    void copyFirst(const DrawList& other, std::size_t count);
    // The first `count` calls are the same in both lists.
    bool sameFirst(const DrawList& other, std::size_t count) const;

    std::size_t commandCount() const { return m_commands.size(); }

    // Renderer: recording only.
    float contentScale() const override { return m_scale; }
    void beginFrame() override {}
    void endFrame() override {}
    void drawQuad(Texture* texture, const Vertex (&corners)[4], BlendMode blend) override;
    void drawTriangles(Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                       BlendMode blend) override;
    void setClip(const ClipRect* clip) override;
    bool beginTarget(Texture& target) override;
    void endTarget() override;
    std::optional<Image> readPixels() override { return std::nullopt; }
    int drawCallCount() const override { return m_drawCalls; }

private:
    enum class Kind : std::uint8_t { Quad, Triangles, Clip, NoClip, BeginTarget, EndTarget };

    struct Command {
        Kind kind = Kind::Quad;
        BlendMode blend = BlendMode::Normal;
        bool inTarget = false;
        Texture* texture = nullptr;  // valid only while the frame that recorded it is current
        std::uint64_t contentId = 0;
        std::uint32_t firstVertex = 0;
        std::uint32_t vertexCount = 0;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
        ClipRect clip;
        Rect box;  // the vertices' bounds, design units
    };

    bool sameCommand(const Command& a, const DrawList& otherList, const Command& b) const;
    bool covers(const Command& c, bool clipped) const;
    void add(Command command, std::span<const Vertex> vertices, std::span<const int> indices);

    std::vector<Command> m_commands;
    std::vector<Vertex> m_vertices;
    std::vector<int> m_indices;
    Size m_screen;
    float m_scale = 1.0f;
    bool m_inTarget = false;
    int m_drawCalls = 0;
};

}  // namespace sf
