/*
 * Turns an avatar number into a picture path; the paths are built once and kept, so the returned
 * pointer stays valid.
 */
#include <array>
#include <string>

#include "game/frontend/avatar_view.h"

const char* avatarPicture(int n) {
    static const std::array<std::string, 20> pictures = [] {
        std::array<std::string, 20> names;
        for (std::size_t i = 0; i < names.size(); ++i) names[i] = "MainUi/Head/head_" + std::to_string(i + 1) + ".png";
        return names;
    }();
    return pictures[(n >= 1 && n <= 20) ? static_cast<std::size_t>(n - 1) : 0].c_str();
}
