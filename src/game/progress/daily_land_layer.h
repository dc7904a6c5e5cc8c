#pragma once
// The daily login pop-up: the seven days of the cycle with their rewards, the days reached
// ticked, and two ways to claim today's reward (plain, or doubled for 20 diamonds). Claiming
// closes it; it swallows every touch while shown.
// Thread safety: main thread only.

#include "engine/core/ref.h"
#include "engine/core/scene.h"

namespace sf {
class Sprite;
}

class DailyLandLayer : public sf::Layer {
public:
    SF_CREATE_FUNC(DailyLandLayer)
    bool init() override;
    void onEnter() override;

    void showButton();
    void createReceive();
    void reveiveCallBack();
    void reveiveDoubleCallBack();

    sf::Sprite* getPopup() const { return m_popup; }

protected:
    DailyLandLayer() = default;

private:
    void claim(bool doubled);
    void showShortage();

    sf::Sprite* m_popup = nullptr;
    sf::Sprite* m_background = nullptr;
    // The shortage message on show (it lives on the scene and removes itself).
    sf::RefPtr<sf::Node> m_shortageTip;
    // Set by the first successful claim: later taps do nothing.
    bool m_claimed = false;
};
