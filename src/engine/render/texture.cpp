#include "engine/render/texture.h"

#include <atomic>
#include <cstdio>

namespace sf {
namespace {

std::uint64_t nextContentId() {
    // Atomic, so a texture made off the main thread still gets its own value.
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}

}  // namespace

std::shared_ptr<Texture> Texture::fromImage(std::string path, Image image, Source source) {
    std::shared_ptr<Texture> texture(new Texture());
    texture->m_contentId = nextContentId();
    texture->m_path = std::move(path);
    texture->m_width = image.width;
    texture->m_height = image.height;
    texture->m_image = std::move(image);
    texture->m_source = std::move(source);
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

const Image* Texture::pixelsForUpload() {
    if (m_target) {
        return nullptr;
    }
    if (!m_image.empty() || !m_source) {
        return m_image.empty() ? nullptr : &m_image;
    }
    std::optional<Image> again = m_source();
    // A picture of another size would be drawn with the old one's frames and texture coordinates.
    if (!again || again->width != m_width || again->height != m_height) {
        if (!m_sourceFailed) {
            std::fprintf(stderr, "texture: cannot make the pixels of %s again\n", m_path.c_str());
        }
        m_sourceFailed = true;
        return nullptr;
    }
    m_sourceFailed = false;
    m_image = std::move(*again);
    return &m_image;
}

void Texture::uploaded() {
    if (m_source) {
        // Known before the pixels go: frames ask it long after the upload.
        isOpaque();
        m_image = Image();
    }
}

}  // namespace sf
