// The PK leaderboard page: the week's board generated once, the rows by the player's rank, the
// sixth row's place, highlighting, sorting after a PK game, and the page's buttons.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/input/input_queue.h"
#include "engine/render/label.h"
#include "engine/render/label_atlas.h"
#include "engine/render/menu_item.h"
#include "engine/render/sprite.h"
#include "game/app/overlay.h"
#include "game/frontend/menu_layer.h"
#include "game/frontend/top_coin.h"
#include "game/pk/pk_fixture.h"
#include "game/pk/pk_rank_layer.h"
#include "game/progress/star_upgrade_layer.h"
#include "game/progress/task_layer.h"

namespace {

class PkRankTest : public pktest::PkTest {
protected:
    PkRankLayer* open(sf::Node* parent = nullptr) {
        PkRankLayer* layer = PkRankLayer::create();
        (parent != nullptr ? parent : scene)->addChild(layer);
        frames(1);
        return layer;
    }
    static std::vector<sf::Sprite*> rows(PkRankLayer* layer) {
        std::vector<sf::Sprite*> out;
        for (sf::Node* child : layer->getRankList()->getChildren()) {
            if (auto* s = dynamic_cast<sf::Sprite*>(child)) out.push_back(s);
        }
        return out;
    }
    static bool highlighted(sf::Sprite* row) { return row->getTexture()->getPath() == "MainUi/Pk/player_cell.png"; }
    static sf::LabelAtlas* placeDigits(sf::Sprite* row) { return sftest::findAll<sf::LabelAtlas>(row).at(0); }
    static bool hasPlus(sf::Sprite* row) {
        return !sftest::findNodes(placeDigits(row), [](sf::Node* n) {
                    auto* l = dynamic_cast<sf::Label*>(n);
                    return l != nullptr && l->getString() == "+";
                }).empty();
    }
    void seedBoard() {
        data().setPkRankInit(1);
        for (int row = 1; row <= 5; ++row) {
            data().setPkRankData(row, RankData{10, row + 1, 6000 - 1000 * row, "Rival" + std::to_string(row)});
        }
    }
    // A forced seed under which the sixth row's place reads `place`.
    static long seedForPlace(int place) {
        for (long seed = 1; seed < 400000; ++seed) {
            sf::Random48::seed(seed);
            if (PkRankLayer::unrankedPlace(sf::Random48::next()) == place) return seed;
        }
        ADD_FAILURE() << "no seed for place " << place;
        return 0;
    }
};

// First visit ever: rivals with 3000..102998 stars on row 1, the week marked generated, and the
// player, still unranked, in the sixth row even with more stars than all of them.
TEST_F(PkRankTest, FirstVisitGeneratesTheBoardAndListsThePlayerSixth) {
    data().setPkHighestStar(500000);
    PkRankLayer* layer = open();
    EXPECT_EQ(data().getPkRankInit(), 1);
    const int first = data().getPkRankData(1).m_score;
    EXPECT_GE(first, 3000);
    EXPECT_LE(first, 102998);
    const std::vector<sf::Sprite*> shown = rows(layer);
    ASSERT_EQ(shown.size(), 6u);
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(highlighted(shown[static_cast<size_t>(i)])) << i;
    EXPECT_TRUE(highlighted(shown[5]));
    const int place = std::stoi(placeDigits(shown[5])->getString());
    EXPECT_GE(place, 6);
    EXPECT_EQ(placeDigits(shown[0])->getString(), "1");

    // The next visit of the week keeps the rivals.
    const std::string kept = data().getPkRankData(3).m_name;
    layer->removeFromParent();
    open();
    EXPECT_EQ(data().getPkRankData(3).m_name, kept);
}

// After a PK game the board is sorted in: with rank 2 the page shows five rows, the second one
// the player's, and the refresh flag is cleared with the sort.
TEST_F(PkRankTest, AfterAGameThePlayerIsSortedIn) {
    seedBoard();
    data().setPkHighestStar(4500);
    data().setPkRankUpdate(1);
    PkRankLayer* layer = open();
    EXPECT_EQ(data().getPkCurRanking(), 2);
    EXPECT_EQ(data().getPkRankUpdate(), 0);
    const std::vector<sf::Sprite*> shown = rows(layer);
    ASSERT_EQ(shown.size(), 5u);
    for (size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(highlighted(shown[i]), i == 1) << i;
    EXPECT_EQ(placeDigits(shown[1])->getString(), "2");
    // Five rows are spread wider than six.
    EXPECT_FLOAT_EQ(shown[0]->getPositionY() - shown[1]->getPositionY(), shown[0]->getContentSize().height + 16.0f);
}

// Inputs: the sixth row's drawn place. Expected: digits and the "+" from 1000 on.
TEST_F(PkRankTest, SixthPlaceReadsUpTo999Plus) {
    EXPECT_EQ(PkRankLayer::unrankedPlace(0), 6) << "never level with the fifth row";
    EXPECT_EQ(PkRankLayer::unrankedPlace(994), 999);
    EXPECT_EQ(PkRankLayer::unrankedPlace(995), 1000);
    struct Case {
        int place;
        const char* digits;
        bool plus;
    };
    seedBoard();
    for (const Case c : {Case{999, "999", false}, Case{1000, "999", true}, Case{42, "42", false}}) {
        sf::Random48::forceSeed(seedForPlace(c.place));
        PkRankLayer* layer = open();
        sf::Sprite* sixth = rows(layer).at(5);
        EXPECT_EQ(placeDigits(sixth)->getString(), c.digits) << c.place;
        EXPECT_EQ(hasPlus(sixth), c.plus) << c.place;
        layer->removeFromParent();
    }
}

// A rival who happens to carry the player's name is highlighted too; an unnamed player matches
// no row.
TEST_F(PkRankTest, NamesDecideTheHighlight) {
    seedBoard();
    data().setPkRankData(3, RankData{10, 4, 3000, "Ada"});
    std::vector<sf::Sprite*> shown = rows(open());
    EXPECT_TRUE(highlighted(shown[2]));
    EXPECT_FALSE(highlighted(shown[1]));

    data().setPlayerName("");
    data().setPkRankData(3, RankData{10, 4, 3000, ""});
    shown = rows(open());
    EXPECT_FALSE(highlighted(shown[2]));
}

// The week's rivals with their flag, and a sort with its cleared flag, each reach the save in one
// flush, so a kill never leaves a board without its flag or a flag without its board.
TEST_F(PkRankTest, EachVisitWritesInOneFlush) {
    long before = data().store().flushCount();
    PkRankLayer* layer = open();
    EXPECT_EQ(data().store().flushCount(), before + 1);
    layer->removeFromParent();
    data().setPkHighestStar(90);
    data().setPkRankUpdate(1);
    before = data().store().flushCount();
    open();
    EXPECT_EQ(data().store().flushCount(), before + 1);
    EXPECT_EQ(data().getPkRankUpdate(), 0);
}

// A row whose avatar number is outside 1..20 (a damaged save) shows the first avatar.
TEST_F(PkRankTest, ForeignAvatarShowsTheFirst) {
    seedBoard();
    data().setPkRankData(2, RankData{10, 0, 4000, "Rival2"});
    data().setPkRankData(4, RankData{10, 99, 2000, "Rival4"});
    const std::vector<sf::Sprite*> shown = rows(open());
    for (size_t i : {size_t{1}, size_t{3}}) {
        const auto pictures = sftest::findAll<sf::Sprite>(shown[i]);
        EXPECT_EQ(pictures.at(0)->getTexture()->getPath(), "MainUi/Head/head_1.png") << i;
    }
}

// A second build of the rows on the same page changes nothing.
TEST_F(PkRankTest, RowsAreBuiltOnce) {
    seedBoard();
    PkRankLayer* layer = open();
    const size_t before = layer->getRankList()->getChildrenCount();
    layer->initPkInfo();
    EXPECT_EQ(layer->getRankList()->getChildrenCount(), before);
}

// The bottom buttons open their screens on the page, one at a time; the task screen gets the
// page's currency bar.
TEST_F(PkRankTest, BottomButtonsOpenOneScreen) {
    seedBoard();
    PkRankLayer* layer = open();
    TopCoin* bar = TopCoin::create(1);
    layer->addChild(bar, 1, PkRankLayer::kBarTag);
    const sf::Vec2 at = sftest::worldCentre(layer->getTaskButton());
    // Two fingers on the task button, lifted one after the other.
    director->getInputQueue()->push(sf::InputEvent::touch(sf::InputEvent::Type::TouchDown, at, 1));
    director->getInputQueue()->push(sf::InputEvent::touch(sf::InputEvent::Type::TouchDown, at, 2));
    frames(1);
    director->getInputQueue()->push(sf::InputEvent::touch(sf::InputEvent::Type::TouchUp, at, 1));
    director->getInputQueue()->push(sf::InputEvent::touch(sf::InputEvent::Type::TouchUp, at, 2));
    frames(1);
    EXPECT_EQ(sftest::findAll<TaskLayer>(layer).size(), 1u);
    EXPECT_EQ(openOverlayOf(layer, PkRankLayer::kOpenScreenTag)->getLocalZOrder(), 100);

    openOverlayOf(layer, PkRankLayer::kOpenScreenTag)->removeFromParent();
    frames(1);
    tapNode(layer->getUpgradeButton());
    EXPECT_EQ(sftest::findAll<StrengLayer>(layer).size(), 1u);
}

// Touches nothing on the page takes pass through it while it is not listening.
TEST_F(PkRankTest, PassesTouchesWhileNotListening) {
    const int& below = touchesBelow();
    PkRankLayer* layer = open();
    tap(20, 790);
    EXPECT_EQ(below, 1);
    layer->setEventListening(true);
    tap(20, 790);
    EXPECT_EQ(below, 1);
}

// Home, pressed twice, shows one fresh title menu.
TEST_F(PkRankTest, HomeShowsOneTitleMenu) {
    MainMenuScene* menu = bootFrontEnd();
    ASSERT_FALSE(menu->isLoading());
    MenuLayer* before = menu->getMenuLayer();
    PkRankLayer* layer = open(menu);
    audio().clearCalls();
    layer->goHome();
    layer->goHome();
    frames(1);
    EXPECT_NE(menu->getMenuLayer(), before);
    EXPECT_EQ(sftest::findAll<MenuLayer>(menu).size(), 1u);
    const std::vector<std::string> played = playedEffects();
    EXPECT_EQ(std::count(played.begin(), played.end(), "Music/button.ogg"), 1);
}

// Inputs: the player unranked (six rows) and ranked (five). Expected: every row inside the
// pop-up, above its bottom edge, and clear of the home button.
TEST_F(PkRankTest, RowsStayInsideThePopupAndClearOfHome) {
    seedBoard();
    for (int rank : {0, 3}) {
        data().setPkCurRanking(rank);
        PkRankLayer* layer = open();
        const sf::Rect popup = layer->getPopupBg()->getScreenBox();
        const sf::Rect home = layer->getHomeItem()->getScreenBox();
        for (sf::Sprite* row : rows(layer)) {
            const sf::Rect box = row->getScreenBox();
            const std::string where = "rank " + std::to_string(rank) + " place " + std::to_string(row->getTag());
            EXPECT_GE(box.getMinY(), popup.getMinY() + 10.0f) << where;
            EXPECT_LE(box.getMaxY(), popup.getMaxY() - 70.0f) << where << ": under the title band";
            EXPECT_TRUE(box.getMinY() >= home.getMaxY() || box.getMaxX() <= home.getMinX()) << where;
        }
        layer->removeFromParent();
        frames(1);
    }
}

}  // namespace
