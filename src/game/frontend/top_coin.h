#pragma once
// TopCoin: the currency bar at the top of menus and prop screens. It shows the diamonds and,
// by variant, the coins (1) or the stamina with its regeneration countdown (2); any other
// variant shows diamonds only. Each count has a "+" button that opens its store on the bar.
// The stamina side brings regeneration up to date when it is built, when its countdown ends,
// and whenever the wall clock has moved past what the countdown shows (the app came back from
// the background, or the clock was changed).
// Main thread only. The owner positions the bar; pills hang below its origin.

#include "engine/core/node.h"

namespace sf {
class LabelAtlas;
class Sprite;
}  // namespace sf
class TimerLabel;

class TopCoin : public sf::Node {
public:
    static constexpr int kShownMax = 999999;

    static TopCoin* create(int variant);
    bool initWithVariant(int variant);
    ~TopCoin() override;

    // Rewrites the diamond label and, when shown, the coin label from the record.
    void refreshCoin();
    // Rebuilds the stamina icons, the "+N" above the cap and the countdown's visibility.
    void refreshPhysical();
    // Brings stamina up to date and runs the countdown (restart: a fresh 30-minute countdown).
    void startDownTime(bool restart);
    // The countdown reached 0.
    void onTimeComplete();

    // The "+" buttons: open the matching store on this bar.
    void buyDiamong();
    void buyCoin();
    void buyPhysical();

    int getVariant() const { return m_variant; }
    sf::LabelAtlas* getDiamondLabel() const { return m_diamondLabel; }
    sf::LabelAtlas* getCoinLabel() const { return m_coinLabel; }
    sf::Sprite* getLifeBg() const { return m_lifeBg; }
    sf::Node* getLifeStars() const { return m_lifeStars; }
    TimerLabel* getLifeTimer() const { return m_lifeTimer; }

protected:
    TopCoin() = default;

private:
    sf::Sprite* addPill(const char* picture, float x, const char* icon, float iconScale, void (TopCoin::*buy)(),
                        float buttonShift);
    sf::LabelAtlas* addCount(sf::Sprite* pill, int value);
    void runCountdown(long seconds);
    // Once a second: a point fell due on the wall clock, or the clock went back.
    void watchClock();

    int m_variant = 0;
    sf::LabelAtlas* m_diamondLabel = nullptr;
    sf::LabelAtlas* m_coinLabel = nullptr;
    sf::Sprite* m_lifeBg = nullptr;
    sf::Node* m_lifeStars = nullptr;
    TimerLabel* m_lifeTimer = nullptr;
};
