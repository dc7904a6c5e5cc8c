#pragma once
// What the play screens take from the application shell and the shared bars: sounds, the
// floating tips and messages, outlined text, the level top bar, the currency bar the stores
// refresh, and the stores themselves, in the few shapes the play screens use them.
// Main thread only.

#include <functional>
#include <string>

#include "engine/core/types.h"
#include "game/data/currency.h"
#include "game/frontend/base_layer.h"

namespace sf {
class Label;
class LabelAtlas;
class Node;
}  // namespace sf

namespace playshell {

enum class Sound { ReadyGo, AchieveTarget, Button, Restructure };

void play(Sound sound);
// Game music: the normal track, or the quieter one of a duel.
void playGameMusic(bool quieter);
void pauseMusic();
void resumeMusic();
// Leaving a game: the paused track stops, so the next screen's music starts cleanly.
void stopMusic();

// The base of the full-screen play layers: the back key opens the exit prompt.
using BaseLayer = TBaseLayer;

// A picture with a number under it that slides in from start and out to the left. Each
// returned node removes itself when its last slide ends; done runs then.
sf::Node* createFloatTip(const std::string& image, const sf::Vec2& start, const std::string& number);
// A dark backing behind a tip and its number, for a tip that crosses the pieces.
void backFloatTip(sf::Node* tip);
void floatIn(sf::Node* tip, float t, const std::function<void()>& done);
void floatOut(sf::Node* tip, float t, const std::function<void()>& done);
void floatInOut(sf::Node* tip, float t, float stay, const std::function<void()>& done);

sf::Label* outlinedLabel(const std::string& text, float size);

// The level top bar: best score, level number and target.
sf::Node* createTopMenu();
void refreshTopMenu(sf::Node* topMenu);

// The currency bar (coins and diamonds) a store refreshes; the prop bars keep one hidden.
sf::Node* createCoinBar();
// The prop bars' coin and diamond counts, which a store rewrites after a grant.
void watchCoinLabel(sf::LabelAtlas* label);
void watchDiamondLabel(sf::LabelAtlas* label);
// Pays price of c, or shows the shortage and opens c's store over parent (refreshing coinBar,
// the bar from createCoinBar, after a purchase) and returns false.
bool payOrShowShortage(sf::Node* parent, sf::Node* coinBar, Currency c, int price);

}  // namespace playshell
