// The best score per board code: kept across launches, for the last 100 codes played, with
// unreadable entries dropped rather than trusted.

#include <gtest/gtest.h>

#include "common/data_fixture.h"
#include "game/data/board_code.h"
#include "game/data/code_bests.h"

namespace {

using sftest::GameDataTest;

std::string codeOf(std::uint32_t seed) { return boardcode::encode({boardcode::BoardKind::Classic, seed}); }

TEST_F(GameDataTest, ABoardPlayedAgainKeepsItsBestAcrossALaunch) {
    EXPECT_FALSE(codebests::bestOf(codeOf(5)));
    EXPECT_FALSE(codebests::record(codeOf(5), 1200));
    EXPECT_EQ(codebests::record(codeOf(5), 800), 1200);
    relaunch();
    // Typed without its dash and in lower case, it is the same code.
    std::string typed = boardcode::normalise(codeOf(5));
    for (char& c : typed) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(codebests::bestOf(typed), 1200);
    EXPECT_EQ(codebests::record(codeOf(5), 2500), 1200);
    EXPECT_EQ(codebests::bestOf(codeOf(5)), 2500);
}

TEST_F(GameDataTest, OnlyTheLastHundredCodesPlayedAreKept) {
    for (std::uint32_t seed = 0; seed < 101; ++seed) codebests::record(codeOf(seed), static_cast<int>(seed));
    // Playing code 1 again makes it recent; the next new code pushes out code 2, not code 1.
    codebests::record(codeOf(1), 0);
    codebests::record(codeOf(500), 7);
    const auto kept = codebests::entries();
    EXPECT_EQ(kept.size(), codebests::kKeptCodes);
    EXPECT_FALSE(codebests::bestOf(codeOf(0)));
    EXPECT_FALSE(codebests::bestOf(codeOf(2)));
    EXPECT_EQ(codebests::bestOf(codeOf(1)), 1);
    EXPECT_EQ(codebests::bestOf(codeOf(3)), 3);
    EXPECT_EQ(kept.back().second, 7);
}

TEST_F(GameDataTest, UnreadableEntriesAreDroppedAndTheRestKept) {
    const std::string good = boardcode::normalise(codeOf(9));
    data().setStringToXML("codeBests", ("junk;=5;" + good + "=450;SHORT=3;" + good.substr(0, 8) + "0=1;" +
                                        boardcode::normalise(codeOf(10)) + "=-4;" + boardcode::normalise(codeOf(11)) + "=x")
                                           .c_str());
    EXPECT_EQ(codebests::bestOf(codeOf(9)), 450);
    EXPECT_EQ(codebests::entries().size(), 1u);
    EXPECT_FALSE(codebests::record("not a code", 10));
    EXPECT_EQ(codebests::entries().size(), 1u);
}

}  // namespace
