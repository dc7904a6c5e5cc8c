// The leaderboard popup: weekly generation while "rankInit" is 0, the rows shown by the player's
// rank, highlighting, the sixth row's place, re-sorting on a new weekly best, and the tabs.

#include <algorithm>
#include <string>
#include <vector>

#include "common/hub_fixture.h"
#include "engine/core/random48.h"
#include "engine/render/label.h"
#include "engine/render/label_atlas.h"
#include "engine/render/menu_item.h"
#include "engine/render/sprite.h"
#include "game/frontend/main_layer_screens.h"
#include "game/frontend/top_coin.h"
#include "game/rank/rank_layer.h"
#include "game/rank/rank_main_layer.h"
#include "game/rank/sprite_button.h"

namespace {

// Opens the leaderboard popup on a prepared record and reads the boards back from its nodes and
// from the stored data. The record has to be filled before open(), or for a board not yet shown
// before its tab is chosen, because that is when boards are generated, sorted and turned into
// rows. Apart from the test of weekly generation, each test sets rankInit to 1 so that stored
// boards are kept. Rows are recognised as the sprites directly under a board's list, in order of
// place, and the player's row by its background picture.
class RankLayerTest : public sftest::HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        // A name that none of the "Rival" rows from seedBoard() carries, so a match by name occurs
        // only where a test stores "Ada" itself.
        data().setPlayerName("Ada");
    }
    // The forced seed is static state. Clearing it here also covers a test that an ASSERT ends
    // early, so later tests do not inherit the seed.
    void TearDown() override {
        sf::Random48::clearForcedSeed();
        HubTest::TearDown();
    }
    RankLayer* open() {
        RankLayer* layer = RankLayer::create();
        scene->addChild(layer);
        frames(1);
        return layer;
    }
    // Takes direct children only and skips those that are not sprites, so pictures inside a row do
    // not count as rows. Index 0 is first place.
    static std::vector<sf::Sprite*> rows(sf::Node* list) {
        std::vector<sf::Sprite*> out;
        for (sf::Node* child : list->getChildren()) {
            if (auto* s = dynamic_cast<sf::Sprite*>(child)) out.push_back(s);
        }
        return out;
    }
    static bool highlighted(sf::Sprite* row) {
        return row->getTexture()->getPath() == "MainUi/Rank/rank_content_bg_1.png";
    }
    // The texts of the labels on a row (front labels only).
    static std::vector<std::string> texts(sf::Sprite* row) {
        std::vector<std::string> out;
        for (sf::Node* child : row->getChildren()) {
            if (auto* l = dynamic_cast<sf::Label*>(child)) out.push_back(l->getString());
        }
        return out;
    }
    // Returns null when the row has no digit label, so callers have to check before reading it.
    static sf::LabelAtlas* placeDigits(sf::Sprite* row) {
        for (sf::Node* child : row->getChildren()) {
            if (auto* a = dynamic_cast<sf::LabelAtlas*>(child)) return a;
        }
        return nullptr;
    }
    // Scores fall from 5000 in row 1 to 1000 in row 5, so the board is already in order and a new
    // score has a known place.
    void seedBoard(RankBoard board) {
        for (int row = 1; row <= 5; ++row) {
            data().setRankData(board, row, RankData{10 + row, row + 1, 1000 * (6 - row), "Rival" + std::to_string(row)});
        }
    }
};

// The first visit of a week: each board is generated as its tab first opens, and the week counts
// as done only once all three were.
TEST_F(RankLayerTest, BoardsAreGeneratedAsTheirTabsFirstOpen) {
    data().setTimeHighest(1000);
    RankLayer* layer = open();
    EXPECT_EQ(data().m_gameMode, GameMode::Time);
    const int first = data().getTimeRankData(1).m_score;
    EXPECT_GE(first, 100999);
    EXPECT_LE(first, 10100997);
    // Opening the popup generates only the time board; the classic one is untouched until its tab
    // is tapped.
    EXPECT_EQ(data().getClassicRankData(1).m_score, 1);
    EXPECT_EQ(layer->getInitCount(), 1);

    tapNode(layer->getTab(RankBoard::Classic));
    EXPECT_GT(data().getClassicRankData(1).m_score, 9999);
    // Two of three boards exist by now, and the week must not count as done yet, or the level
    // board would never be generated.
    EXPECT_EQ(data().getRankInit(), 0);
    tapNode(layer->getTab(RankBoard::Level));
    EXPECT_EQ(layer->getInitCount(), 3);
    EXPECT_EQ(data().getRankInit(), 1);

    // The next visit of the same week keeps the boards.
    const RankData kept = data().getLevelRankData(2);
    // The entry was copied beforehand, so it can be compared after this layer is gone and a new
    // one has opened the board.
    layer->removeFromParent();
    RankLayer* again = open();
    tapNode(again->getTab(RankBoard::Level));
    EXPECT_EQ(data().getLevelRankData(2).m_name, kept.m_name);
    EXPECT_EQ(again->getInitCount(), 0);
}

// Inputs: the player's current rank. Expected: rows shown, which one is the player's, and whether
// the sixth is the player's own entry.
TEST_F(RankLayerTest, RowsFollowThePlayersRank) {
    struct Case {
        int rank;
        size_t rows;
        int highlightedRow;  // 0-based, -1 none
    };
    // Ranks 0, 6 and -3 are outside 1 to 5 and all count as unranked: six rows, the last one
    // highlighted. Rank 2 gives five rows with index 1 highlighted.
    const Case cases[] = {{0, 6, 5}, {6, 6, 5}, {-3, 6, 5}, {2, 5, 1}, {5, 5, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        data().setRankInit(1);
        // The board is stored afresh in each round. Otherwise the "Ada" left in row 2 by the
        // fourth case would still be highlighted in the fifth, where only row 5 may be.
        seedBoard(RankBoard::Time);
        if (c.rank >= 1 && c.rank <= 5) data().setTimeRankData(c.rank, RankData{7, 3, 500, "Ada"});
        data().setTimeCurRank(c.rank);
        data().setTimeWeekHighest(321);
        RankLayer* layer = open();
        std::vector<sf::Sprite*> shown = rows(layer->getList(RankBoard::Time));
        // Stops before shown[5] is read from a list that is too short.
        ASSERT_EQ(shown.size(), c.rows);
        for (size_t i = 0; i < shown.size(); ++i) {
            EXPECT_EQ(highlighted(shown[i]), static_cast<int>(i) == c.highlightedRow) << i;
        }
        if (c.rows == 6) {
            // The sixth row does not come from the stored five; it carries the player's own name
            // and weekly best.
            const std::vector<std::string> words = texts(shown[5]);
            EXPECT_NE(std::find(words.begin(), words.end(), "321"), words.end());
            EXPECT_NE(std::find(words.begin(), words.end(), "Ada"), words.end());
        }
        layer->removeFromParent();
    }
}

TEST_F(RankLayerTest, RivalWithThePlayersNameIsHighlightedButNoNameMatchesNobody) {
    data().setRankInit(1);
    seedBoard(RankBoard::Classic);
    data().setClassicRankData(3, RankData{1, 2, 100, "Ada"});
    RankLayer* layer = open();
    layer->selectTab(RankBoard::Classic);
    std::vector<sf::Sprite*> shown = rows(layer->getList(RankBoard::Classic));
    // Two rows are highlighted at once: the rival who shares the name, at index 2, and the
    // player's own sixth row.
    EXPECT_TRUE(highlighted(shown[2]));
    EXPECT_TRUE(highlighted(shown[5]));
    EXPECT_FALSE(highlighted(shown[0]));
    layer->removeFromParent();

    data().setPlayerName("");
    data().setClassicRankData(1, RankData{1, 2, 100, ""});
    RankLayer* unnamed = open();
    unnamed->selectTab(RankBoard::Classic);
    // Without a name the player's own sixth row loses its highlight as well.
    for (sf::Sprite* row : rows(unnamed->getList(RankBoard::Classic))) EXPECT_FALSE(highlighted(row));
}

// The sixth row reads a place below the top five: a number from 6 up, or "999" and a "+".
TEST_F(RankLayerTest, SixthRowReadsAPlaceBelowTheTopFive) {
    data().setRankInit(1);
    bool sawNumber = false;
    bool sawCapped = false;
    // The place is drawn at random, so up to 60 seeds are tried until both forms have appeared.
    // The seed is forced before open(), which makes each draw repeatable.
    for (long seed = 1; seed <= 60 && !(sawNumber && sawCapped); ++seed) {
        sf::Random48::forceSeed(seed);
        RankLayer* layer = open();
        sf::Sprite* sixth = rows(layer->getList(RankBoard::Time))[5];
        sf::LabelAtlas* digits = placeDigits(sixth);
        ASSERT_NE(digits, nullptr);
        const std::vector<std::string> words = texts(sixth);
        const bool plus = std::find(words.begin(), words.end(), "+") != words.end();
        if (digits->getString() == "999" && plus) {
            sawCapped = true;
        } else {
            // A "+" belongs only to "999". Without it the number must be the place itself, at
            // least 6 and below kPlaceShownMax.
            EXPECT_FALSE(plus);
            const int place = std::stoi(digits->getString());
            EXPECT_GE(place, 6);
            EXPECT_LT(place, RankLayer::kPlaceShownMax);
            sawNumber = true;
        }
        layer->removeFromParent();
    }
    // Needed because the loop also ends when the seeds run out, and seeing only one of the two
    // forms must not pass.
    EXPECT_TRUE(sawCapped);
    EXPECT_TRUE(sawNumber);
}

TEST_F(RankLayerTest, NewWeeklyBestIsSortedInOnceAsTheBoardOpens) {
    data().setRankInit(1);
    seedBoard(RankBoard::Level);
    data().setLevelCurRank(0);
    // 4500 falls between the 5000 of Rival1 and the 4000 of Rival2, so the player enters at rank 2
    // and Rival2 moves down to row 3.
    data().setLevelWeekHighest(4500);
    data().setLevelUpdateRank(1);
    RankLayer* layer = open();
    layer->selectTab(RankBoard::Level);
    EXPECT_EQ(data().getLevelCurRank(), 2);
    // The flag is cleared by the sort, so opening the board again does not insert the same score
    // twice.
    EXPECT_EQ(data().getLevelUpdateRank(), 0);
    std::vector<sf::Sprite*> shown = rows(layer->getList(RankBoard::Level));
    // The player is now among the five, so the sixth row is gone.
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_TRUE(highlighted(shown[1]));
    EXPECT_EQ(data().getLevelRankData(3).m_name, "Rival2");
}

TEST_F(RankLayerTest, TabsSwitchBoardAndModeWithoutRebuilding) {
    data().setRankInit(1);
    RankLayer* layer = open();
    struct Case {
        RankBoard board;
        int mode;
    };
    // Classic comes twice so that its list from the first visit can be compared with the one shown
    // on the second.
    const Case cases[] = {{RankBoard::Classic, 1}, {RankBoard::Level, 2}, {RankBoard::Time, 3}, {RankBoard::Classic, 1}};
    sf::Node* firstClassic = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.board));
        tapNode(layer->getTab(c.board));
        EXPECT_EQ(static_cast<int>(data().m_gameMode), c.mode);
        EXPECT_EQ(layer->getShownBoard(), c.board);
        for (RankBoard b : {RankBoard::Time, RankBoard::Classic, RankBoard::Level}) {
            const std::string picture = layer->getTab(b)->getTexture()->getPath();
            EXPECT_EQ(picture.find("_sel.png") != std::string::npos, b == c.board) << picture;
            // A board's list stays null until its tab is first opened.
            if (layer->getList(b) != nullptr) {
                EXPECT_EQ(layer->getList(b)->isVisible(), b == c.board);
            }
        }
        if (c.board == RankBoard::Classic && firstClassic == nullptr) firstClassic = layer->getList(RankBoard::Classic);
    }
    // The same node as on the first visit, so returning to a tab shows the old list again instead
    // of building a new one.
    EXPECT_EQ(layer->getList(RankBoard::Classic), firstClassic);
}

// A tab acts on the end of a touch it took, wherever the touch ends; one that begins outside it
// is not its.
TEST_F(RankLayerTest, TabActsOnTheEndOfATouchThatBeganOnIt) {
    data().setRankInit(1);
    RankLayer* layer = open();
    const sf::Vec2 on = sftest::worldCentre(layer->getTab(RankBoard::Classic));
    push(sf::InputEvent::touch(sf::InputEvent::Type::TouchDown, on));
    // The finger lifts near the screen's corner, far from the tab, and the tab still acts.
    push(sf::InputEvent::touch(sf::InputEvent::Type::TouchUp, sf::Vec2(5.0f, 5.0f)));
    frames(1);
    EXPECT_EQ(layer->getShownBoard(), RankBoard::Classic);
    // Starts 200 units above the classic tab and lifts on the level tab. Ending on a tab is not
    // enough, so the classic board stays.
    push(sf::InputEvent::touch(sf::InputEvent::Type::TouchDown, sf::Vec2(on.x, on.y + 200.0f)));
    push(sf::InputEvent::touch(sf::InputEvent::Type::TouchUp, sftest::worldCentre(layer->getTab(RankBoard::Level))));
    frames(1);
    EXPECT_EQ(layer->getShownBoard(), RankBoard::Classic);
}

// Inputs: the player unranked (six rows) and ranked (five rows) on each tab. Expected: the rows
// stack without overlapping, inside the pop-up with a margin above its bottom edge, below the
// tabs, and clear of the home button in the pop-up's corner.
TEST_F(RankLayerTest, RowsStackInsideThePopupWithoutOverlapping) {
    data().setRankInit(1);
    for (int rank : {0, 3}) {
        for (RankBoard board : {RankBoard::Time, RankBoard::Classic, RankBoard::Level}) data().setCurRank(board, rank);
        RankLayer* layer = open();
        const sf::Rect popup = layer->getPopupBg()->getScreenBox();
        const sf::Rect home = layer->getHomeItem()->getScreenBox();
        for (RankBoard board : {RankBoard::Time, RankBoard::Classic, RankBoard::Level}) {
            layer->selectTab(board);
            // The y axis points up, so the smallest y of the tab is its lower edge, which no row
            // may rise above.
            const float tabsBottom = layer->getTab(board)->getScreenBox().getMinY();
            std::vector<sf::Sprite*> shown = rows(layer->getList(board));
            for (size_t i = 0; i < shown.size(); ++i) {
                const sf::Rect box = shown[i]->getScreenBox();
                const std::string where = "rank " + std::to_string(rank) + " board " + std::to_string(static_cast<int>(board)) +
                                          " place " + std::to_string(i + 1);
                EXPECT_GE(box.getMinY(), popup.getMinY() + 10.0f) << where;
                EXPECT_LE(box.getMaxY(), tabsBottom) << where;
                EXPECT_GE(box.getMinX(), popup.getMinX()) << where;
                EXPECT_LE(box.getMaxX(), popup.getMaxX()) << where;
                // A row clears the home button if it lies wholly above it or wholly to its left;
                // either one is enough.
                EXPECT_TRUE(box.getMinY() >= home.getMaxY() || box.getMaxX() <= home.getMinX()) << where;
                // The top of a row may touch the bottom of the row before it but not pass it.
                if (i > 0) EXPECT_LE(box.getMaxY(), shown[i - 1]->getScreenBox().getMinY()) << where;
            }
        }
        layer->removeFromParent();
        frames(1);
    }
}

TEST_F(RankLayerTest, DamagedAvatarNumberShowsTheFirstAvatar) {
    data().setRankInit(1);
    seedBoard(RankBoard::Time);
    // 99 takes the place of the avatar number, and the row must fall back to head_1.png instead of
    // asking for a picture by that number.
    data().setTimeRankData(2, RankData{3, 99, 4000, "Rival2"});
    RankLayer* layer = open();
    sf::Sprite* row = rows(layer->getList(RankBoard::Time))[1];
    bool found = false;
    for (sf::Node* child : row->getChildren()) {
        auto* s = dynamic_cast<sf::Sprite*>(child);
        if (s && s->getTexture() && s->getTexture()->getPath().find("MainUi/Head/") == 0) {
            EXPECT_EQ(s->getTexture()->getPath(), "MainUi/Head/head_1.png");
            found = true;
        }
    }
    // Without this a row that drew no avatar at all would pass, since the check in the loop would
    // never run.
    EXPECT_TRUE(found);
}

TEST_F(RankLayerTest, HomeGoesBackOnceOrIsDisabledWithoutATitleMenu) {
    data().setRankInit(1);
    // Set before the popup is created, which then has to show the home button as disabled.
    HubScreens::get().showTitleMenu = nullptr;
    RankLayer* without = open();
    EXPECT_FALSE(without->getHomeItem()->isEnabled());
    without->removeFromParent();

    int shown = 0;
    HubScreens::get().showTitleMenu = [&shown]() { ++shown; };
    RankLayer* layer = open();
    ASSERT_TRUE(layer->getHomeItem()->isEnabled());
    const sf::Vec2 at = sftest::worldCentre(layer->getHomeItem());
    // Both taps are queued before a single frame runs, so the second arrives with no frame in
    // between and must still not call showTitleMenu again.
    director->getInputQueue()->pushTap(at, 0);
    director->getInputQueue()->pushTap(at, 1);
    frames(1);
    EXPECT_EQ(shown, 1);
}

// The page's three buttons lead to their screens when the build has them; the task screen gets
// the page's currency bar.
TEST_F(RankLayerTest, PageButtonsOpenTheirScreens) {
    data().setRankInit(1);
    HubScreens::get().tasks = nullptr;
    RankMainLayer* bare = RankMainLayer::create();
    scene->addChild(bare);
    frames(1);
    tapNode(bare->getTaskButton());
    // The tap adds no child to the page, and the changed colour of the button marks it as
    // unavailable.
    EXPECT_EQ(bare->getChildren().size(), 3u);
    EXPECT_NE(bare->getTaskButton()->getColor(), sf::Color3B(255, 255, 255));
    bare->removeFromParent();

    TopCoin* given = nullptr;
    int opened = 0;
    // Records the bar it is handed, so the test can tell that the page passes its own bar and not
    // another or none.
    HubScreens::get().tasks = [&](TopCoin* bar) -> sf::Node* {
        given = bar;
        return sf::Layer::create();
    };
    HubScreens::get().starUpgrade = [&]() -> sf::Node* {
        ++opened;
        return sf::Layer::create();
    };
    RankMainLayer* page = RankMainLayer::create();
    scene->addChild(page);
    TopCoin* bar = TopCoin::create(2);
    // The bar is created outside the page and added under kBarTag before enterRankLayer(); the
    // page receives no other pointer to it.
    page->addChild(bar, 1, RankMainLayer::kBarTag);
    page->enterRankLayer();
    frames(1);
    tapNode(page->getTaskButton());
    EXPECT_EQ(given, bar);
    tapNode(page->getUpgradeButton());
    EXPECT_EQ(opened, 1);
    // Opening both screens must leave the bar in its place on the page.
    EXPECT_EQ(page->getChildByTag(RankMainLayer::kBarTag), bar);
}

// The shown tab stands in front of the pop-up, the others behind it.
TEST_F(RankLayerTest, TheShownTabIsDrawnInFrontOfThePopup) {
    data().setRankInit(1);
    RankLayer* layer = open();
    for (RankBoard board : {RankBoard::Classic, RankBoard::Level, RankBoard::Time}) {
        layer->selectTab(board);
        for (RankBoard b : {RankBoard::Time, RankBoard::Classic, RankBoard::Level}) {
            // Zero or above is in front, below zero behind. All three tabs are checked after each
            // switch, so one that stays in front after it was left is caught.
            EXPECT_EQ(layer->getTab(b)->getLocalZOrder() >= 0, b == board)
                << "shown " << static_cast<int>(board) << " tab " << static_cast<int>(b);
        }
    }
}

// A long player name shrinks to stay on its row instead of running past the row's end.
TEST_F(RankLayerTest, ALongNameStaysOnItsRow) {
    data().setRankInit(1);
    data().setPlayerName("Maximiliana Wolfeschlegelstein");
    // Rank 0 gives the player the sixth row, so back() is the row that carries the long name.
    data().setTimeCurRank(0);
    RankLayer* layer = open();
    sf::Sprite* mine = rows(layer->getList(RankBoard::Time)).back();
    const sf::Rect row = mine->getScreenBox();
    bool found = false;
    for (sf::Node* child : mine->getChildren()) {
        auto* label = dynamic_cast<sf::Label*>(child);
        // The label must still hold the full name. One that was cut short would not match, and the
        // check of found would fail.
        if (label == nullptr || label->getString() != data().getPlayerName()) continue;
        found = true;
        // Ten units are kept free at the row's right end.
        EXPECT_LE(label->getScreenBox().getMaxX(), row.getMaxX() - 10.0f);
    }
    EXPECT_TRUE(found);
}

}  // namespace
