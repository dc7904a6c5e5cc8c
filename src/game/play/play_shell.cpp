/*
 * Forwards the play screens' requests to the audio, floating tip, top bar, label and store code.
 * Tips and bars are handed out as plain sf::Node pointers and cast back to their real type when
 * they return here, so the play screens need not know those classes. A node of another type, or
 * null, fails the cast and the tip and top bar calls then do nothing.
 */
#include "game/play/play_shell.h"

#include "engine/core/director.h"
#include "engine/render/sprite.h"
#include "game/app/audio.h"
#include "game/app/c_label.h"
#include "game/app/float_tips.h"
#include "game/frontend/top_coin.h"
#include "game/frontend/top_menu.h"
#include "game/progress/shortage.h"
#include "game/progress/store_labels.h"

namespace playshell {

void play(Sound sound) {
    Audio* audio = Audio::getInstance();
    switch (sound) {
        case Sound::ReadyGo: audio->playReadyGo(); break;
        case Sound::AchieveTarget: audio->playAchieveTarget(); break;
        case Sound::Button: audio->playButton(); break;
        case Sound::Restructure: audio->playRestructure(); break;
    }
}

void playGameMusic(bool quieter) {
    if (quieter) {
        Audio::getInstance()->playClassicBGM();
    } else {
        Audio::getInstance()->playBGM();
    }
}

void pauseMusic() { Audio::getInstance()->pauseBGM(); }

void resumeMusic() { Audio::getInstance()->resumeBGM(); }

void stopMusic() { Audio::getInstance()->stopBGM(); }

sf::Node* createFloatTip(const std::string& image, const sf::Vec2& start, const std::string& number) {
    return FloatTips::create(image, start, number);
}

void backFloatTip(sf::Node* tip) {
    auto* floating = dynamic_cast<FloatTips*>(tip);
    // Needs the picture node, because the backing becomes its child and so moves with it.
    if (floating == nullptr || floating->getImage() == nullptr) {
        return;
    }
    sf::Sprite* image = floating->getImage();
    // The picture with the number hanging under it: the backing spans both, centred on the join.
    sf::Sprite* backing = sf::Sprite::create("Game/gameend_tip_bg.png");
    backing->setName("tipBacking");
    // The point is in the picture's own coordinates: its middle across, and 2 below its bottom
    // edge, where the number begins.
    backing->setPosition(image->getContentSize().width / 2.0f, -2.0f);
    image->addChild(backing, -1);
}

// When the cast fails, done is not called either, so a caller must not wait on it for a node that
// createFloatTip did not make. The same holds for floatOut and floatInOut.
void floatIn(sf::Node* tip, float t, const std::function<void()>& done) {
    if (auto* floating = dynamic_cast<FloatTips*>(tip)) {
        floating->floatIn(t, done);
    }
}

void floatOut(sf::Node* tip, float t, const std::function<void()>& done) {
    if (auto* floating = dynamic_cast<FloatTips*>(tip)) {
        floating->floatOut(t, done);
    }
}

void floatInOut(sf::Node* tip, float t, float stay, const std::function<void()>& done) {
    if (auto* floating = dynamic_cast<FloatTips*>(tip)) {
        floating->floatInOut(t, stay, done);
    }
}

sf::Label* outlinedLabel(const std::string& text, float size) {
    return CLabel::textAddOutline(text.c_str(), "Microsoft Yahei", size, sf::Color3B(255, 255, 255),
                                  sf::Color3B(92, 103, 175), 1.0f);
}

sf::Node* createTopMenu() {
    TopMenu* bar = TopMenu::create();
    bar->setName("TopMenu");
    return bar;
}

void refreshTopMenu(sf::Node* topMenu) {
    if (auto* bar = dynamic_cast<TopMenu*>(topMenu)) {
        bar->refresh();
    }
}

sf::Node* createCoinBar() {
    TopCoin* bar = TopCoin::create(1);
    bar->setName("TopCoin");
    return bar;
}

void watchCoinLabel(sf::LabelAtlas* label) { StoreLabels::watch(StoreLabels::Kind::Coin, label); }

void watchDiamondLabel(sf::LabelAtlas* label) { StoreLabels::watch(StoreLabels::Kind::Diamond, label); }

// The leading :: names the global function of the same name that does the work. A coinBar that is
// not a TopCoin reaches it as null.
bool payOrShowShortage(sf::Node* parent, sf::Node* coinBar, Currency c, int price) {
    return ::payOrShowShortage(parent, dynamic_cast<TopCoin*>(coinBar), c, price);
}

}  // namespace playshell
