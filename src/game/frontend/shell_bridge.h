#pragma once
// The shared shell pieces the front-end screens use: sound, the back-key base layer, the
// currency bar, the floating tip and outlined labels. While the shell branch has not landed
// these are small working stand-ins with the same names; every front-end file includes this
// header instead of naming the shell's headers, so the swap touches one file.
// Thread safety: main thread only.

#include <string>

#include "engine/core/scene.h"
#include "engine/core/types.h"

namespace sf {
class Label;
class LabelAtlas;
class Node;
}  // namespace sf

// Plays the game's sounds, silent while the player's sound switch is not 0.
class Audio {
public:
    static Audio* getInstance();
    void prepare();
    void playMainBGM();
    void playBGM();
    void stopBGM();
    void playButton();
    void playSiggleModel();
    void playAddScore();
    void stopAddScore();

private:
    Audio() = default;
    unsigned m_addScoreId = 0;
};

// Full-screen layer that opens an exit prompt on the back key.
class TBaseLayer : public sf::Layer {
public:
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void onKeyReleased(sf::KeyCode key, sf::Event* event) override;
    void createTipLayer();

protected:
    TBaseLayer() = default;
    sf::Node* m_tipLayer = nullptr;
};

// Diamonds with coins (variant 1) or stamina (variant 2).
class TopCoin : public sf::Node {
public:
    static TopCoin* create(int variant);
    bool initWithVariant(int variant);
    void refreshCoin();
    void refreshPhysical();

protected:
    TopCoin() = default;

private:
    int m_variant = 0;
    sf::LabelAtlas* m_diamondLabel = nullptr;
    sf::LabelAtlas* m_coinLabel = nullptr;
    sf::Node* m_lifeBg = nullptr;
    sf::Node* m_lifeStars = nullptr;
};

// A red message that rises and fades at the screen centre; kinds 1..3 show the word for a
// missing coin, diamond or stamina.
void showTextFloat(const char* text, sf::Node* parent, int kind);

class CLabel {
public:
    // A centred label with four offset copies behind it in the outline colour.
    static sf::Label* textAddOutline(const char* text, const char* font, float size, const sf::Color3B& textColour,
                                     const sf::Color3B& outlineColour, float width);
};
