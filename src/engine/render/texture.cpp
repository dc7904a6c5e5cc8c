#include "engine/render/texture.h"

#include <cstdio>

namespace sf {

std::shared_ptr<Texture> Texture::fromImage(std::string path, Image image, Source source) {
    std::shared_ptr<Texture> texture(new Texture());
    texture->m_path = std::move(path);
    texture->m_width = image.width;
    texture->m_height = image.height;
    texture->m_image = std::move(image);
    texture->m_source = std::move(source);
    return texture;
}

std::shared_ptr<Texture> Texture::makeTarget(int width, int height) {
    std::shared_ptr<Texture> texture(new Texture());
    texture->m_width = width;
    texture->m_height = height;
    texture->m_target = true;
    return texture;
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
        m_image = Image();
    }
}

}  // namespace sf
