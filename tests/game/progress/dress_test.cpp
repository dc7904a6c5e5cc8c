// The dress-up screen driven through taps: which looks are open at which level, choosing one
// (stored for the boards, shown in the preview), the unlock-all grant, and a screen opened again
// in the same run.

#include <string>
#include <vector>

#include "common/ui_fixture.h"
#include "engine/render/menu.h"
#include "engine/render/menu_item.h"
#include "engine/render/sprite.h"
#include "game/board/star.h"
#include "game/progress/dress_up_layer.h"

namespace {

using sftest::pictureOf;
using sftest::UiTest;

class DressTest : public UiTest {
protected:
    DressUpLayer* open() {
        DressUpLayer* layer = DressUpLayer::create();
        scene->addChild(layer, 100);
        frames(1);
        return layer;
    }
    // Look k of colour c (tag 3c + k) on the looks panel.
    static sf::Sprite* look(int colour, int k) {
        return dynamic_cast<sf::Sprite*>(DressUpLayer::m_spriteCommon->getChildByTag(colour * 3 + k));
    }
    // The pieces of the preview column of colour c.
    static std::vector<std::string> previewColumn(int colour) {
        static constexpr float kColumns[5] = {57.0f, 114.0f, 168.0f, 220.0f, 275.0f};
        std::vector<std::string> out;
        for (sf::Node* n : DressUpLayer::m_spriteShow->getChildren()) {
            if (dynamic_cast<sf::Sprite*>(n) && n->getPositionX() == kColumns[colour]) out.push_back(pictureOf(n));
        }
        return out;
    }
    static sf::MenuItemSprite* unlockButton() {
        for (sf::MenuItemSprite* item : sftest::findAll<sf::MenuItemSprite>(DressUpLayer::m_spriteCommon)) {
            if (pictureOf(item->getNormalImage()) == "MainUi/yijianjiesuo.png") return item;
        }
        return nullptr;
    }
};

// Inputs: a colour's upgrade level. Expected: which of its three looks are open, and that a tap
// stores exactly the open ones.
TEST_F(DressTest, LooksOpenAtLevelsFiveAndTen) {
    const struct {
        int level;
        bool open[3];
    } cases[] = {{1, {true, false, false}},  {4, {true, false, false}}, {5, {true, true, false}},
                 {9, {true, true, false}},   {10, {true, true, true}},  {30, {true, true, true}}};
    for (const auto& c : cases) {
        data().setStarLevel(3, c.level);
        data().setStarDressNum(3, 5);
        DressUpLayer* layer = open();
        for (int k = 2; k >= 0; --k) {
            EXPECT_EQ(DressUpLayer::isLocked(look(3, k)), !c.open[k]) << "level " << c.level << " look " << k;
            EXPECT_EQ(DressUpLayer::isLookOpen(k, c.level), c.open[k]) << "level " << c.level << " look " << k;
            data().setStarDressNum(3, 5);
            tapNode(look(3, k));
            EXPECT_EQ(data().getStarDressNum(3), c.open[k] ? 5 * (k + 1) : 5) << "level " << c.level << " look " << k;
        }
        layer->close();
        frames(1);
    }
}

TEST_F(DressTest, ChoosingTheThirdRedLookStoresItForTheBoards) {
    data().setStarLevel(3, 10);
    open();
    EXPECT_EQ(DressUpLayer::m_redSelect->getParent(), look(3, 0));
    EXPECT_EQ(previewColumn(3), std::vector<std::string>(3, "Star/red_normal0.png"));

    tapNode(look(3, 2));
    EXPECT_EQ(data().getStarDressNum(3), 15);
    EXPECT_EQ(Star::getImage(3), "Star/red_normal2.png");
    EXPECT_EQ(DressUpLayer::m_redSelect->getParent(), look(3, 2)) << "the marker moved";
    int redMarkers = 0;
    for (int k = 0; k < 3; ++k) {
        for (sf::Node* child : look(3, k)->getChildren()) redMarkers += pictureOf(child) == "MainUi/DressUp/candychange_select.png";
    }
    EXPECT_EQ(redMarkers, 1);
    EXPECT_EQ(previewColumn(3), std::vector<std::string>(3, "Star/red_normal2.png"));
    EXPECT_EQ(previewColumn(0), std::vector<std::string>(3, "Star/blue_normal0.png")) << "other colours keep theirs";
    Star* piece = Star::create(3);
    EXPECT_EQ(pictureOf(piece), "Star/red_normal2.png");
}

TEST_F(DressTest, UnlockEverythingAfterADelay) {
    data().setStarLevel(2, 6);
    data().setStarDressNum(2, 10);
    DressUpLayer* layer = open();
    ASSERT_NE(unlockButton(), nullptr);
    tapNode(unlockButton());
    EXPECT_EQ(data().getStarLevel(0), 1) << "not yet";
    seconds(0.35);
    for (int c = 0; c < 5; ++c) EXPECT_EQ(data().getStarLevel(c), 30) << "colour " << c;
    EXPECT_EQ(unlockButton(), nullptr) << "the button is gone";
    for (int tag = 0; tag < 15; ++tag) {
        sf::Node* l = DressUpLayer::m_spriteCommon->getChildByTag(tag);
        ASSERT_NE(l, nullptr) << "tag " << tag;
        EXPECT_FALSE(DressUpLayer::isLocked(l)) << "tag " << tag;
    }
    EXPECT_EQ(DressUpLayer::m_yellowSelect->getParent(), look(2, 1)) << "the chosen look is marked again";
    tapNode(look(0, 2));
    EXPECT_EQ(data().getStarDressNum(0), 15);

    // With every colour at the top a new screen has no button either.
    layer->close();
    frames(1);
    open();
    EXPECT_EQ(unlockButton(), nullptr);
}

// A second screen in the same run numbers its looks from 0 again, so a tap still reaches the
// colour it shows.
TEST_F(DressTest, ASecondScreenStillChoosesForTheRightColour) {
    data().setStarLevel(5, 10);
    DressUpLayer* first = open();
    first->close();
    frames(1);
    EXPECT_EQ(DressUpLayer::m_spriteCommon, nullptr);
    EXPECT_EQ(DressUpLayer::m_purpleSelect, nullptr);
    open();
    ASSERT_NE(look(4, 1), nullptr);
    tapNode(look(4, 1));
    EXPECT_EQ(data().getStarDressNum(4), 10);
    for (int c = 0; c < 4; ++c) EXPECT_EQ(data().getStarDressNum(c), 5) << "colour " << c;
}

// Inputs: a stored skin number. Expected: the marker sits on the look the boards show for it.
TEST_F(DressTest, MarkerFollowsTheStoredSkin) {
    data().setStarLevel(1, 10);
    const struct {
        int skin, look;
    } cases[] = {{5, 0}, {10, 1}, {15, 2}, {7, 2}, {0, 2}};
    for (const auto& c : cases) {
        data().setStarDressNum(1, c.skin);
        DressUpLayer* layer = open();
        ASSERT_NE(DressUpLayer::m_greenSelect, nullptr) << "skin " << c.skin;
        EXPECT_EQ(DressUpLayer::m_greenSelect->getParent(), look(1, c.look)) << "skin " << c.skin;
        EXPECT_EQ(Star::getImage(1), "Star/green_normal" + std::to_string(c.look) + ".png") << "skin " << c.skin;
        layer->close();
        frames(1);
    }
}

TEST_F(DressTest, SwallowsTouchesClosesAndAnswersTheBackKey) {
    int pressed = 0;
    sftest::addCountingButton(scene, sf::Vec2(30.0f, 30.0f), &pressed);
    DressUpLayer* layer = open();
    tap(30.0f, 30.0f);
    EXPECT_EQ(pressed, 0);

    push(sf::InputEvent::keyDown(static_cast<sf::KeyCode>(6)));
    push(sf::InputEvent::keyUp(static_cast<sf::KeyCode>(6)));
    frames(1);
    ASSERT_NE(layer->getTipLayer(), nullptr);
    layer->closeTipLayer();

    sf::MenuItemSprite* closeButton = nullptr;
    for (sf::MenuItemSprite* item : sftest::findAll<sf::MenuItemSprite>(DressUpLayer::m_commonBg)) {
        if (pictureOf(item->getNormalImage()) == "MainUi/common_btn_close_normal.png") closeButton = item;
    }
    ASSERT_NE(closeButton, nullptr);
    tapNode(closeButton);
    EXPECT_TRUE(sftest::findAll<DressUpLayer>(scene).empty());
    tap(30.0f, 30.0f);
    EXPECT_EQ(pressed, 1);
}

}  // namespace
