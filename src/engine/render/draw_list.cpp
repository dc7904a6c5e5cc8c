/*
 * Stores renderer calls as commands that point by offset into one shared vertex array and one
 * index array, then compares such lists and plays them back on a real renderer. A frame begins
 * with restart(); the draw calls append through add(), and dropCovered() may then thin the list
 * before it is compared or replayed. Comparison goes through sameCommand(), which looks at content
 * and not at offsets or texture pointers, so a list can be held against one whose textures are
 * gone. Replaying and dropCovered() do follow the pointers and need the textures alive. The
 * m_inTarget flag, copied into each command, keeps draws into a render target apart from draws on
 * the screen.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <cstring>

#include "engine/render/texture.h"

namespace sf {
namespace {

// Needs at least one vertex, since the first one seeds both extremes; drawTriangles() returns
// early on an empty span for this reason.
Rect boundsOf(std::span<const Vertex> vertices) {
    float minX = vertices[0].x;
    float maxX = minX;
    float minY = vertices[0].y;
    float maxY = minY;
    for (const Vertex& v : vertices) {
        minX = std::min(minX, v.x);
        maxX = std::max(maxX, v.x);
        minY = std::min(minY, v.y);
        maxY = std::max(maxY, v.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

// A rectangle with neither width nor height counts as "nothing yet", so a union can start from a
// default Rect without pulling in the origin. A flat one, say 10 x 0, still counts as an area.
Rect unite(const Rect& a, const Rect& b) {
    if (a.size.width <= 0.0f && a.size.height <= 0.0f) return b;
    const float minX = std::min(a.getMinX(), b.getMinX());
    const float minY = std::min(a.getMinY(), b.getMinY());
    return Rect(minX, minY, std::max(a.getMaxX(), b.getMaxX()) - minX, std::max(a.getMaxY(), b.getMaxY()) - minY);
}

bool sameClip(const ClipRect& a, const ClipRect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

}  // namespace

// Must run before a frame is recorded: the target flag and the call count would otherwise carry
// over from the previous one.
void DrawList::restart(const Renderer& output, const Size& screen) {
    m_commands.clear();
    m_vertices.clear();
    m_indices.clear();
    m_screen = screen;
    m_scale = output.contentScale();
    setTextHidden(output.isTextHidden());
    m_inTarget = false;
    m_drawCalls = 0;
}

// The offsets are taken before the data is appended: with 4 vertices stored, the next quad gets
// firstVertex 4 and vertexCount 4. Commands hold offsets because the vectors may move their
// storage as they grow.
void DrawList::add(Command command, std::span<const Vertex> vertices, std::span<const int> indices) {
    command.inTarget = m_inTarget;
    command.firstVertex = static_cast<std::uint32_t>(m_vertices.size());
    command.vertexCount = static_cast<std::uint32_t>(vertices.size());
    command.firstIndex = static_cast<std::uint32_t>(m_indices.size());
    command.indexCount = static_cast<std::uint32_t>(indices.size());
    m_vertices.insert(m_vertices.end(), vertices.begin(), vertices.end());
    m_indices.insert(m_indices.end(), indices.begin(), indices.end());
    m_commands.push_back(command);
}

void DrawList::drawQuad(Texture* texture, const Vertex (&corners)[4], BlendMode blend) {
    Command c;
    c.kind = Kind::Quad;
    c.blend = blend;
    c.texture = texture;
    // The id is copied at record time so that later comparisons need not touch the texture. Draws
    // without a texture use 0.
    c.contentId = texture != nullptr ? texture->contentId() : 0;
    c.box = boundsOf(std::span<const Vertex>(corners, 4));
    ++m_drawCalls;
    add(c, std::span<const Vertex>(corners, 4), {});
}

void DrawList::drawTriangles(Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                             BlendMode blend) {
    // Fewer than three indices make no triangle. Such a call leaves no command and is not counted.
    if (vertices.empty() || indices.size() < 3) return;
    Command c;
    c.kind = Kind::Triangles;
    c.blend = blend;
    c.texture = texture;
    c.contentId = texture != nullptr ? texture->contentId() : 0;
    c.box = boundsOf(vertices);
    ++m_drawCalls;
    add(c, vertices, indices);
}

// The rectangle is copied into the command, so the caller's may go away after the call. A null
// clip is recorded as a command of its own kind.
void DrawList::setClip(const ClipRect* clip) {
    Command c;
    c.kind = clip != nullptr ? Kind::Clip : Kind::NoClip;
    if (clip != nullptr) c.clip = *clip;
    add(c, {}, {});
}

bool DrawList::beginTarget(Texture& target) {
    // Targets do not nest: a second one is refused and leaves nothing in the list.
    if (m_inTarget) return false;
    Command c;
    c.kind = Kind::BeginTarget;
    c.texture = &target;
    c.contentId = target.contentId();
    add(c, {}, {});
    // Set only after add(), so the BeginTarget command itself counts as a screen command;
    // endTarget() clears the flag before its add() for the same reason. Only what lies between the
    // two is marked inTarget.
    m_inTarget = true;
    return true;
}

void DrawList::endTarget() {
    if (!m_inTarget) return;
    m_inTarget = false;
    Command c;
    c.kind = Kind::EndTarget;
    add(c, {}, {});
}

// Errs towards false: a wrong "no" costs only some needless drawing, while a wrong "yes" would
// remove visible pictures.
bool DrawList::covers(const Command& c, bool clipped) const {
    if (c.kind != Kind::Quad || c.inTarget || clipped || c.blend != BlendMode::Normal) return false;
    if (c.texture != nullptr && !c.texture->isOpaque()) return false;
    const Vertex* v = &m_vertices[c.firstVertex];
    for (int i = 0; i < 4; ++i) {
        if (v[i].a != 255) return false;
    }
    // An upright rectangle: its bounds are its area.
    const bool upright = (v[0].y == v[1].y && v[1].x == v[2].x && v[2].y == v[3].y && v[3].x == v[0].x) ||
                         (v[0].x == v[1].x && v[1].y == v[2].y && v[2].x == v[3].x && v[3].y == v[0].y);
    // The upright test accepts corners listed round the edge, starting with either a horizontal or
    // a vertical side, such as (0,0), (w,0), (w,h), (0,h). A turned quad fails it, because its
    // bounds reach past what it really fills.
    return upright && c.box.getMinX() <= 0.0f && c.box.getMinY() <= 0.0f && c.box.getMaxX() >= m_screen.width &&
           c.box.getMaxY() >= m_screen.height;
}

void DrawList::dropCovered() {
    // The list's size stands for "no cover found". Later covers overwrite earlier ones, so the
    // last one wins and the most draws can go.
    std::size_t cover = m_commands.size();
    bool clipped = false;
    for (std::size_t i = 0; i < m_commands.size(); ++i) {
        const Command& c = m_commands[i];
        // Clips set inside a target are passed over too, so they do not alter the clip state
        // tracked for the screen.
        if (c.inTarget) continue;
        if (c.kind == Kind::Clip) clipped = true;
        if (c.kind == Kind::NoClip) clipped = false;
        if (covers(c, clipped)) cover = i;
    }
    if (cover == m_commands.size() || cover == 0) return;
    // A unit in from the cover's edges, for the rounding of its edges to pixels. What reaches
    // past it stays: a wider window shows the letterbox bars beside the design area.
    const Rect& box = m_commands[cover].box;
    // A cover from (0,0) to (960,640) hides only boxes within (1,1) to (959,639); a draw of
    // exactly the cover's size therefore stays. The values are copied because the erase below
    // moves the cover within the vector.
    const Rect inside(box.getMinX() + 1.0f, box.getMinY() + 1.0f, box.size.width - 2.0f, box.size.height - 2.0f);
    const auto hidden = [&inside](const Command& c) {
        return !c.inTarget && (c.kind == Kind::Quad || c.kind == Kind::Triangles) &&
               c.box.getMinX() >= inside.getMinX() && c.box.getMinY() >= inside.getMinY() &&
               c.box.getMaxX() <= inside.getMaxX() && c.box.getMaxY() <= inside.getMaxY();
    };
    // Vertices and indices stay where they are; the kept commands still point at theirs.
    const auto end = m_commands.begin() + static_cast<std::ptrdiff_t>(cover);
    // Only commands before the cover are tested, so the cover and all that follows it remain. Clip
    // and target commands fail the test and keep their order.
    m_commands.erase(std::remove_if(m_commands.begin(), end, hidden), end);
}

// Offsets are left out of the comparison because equal draws can sit at different places in the
// two arrays, for instance when one list recorded more draws before them.
bool DrawList::sameCommand(const Command& a, const DrawList& otherList, const Command& b) const {
    if (a.kind != b.kind || a.blend != b.blend || a.inTarget != b.inTarget || a.contentId != b.contentId ||
        a.vertexCount != b.vertexCount || a.indexCount != b.indexCount) {
        return false;
    }
    if (a.kind == Kind::Clip && !sameClip(a.clip, b.clip)) return false;
    // The vertices are compared byte by byte, so the smallest change in position or colour counts.
    // The count is checked first because a command without vertices may have an offset at the very
    // end of the array.
    if (a.vertexCount > 0 && std::memcmp(&m_vertices[a.firstVertex], &otherList.m_vertices[b.firstVertex],
                                         a.vertexCount * sizeof(Vertex)) != 0) {
        return false;
    }
    return a.indexCount == 0 || std::memcmp(&m_indices[a.firstIndex], &otherList.m_indices[b.firstIndex],
                                            a.indexCount * sizeof(int)) == 0;
}

bool DrawList::sameAs(const DrawList& other) const {
    if (m_screen != other.m_screen || m_commands.size() != other.m_commands.size()) return false;
    for (std::size_t i = 0; i < m_commands.size(); ++i) {
        if (!sameCommand(m_commands[i], other, other.m_commands[i])) return false;
    }
    return true;
}

// Strips the equal calls at the start and at the end and unites the boxes of what is left in both
// lists. With old calls A B C D and new calls A X C D, head is 1 and tail is 2, leaving B and X:
// the old box must be repainted as well as the new one.
std::optional<Rect> DrawList::changedArea(const DrawList& before, std::size_t* unchanged) const {
    if (m_screen != before.m_screen) return std::nullopt;
    const std::vector<Command>& now = m_commands;
    const std::vector<Command>& old = before.m_commands;
    std::size_t head = 0;
    while (head < now.size() && head < old.size() && sameCommand(now[head], before, old[head])) ++head;
    if (unchanged != nullptr) *unchanged = head;
    std::size_t tail = 0;
    // The tail stops where the head ended, so no command is matched twice. Going from A A to A A A
    // gives head 2 and tail 0, and the third A is the change.
    while (tail < now.size() - head && tail < old.size() - head &&
           sameCommand(now[now.size() - 1 - tail], before, old[old.size() - 1 - tail])) {
        ++tail;
    }
    // Outside the boxes of the differing middle parts every pixel sees the same draws in the
    // same order. A clip or a render target among them changes what the draws after it do.
    Rect area;
    const auto gather = [&area](const std::vector<Command>& list, std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i) {
            const Command& c = list[i];
            if (c.inTarget || (c.kind != Kind::Quad && c.kind != Kind::Triangles)) return false;
            area = unite(area, c.box);
        }
        return true;
    };
    // Both lists are gathered, as a draw that vanished appears only in the old one and a new draw
    // only in the new one.
    if (!gather(now, head, now.size() - tail) || !gather(old, head, old.size() - tail)) return std::nullopt;
    if (area.size.width <= 0.0f && area.size.height <= 0.0f) return Rect();
    // Not cut to the design area: a wider window shows the letterbox bars, and what lies there.
    return Rect(area.getMinX() - 1.0f, area.getMinY() - 1.0f, area.size.width + 2.0f, area.size.height + 2.0f);
}

// A count beyond the list gives false; a count of zero gives true.
bool DrawList::plainDrawsUpTo(std::size_t count) const {
    if (count > m_commands.size()) return false;
    for (std::size_t i = 0; i < count; ++i) {
        const Command& c = m_commands[i];
        if (c.inTarget || (c.kind != Kind::Quad && c.kind != Kind::Triangles)) return false;
    }
    return true;
}

// `other` must be a different list, since this one is emptied before anything is read. Going
// through add() packs the data anew, so vertices left behind by dropCovered() are not carried
// along.
void DrawList::copyFirst(const DrawList& other, std::size_t count) {
    m_commands.clear();
    m_vertices.clear();
    m_indices.clear();
    m_screen = other.m_screen;
    m_scale = other.m_scale;
    count = std::min(count, other.m_commands.size());
    for (std::size_t i = 0; i < count; ++i) {
        const Command& c = other.m_commands[i];
        add(c, std::span<const Vertex>(other.m_vertices.data() + c.firstVertex, c.vertexCount),
            std::span<const int>(other.m_indices.data() + c.firstIndex, c.indexCount));
        // add() has stamped this list's own target flag; the source's value has to be put back for
        // later comparisons to match.
        m_commands.back().inTarget = c.inTarget;
    }
}

// Unlike copyFirst(), which cuts the count to the list's length, this answers false when either
// list is shorter than `count`.
bool DrawList::sameFirst(const DrawList& other, std::size_t count) const {
    if (m_screen != other.m_screen || count > m_commands.size() || count > other.m_commands.size()) return false;
    for (std::size_t i = 0; i < count; ++i) {
        if (!sameCommand(m_commands[i], other, other.m_commands[i])) return false;
    }
    return true;
}

// Clips set before `from` are not applied, so a range should start where plainDrawsUpTo(from)
// holds or where the clip in force does not matter.
void DrawList::replay(Renderer& output, const Rect* area, std::size_t from, std::size_t to) const {
    // A part is redrawn with every draw that can reach it, each made exactly as in the whole
    // frame: cutting a scaled picture at the part's edge would sample it a fraction of a pixel
    // off. Two units more than the part: its edges are rounded outwards to whole pixels.
    const Rect reach = area != nullptr ? Rect(area->getMinX() - 2.0f, area->getMinY() - 2.0f,
                                              area->size.width + 4.0f, area->size.height + 4.0f)
                                       : Rect();
    // With an area of (100, 50) sized 20 x 10, the reach is (98, 48) sized 24 x 14, and screen
    // draws whose boxes miss it are left out. Clip commands are still passed on, because they
    // shape the draws that remain.
    const auto outside = [&](const Command& c) { return area != nullptr && !c.inTarget && !reach.intersectsRect(c.box); };
    bool skippingTarget = false;
    to = std::min(to, m_commands.size());
    for (std::size_t i = from; i < to; ++i) {
        const Command& c = m_commands[i];
        // Skips everything recorded for the target up to its EndTarget, which must get through to
        // end the skipping.
        if (skippingTarget && c.kind != Kind::EndTarget) continue;
        switch (c.kind) {
            case Kind::Quad: {
                if (outside(c)) break;
                const Vertex* v = &m_vertices[c.firstVertex];
                const Vertex corners[4] = {v[0], v[1], v[2], v[3]};
                output.drawQuad(c.texture, corners, c.blend);
                break;
            }
            case Kind::Triangles:
                if (outside(c)) break;
                output.drawTriangles(c.texture, std::span<const Vertex>(&m_vertices[c.firstVertex], c.vertexCount),
                                     std::span<const int>(&m_indices[c.firstIndex], c.indexCount), c.blend);
                break;
            case Kind::Clip: output.setClip(&c.clip); break;
            case Kind::NoClip: output.setClip(nullptr); break;
            case Kind::BeginTarget:
                // A part redrawn needs no target drawn again: its calls are the ones of the frame shown.
                if (area != nullptr) {
                    skippingTarget = true;
                } else if (!output.beginTarget(*c.texture)) {
                    // The output refused the target. Its draws are skipped, as they would
                    // otherwise land on the screen.
                    output.endTarget();
                    skippingTarget = true;
                }
                break;
            case Kind::EndTarget:
                // A skipped target was either never begun or already ended above, so the output
                // gets no further call for it.
                if (!skippingTarget) output.endTarget();
                skippingTarget = false;
                break;
        }
    }
}

}  // namespace sf
