#pragma once
// Small picture helpers the PK screens share.
// Main thread only.

#include <string>

namespace sf {
class Sprite;
}  // namespace sf

namespace pk {

// A sprite of a picture from the texture cache (loaded into it first when the boot scene did not).
sf::Sprite* cachedSprite(const std::string& file);
// The avatar picture of an avatar number; a number outside 1..20 (a damaged save) shows the first.
std::string headPicture(int head);
// "%d" of a number.
std::string number(int value);

}  // namespace pk
