#include "engine/render/texture.h"

#include <atomic>

namespace sf {
namespace {

std::uint64_t nextContentId() {
    // Atomic, so a texture made off the main thread still gets its own value.
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}

}  // namespace

std::shared_ptr<Texture> Texture::fromImage(std::string path, Image image) {
    std::shared_ptr<Texture> texture(new Texture());
    texture->m_contentId = nextContentId();
    texture->m_path = std::move(path);
    texture->m_width = image.width;
    texture->m_height = image.height;
    texture->m_image = std::move(image);
    return texture;
}

std::shared_ptr<Texture> Texture::makeTarget(int width, int height) {
    std::shared_ptr<Texture> texture(new Texture());
    texture->m_contentId = nextContentId();
    texture->m_width = width;
    texture->m_height = height;
    texture->m_target = true;
    return texture;
}

void Texture::markContentChanged() { m_contentId = nextContentId(); }

bool Texture::isOpaque() const {
    if (m_opaque < 0) {
        if (m_target || m_image.empty()) {
            return false;
        }
        bool opaque = true;
        for (std::size_t i = 3; i < m_image.rgba.size(); i += 4) {
            if (m_image.rgba[i] != 255) {
                opaque = false;
                break;
            }
        }
        m_opaque = opaque ? 1 : 0;
    }
    return m_opaque == 1;
}

}  // namespace sf
