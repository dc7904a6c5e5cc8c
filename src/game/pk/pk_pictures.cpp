/*
 * Turns file names, head numbers and counts into sprites, picture paths and text.
 */
#include "game/pk/pk_pictures.h"

#include "engine/render/sprite.h"
#include "engine/render/texture_cache.h"

namespace pk {

sf::Sprite* cachedSprite(const std::string& file) {
    if (sf::Texture* texture = sf::TextureCache::getInstance().addImage(file)) {
        return sf::Sprite::createWithTexture(texture);
    }
    // Missing: an empty sprite that the missing-asset count already reports.
    return sf::Sprite::create(file);
}

// Heads run from 1 to 20; any other number, such as 0 or 21, gets the picture of head 1.
std::string headPicture(int head) {
    const int shown = head >= 1 && head <= 20 ? head : 1;
    return "MainUi/Head/head_" + std::to_string(shown) + ".png";
}

std::string number(int value) { return std::to_string(value); }

}  // namespace pk
