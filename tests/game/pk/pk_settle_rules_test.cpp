// The sums of a finished PK game and the pay-out: the opponent's score ranges, stars, result
// pictures by margin, and what one settlement writes to the save (the final score with its bonus
// percents is the board's rule, tested with the other gains).

#include <climits>
#include <string>

#include "engine/core/random48.h"
#include "game/pk/pk_settle_rules.h"
#include "game/pk/pk_fixture.h"

namespace {

using pktest::PkTest;

// Inputs: final score, multiplier. Expected: stars at stake.
TEST(PkRules, StarsFollowTheScoreWithAFloor) {
    struct Case {
        int s, times, expected;
    };
    const Case cases[] = {{25000, 2, 75}, {800, 2, 6}, {999, 0, 2}, {1000, 0, 1}, {0, 5, 12}};
    for (const Case& c : cases) {
        EXPECT_EQ(pkStarsAt(c.s, c.times), c.expected) << "s " << c.s << " times " << c.times;
    }
}

// Inputs: outcome and margin. Expected: the result picture, banded at 1000 and 8000.
TEST(PkRules, ResultPictureByMargin) {
    struct Case {
        bool win;
        int margin;
        const char* picture;
    };
    const Case cases[] = {
        {true, 1, "MainUi/Pk/pkresult_result1.png"},    {true, 999, "MainUi/Pk/pkresult_result1.png"},
        {true, 1000, "MainUi/Pk/pkresult_result2.png"}, {true, 7999, "MainUi/Pk/pkresult_result2.png"},
        {true, 8000, "MainUi/Pk/pkresult_result3.png"}, {false, 500, "MainUi/Pk/pkresult_result4.png"},
        {false, 5000, "MainUi/Pk/pkresult_result5.png"}, {false, 9999, "MainUi/Pk/pkresult_result6.png"},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(pkResultPicture(c.win, c.margin), c.picture) << (c.win ? "win " : "loss ") << c.margin;
    }
}

// Over many draws the opponent's score stays in its ranges and the player wins a little under
// 40 % of the games with a positive score (the bounds leave room for sampling).
TEST(PkRules, OpponentScoreRanges) {
    sf::Random48::seed(7);
    int wins = 0;
    const int games = 4000;
    for (int i = 0; i < games; ++i) {
        const int zero = pkMatchScore(0);
        ASSERT_GE(zero, 0);
        ASSERT_LE(zero, 9999);
        const int s = 1 + i % 3000;
        const int m = pkMatchScore(s);
        ASSERT_GE(m, 1);
        ASSERT_LE(m, s + 9999);
        if (m < s) ++wins;
    }
    EXPECT_GT(wins, games * 30 / 100);
    EXPECT_LT(wins, games * 43 / 100);
}

// Inputs: each stake row of the shipped table, 200 000 seeded games at scores 500..20 000.
// Expected: the mean change of the balance per game (stake taken; reward on a win, the stake
// back on a draw) is at most break-even and never worse than 5 % of the stake.
TEST_F(PkTest, NoStakeIsAProfit) {
    const int games = 200000;
    for (int row = 1; row <= 5; ++row) {
        sf::Random48::seed(11);
        const double stake = data().getPkDepleteNum(row);
        const double reward = data().getPkReward(row);
        double total = 0.0;
        for (int i = 0; i < games; ++i) {
            const int s = 500 + static_cast<int>(sf::Random48::next() % 19501);
            const int m = pkMatchScore(s);
            total += s > m ? reward - stake : s < m ? -stake : 0.0;
        }
        const double perGame = total / games / stake;
        EXPECT_LT(perGame, 0.01) << "row " << row << " pays " << perGame * 100 << " % of its stake a game";
        EXPECT_GT(perGame, -0.05) << "row " << row << " loses " << perGame * 100 << " % of its stake a game";
    }
}

class PkPayout : public PkTest {
protected:
    PkResult settle(int winner) {
        forceOutcome(winner);
        return settlePkGame(data());
    }
};

// A coin stake of 200 with reward 500, won: coins + 500, the lines read as the winner's and the
// loser's, the stars go up and the leaderboard is due a sort.
TEST_F(PkPayout, CoinStakeWon) {
    finishedGame(25000, 0, 200, 500, 2);
    data().setCoin(300);
    data().setPkHighestStar(10);
    const PkResult r = settle(1);
    EXPECT_EQ(r.winner, 1);
    EXPECT_EQ(data().getCoin(), 800);
    EXPECT_EQ(data().getDiamond(), 100);
    EXPECT_EQ(r.stars, 75);
    EXPECT_EQ(data().getPkHighestStar(), 85);
    EXPECT_EQ(r.player.coin, "+500");
    EXPECT_EQ(r.player.diamond, "");
    EXPECT_EQ(r.player.stars, "+75");
    EXPECT_EQ(r.opponent.coin, "-200");
    EXPECT_EQ(r.opponent.diamond, "");
    EXPECT_EQ(r.opponent.stars, "-75");
    EXPECT_EQ(data().getPkRankUpdate(), 1);
    EXPECT_EQ(data().m_pkScore, 25000);
}

// A diamond stake, lost: no currency comes back, the player's lines read the loss, and the star
// total drops by the stars announced, never below 0.
TEST_F(PkPayout, DiamondStakeLost) {
    struct Case {
        int starsBefore, starsAfter;
    };
    for (const Case& c : {Case{100, 94}, Case{4, 0}}) {
        finishedGame(800, 1, 10, 25, 2);
        data().setDiamond(40);
        data().setPkHighestStar(c.starsBefore);
        const PkResult r = settle(-1);
        EXPECT_EQ(r.winner, -1);
        EXPECT_EQ(data().getDiamond(), 40);
        EXPECT_EQ(data().getPkHighestStar(), c.starsAfter) << c.starsBefore;
        EXPECT_EQ(r.player.coin, "");
        EXPECT_EQ(r.player.diamond, "-10");
        EXPECT_EQ(r.player.stars, "-6");
        EXPECT_EQ(r.opponent.diamond, "+25");
        EXPECT_EQ(r.opponent.stars, "+6");
    }
}

// A draw gives the stake back and changes no stars: no side has a line to show.
TEST_F(PkPayout, DrawReturnsTheStake) {
    finishedGame(0, 0, 100, 250, 0);
    data().setCoin(50);
    data().setPkHighestStar(30);
    const PkResult r = settle(0);
    EXPECT_EQ(r.winner, 0);
    EXPECT_EQ(data().getCoin(), 150);
    EXPECT_EQ(data().getPkHighestStar(), 30);
    for (const PkSideLines* side : {&r.player, &r.opponent}) {
        EXPECT_EQ(side->coin + side->diamond + side->stars, "");
    }
}

// Inputs: stake currency, a won or drawn game, the balance one below the int maximum.
// Expected: the balance stops at the maximum instead of wrapping negative.
TEST_F(PkPayout, RewardsStopAtTheLargestBalance) {
    for (int type : {0, 1}) {
        for (int winner : {1, 0}) {
            SCOPED_TRACE(testing::Message() << "type " << type << " winner " << winner);
            finishedGame(25000, type, 200, 500, 2);
            data().setCoin(INT_MAX - 1);
            data().setDiamond(INT_MAX - 1);
            settle(winner);
            EXPECT_EQ(type == 0 ? data().getCoin() : data().getDiamond(), INT_MAX);
        }
    }
}

// A stake of an unknown currency moves no currency and leaves its lines empty; stars still count.
TEST_F(PkPayout, UnknownStakeTypeMovesNoCurrency) {
    finishedGame(5000, 7, 100, 250, 1);
    const PkResult r = settle(1);
    EXPECT_EQ(data().getCoin(), 100);
    EXPECT_EQ(data().getDiamond(), 100);
    EXPECT_TRUE(r.player.coin.empty());
    EXPECT_TRUE(r.opponent.diamond.empty());
    EXPECT_EQ(data().getPkHighestStar(), 10);
}

// The bests and the score task counter only ever rise; everything reaches the file in one flush
// and survives a relaunch.
TEST_F(PkPayout, BestsRiseAndAllIsOneFlush) {
    data().setPkHighest(20000);
    data().setEveryTaskPro(23, 100);
    finishedGame(12345, 0, 100, 250, 0, 10);
    // The prop screen's lucky draw adds its percent as well.
    data().m_luckyScorePercent = 8;
    const long flushes = data().store().flushCount();
    settle(1);
    EXPECT_EQ(data().store().flushCount(), flushes + 1);
    EXPECT_EQ(data().getPkHighest(), 20000);
    EXPECT_EQ(data().getEveryTaskPro(23), 14567);
    EXPECT_EQ(data().m_pkScore, 14567);

    finishedGame(30000, 0, 100, 250, 0);
    settle(-1);
    GAMEDATA& again = relaunch();
    EXPECT_EQ(again.getPkHighest(), 30000);
    EXPECT_EQ(again.getEveryTaskPro(23), 30000);
    EXPECT_EQ(again.getPkRankUpdate(), 1);
}

}  // namespace
