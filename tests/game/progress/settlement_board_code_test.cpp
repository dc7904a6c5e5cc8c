// The classic settlement's board card and "Retry this board": the code of the board played and
// its best, recorded once per game; level and time settlements offer neither (levels keep their
// rules).

#include <gtest/gtest.h>

#include "engine/render/label.h"
#include "game/data/board_in_play.h"
#include "game/data/code_bests.h"
#include "game/frontend/main_menu_scene.h"
#include "game/progress/settlement_layer.h"
#include "../frontend/menu_fixture.h"

namespace {

class SettlementBoardCode : public frontend_test::FrontEndTest {
protected:
    void TearDown() override {
        boardplay::reset();
        FrontEndTest::TearDown();
    }
    // A board dealt from seed as the game just played, then the settlement of mode with score.
    SettlementLayer* settle(int mode, int score, std::uint32_t seed) {
        BoardInPlay played;
        played.seed = seed;
        boardplay::request(played);
        boardplay::deal(0);
        data().m_gameMode = static_cast<GameMode>(mode);
        data().m_classicScore = mode == 1 ? score : 0;
        data().m_levelScore = mode == 2 ? score : 0;
        data().m_timeScore = mode == 3 ? score : 0;
        MainMenuScene* scene = boot();
        auto* layer = SettlementLayer::create();
        scene->addChild(layer, 100, kSettlementTag);
        frames(1);
        return layer;
    }
    // A line of the board card.
    static std::string textOf(sf::Node* layer, const std::string& name) {
        sf::Node* card = layer->getChildByName("codeCard");
        auto* label = card ? dynamic_cast<sf::Label*>(card->getChildByName(name)) : nullptr;
        return label ? label->getString() : "";
    }
    static bool hasRetry(sf::Node* layer) {
        for (sf::Node* child : layer->getChildren()) {
            if (child->getChildByName("retryBoard")) return true;
        }
        return false;
    }
};

TEST_F(SettlementBoardCode, AClassicResultShowsTheCodeItsBestAndRetry) {
    const std::string code = boardcode::encode({boardcode::BoardKind::Classic, 77u});
    codebests::record(code, 6000);
    SettlementLayer* layer = settle(1, 5200, 77u);
    EXPECT_EQ(textOf(layer, "codeLine"), "Board  " + code);
    EXPECT_EQ(textOf(layer, "codeBestLine"), "Best on this board: 6 000");
    EXPECT_TRUE(hasRetry(layer));
    EXPECT_EQ(codebests::bestOf(code), 6000);
}

TEST_F(SettlementBoardCode, ANewBestOnTheCodeIsRecordedAndShown) {
    const std::string code = boardcode::encode({boardcode::BoardKind::Classic, 78u});
    SettlementLayer* layer = settle(1, 880, 78u);
    EXPECT_EQ(textOf(layer, "codeBestLine"), "Best on this board: 880");
    EXPECT_EQ(codebests::bestOf(code), 880);
}

// Inputs: a level and a time game. Expected: no card, no retry, no best recorded.
TEST_F(SettlementBoardCode, LevelAndTimeResultsOfferNoRetry) {
    for (int mode : {2, 3}) {
        SettlementLayer* layer = settle(mode, 3000, 79u);
        EXPECT_EQ(layer->getChildByName("codeCard"), nullptr) << mode;
        EXPECT_FALSE(hasRetry(layer)) << mode;
        EXPECT_TRUE(codebests::entries().empty()) << mode;
        layer->removeFromParent();
    }
}

}  // namespace
