/*
 * Holds the fixed, ordered list of textures loaded at start-up and tells which of them are sprite
 * sheets. The loading scene walks the list by index, asks isPreloadSheet about the same index when
 * a load completes, and turns a sheet's path into its frame list with frameListOf. Position
 * therefore carries meaning here: the list and the index ranges below have to change together.
 */
#include "game/frontend/preload_list.h"

const std::array<std::string_view, kPreloadCount>& preloadTextures() {
    // Constant data with static lifetime, so the returned reference and the views in it stay valid
    // for the whole run. The 89 entries are numbered 0 to 88.
    static constexpr std::array<std::string_view, kPreloadCount> kList = {
        "Animation/gameOverAnimation.png", "Animation/changeAnimation.png", "Animation/timePropAnimation.png",
        "Animation/showUp.png", "Animation/showDown.png",
        "MainUi/level_head.png", "MainUi/common_popup_bg.png", "MainUi/result_weekscore_icon.png",
        "MainUi/Rank/common_popup_bg.png", "MainUi/Rank/rank_classic_title_normal.png",
        "MainUi/Rank/rank_classic_title_sel.png", "MainUi/Rank/rank_content_bg_0.png",
        "MainUi/Rank/rank_content_bg_1.png", "MainUi/Rank/rank_level_title_normal.png",
        "MainUi/Rank/rank_level_title_sel.png", "MainUi/Rank/rank_place_1.png", "MainUi/Rank/rank_place_2.png",
        "MainUi/Rank/rank_place_3.png", "MainUi/Rank/rank_time_title_sel.png",
        "MainUi/Pk/info_bg.png", "MainUi/Pk/coin_1.png", "MainUi/Pk/coin_2.png", "MainUi/Pk/coin_3.png",
        "MainUi/Pk/coin_4.png", "MainUi/Pk/coin_5.png", "MainUi/Pk/findpk_finder.png", "MainUi/Pk/findpk_text.png",
        "MainUi/Pk/head_bg.png", "MainUi/Pk/pk_name_bg.png", "MainUi/Pk/pkresult_realreward_bg.png",
        "MainUi/Pk/pkrank_title.png", "MainUi/Pk/pkresult_result1.png", "MainUi/Pk/pkresult_result3.png",
        "MainUi/Pk/pkresult_result2.png", "MainUi/Pk/pkresult_result4.png", "MainUi/Pk/pkresult_result5.png",
        "MainUi/Pk/player_cell.png", "MainUi/Pk/pkresult_result6.png", "MainUi/Pk/reward_bg_long.png",
        "MainUi/Pk/rich_bg.png", "MainUi/Pk/select_title.png", "MainUi/Pk/selfpkinfo_honor.png",
        "MainUi/Pk/showopponent_reward_bg.png", "MainUi/Pk/showopponent_vs.png", "MainUi/Pk/tuhao_title.png",
        "MainUi/Pk/pk_select_big_click.png", "MainUi/Pk/pk_select_big_normal.png",
        "MainUi/Pk/pk_select_small_click.png", "MainUi/Pk/pk_select_small_normal.png", "MainUi/Pk/cell.png",
        "MainUi/Pk/reward_tuhao.png",
        "MainUi/Rank/rank_time_title_normal.png",
        "MainUi/Streng/arrow.png", "MainUi/Streng/candyup_content_bg1.png", "MainUi/Streng/candyup_content_bg2.png",
        "MainUi/Streng/candyup_select.png", "MainUi/Streng/candyup_title.png", "MainUi/Streng/coin_bg.png",
        "MainUi/Streng/dividingLine.png", "MainUi/Streng/level_up.png", "MainUi/Streng/dress_up.png",
        "MainUi/Back/back_word.png", "MainUi/Back/bg.png", "MainUi/Back/info_word.png", "MainUi/Back/leave.png",
        "MainUi/Back/line.png", "MainUi/Back/title.png",
        "MainUi/DailyLand/big_bg.png", "MainUi/DailyLand/many_coin.png", "MainUi/DailyLand/many_coin_diamond.png",
        "MainUi/DailyLand/many_diamond.png", "MainUi/DailyLand/normal.png", "MainUi/DailyLand/normal_bg.png",
        "MainUi/DailyLand/receive_word.png", "MainUi/DailyLand/title.png", "MainUi/DailyLand/red_bg.png",
        "MainUi/DailyLand/titch.png",
        "Animation/normalEffect.png", "Animation/backStep.png", "Animation/restructureEffect.png",
        "Animation/changeColor.png", "Animation/bombEffect.png", "Animation/pkVs.png",
        "MainUi/chuangguan/yiqunji.png", "MainUi/chuangguan/xinyouxi.png", "MainUi/chuangguan/xinyouxi_dianji.png",
        "MainUi/chuangguan/zuigaofen.png", "MainUi/chuangguan/zuigaofen_dianji.png",
        "MainUi/chuangguan/wenzixinxi.png",
    };
    return kList;
}

// The two ranges are the runs of Animation pictures: gameOverAnimation to showDown at 0 to 4, and
// normalEffect to pkVs at 77 to 82. An entry inserted at position 5 would push the second run to
// 78 to 83, and this test would then take a daily reward picture for a sheet and miss pkVs.
// Indexes outside the list, negative ones included, give false.
bool isPreloadSheet(int index) { return (index >= 0 && index <= 4) || (index >= 77 && index <= 82); }

std::string frameListOf(std::string_view texture) {
    std::string name(texture);
    // Searching from the end cuts only the last extension: Animation/showUp.png becomes
    // Animation/showUp.plist, and a name such as a.b.png would keep its first dot. A path without
    // a dot just gets the ending added.
    const std::size_t dot = name.rfind('.');
    if (dot != std::string::npos) name.erase(dot);
    return name + ".plist";
}
