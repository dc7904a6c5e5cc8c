/*
 * Freezes a game behind a dimmed picture and offers two ways on: back into it, or out of it.
 * create takes the picture before the pause scene is built, then hands the texture to init, which
 * puts it up, calls initButton and registers the key listener. Buttons and keys end in the same
 * two callbacks, goOnCallBack and backMenuCallBack, and these share m_done so that one exit is
 * taken. Continuing pops this scene, so it must have been pushed on top of the game.
 */
#include "game/play/scene_pause.h"

#include "engine/core/director.h"
#include "engine/core/ref.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/event_listener.h"
#include "engine/render/menu.h"
#include "engine/render/menu_item.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "game/data/game_data.h"
#include "game/play/board_code_card.h"
#include "game/play/play_handoff.h"
#include "game/play/play_shell.h"

ScenePause* ScenePause::create(sf::Node* layer, int saveLevel) {
    const sf::Size visible = sf::Director::getInstance()->getVisibleSize();
    // The RefPtr holds the render texture until create returns, so the texture passed to init
    // lives at least until a sprite has been made from it.
    sf::RefPtr<sf::RenderTexture> still(
        sf::RenderTexture::create(static_cast<int>(visible.width), static_cast<int>(visible.height)));
    // The parent of the layer is drawn, so its siblings appear in the picture too; a layer without
    // a parent is drawn alone.
    sf::Node* game = layer != nullptr && layer->getParent() != nullptr ? layer->getParent() : layer;
    if (still && game != nullptr) {
        still->capture(game);
    }
    // Deleted here if init fails; otherwise autoreleased, so the caller has to push or retain it
    // to keep it.
    auto* scene = new ScenePause();
    if (!scene->init(still ? still->getTexture() : nullptr, saveLevel)) {
        delete scene;
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

// A null snapshot is accepted: the screen then has its buttons and legend but no picture behind
// them.
bool ScenePause::init(sf::Texture* snapshot, int saveLevel) {
    if (!sf::Scene::init()) {
        return false;
    }
    const sf::Size visible = sf::Director::getInstance()->getVisibleSize();
    if (snapshot != nullptr) {
        sf::Sprite* still = sf::Sprite::createWithTexture(snapshot);
        still->setName("snapshot");
        still->setPosition(visible.width / 2.0f, visible.height / 2.0f);
        // The picture is stored bottom row first.
        still->setFlippedY(true);
        // The tint multiplies the picture's colours: 64 of 255 leaves about a quarter of the
        // brightness.
        still->setColor(sf::Color3B(64, 64, 64));
        addChild(still);
    }
    m_saveLevel = saveLevel;
    initButton();
    // Desktop keys: P or Space continue (they paused), M switches the sound like on any screen.
    auto* keys = sf::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](sf::KeyCode key, sf::Event*) {
        if (key == sf::KeyCode::P || key == sf::KeyCode::Space) {
            goOnCallBack();
        } else if (key == sf::KeyCode::M) {
            toggleSound();
        }
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
    return true;
}

// The switch is inverted: 0 means sound on. From 0 it goes to 1 and the music stops; from 1 it
// goes back to 0.
void ScenePause::toggleSound() {
    GAMEDATA* data = GAMEDATA::getInstance();
    if (data->getAudioSwitch() == 0) {
        data->setAudioSwitch(1);
        playshell::stopMusic();
    } else {
        data->setAudioSwitch(0);
        // Loaded and held: Continue resumes it with the game.
        playshell::playGameMusic(false);
        playshell::pauseMusic();
    }
    TBaseLayer::notifySoundSwitched();
}

void ScenePause::initButton() {
    const sf::Size visible = sf::Director::getInstance()->getVisibleSize();
    sf::Sprite* caption = sf::Sprite::create("Game/gamepause_txt.png");
    caption->setName("caption");
    // Anchored by its bottom centre, the caption stands on the lower screen edge. The prop
    // pictures are its children, so their positions count from the caption's own lower left
    // corner.
    caption->setAnchorPoint(sf::Vec2(0.5f, 0.0f));
    caption->setPosition(visible.width / 2.0f, 0.0f);
    addChild(caption, 10);
    const char* legend[] = {"change", "move", "flash", "step"};
    const float xs[] = {60.0f, 175.0f, 285.0f, 400.0f};
    for (int k = 0; k < 4; ++k) {
        sf::Sprite* prop = sf::Sprite::create(std::string("Game/gameitem_btn_") + legend[k] + "_click.png");
        prop->setPosition(xs[k], 60.0f);
        caption->addChild(prop);
    }

    struct Button {
        const char* label;
        const char* name;
        float y;
        void (ScenePause::*action)();
    };
    const Button buttons[] = {
        {"Game/game_continue.png", "continue", visible.height - 230.0f, &ScenePause::goOnCallBack},
        {"Game/back_mainscence.png", "leave", visible.height / 2.0f + 70.0f, &ScenePause::backMenuCallBack},
    };
    for (const Button& b : buttons) {
        // Copied so that the lambda holds the member pointer itself; the buttons array is gone by
        // the time a press arrives.
        auto action = b.action;
        auto* item = sf::MenuItemImage::create("Game/gamepause_back_btn_normal.png", "Game/gamepause_back_btn_click.png",
                                               [this, action](sf::Ref*) { (this->*action)(); });
        item->setName(b.name);
        sf::Sprite* word = sf::Sprite::create(b.label);
        word->setPosition(item->getContentSize().width / 2.0f, item->getContentSize().height / 2.0f);
        item->addChild(word);
        auto* menu = sf::Menu::create(item);
        menu->setName(std::string(b.name) + "Menu");
        menu->setPosition(visible.width / 2.0f, b.y);
        addChild(menu);
    }
    addBoardCodeCard(this);
}

// The flag is set before anything else, so a tap followed by a key release cannot pop a second
// scene.
void ScenePause::goOnCallBack() {
    if (m_done) {
        return;
    }
    m_done = true;
    playshell::play(playshell::Sound::Button);
    playshell::resumeMusic();
    sf::Director::getInstance()->popScene();
}

// Shares m_done with goOnCallBack: whichever runs first shuts out the other. The level is stored
// before the game is left.
void ScenePause::backMenuCallBack() {
    if (m_done) {
        return;
    }
    m_done = true;
    // Only a level game leaves a saved level; leaving another mode keeps the one stored.
    if (m_saveLevel > 0) {
        GAMEDATA::getInstance()->setSaveLevel(m_saveLevel);
    }
    playshell::play(playshell::Sound::Button);
    playshell::stopMusic();
    PlayHandoff::leaveGame(false, false);
}
