#include "game/pk/pk_settle_rules.h"

#include <cstdio>

#include "engine/core/random48.h"
#include "game/board/gain.h"
#include "game/data/game_data.h"
#include "game/data/play_stats.h"

namespace {

// Task counter of the best PK score.
constexpr int kPkScoreTask = 23;

// A change of nothing has no line: "-0" or "+0" would read as a loss or a gain.
std::string signedAmount(char sign, int amount) {
    if (amount == 0) return "";
    char text[24];
    std::snprintf(text, sizeof text, "%c%d", sign, amount);
    return text;
}

// The coin and diamond lines of a side that gains (+) or loses (-) amount in the stake's currency.
void currencyLines(PkSideLines& side, int stakeType, char sign, int amount) {
    if (stakeType != 0 && stakeType != 1) return;
    side.coin = signedAmount(sign, stakeType == 0 ? amount : 0);
    side.diamond = signedAmount(sign, stakeType == 1 ? amount : 0);
}

void addCurrency(GAMEDATA& data, int stakeType, int amount) {
    if (stakeType == 1) {
        data.grant(GAMEDATA::Purse::Diamond, amount);
    } else if (stakeType == 0) {
        data.grant(GAMEDATA::Purse::Coin, amount);
    }
}

}  // namespace

int pkMatchScore(int s) {
    const long x = sf::Random48::next();
    if (s < 1) return static_cast<int>(x % 10000);
    const long p = x % 100;
    const long y = sf::Random48::next();
    if (p < 40) return static_cast<int>(s - y % s);
    return static_cast<int>(s + y % 10000);
}

int pkStarsAt(int s, int starTimes) {
    const int t = (s / 1000) * (starTimes + 1);
    return t != 0 ? t : 2 * starTimes + 2;
}

const char* pkResultPicture(bool playerWins, int margin) {
    static const char* const kPictures[2][3] = {
        {"MainUi/Pk/pkresult_result4.png", "MainUi/Pk/pkresult_result5.png", "MainUi/Pk/pkresult_result6.png"},
        {"MainUi/Pk/pkresult_result1.png", "MainUi/Pk/pkresult_result2.png", "MainUi/Pk/pkresult_result3.png"},
    };
    const int band = margin < 1000 ? 0 : margin < 8000 ? 1 : 2;
    return kPictures[playerWins ? 1 : 0][band];
}

PkResult settlePkGame(GAMEDATA& data) {
    PkResult result;
    sf::Random48::seedFromClock();
    // The prop screen's lucky draw promises its percent on the PK score too.
    const int s = board::scoreWithBonus(data.m_pkScore, data.m_scoreAddPercent, data.m_luckyScorePercent);
    result.finalScore = s;
    result.matchScore = pkMatchScore(s);
    result.stars = pkStarsAt(s, data.m_pkStarTimes);
    result.winner = s > result.matchScore ? 1 : s < result.matchScore ? -1 : 0;
    data.m_pkScore = s;

    const int type = data.m_pkStakeType;
    const int t = result.stars;
    // Everything this game pays reaches the save in one flush.
    auto payout = data.batch();
    if (data.getEveryTaskPro(kPkScoreTask) < s) data.setEveryTaskPro(kPkScoreTask, s);
    if (data.getPkHighest() < s) data.setPkHighest(s);
    if (result.winner > 0) {
        addCurrency(data, type, data.m_pkReward);
        data.setPkHighestStar(data.getPkHighestStar() + t);
        currencyLines(result.player, type, '+', data.m_pkReward);
        currencyLines(result.opponent, type, '-', data.m_pkStake);
        result.player.stars = signedAmount('+', t);
        result.opponent.stars = signedAmount('-', t);
    } else if (result.winner < 0) {
        // The stake was taken when it was chosen; a loss costs the stars the screen announces.
        const int left = data.getPkHighestStar() - t;
        data.setPkHighestStar(left > 0 ? left : 0);
        currencyLines(result.player, type, '-', data.m_pkStake);
        currencyLines(result.opponent, type, '+', data.m_pkReward);
        result.player.stars = signedAmount('-', t);
        result.opponent.stars = signedAmount('+', t);
    } else {
        // A draw: each side keeps its stake and its stars.
        addCurrency(data, type, data.m_pkStake);
        currencyLines(result.player, type, '+', 0);
        currencyLines(result.opponent, type, '+', 0);
        result.player.stars = signedAmount('+', 0);
        result.opponent.stars = signedAmount('+', 0);
    }
    data.setPkRankUpdate(1);
    playstats::recordPkResult(s, result.winner);
    return result;
}
