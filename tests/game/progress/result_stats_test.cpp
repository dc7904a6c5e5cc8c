// Each result screen counts its game in the statistics, with the tally of what the game did,
// inside the one write of the save it already makes: the level, classic and time settlement,
// the daily board's result and the PK settlement.

#include <functional>
#include <string>

#include "game/data/board_in_play.h"
#include "game/data/daily_record.h"
#include "game/data/game_tally.h"
#include "game/data/play_stats.h"
#include "game/frontend/main_menu_scene.h"
#include "game/pk/pk_settle_layer.h"
#include "game/progress/daily_board_layer.h"
#include "game/progress/settlement_layer.h"
#include "../frontend/menu_fixture.h"

namespace {

using frontend_test::FrontEndTest;
using playstats::StatsMode;

class ResultStatsTest : public FrontEndTest {
protected:
    void TearDown() override {
        boardplay::reset();
        FrontEndTest::TearDown();
    }
};

// Inputs: a game of each mode ending on its result screen. Expected: one write of the save for
// the whole result, the game counted in its mode with its score, and its tally added.
TEST_F(ResultStatsTest, EachResultCountsItsGameInItsOneWrite) {
    const struct {
        const char* name;
        GameMode mode;
        bool daily;
        StatsMode counted;
    } cases[] = {
        {"level", GameMode::Level, false, StatsMode::Level},
        {"classic", GameMode::Classic, false, StatsMode::Classic},
        {"time", GameMode::Time, false, StatsMode::Time},
        {"daily", GameMode::Classic, true, StatsMode::Daily},
        {"pk", GameMode::Pk, false, StatsMode::Pk},
    };
    int pieces = 0;
    for (const auto& c : cases) {
        BoardInPlay board;
        board.kind = c.daily ? boardcode::BoardKind::Daily : boardcode::BoardKind::Classic;
        board.seed = c.daily ? daily::seedOf(frontend_test::kToday) : 77u;
        board.dailyDate = c.daily ? frontend_test::kToday : 0;
        board.countable = c.daily;
        boardplay::request(board);
        boardplay::deal(0);
        boardplay::finish(4);
        data().m_gameMode = c.mode;
        data().m_levelScore = data().m_classicScore = data().m_timeScore = data().m_pkScore = 1200;
        MainMenuScene* scene = boot();
        tally::begin();
        tally::notePop(9, true);
        tally::notePop(3, true);
        tally::addTime(42.0f);
        pieces += 12;

        const long flushes = data().store().flushCount();
        sf::Node* layer = nullptr;
        if (c.mode == GameMode::Pk) {
            layer = PkSettleLayer::create();
        } else if (c.daily) {
            layer = DailyBoardLayer::create();
        } else {
            layer = SettlementLayer::create();
        }
        ASSERT_NE(layer, nullptr) << c.name;
        EXPECT_EQ(data().store().flushCount(), flushes + 1) << c.name;
        scene->addChild(layer, 100, c.mode == GameMode::Pk ? PkSettleLayer::kTag : kSettlementTag);
        frames(1);

        const playstats::PlayStats stats = playstats::readStats();
        const playstats::ModeStats& m = stats.of(c.counted);
        EXPECT_EQ(m.games, 1) << c.name;
        EXPECT_EQ(m.best, data().m_gameMode == GameMode::Pk ? data().m_pkScore : 1200) << c.name;
        EXPECT_EQ(stats.piecesPopped, pieces) << c.name;
        EXPECT_EQ(stats.biggestGroup, 9) << c.name;
        if (c.mode == GameMode::Pk) EXPECT_EQ(stats.pkWins + stats.pkLosses + stats.pkDraws, 1);
        director->reset();
    }
    const playstats::PlayStats stats = playstats::readStats();
    EXPECT_EQ(stats.of(StatsMode::Classic).games, 1) << "the daily board counts apart";
    EXPECT_EQ(stats.secondsPlayed, 5 * 42);
    EXPECT_EQ(stats.longestStreak, 1);
}

}  // namespace
