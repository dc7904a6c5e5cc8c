#include "game/play/play_shell.h"

#include <algorithm>

#include "engine/audio/audio_engine.h"
#include "engine/core/actions.h"
#include "engine/core/director.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/event_listener.h"
#include "engine/render/label.h"
#include "engine/render/label_atlas.h"
#include "engine/render/layer_color.h"
#include "engine/render/menu.h"
#include "engine/render/menu_item.h"
#include "engine/render/sprite.h"
#include "game/data/game_data.h"
#include "game/data/word_list.h"

namespace playshell {
namespace {

bool soundOn() { return GAMEDATA::getInstance()->getAudioSwitch() == 0; }

void effect(const char* path) {
    if (soundOn()) {
        sf::AudioEngine::getInstance().playEffect(path, false, 1.0f, 0.0f, 1.0f);
    }
}

sf::Size visibleSize() { return sf::Director::getInstance()->getVisibleSize(); }

// The tip's picture is its only child; the slides move the picture, the holder stays at 0, 0.
sf::Node* tipImage(sf::Node* tip) { return tip->getChildren().empty() ? nullptr : tip->getChildren().front(); }

}  // namespace

void play(Sound sound) {
    switch (sound) {
        case Sound::ReadyGo: effect("Music/readygo.ogg"); break;
        case Sound::AchieveTarget: effect("Music/achieveTarget.ogg"); break;
        case Sound::Button: effect("Music/button.ogg"); break;
        case Sound::Restructure: effect("Music/restructure.ogg"); break;
    }
}

void playGameMusic(bool quieter) {
    if (!soundOn()) {
        return;
    }
    sf::AudioEngine& audio = sf::AudioEngine::getInstance();
    audio.playMusic("Music/2.ogg", true);
    audio.setMusicVolume(quieter ? 0.7f : 0.9f);
}

void pauseMusic() { sf::AudioEngine::getInstance().pauseMusic(); }

void resumeMusic() { sf::AudioEngine::getInstance().resumeMusic(); }

void stopMusic() { sf::AudioEngine::getInstance().stopMusic(); }

sf::Node* createFloatTip(const std::string& image, const sf::Vec2& start, const std::string& number) {
    sf::Sprite* holder = sf::Sprite::create();
    holder->setName("FloatTips");
    sf::Sprite* picture = sf::Sprite::create(image);
    picture->setPosition(start);
    holder->addChild(picture);
    sf::LabelAtlas* digits = sf::LabelAtlas::create(number, "fonts/game_nums_mid.png", 28, 42, '0');
    digits->setAnchorPoint(sf::Vec2(0.5f, 0.5f));
    digits->setPosition(picture->getContentSize().width / 2.0f, -20.0f);
    picture->addChild(digits);
    return holder;
}

void floatIn(sf::Node* tip, float t, const std::function<void()>& done) {
    sf::Node* picture = tipImage(tip);
    if (picture == nullptr) {
        return;
    }
    const float y = picture->getPosition().y;
    picture->runAction(sf::Sequence::create(sf::MoveTo::create(t, sf::Vec2(visibleSize().width / 2.0f, y)),
                                            sf::CallFunc::create([done] {
                                                if (done) done();
                                            })));
}

void floatOut(sf::Node* tip, float t, const std::function<void()>& done) {
    sf::Node* picture = tipImage(tip);
    if (picture == nullptr) {
        return;
    }
    const float y = picture->getPosition().y;
    sf::RefPtr<sf::Node> keep(tip);
    picture->runAction(sf::Sequence::create(sf::DelayTime::create(0.8f), sf::MoveTo::create(t, sf::Vec2(-70.0f, y)),
                                            sf::DelayTime::create(0.2f), sf::CallFunc::create([keep, done] {
                                                if (done) done();
                                                keep->removeFromParentAndCleanup(true);
                                            })));
}

void floatInOut(sf::Node* tip, float t, float stay, const std::function<void()>& done) {
    sf::Node* picture = tipImage(tip);
    if (picture == nullptr) {
        return;
    }
    const float y = picture->getPosition().y;
    sf::RefPtr<sf::Node> keep(tip);
    picture->runAction(sf::Sequence::create(sf::MoveTo::create(t, sf::Vec2(visibleSize().width / 2.0f, y)),
                                            sf::DelayTime::create(stay), sf::MoveTo::create(t, sf::Vec2(0.0f, y)),
                                            sf::CallFunc::create([keep, done] {
                                                keep->removeFromParentAndCleanup(true);
                                                if (done) done();
                                            })));
}

sf::Label* outlinedLabel(const std::string& text, float size) {
    const sf::Color3B outline(92, 103, 175);
    sf::Label* front = sf::Label::createWithSystemFont(text, "Microsoft Yahei", size);
    front->setHorizontalAlignment(sf::TextHAlignment::CENTER);
    front->setColor(sf::Color3B(255, 255, 255));
    const sf::Size box = front->getContentSize();
    const sf::Vec2 offsets[] = {{0.0f, 1.0f}, {0.0f, -1.0f}, {-1.0f, 0.0f}, {1.0f, 0.0f}};
    for (const sf::Vec2& d : offsets) {
        sf::Label* back = sf::Label::createWithSystemFont(text, "Microsoft Yahei", size);
        back->setColor(outline);
        back->setPosition(box.width / 2.0f + d.x, box.height / 2.0f + d.y);
        front->addChild(back, -1);
    }
    return front;
}

void showShortage(sf::Node* parent, int kind) {
    const char* key = kind == 1 ? "coin" : kind == 2 ? "diamond" : "physical";
    sf::Label* label = sf::Label::createWithSystemFont(getWord(key), "Microsoft Yahei", 16);
    label->setColor(sf::Color3B(255, 0, 0));
    label->setName("TextFloat");
    const sf::Size visible = visibleSize();
    label->setPosition(visible.width / 2.0f, visible.height / 2.0f);
    parent->addChild(label, 1000);
    label->runAction(sf::Sequence::create(sf::Spawn::create(sf::MoveBy::create(0.5f, sf::Vec2(0.0f, 50.0f)),
                                                            sf::FadeOut::create(0.5f)),
                                          sf::RemoveSelf::create(true)));
}

sf::Node* createTopMenu() {
    GAMEDATA* data = GAMEDATA::getInstance();
    const sf::Size visible = visibleSize();
    sf::Node* bar = sf::Node::create();
    bar->setName("TopMenu");
    auto add = [bar](int value, float x, float y, const char* name) {
        sf::LabelAtlas* label = sf::LabelAtlas::create(std::to_string(value), "fonts/common_num_1.png", 16, 18, '0');
        label->setAnchorPoint(sf::Vec2(0.0f, 0.5f));
        label->setPosition(x, y);
        label->setName(name);
        bar->addChild(label);
    };
    add(data->getHistoryScore(), visible.width / 2.0f - 95.0f, visible.height - 38.0f, "best");
    add(data->m_curLevelNum, 83.0f, visible.height - 84.0f, "level");
    add(data->m_targetScore, 248.0f, visible.height - 84.0f, "target");
    return bar;
}

void refreshTopMenu(sf::Node* topMenu) {
    if (topMenu == nullptr) {
        return;
    }
    GAMEDATA* data = GAMEDATA::getInstance();
    auto set = [topMenu](const char* name, int value) {
        if (auto* label = dynamic_cast<sf::LabelAtlas*>(topMenu->getChildByName(name))) {
            label->setString(std::to_string(value));
        }
    };
    set("best", data->getHistoryScore());
    set("level", data->m_curLevelNum);
    set("target", data->m_targetScore);
}

sf::Node* createCoinBar() {
    sf::Node* bar = sf::Node::create();
    bar->setName("TopCoin");
    return bar;
}

void openStore(sf::Node* parent, sf::Node* coinBar, int kind) {
    (void)coinBar;
    const sf::Size visible = visibleSize();
    auto* store = sf::LayerColor::create(sf::Color4B(0, 0, 0, 90));
    store->setName(kind == 1 ? "StoreCoin" : "StoreDiamond");
    auto* listener = sf::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [](sf::Touch*, sf::Event*) { return true; };
    store->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, store);
    sf::Sprite* panel = sf::Sprite::create("MainUi/store_bg.png");
    panel->setPosition(visible.width / 2.0f, visible.height / 2.0f + 50.0f);
    store->addChild(panel);
    sf::Sprite* title = sf::Sprite::create(kind == 1 ? "MainUi/Store/coin_title.png" : "MainUi/Store/diamond_title.png");
    title->setPosition(panel->getContentSize().width / 2.0f, panel->getContentSize().height - 17.0f);
    panel->addChild(title);
    auto* back = sf::MenuItemImage::create("MainUi/back_btn.png", "MainUi/back_btn.png", [store](sf::Ref*) {
        play(Sound::Button);
        store->removeFromParentAndCleanup(true);
    });
    auto* menu = sf::Menu::create(back);
    menu->setPosition(visible.width / 2.0f + 200.0f, 80.0f);
    store->addChild(menu);
    parent->addChild(store, 1000);
}

}  // namespace playshell
