#pragma once
// The screens the hub shows or opens that live in other parts of the game: the PK leaderboard,
// the stake selection, the opponent search, the time-prop selection, the profile, and the star
// upgrade, star skin and task screens of the leaderboard page, plus the way back to the title
// menu. Each is one entry here; an empty entry means the screen is not in this build, and the
// hub and the leaderboard page show the button that leads to it disabled.
// Filling an entry in is the only change a new screen needs on this side.
// Main thread only.

#include <functional>

namespace sf {
class Node;
}  // namespace sf
class MainLayer;
class TopCoin;

struct HubScreens {
    using Factory = std::function<sf::Node*()>;

    // Content screens of the hub (each returns the new layer, or null when it cannot be made).
    Factory pkRank;
    // Built ready to take touches (its own event listening switched on).
    Factory pkSelect;
    Factory search;
    Factory timeProp;

    // Time-prop screen operations the hub drives: a fresh lucky box, and unlocking every prop.
    std::function<void(sf::Node* timeProp)> createRandProp;
    std::function<void(sf::Node* timeProp)> clearPropLock;
    // Shows a new coin total on the prop screen's coin label, when one is shown.
    std::function<void(int coins)> showPropCoins;
    // The props chosen for the next time game, and whether the gift package may still be offered
    // before it; both belong to the prop screen, which resets them when it opens.
    std::function<int&()> selectedPropCount;
    std::function<bool&()> isShowPackage;

    // The profile pop-up opened from the avatar.
    std::function<sf::Node*(MainLayer* hub)> profile;
    // The leaderboard page's three screens; the task screen refreshes the given currency bar.
    Factory starUpgrade;
    Factory starDress;
    std::function<sf::Node*(TopCoin* bar)> tasks;

    // Shows a fresh title menu in the front-end scene (the leaderboard's home button).
    std::function<void()> showTitleMenu;

    // The build's screens. Tests may swap entries for fakes and must put them back.
    static HubScreens& get();
};
