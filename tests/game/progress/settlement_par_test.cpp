// The par line and the mark of the result screens: the percent cut towards zero, the mark at
// and above par only, the line on the classic, level and daily results and on no other.

#include "game/progress/settlement_par.h"

#include <gtest/gtest.h>

#include <climits>

#include "common/board_fixture.h"
#include "engine/render/label.h"
#include "game/app/board_par.h"
#include "game/data/board_in_play.h"
#include "game/frontend/main_menu_scene.h"
#include "game/progress/daily_board_layer.h"
#include "game/progress/settlement_layer.h"
#include "../frontend/menu_fixture.h"

namespace {

using board_fixture::gridFromRows;

// Inputs: par and score. Expected: the percent (never rounded up to 100) and the mark.
TEST(ParVerdict, PercentIsCutTowardsZeroAndTheMarkNeedsThePar) {
    const struct {
        int par, score, percent;
        bool mark;
    } cases[] = {
        {4550, 3980, 87, false},
        {4550, 4549, 99, false},  // 99.98 %: not yet par
        {4550, 4550, 100, true},
        {4550, 5000, 109, true},  // tools can beat the solver
        {4550, 0, 0, false},
        {0, 0, 100, true},        // a board dealt without a pair
        {INT_MAX - 1, INT_MAX, 100, true},
    };
    for (const auto& c : cases) {
        const ParVerdict v = judgePar(c.par, c.score);
        EXPECT_EQ(v.percent, c.percent) << c.par << " " << c.score;
        EXPECT_EQ(v.mark, c.mark) << c.par << " " << c.score;
    }
    EXPECT_EQ(parLineText(judgePar(4550, 3980), "Par", "you"), "Par 4 550 \u00b7 you 3 980 \u00b7 87 %");
}

class SettlementPar : public frontend_test::FrontEndTest {
protected:
    void TearDown() override {
        boardpar::reset();
        boardplay::reset();
        FrontEndTest::TearDown();
    }
    // A game of mode over boards of one pair each (par 2 020 apiece at upgrade level 1) that
    // ended with score, then its result screen.
    sf::Node* settle(GameMode mode, int boards, int score, bool daily = false) {
        boardpar::startGame(mode, 0);
        for (int b = 0; b < boards; ++b) boardpar::boardDealt(gridFromRows({"RR"}));
        data().m_gameMode = mode;
        data().m_classicScore = mode == GameMode::Classic ? score : 0;
        data().m_levelScore = mode == GameMode::Level ? score : 0;
        data().m_timeScore = mode == GameMode::Time ? score : 0;
        MainMenuScene* scene = boot();
        sf::Node* layer = daily ? static_cast<sf::Node*>(DailyBoardLayer::create())
                                : static_cast<sf::Node*>(SettlementLayer::create());
        scene->addChild(layer, 100, kSettlementTag);
        frames(1);
        return layer;
    }
    static sf::Node* findNamed(sf::Node* node, const std::string& name) {
        if (node->getName() == name) return node;
        for (sf::Node* child : node->getChildren()) {
            if (sf::Node* found = findNamed(child, name)) return found;
        }
        return nullptr;
    }
    static std::string parLine(sf::Node* layer) {
        auto* label = dynamic_cast<sf::Label*>(findNamed(layer, "parLine"));
        return label ? label->getString() : "";
    }
};

// Inputs: each result screen with a score below, at and above its par. Expected: the line with
// both figures and the percent, and the mark from the par on.
TEST_F(SettlementPar, ClassicDailyAndLevelResultsShowTheParLineAndTheMarkFromParOn) {
    const struct {
        const char* name;
        GameMode mode;
        bool daily;
        int boards;
        int score;
        const char* line;
        bool mark;
    } cases[] = {
        {"classic below par", GameMode::Classic, false, 1, 1500, "Par 2 020 \u00b7 you 1 500 \u00b7 74 %", false},
        {"classic at par", GameMode::Classic, false, 1, 2020, "Par 2 020 \u00b7 you 2 020 \u00b7 100 %", true},
        {"daily above par", GameMode::Classic, true, 1, 2100, "Par 2 020 \u00b7 you 2 100 \u00b7 103 %", true},
        {"daily below par", GameMode::Classic, true, 1, 20, "Par 2 020 \u00b7 you 20 \u00b7 0 %", false},
        {"level run of three boards", GameMode::Level, false, 3, 6059, "Par 6 060 \u00b7 you 6 059 \u00b7 99 %", false},
        {"level run at par", GameMode::Level, false, 3, 6060, "Par 6 060 \u00b7 you 6 060 \u00b7 100 %", true},
    };
    for (const auto& c : cases) {
        sf::Node* layer = settle(c.mode, c.boards, c.score, c.daily);
        EXPECT_EQ(parLine(layer), c.line) << c.name;
        EXPECT_EQ(findNamed(layer, "parMark") != nullptr, c.mark) << c.name;
        layer->removeFromParent();
    }
}

TEST_F(SettlementPar, ATimeResultHasNoParLine) {
    sf::Node* layer = settle(GameMode::Time, 0, 3000);
    EXPECT_EQ(findNamed(layer, "parLine"), nullptr);
    EXPECT_EQ(findNamed(layer, "parMark"), nullptr);
}

// The background search is not in yet when the result opens: the screen finishes it and shows
// the full search's par.
TEST_F(SettlementPar, AParStillBeingSearchedIsFinishedForTheResult) {
    data().m_gameMode = GameMode::Classic;
    data().m_classicScore = 100;
    MainMenuScene* scene = boot();
    // No frame between the deal and the result: the answer cannot have been delivered.
    boardpar::startGame(GameMode::Classic, 0);
    boardpar::boardDealt(gridFromRows({"RGR", "GGG"}));
    ASSERT_EQ(boardpar::pendingBoards(), 1);
    auto* layer = SettlementLayer::create();
    scene->addChild(layer, 100, kSettlementTag);
    EXPECT_EQ(boardpar::pendingBoards(), 0);
    EXPECT_EQ(parLine(layer), "Par 2 100 \u00b7 you 100 \u00b7 4 %");
}

}  // namespace
