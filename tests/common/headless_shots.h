#pragma once
// Screenshots of a test's running scene: the headless renderer put under the test's director
// for the object's lifetime, and the pictures it writes to <build>/shots for a person to look at.

#include <memory>
#include <string>

#include "engine/backend/sdl_platform.h"
#include "engine/core/director.h"

namespace sftest {

class HeadlessShots {
public:
    explicit HeadlessShots(sf::Director* director);
    ~HeadlessShots();
    HeadlessShots(const HeadlessShots&) = delete;
    HeadlessShots& operator=(const HeadlessShots&) = delete;

    // False when the renderer could not be made; the director then has none of it.
    bool ok() const { return m_platform->ok(); }

    // Draws the running scene and writes it to <build>/shots/name; a test failure when it cannot,
    // or when the scene named a picture the resource folder lacks.
    void shoot(const std::string& name);

private:
    sf::Director* m_director;
    std::unique_ptr<sf::SdlHeadlessPlatform> m_platform;
};

}  // namespace sftest
