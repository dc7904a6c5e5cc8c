#include "engine/render/texture.h"

namespace sf {

std::shared_ptr<Texture> Texture::fromImage(std::string path, Image image) {
    std::shared_ptr<Texture> texture(new Texture());
    texture->m_path = std::move(path);
    texture->m_width = image.width;
    texture->m_height = image.height;
    texture->m_image = std::move(image);
    return texture;
}

std::shared_ptr<Texture> Texture::makeTarget(int width, int height) {
    std::shared_ptr<Texture> texture(new Texture());
    texture->m_width = width;
    texture->m_height = height;
    texture->m_target = true;
    return texture;
}

}  // namespace sf
