/*
 * Joins two fixed tables and the boot scene's preload list into one vector, with the preload names
 * between the two tables. The caller gets its own strings, so the result does not depend on the
 * tables or on the preload list's storage. Order is the only priority there is: a new picture
 * belongs in the table of the screen that shows it.
 */
#include "game/frontend/first_pictures.h"

#include "game/frontend/preload_list.h"

namespace {

// The spelling must match the name the screen loads, or the early decoding is spent on another
// entry.
constexpr const char* kLoadingScreen[] = {
    "MainUi/menu_bg.jpg",
    "MainUi/logo.png",
    "Game/over_timer_bg.png",
    "Game/over_timer_bar.png",
};

// The title menu with its buttons and currency pictures, and the daily reward it opens.
constexpr const char* kTitle[] = {
    "MainUi/common_bg.jpg",
    "MainUi/game_coin.png",
    "MainUi/game_diamond.png",
    "MainUi/MainPage/menu_pk_btn_normal.png",
    "MainUi/MainPage/menu_pk_btn_click.png",
    "MainUi/MainPage/pk_word.png",
    "MainUi/MainPage/menu_single_btn_normal.png",
    "MainUi/MainPage/menu_single_btn_click.png",
    "MainUi/MainPage/classic_word.png",
    "MainUi/MainPage/menu_btn_rank.png",
    "MainUi/MainPage/rank_word.png",
    "MainUi/MainPage/menu_btn_help_normal.png",
    "MainUi/MainPage/menu_btn_help_click.png",
    "MainUi/MainPage/menu_btn_about_normal.png",
    "MainUi/MainPage/menu_btn_about_click.png",
    "MainUi/MainPage/menu_btn_set_normal.png",
    "MainUi/MainPage/menu_btn_set_click.png",
    "MainUi/Store/package_btn.png",
    "MainUi/MainPage/menu_daily_btn_normal.png",
    "MainUi/MainPage/menu_daily_btn_click.png",
    "MainUi/MainPage/menu_code_btn_normal.png",
    "MainUi/MainPage/menu_code_btn_click.png",
    "MainUi/DailyLand/button_tray.png",
    "MainUi/DailyLand/normal_receive_normal.png",
    "MainUi/DailyLand/normal_receive_click.png",
    "MainUi/DailyLand/double.png",
    "MainUi/DailyLand/double_danji.png",
};

}  // namespace

std::vector<std::string> firstScreenPictures() {
    std::vector<std::string> pictures(std::begin(kLoadingScreen), std::end(kLoadingScreen));
    // The preload names are string views, so emplace_back copies each into a string. A name found
    // in two lists stays in twice.
    for (std::string_view texture : preloadTextures()) pictures.emplace_back(texture);
    pictures.insert(pictures.end(), std::begin(kTitle), std::end(kTitle));
    return pictures;
}
