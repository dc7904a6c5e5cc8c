/*
 * Turns the score of the game that just ended into records, coins, diamonds and experience in the
 * player record. settleGame() goes through it in a fixed order: score and records by mode,
 * statistics, gains, then the player level. The gain and percent helpers only calculate, while
 * raiseTask() writes. The same figures go into the returned SettlementResult for display.
 */
#include "game/progress/settlement_rules.h"

#include <algorithm>
#include <cmath>

#include "game/board/gain.h"
#include "game/data/board_in_play.h"
#include "game/data/game_data.h"
#include "game/data/play_stats.h"

namespace {

constexpr int kTaskTimeScore = 13;
constexpr int kTaskLevelScore = 18;
constexpr int kTaskClassicScore = 28;

// Keeps the highest score: 300 after 500 leaves the progress at 500.
void raiseTask(GAMEDATA* data, int id, int score) {
    if (score > data->getEveryTaskPro(id)) data->setEveryTaskPro(id, score);
}

// Experience still to earn within a level, and what the level needs in all.
struct LevelSpan {
    float have = 0.0f;
    float need = 0.0f;
};

// The table holds running totals, so a level's share is the difference of two entries. With level
// 3 starting at 300 and level 4 at 700, a player with 400 has 100 of 400. Level 1 counts from 0.
LevelSpan spanOf(GAMEDATA* data, int level, int experience) {
    LevelSpan span;
    if (level <= 1) {
        span.have = static_cast<float>(experience);
        span.need = static_cast<float>(data->getExpByLv(2));
    } else {
        span.have = static_cast<float>(experience - data->getExpByLv(level));
        span.need = static_cast<float>(data->getExpByLv(level + 1) - data->getExpByLv(level));
    }
    return span;
}

float clampPercent(float p) { return std::clamp(p, 0.0f, 100.0f); }

}  // namespace

// Index 0, the first level, earns nothing; index 1 gives 60 and index 10 gives 755, with the
// fraction cut.
int levelModeGain(int curLevel) {
    if (curLevel <= 0) return 0;
    return static_cast<int>(std::pow(static_cast<double>(curLevel), 1.1) * 60.0);
}

// Level 4 gives 0, 5 gives 1, 10 gives 2 and 49 gives 5. From 50 on it stays at 6.
int levelModeDiamonds(int levelNum) {
    if (levelNum < 5) return 0;
    if (levelNum >= 50) return 6;
    return levelNum / 10 + 1;
}

// A need of zero or less reads as a full bar, which also avoids the division. Experience below the
// level's start is clamped to 0.
float expPercentOf(int, float have, float need) {
    if (need <= 0.0f) return 100.0f;
    return clampPercent(have / need * 100.0f);
}

SettlementResult settleGame() {
    GAMEDATA* data = GAMEDATA::getInstance();
    SettlementResult r;
    r.mode = data->m_gameMode;
    auto payout = data->batch();

    if (r.mode == GameMode::Classic) {
        r.finalScore = data->m_classicScore;
        r.best = data->getClassicHighest();
        raiseTask(data, kTaskClassicScore, r.finalScore);
        if (r.finalScore > data->getClassicWeekHighest()) {
            data->setClassicWeekHighest(r.finalScore);
            data->setClassicUpdateRank(1);
        }
        // An equal score counts too, so a record that already holds this score still earns the
        // badge.
        r.highest = r.finalScore >= r.best;
    } else if (r.mode == GameMode::Time) {
        // The bonus goes in first, so the task, the records and the experience below all work with
        // the raised score.
        r.finalScore = board::scoreWithBonus(data->m_timeScore, data->m_scoreAddPercent, data->m_luckyScorePercent);
        r.best = data->getTimeHighest();
        raiseTask(data, kTaskTimeScore, r.finalScore);
        if (r.finalScore > r.best) data->setTimeHighest(r.finalScore);
        if (r.finalScore > data->getTimeWeekHighest()) {
            data->setTimeWeekHighest(r.finalScore);
            data->setTimeUpdateRank(1);
            r.highest = true;
        }
        r.bonusPercent = data->m_luckyScorePercent + data->m_scoreAddPercent;
    } else {
        // The saved game is over.
        data->setSaveLevel(0);
        data->setSaveLevelScore(0);
        r.finalScore = data->m_levelScore;
        r.best = data->getHistoryScore();
        raiseTask(data, kTaskLevelScore, r.finalScore);
        if (r.finalScore > data->getLevelWeekHighest()) {
            data->setLevelWeekHighest(r.finalScore);
            data->setLevelUpdateRank(1);
        }
        r.highest = r.finalScore >= r.best;
    }

    const std::optional<BoardInPlay>& board = boardplay::current();
    // Without a board in play the game is not counted as a daily one.
    playstats::recordResult(playstats::statsModeOf(r.mode, board && board->isDaily()), r.finalScore);

    if (r.mode == GameMode::Level) {
        // Coins go by m_curLevel and diamonds by m_curLevelNum, two separate fields.
        r.expGain = levelModeGain(data->m_curLevel);
        r.coinGain = r.expGain;
        r.diamondGain = levelModeDiamonds(data->m_curLevelNum);
    } else if (r.mode == GameMode::Time) {
        // 2 000 points give 400 experience; a lucky coin percent of 25 turns that into 500 coins.
        r.expGain = r.finalScore / 5;
        const float g = static_cast<float>(r.expGain);
        r.coinGain = static_cast<int>(g + g * static_cast<float>(data->m_luckyCoinPercent) / 100.0f);
    }
    data->grant(GAMEDATA::Purse::Coin, r.coinGain);
    if (r.diamondGain > 0) data->grant(GAMEDATA::Purse::Diamond, r.diamondGain);
    // Clears the experience once per player record. It has to happen before getExp() is read
    // below.
    if (data->getFirstExp() == 0) {
        data->setExp(0);
        data->setFirstExp(1);
    }

    const int level = data->getPersonLv();
    r.levelBefore = level;
    r.levelAfter = level;
    // Coins and diamonds are already granted at this point; only experience and levelling are
    // skipped, and the stored experience stays as it is.
    if (level >= kMaxPersonLevel) {
        r.maxLevel = true;
        r.expGain = 0;
        r.expPercentStart = 100.0f;
        r.expPercentEnd = 100.0f;
        return r;
    }
    const int experience = data->getExp();
    const LevelSpan span = spanOf(data, level, experience);
    // In level and time games the bar starts empty and runs up to the end value.
    r.expPercentStart = r.mode == GameMode::Classic ? expPercentOf(level, span.have, span.need) : 0.0f;
    if (r.mode == GameMode::Classic) {
        r.expGain = 0;
        r.expPercentEnd = r.expPercentStart;
        return r;
    }
    const float total = span.have + static_cast<float>(r.expGain);
    // One level at most per game. With 80 of 100 and a gain of 50, the total of 130 leaves 30 for
    // the next level, which is 15 percent if that one needs 200.
    if (total >= span.need) {
        r.levelUp = true;
        r.levelAfter = level + 1;
        data->setPersonLv(r.levelAfter);
        // At the top level the bar is full; nothing past the level table is read.
        if (r.levelAfter >= kMaxPersonLevel) {
            r.expPercentEnd = 100.0f;
        } else {
            const float next = static_cast<float>(data->getExpByLv(level + 2) - data->getExpByLv(level + 1));
            r.expPercentEnd = expPercentOf(r.levelAfter, total - span.need, next);
        }
        r.rewardPhysical = data->getAwardPhysical(r.levelAfter);
        r.rewardCoin = data->getAwardCoin(r.levelAfter);
        r.rewardDiamond = data->getAwardDiamond(r.levelAfter);
        data->grant(GAMEDATA::Purse::Physical, r.rewardPhysical);
        data->grant(GAMEDATA::Purse::Coin, r.rewardCoin);
        data->grant(GAMEDATA::Purse::Diamond, r.rewardDiamond);
    } else {
        r.expPercentEnd = expPercentOf(level, total, span.need);
    }
    // The stored experience is a running total that a level-up does not reset, which is why
    // spanOf() subtracts the level's start.
    data->setExp(experience + r.expGain);
    return r;
}
