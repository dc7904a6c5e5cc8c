// The daily task popup driven through taps: the day's reset and first draw, paying a met goal
// once, the end of the day, and records that a damaged save or a changed table leave behind.

#include <set>
#include <string>
#include <vector>

#include "common/ui_fixture.h"
#include "engine/render/label.h"
#include "engine/render/label_atlas.h"
#include "engine/render/menu.h"
#include "engine/render/menu_item.h"
#include "engine/render/progress_timer.h"
#include "engine/render/sprite.h"
#include "game/data/word_list.h"
#include "game/frontend/top_coin.h"
#include "game/progress/task_layer.h"

namespace {

using sftest::UiTest;

// First id of each counter kind, and the kind every id measures (see the task table).
constexpr int kTimeGames = 1;     // ids 1-3
constexpr int kClassicGames = 7;  // ids 7-9

class TaskTest : public UiTest {
protected:
    TaskLayer* open(TopCoin* bar = nullptr) {
        TaskLayer* layer = TaskLayer::create(bar);
        scene->addChild(layer, 100);
        seconds(0.6);  // the panel has popped in
        return layer;
    }
    // Today's state as the popup left it on an earlier visit.
    void today(int daliyNum, int curTask) {
        data().setDaliyTime(data().getDateNumber());
        data().setDaliyNum(daliyNum);
        data().setCurTask(curTask);
    }
    static sf::MenuItemSprite* receiveButton(TaskLayer* layer) {
        for (sf::MenuItemSprite* item : sftest::findAll<sf::MenuItemSprite>(layer->getCard())) {
            auto* picture = dynamic_cast<sf::Sprite*>(item->getNormalImage());
            if (picture && picture->getTexture() &&
                picture->getTexture()->getPath() == "MainUi/Task/receive_btn_normal.png") {
                return item;
            }
        }
        return nullptr;
    }
    std::set<int> slots() {
        std::set<int> ids;
        for (int n = 1; n <= 5; ++n) ids.insert(data().getTodayTaskNum(n));
        return ids;
    }
};

TEST_F(TaskTest, FirstOpeningOfADayResetsAndDrawsTaskOneOfFive) {
    data().setDaliyTime(data().getDateNumber() - 1);
    data().setDaliyNum(4);
    data().setCurTask(9);
    for (int id : {1, 4, 7, 10, 13, 18, 23, 28, 33, 37}) data().setEveryTaskPro(id, 50);
    for (int n = 1; n <= 5; ++n) data().setTodayTaskNum(n, n + 20);

    TaskLayer* layer = open();
    EXPECT_EQ(data().getDaliyTime(), data().getDateNumber());
    EXPECT_EQ(data().getDaliyNum(), 1);
    const int task = data().getCurTask();
    EXPECT_GE(task, 1);
    EXPECT_LE(task, data().getTaskTotalNum());
    for (int id = 1; id <= 44; ++id) EXPECT_EQ(data().getEveryTaskPro(id), 0) << "id " << id;
    EXPECT_EQ(slots(), std::set<int>{0});

    EXPECT_TRUE(sftest::showsText(layer, "(1/5)"));
    EXPECT_TRUE(sftest::showsText(layer, data().getTaskInfo(task)));
    EXPECT_TRUE(sftest::showsText(layer, ":0/" + std::to_string(data().getTaskCondition(task))));
    EXPECT_TRUE(sftest::showsText(layer, "X" + std::to_string(data().getTaskNum(task))));
    EXPECT_EQ(receiveButton(layer), nullptr) << "no goal is met at the start of a day";
    std::vector<sf::ProgressTimer*> bars = sftest::findAll<sf::ProgressTimer>(layer);
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(bars.front()->getPercentage(), 0.0f);
}

TEST_F(TaskTest, AMetGoalPaysOnceAndDrawsAnotherTask) {
    // Task 3: five time-mode games for diamonds.
    today(2, 3);
    data().setTodayTaskNum(1, 8);
    data().setEveryTaskPro(kTimeGames, 5);
    const int diamonds = data().getDiamond();
    TopCoin* bar = makeBar(1);
    TaskLayer* layer = open(bar);

    sf::MenuItemSprite* receive = receiveButton(layer);
    ASSERT_NE(receive, nullptr);
    const sf::RefPtr<sf::MenuItemSprite> stale(receive);  // still there for a second press
    audio().clearCalls();
    const long flushes = data().store().flushCount();
    tapNode(receive);

    EXPECT_EQ(data().getDiamond(), diamonds + data().getTaskNum(3));
    EXPECT_EQ(data().store().flushCount(), flushes + 1) << "reward and next task in one write";
    EXPECT_EQ(bar->getDiamondLabel()->getString(), std::to_string(data().getDiamond()));
    EXPECT_EQ(playedEffects(), std::vector<std::string>{"Music/button.ogg"});
    EXPECT_EQ(data().getTodayTaskNum(2), 3);
    EXPECT_EQ(data().getDaliyNum(), 3);
    EXPECT_NE(data().getCurTask(), 3);
    EXPECT_NE(data().getCurTask(), 8);
    EXPECT_TRUE(sftest::showsText(layer, "(3/5)"));

    // The old button fires again before the frame ends (a double tap): the card has moved on to
    // a task whose goal is not met, so nothing more is paid.
    for (int id : {1, 4, 7, 10, 13, 18, 23, 28, 33, 37}) data().setEveryTaskPro(id, 0);
    const int coins = data().getCoin();
    receive->activate();
    layer->receiveCallBack();
    EXPECT_EQ(data().getDiamond(), diamonds + data().getTaskNum(3));
    EXPECT_EQ(data().getCoin(), coins);
    EXPECT_EQ(data().getDaliyNum(), 3);

    // The record survives a restart as it was left.
    GAMEDATA& again = relaunch();
    EXPECT_EQ(again.getTodayTaskNum(2), 3);
    EXPECT_EQ(again.getDaliyNum(), 3);
}

TEST_F(TaskTest, TheFifthRewardEndsTheDay) {
    // Task 7: one classic game for coins.
    today(5, 7);
    data().setEveryTaskPro(kClassicGames, 1);
    const int coins = data().getCoin();
    const int diamonds = data().getDiamond();
    TaskLayer* layer = open();
    tapNode(receiveButton(layer));

    EXPECT_EQ(data().getCoin(), coins + data().getTaskNum(7));
    EXPECT_EQ(data().getTodayTaskNum(5), 7);
    EXPECT_EQ(data().getDaliyNum(), 6);
    EXPECT_EQ(sftest::labelTexts(layer->getCard()), std::vector<std::string>{getWord("task1")});
    // The all-done text wraps inside the card, its outline copies with it.
    for (sf::Label* text : sftest::findAll<sf::Label>(layer->getCard())) {
        EXPECT_LE(text->getContentSize().width, layer->getCard()->getContentSize().width - 40.0f);
    }
    EXPECT_EQ(receiveButton(layer), nullptr);
    layer->receiveCallBack();
    EXPECT_EQ(data().getCoin(), coins + data().getTaskNum(7)) << "no sixth reward";
    EXPECT_EQ(data().getDiamond(), diamonds) << "no sixth reward";
    EXPECT_EQ(data().getDaliyNum(), 6);

    // Reopening the same day still shows the day as done.
    layer->close();
    TaskLayer* reopened = open();
    EXPECT_EQ(sftest::labelTexts(reopened->getCard()), std::vector<std::string>{getWord("task1")});
}

TEST_F(TaskTest, ADrawnTaskWhoseGoalIsMetOffersItsRewardAtOnce) {
    today(0, 1);
    for (int id : {1, 4, 7, 10, 13, 18, 23, 28, 33, 37}) data().setEveryTaskPro(id, 1000000);
    TaskLayer* layer = open();
    EXPECT_EQ(data().getDaliyNum(), 1);
    ASSERT_NE(receiveButton(layer), nullptr);
    std::vector<sf::ProgressTimer*> bars = sftest::findAll<sf::ProgressTimer>(layer);
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(bars.front()->getPercentage(), 100.0f) << "the bar stops at full";
    const std::string goal = std::to_string(data().getTaskCondition(data().getCurTask()));
    EXPECT_TRUE(sftest::showsText(layer, ":" + goal + "/" + goal)) << "the figures stop at the goal too";
    EXPECT_FALSE(sftest::showsText(layer, ":1000000/" + goal));
}

// Inputs: today's task number and current task as a damaged save or a shorter table leaves them.
// Expected: the card offers a real task of the table, numbered within the day, and pays nothing
// until its goal is met.
TEST_F(TaskTest, DamagedDayStateShowsARealTask) {
    const struct {
        int daliyNum, curTask, expectedNum;
    } cases[] = {{-3, 5, 1}, {2, 0, 2}, {2, 99, 2}, {4, -7, 4}};
    for (const auto& c : cases) {
        today(c.daliyNum, c.curTask);
        const int coins = data().getCoin();
        const int diamonds = data().getDiamond();
        TaskLayer* layer = open();
        const int task = data().getCurTask();
        EXPECT_EQ(data().getDaliyNum(), c.expectedNum) << c.daliyNum << "/" << c.curTask;
        EXPECT_GE(task, 1) << c.daliyNum << "/" << c.curTask;
        EXPECT_LE(task, data().getTaskTotalNum()) << c.daliyNum << "/" << c.curTask;
        EXPECT_TRUE(sftest::showsText(layer, data().getTaskInfo(task))) << c.daliyNum << "/" << c.curTask;
        layer->receiveCallBack();
        EXPECT_EQ(data().getCoin(), coins) << c.daliyNum << "/" << c.curTask;
        EXPECT_EQ(data().getDiamond(), diamonds) << c.daliyNum << "/" << c.curTask;
        layer->close();
        frames(1);
    }
}

TEST_F(TaskTest, PopupSwallowsTouchesAndCloses) {
    int pressed = 0;
    sftest::addCountingButton(scene, sf::Vec2(240.0f, 60.0f), &pressed);
    TaskLayer* layer = open();
    tap(240.0f, 60.0f);
    EXPECT_EQ(pressed, 0);

    std::vector<sf::MenuItem*> items = sftest::findAll<sf::MenuItem>(layer->getPanel());
    sf::MenuItem* closeButton = nullptr;
    for (sf::MenuItem* item : items) {
        if (item != receiveButton(layer)) closeButton = item;
    }
    ASSERT_NE(closeButton, nullptr);
    audio().clearCalls();
    tapNode(closeButton);
    EXPECT_EQ(playedEffects(), std::vector<std::string>{"Music/button.ogg"});
    EXPECT_TRUE(sftest::findAll<TaskLayer>(scene).empty());
    tap(240.0f, 60.0f);
    EXPECT_EQ(pressed, 1);
}

}  // namespace
