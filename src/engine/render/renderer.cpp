#include "engine/render/renderer.h"

#include <atomic>

namespace sf {

namespace {
std::atomic<std::uint64_t> g_nextRendererId{1};
}  // namespace

Renderer::Renderer() : m_id(g_nextRendererId.fetch_add(1)) {}

// A fresh id makes every handle stale, as if a new renderer had come.
void Renderer::rendererLost() { m_id = g_nextRendererId.fetch_add(1); }

}  // namespace sf
