#pragma once
// TaskLayer: the daily task popup. Each day the player works through five tasks drawn at random
// from the task table; the card shows the current one with its progress and, once the goal is
// met, a receive button that pays the reward and draws the next task. After the fifth the card
// says that the day is done. The popup swallows every touch while it is open.
// The currency bar handed to create (may be null) is refreshed after a reward; it belongs to the
// screen underneath and must outlive the popup.
// Main thread only.

#include "engine/core/scene.h"

namespace sf {
class Sprite;
}
class TopCoin;

class TaskLayer : public sf::Layer {
public:
    static constexpr int kTasksPerDay = 5;

    static TaskLayer* create(TopCoin* bar);
    bool initWithBar(TopCoin* bar);
    void onEnter() override;

    // Rebuilds the task card from the record (drawing the day's first task when none is drawn).
    void initTaskInfo();
    // The receive button: pays the current task once its goal is met and draws the next one.
    void receiveCallBack();
    // The close button.
    void close();

    // Whether the card offers the current task's reward.
    static bool canReceive();

    sf::Sprite* getPanel() const { return m_panel; }
    sf::Sprite* getCard() const { return m_card; }

protected:
    TaskLayer() = default;

private:
    // The day's task number as it may be used: a damaged negative count starts the day afresh.
    static int dayCount();
    // A random task id 1..count that none of today's completed slots holds (200 tries).
    static int drawNextTask();
    void reseed();

    TopCoin* m_topCoin = nullptr;
    sf::Sprite* m_panel = nullptr;
    sf::Sprite* m_card = nullptr;
};
