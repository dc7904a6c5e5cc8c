/*
 * Keeps a list of the base layers between onEnter and onExit, and walks it to find an open prompt
 * in the running scene and to pass on a change of the sound switch. A key release first passes a
 * visibility test and then goes to the sound switch, the pause hook or the exit prompt. The prompt
 * is an overlay held in m_tipLayer, and that pointer also serves as the "prompt is open" flag, so
 * opening and closing must keep the two in step.
 */
#include "game/app/overlay.h"
#include "game/frontend/base_layer.h"

#include <algorithm>
#include <vector>

#include "engine/core/director.h"
#include "engine/input/event_listener.h"
#include "engine/input/input_queue.h"
#include "engine/input/touch_swallow.h"
#include "engine/render/layer_color.h"
#include "engine/render/menu.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_cache.h"
#include "game/app/audio.h"
#include "game/data/game_data.h"

namespace {

// Base layers between their enter and exit steps.
std::vector<TBaseLayer*>& enteredLayers() {
    // The list owns nothing. onExit and the destructor both take a layer out, so no pointer here
    // outlives its layer.
    static std::vector<TBaseLayer*> layers;
    return layers;
}

// Climbs the parent links to the top node. For a layer in the running scene that is the scene
// itself, which lets isPromptOpen ignore a prompt left in another scene.
sf::Node* rootOf(sf::Node* node) {
    while (node->getParent() != nullptr) node = node->getParent();
    return node;
}

// Goes to the texture cache first and falls back to loading by file name when the cache gives
// null.
sf::Sprite* pictureFromCache(const char* file) {
    if (sf::Texture* texture = sf::TextureCache::getInstance().addImage(file)) return sf::Sprite::createWithTexture(texture);
    return sf::Sprite::create(file);
}

sf::MenuItemImage* wordButton(const char* normal, const char* pressed, const char* word,
                              const sf::MenuItem::Callback& callback) {
    sf::MenuItemImage* button = sf::MenuItemImage::create(normal, pressed, callback);
    sf::Sprite* label = sf::Sprite::create(word);
    const sf::Size size = button->getContentSize();
    label->setPosition(size.width / 2.0f, size.height / 2.0f);
    button->addChild(label, 1);
    return button;
}

}  // namespace

// Covers a layer destroyed without onExit; std::erase does nothing when the pointer is already
// gone.
TBaseLayer::~TBaseLayer() { std::erase(enteredLayers(), this); }

void TBaseLayer::onEnter() {
    sf::Layer::onEnter();
    // A second enter without an exit adds no second entry, so soundSwitched runs once per layer.
    if (std::find(enteredLayers().begin(), enteredLayers().end(), this) == enteredLayers().end()) {
        enteredLayers().push_back(this);
    }
    setKeyboardEnabled(true);
}

void TBaseLayer::onExit() {
    std::erase(enteredLayers(), this);
    sf::Layer::onExit();
}

bool TBaseLayer::isBackKey(sf::KeyCode key) {
    const int code = static_cast<int>(key);
    return code == 6 || code == 7 || code == 10;
}

bool TBaseLayer::isPromptOpen() {
    sf::Node* running = sf::Director::getInstance()->getRunningScene();
    return std::any_of(enteredLayers().begin(), enteredLayers().end(), [running](TBaseLayer* layer) {
        return layer->m_tipLayer != nullptr && rootOf(layer) == running;
    });
}

void TBaseLayer::onKeyPressed(sf::KeyCode, sf::Event*) {}

void TBaseLayer::onKeyReleased(sf::KeyCode key, sf::Event* event) {
    if (key == sf::KeyCode::M || key == sf::KeyCode::P || key == sf::KeyCode::Space) {
        // The front-most shown layer takes the key; the ones behind it never hear it.
        if (!sf::Menu::isShownOnScreen(this)) return;
        // M works while a prompt is open; P and Space do not, because a game behind the prompt
        // must not react.
        if (key == sf::KeyCode::M) {
            toggleSound();
        } else if (m_tipLayer != nullptr || isPromptOpen() || !onPauseKey()) {
            // Leaves without stopping the event, so a P or Space nobody used travels on to the
            // other listeners.
            return;
        }
        if (event != nullptr) event->stopPropagation();
        return;
    }
    if (!isBackKey(key)) return;
    // Keys reach the front-most layers first: a hidden layer lets the key pass to the one behind
    // it, and once a prompt is open nobody opens another.
    if (!sf::Menu::isShownOnScreen(this)) return;
    if (m_tipLayer != nullptr || isPromptOpen()) return;
    createTipLayer();
}

void TBaseLayer::toggleSound() {
    GAMEDATA* data = GAMEDATA::getInstance();
    // The stored value is inverted: 0 means sound on, so 0 becomes 1 and the music stops, and
    // anything else becomes 0 and the music starts.
    if (data->getAudioSwitch() == 0) {
        data->setAudioSwitch(1);
        Audio::getInstance()->stopBGM();
    } else {
        data->setAudioSwitch(0);
        startScreenMusic();
    }
    notifySoundSwitched();
}

void TBaseLayer::startScreenMusic() { Audio::getInstance()->playMainBGM(); }

void TBaseLayer::notifySoundSwitched() {
    // A copy: a layer's redraw must not disturb the walk.
    const std::vector<TBaseLayer*> layers = enteredLayers();
    for (TBaseLayer* layer : layers) layer->soundSwitched();
}

void TBaseLayer::createTipLayer() {
    if (m_tipLayer != nullptr) return;
    const sf::Size visible = sf::Director::getInstance()->getVisibleSize();
    const sf::Vec2 centre(visible.width / 2.0f, visible.height / 2.0f);

    // From this assignment on isPromptOpen can answer true, and a second call returns at the guard
    // above.
    m_tipLayer = sf::LayerColor::create(sf::Color4B(0, 0, 0, 90));
    openOverlay(this, m_tipLayer, kStoreZ);
    sf::swallowAllTouches(m_tipLayer);

    sf::Sprite* panel = pictureFromCache("MainUi/Back/bg.png");
    panel->setPosition(centre);
    m_tipLayer->addChild(panel);
    const sf::Size box = panel->getContentSize();
    sf::Sprite* title = sf::Sprite::create("MainUi/Back/title.png");
    title->setPosition(box.width / 2.0f, box.height - 80.0f);
    panel->addChild(title);
    sf::Sprite* rule = sf::Sprite::create("MainUi/Back/line.png");
    rule->setPosition(box.width / 2.0f, box.height - 120.0f);
    panel->addChild(rule);
    sf::Sprite* message = sf::Sprite::create("MainUi/Back/info_word.png");
    message->setPosition(box.width / 2.0f, box.height / 2.0f);
    panel->addChild(message);

    sf::MenuItemImage* stay = wordButton("MainUi/DailyLand/normal_receive_normal.png",
                                         "MainUi/DailyLand/normal_receive_click.png", "MainUi/Back/leave.png",
                                         [this](sf::Ref*) { closeTipLayer(); });
    stay->setPosition(centre.x + 100.0f, centre.y - 70.0f);
    sf::MenuItemImage* quit = wordButton("MainUi/yellowBtn_normal.png", "MainUi/yellowBtn_click.png",
                                         "MainUi/Back/back_word.png", [this](sf::Ref*) { requestQuit(); });
    quit->setPosition(centre.x - 100.0f, centre.y - 70.0f);
    sf::Menu* menu = sf::Menu::create(stay, quit);
    // With the menu at the origin, the button positions worked out from the screen centre hold as
    // they stand.
    menu->setPosition(0.0f, 0.0f);
    m_tipLayer->addChild(menu);
}

void TBaseLayer::closeTipLayer() {
    if (m_tipLayer == nullptr) return;
    m_tipLayer->removeFromParent();
    // Must be cleared with the removal: a stale pointer would block every later prompt and swallow
    // the pause keys.
    m_tipLayer = nullptr;
}

void TBaseLayer::requestQuit() {
    // One request however often the button is pressed.
    if (m_quitRequested) return;
    // Nothing here sets this back, so a layer sends one quit request in its lifetime.
    m_quitRequested = true;
    // Every write is flushed as it happens; this retries one that failed before the app goes.
    GAMEDATA::getInstance()->store().flush();
    sf::Director::getInstance()->getInputQueue()->push(sf::InputEvent::of(sf::InputEvent::Type::Quit));
}
