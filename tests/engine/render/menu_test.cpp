// Menus of picture buttons driven through the engine's input queue.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/render_fixture.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/event_listener.h"
#include "engine/render/label.h"
#include "engine/render/menu.h"

namespace sf::testing {
namespace {

// One colour per state, so the pixel at the item's centre tells which picture is showing.
const Color4B kNormal(255, 0, 0, 255);
const Color4B kPressed(0, 255, 0, 255);
const Color4B kDisabled(0, 0, 255, 255);

// A menu with one picture item sits under holder, and a second listener counts the touches that
// the menu lets through. Tests compare presses with unclaimed to see who got a touch.
class MenuTest : public RenderTest {
protected:
    void SetUp() override {
        // Must run first: the scene and the director used below belong to the base fixture.
        RenderTest::SetUp();
        holder = Node::create();
        scene->addChild(holder);
        item = MenuItemImage::create(writePng("Test/n.png", solidImage(60, 40, kNormal)),
                                     writePng("Test/p.png", solidImage(60, 40, kPressed)),
                                     writePng("Test/d.png", solidImage(60, 40, kDisabled)),
                                     [this](Ref* sender) {
                                         EXPECT_EQ(sender, item);
                                         ++presses;
                                     });
        // The nullptr ends the argument list.
        menu = Menu::create(item, nullptr);
        // The item sits at the menu's origin, so the 60 x 40 picture is centred on (240, 400).
        menu->setPosition(240.0f, 400.0f);
        holder->addChild(menu);
        // Hears whatever the menu does not swallow.
        auto* below = EventListenerTouchOneByOne::create();
        below->onTouchBegan = [this](Touch*, Event*) {
            ++unclaimed;
            return true;
        };
        director->getEventDispatcher()->addEventListenerWithFixedPriority(below, 1);
    }

    // Queues the event and runs one frame, so it has been handled when the call returns. The touch
    // stays held until up(), which lets a test look at the state in between.
    void down(float x, float y) {
        push(InputEvent::touch(InputEvent::Type::TouchDown, Vec2(x, y)));
        frames(1);
    }
    void move(float x, float y) {
        push(InputEvent::touch(InputEvent::Type::TouchMove, Vec2(x, y)));
        frames(1);
    }
    void up(float x, float y) {
        push(InputEvent::touch(InputEvent::Type::TouchUp, Vec2(x, y)));
        frames(1);
    }

    // Parent of the menu, so that tests can hide an ancestor without touching the menu itself.
    Node* holder = nullptr;
    Menu* menu = nullptr;
    MenuItemImage* item = nullptr;
    int presses = 0;
    int unclaimed = 0;
};

TEST_F(MenuTest, TapOnTheItemPressesItAndSwallowsTheTouch) {
    tap(240.0f, 400.0f);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(unclaimed, 0);
    // Edges belong to the item: it spans 210..270 x 380..420.
    tap(269.0f, 419.0f);
    EXPECT_EQ(presses, 2);
    // Five units past the right edge at 270, so the touch falls through to the listener below.
    tap(275.0f, 400.0f);
    EXPECT_EQ(presses, 2);
    EXPECT_EQ(unclaimed, 1);
}

TEST_F(MenuTest, EnlargedTouchAreaTakesTapsBesideThePicture) {
    // The 60 x 40 picture keeps its size; its area grows by 10 units on every side.
    item->setTouchArea(Rect(-10.0f, -10.0f, 80.0f, 60.0f));
    // Outside the picture, which starts at (210, 380), but inside the enlarged area of 200..280 x
    // 370..430.
    tap(205.0f, 375.0f);
    EXPECT_EQ(presses, 1);
    // One unit below the area's lower edge at 370.
    tap(205.0f, 369.0f);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(unclaimed, 1);
    // The rectangle is relative to the menu: the picture's corner at (-30, -20) moved by (-10,
    // -10).
    EXPECT_EQ(item->rect(), Rect(-40.0f, -30.0f, 80.0f, 60.0f));
}

TEST_F(MenuTest, HiddenOrDisabledMenusAndItemsIgnoreTouches) {
    struct Case {
        const char* name;
        std::function<void()> apply;
    };
    // Inputs: one thing hidden or disabled, then a tap on the item. Expected: no press, and the
    // touch goes on to the listener below.
    const std::vector<Case> cases = {
        {"menu hidden", [this] { menu->setVisible(false); }},
        {"an ancestor hidden", [this] { holder->setVisible(false); }},
        {"item hidden", [this] { item->setVisible(false); }},
        {"item disabled", [this] { item->setEnabled(false); }},
        {"menu disabled", [this] { menu->setEnabled(false); }},
    };
    for (const Case& c : cases) {
        // All five switches and both counters are reset, because the cases share one menu and an
        // earlier case would otherwise go on blocking the tap.
        menu->setVisible(true);
        holder->setVisible(true);
        item->setVisible(true);
        item->setEnabled(true);
        menu->setEnabled(true);
        presses = 0;
        unclaimed = 0;
        c.apply();
        tap(240.0f, 400.0f);
        EXPECT_EQ(presses, 0) << c.name;
        EXPECT_EQ(unclaimed, 1) << c.name;
    }
}

TEST_F(MenuTest, PressedPictureFollowsTheFinger) {
    down(240.0f, 400.0f);
    EXPECT_TRUE(near(pixelAt(drawFrame(), 240.0f, 400.0f), kPressed));
    move(100.0f, 100.0f);
    EXPECT_TRUE(near(pixelAt(drawFrame(), 240.0f, 400.0f), kNormal));
    // Coming back onto the item within the same touch selects it again.
    move(245.0f, 405.0f);
    EXPECT_TRUE(item->isSelected());
    // No move event comes before this, so the release point itself must decide that there is no
    // press.
    up(100.0f, 100.0f);
    EXPECT_EQ(presses, 0) << "released off the item";
    EXPECT_FALSE(item->isSelected());
}

TEST_F(MenuTest, HidingDuringTheTouchCancelsThePress) {
    down(240.0f, 400.0f);
    holder->setVisible(false);
    // The finger is still over the item, so only the hidden ancestor can prevent the press.
    up(240.0f, 400.0f);
    EXPECT_EQ(presses, 0);
}

TEST_F(MenuTest, DisabledItemShowsItsDisabledPicture) {
    item->setEnabled(false);
    EXPECT_TRUE(near(pixelAt(drawFrame(), 240.0f, 400.0f), kDisabled));
    item->setEnabled(true);
    EXPECT_TRUE(near(pixelAt(drawFrame(), 240.0f, 400.0f), kNormal));
}

TEST_F(MenuTest, FadingTheMenuOrItemFadesThePictures) {
    // The type is spelled out because menu and item are pointers to different classes, from which
    // no common list type can be deduced.
    for (Node* faded : std::initializer_list<Node*>{menu, item}) {
        // Both go back to full opacity first, so each pass tests one faded node alone.
        menu->setOpacity(255);
        item->setOpacity(255);
        faded->setOpacity(0);
        EXPECT_TRUE(near(pixelAt(drawFrame(), 240.0f, 400.0f), Color4B(0, 0, 0, 255)));
    }
}

TEST_F(MenuTest, ItemThatRemovesItsMenuInItsCallbackIsSafe) {
    // Replaces the fixture's callback, so it must count the press itself. It removes the menu
    // while the menu is still handling the touch.
    item->setCallback([this](Ref*) {
        ++presses;
        menu->removeFromParentAndCleanup(true);
    });
    tap(240.0f, 400.0f);
    EXPECT_EQ(presses, 1);
    // Runs on for two frames to show that nothing still relies on the removed menu. From here on
    // neither menu nor item may be used.
    frames(2);
    tap(240.0f, 400.0f);
    EXPECT_EQ(presses, 1);
}

TEST_F(MenuTest, LabelItemActsLikeAPictureItem) {
    int labelPresses = 0;
    Label* text = Label::createWithSystemFont("Play", "Arial", 30.0f);
    MenuItemLabel* labelItem = MenuItemLabel::create(text, [&](Ref*) { ++labelPresses; });
    Menu* second = Menu::create(labelItem, nullptr);
    second->setPosition(240.0f, 600.0f);
    scene->addChild(second);
    tap(240.0f, 600.0f);
    EXPECT_EQ(labelPresses, 1);
    labelItem->setEnabled(false);
    // Disabling greys the label node itself, and the item then ignores the next tap.
    EXPECT_EQ(text->getColor(), Color3B(126, 126, 126));
    tap(240.0f, 600.0f);
    EXPECT_EQ(labelPresses, 1);
}

}  // namespace
}  // namespace sf::testing
