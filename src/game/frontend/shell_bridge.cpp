// Working stand-ins for the shell pieces (see shell_bridge.h); replaced by the shell's own.

#include "game/frontend/shell_bridge.h"

#include <algorithm>
#include <string>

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

namespace {

// The stored switch is inverted: 0 means sound is on. It is read at each call, so a change counts
// from the next sound on and does not silence what already plays.
bool soundOn() { return GAMEDATA::getInstance()->getAudioSwitch() == 0; }

void playEffect(const char* path) {
    if (soundOn()) sf::AudioEngine::getInstance().playEffect(path);
}

// Starts the track in a loop and then sets its volume. With sound off it returns without touching
// the engine, so music that is already running goes on until stopBGM() is called.
void playMusic(const char* path, float volume) {
    if (!soundOn()) return;
    sf::AudioEngine& audio = sf::AudioEngine::getInstance();
    audio.playMusic(path, true);
    audio.setMusicVolume(volume);
}

// Swallows every touch that reaches the node while it is on screen.
void swallowAll(sf::Node* node) {
    auto* listener = sf::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [](sf::Touch*, sf::Event*) { return true; };
    listener->onTouchEnded = [](sf::Touch*, sf::Event*) {};
    node->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
}

}  // namespace

// The instance is built on the first call and lives until the program ends; callers must not
// delete the pointer.
Audio* Audio::getInstance() {
    static Audio instance;
    return &instance;
}

// Loads the effects and both music tracks whatever the sound switch says, so sound switched on
// later finds them ready. An effect left out of this list is not prepared in advance.
void Audio::prepare() {
    sf::AudioEngine& audio = sf::AudioEngine::getInstance();
    for (const char* effect : {"Music/readygo.ogg", "Music/pop.ogg", "Music/siggleModel.ogg", "Music/button.ogg",
                               "Music/combo_1.ogg", "Music/combo_2.ogg", "Music/combo_3.ogg",
                               "Music/achieveTarget.ogg", "Music/buyProp.ogg", "Music/change.ogg",
                               "Music/restructure.ogg", "Music/streng.ogg", "Music/timeOver.ogg",
                               "Music/changeColor.ogg", "Music/addScore.ogg", "Music/notCrush.ogg"}) {
        audio.preloadEffect(effect);
    }
    audio.preloadMusic("Music/1.ogg");
    audio.preloadMusic("Music/2.ogg");
}

void Audio::playMainBGM() { playMusic("Music/1.ogg", 0.9f); }
void Audio::playBGM() { playMusic("Music/2.ogg", 0.9f); }
// Does not ask the sound switch, so it also works right after sound has been turned off.
void Audio::stopBGM() { sf::AudioEngine::getInstance().stopMusic(); }
void Audio::playButton() { playEffect("Music/button.ogg"); }
void Audio::playSiggleModel() { playEffect("Music/siggleModel.ogg"); }

void Audio::playAddScore() {
    // Keeps the id of the playing effect, since stopAddScore() can stop it only by that id. With
    // sound off nothing starts and the id stays as it was.
    if (soundOn()) m_addScoreId = sf::AudioEngine::getInstance().playEffect("Music/addScore.ogg");
}

void Audio::stopAddScore() {
    if (m_addScoreId != 0) sf::AudioEngine::getInstance().stopEffect(m_addScoreId);
    // 0 stands for "nothing to stop", so a second call in a row does nothing.
    m_addScoreId = 0;
}

bool TBaseLayer::init() { return sf::Layer::init(); }

void TBaseLayer::onEnter() {
    sf::Layer::onEnter();
    // Without this the layer would get no key events, and onKeyReleased() would not see the back
    // key. A subclass that overrides onEnter() has to call this version.
    setKeyboardEnabled(true);
}

void TBaseLayer::onExit() { sf::Layer::onExit(); }

void TBaseLayer::onKeyReleased(sf::KeyCode key, sf::Event*) {
    // Three cases are ignored: other keys, a prompt that is already open, and a layer that
    // isShownOnScreen() reports as not shown. The last one keeps a hidden layer from opening a
    // prompt of its own.
    if (key != sf::KeyCode::Back || m_tipLayer != nullptr || !sf::Menu::isShownOnScreen(this)) return;
    createTipLayer();
}

// Builds the exit prompt as a child of this layer: a dimming layer that holds the touches, a panel
// on it, and two buttons. It does not check for an open prompt itself; onKeyReleased() does that
// through m_tipLayer.
void TBaseLayer::createTipLayer() {
    const sf::Size size = sf::Director::getInstance()->getVisibleSize();
    auto* tip = sf::LayerColor::create(sf::Color4B(0, 0, 0, 90));
    // The buttons still work under this listener, because scene graph priority offers a touch
    // first to the nodes drawn on top, and the menu is drawn above the dimming layer.
    swallowAll(tip);
    addChild(tip, 1000);
    // The tree owns the prompt; this pointer only marks it as open. The button that closes it sets
    // the pointer back to null, and the next back key can open it again.
    m_tipLayer = tip;
    auto* panel = sf::Sprite::create("MainUi/Back/bg.png");
    panel->setPosition(size.width / 2, size.height / 2);
    tip->addChild(panel);
    const sf::Size p = panel->getContentSize();
    auto* title = sf::Sprite::create("MainUi/Back/title.png");
    title->setPosition(p.width / 2, p.height - 80);
    panel->addChild(title);
    auto* line = sf::Sprite::create("MainUi/Back/line.png");
    line->setPosition(p.width / 2, p.height - 120);
    panel->addChild(line);
    auto* info = sf::Sprite::create("MainUi/Back/info_word.png");
    info->setPosition(p.width / 2, p.height / 2);
    panel->addChild(info);
    auto* stay = sf::MenuItemImage::create("MainUi/DailyLand/normal_receive_normal.png",
                                           "MainUi/DailyLand/normal_receive_click.png", [this](sf::Ref*) {
                                               if (m_tipLayer) m_tipLayer->removeFromParent();
                                               m_tipLayer = nullptr;
                                           });
    auto* stayWord = sf::Sprite::create("MainUi/Back/leave.png");
    stayWord->setPosition(stay->getContentSize().width / 2, stay->getContentSize().height / 2);
    stay->addChild(stayWord, 5);
    stay->setPosition(p.width / 2 + 100, p.height / 2 - 70);
    // This button ends the director and with it the game; it does not return to an earlier screen.
    auto* leave = sf::MenuItemImage::create("MainUi/yellowBtn_normal.png", "MainUi/yellowBtn_click.png",
                                            [](sf::Ref*) { sf::Director::getInstance()->end(); });
    auto* leaveWord = sf::Sprite::create("MainUi/Back/back_word.png");
    leaveWord->setPosition(leave->getContentSize().width / 2, leave->getContentSize().height / 2);
    leave->addChild(leaveWord, 5);
    leave->setPosition(p.width / 2 - 100, p.height / 2 - 70);
    auto* menu = sf::Menu::create(stay, leave);
    menu->setPosition(0, 0);
    panel->addChild(menu);
}

TopCoin* TopCoin::create(int variant) {
    auto* bar = new TopCoin();
    if (!bar->initWithVariant(variant)) {
        delete bar;
        return nullptr;
    }
    bar->autorelease();
    return bar;
}

// The diamond count is there for each variant. Variant 1 adds the coin count, variant 2 the
// stamina stars, and another value adds nothing more.
bool TopCoin::initWithVariant(int variant) {
    if (!sf::Node::init()) return false;
    m_variant = variant;
    const sf::Size size = sf::Director::getInstance()->getVisibleSize();
    auto* diamondPill = sf::Sprite::create("Game/coin_time_bg.png");
    const sf::Size pill = diamondPill->getContentSize();
    // The pills hang below the node's origin, so the bar is meant to be placed at the top edge of
    // the screen. A pill 40 high has its centre 40 below that edge and covers 20 to 60.
    diamondPill->setPosition(90, -pill.height);
    addChild(diamondPill);
    auto* diamond = sf::Sprite::create("MainUi/game_diamond.png");
    diamond->setScale(1.5f);
    diamond->setPosition(15, pill.height / 2);
    diamondPill->addChild(diamond);
    // The digits come from an image cut into cells of 16 by 18, the first holding '0'. The "0" is
    // a placeholder until refreshCoin() runs at the end.
    m_diamondLabel = sf::LabelAtlas::create("0", "fonts/common_num_1.png", 16, 18, '0');
    m_diamondLabel->setAnchorPoint(sf::Vec2(0.0f, 0.5f));
    m_diamondLabel->setPosition(30, pill.height / 2);
    diamondPill->addChild(m_diamondLabel);
    if (variant == 1) {
        auto* coinPill = sf::Sprite::create("Game/coin_time_bg.png");
        coinPill->setScale(0.95f);
        coinPill->setPosition(size.width / 2 + 90, -pill.height);
        addChild(coinPill);
        auto* coin = sf::Sprite::create("MainUi/game_coin.png");
        coin->setScale(1.3f);
        coin->setPosition(15, pill.height / 2);
        coinPill->addChild(coin);
        m_coinLabel = sf::LabelAtlas::create("0", "fonts/common_num_1.png", 16, 18, '0');
        m_coinLabel->setAnchorPoint(sf::Vec2(0.0f, 0.5f));
        m_coinLabel->setPosition(30, pill.height / 2);
        coinPill->addChild(m_coinLabel);
    } else if (variant == 2) {
        auto* life = sf::Sprite::create("MainUi/common_up_life_bg.png");
        life->setPosition(size.width / 2 + 90, -pill.height);
        addChild(life);
        // Must be set before refreshPhysical(), which returns at once while it is null.
        m_lifeBg = life;
        refreshPhysical();
    }
    refreshCoin();
    return true;
}

// Caps the shown amounts at 999999 to limit them to six digits; the stored amounts stay as they
// are. A label the variant did not create is skipped.
void TopCoin::refreshCoin() {
    GAMEDATA* data = GAMEDATA::getInstance();
    if (m_diamondLabel) m_diamondLabel->setString(std::to_string(std::min(data->getDiamond(), 999999)));
    if (m_coinLabel) m_coinLabel->setString(std::to_string(std::min(data->getCoin(), 999999)));
}

// Call after stamina has changed. It throws the old stars away and draws new ones: stamina 3 gives
// three stars, stamina 7 gives five stars and "+2", stamina 0 leaves the holder empty.
void TopCoin::refreshPhysical() {
    if (!m_lifeBg) return;
    if (m_lifeStars) m_lifeStars->removeFromParent();
    // One holder node carries the stars and the extra label, so the next refresh can remove them
    // in a single step.
    m_lifeStars = sf::Node::create();
    m_lifeStars->setPosition(25, m_lifeBg->getContentSize().height / 2 - 20);
    m_lifeBg->addChild(m_lifeStars);
    const int stamina = GAMEDATA::getInstance()->getPhysical();
    for (int i = 0; i < std::min(stamina, 5); ++i) {
        auto* star = sf::Sprite::create("MainUi/life_star.png");
        // Neighbouring stars overlap by 4 units: stars 30 wide stand at 0, 26 and 52.
        star->setPosition(i * (star->getContentSize().width - 4), 20);
        m_lifeStars->addChild(star);
    }
    if (stamina > 5) {
        auto* extra = sf::Label::createWithSystemFont("+" + std::to_string(stamina - 5), "Arial", 20);
        extra->setPosition(170, 20);
        m_lifeStars->addChild(extra);
    }
}

// Kinds 1 to 3 replace the given text with a fixed word from the word list; other kinds show the
// text itself, with null counting as empty. Without a parent nothing happens.
void showTextFloat(const char* text, sf::Node* parent, int kind) {
    if (!parent) return;
    std::string message = text ? text : "";
    if (kind == 1) message = getWord("coin");
    if (kind == 2) message = getWord("diamond");
    if (kind == 3) message = getWord("physical");
    const sf::Size size = sf::Director::getInstance()->getVisibleSize();
    auto* label = sf::Label::createWithSystemFont(message, "Microsoft Yahei", 16);
    label->setTextColor(sf::Color4B(255, 0, 0, 255));
    // The position is the middle of the visible area in the parent's coordinates, so it is centred
    // on screen only for a parent that sits at the origin unscaled.
    label->setPosition(size.width / 2, size.height / 2);
    parent->addChild(label, 1000);
    // Rising by 50 and fading out run together for half a second, then the label removes itself,
    // so callers need not keep or free it.
    label->runAction(sf::Sequence::create(
        sf::Spawn::create(sf::MoveBy::create(0.5f, sf::Vec2(0, 50)), sf::FadeOut::create(0.5f)),
        sf::RemoveSelf::create()));
}

// Fakes an outline with four copies of the text behind the label, shifted up, down, left and
// right. The copies keep the text given here, so calling setString() on the result would leave the
// old outline behind the new text.
sf::Label* CLabel::textAddOutline(const char* text, const char* font, float size, const sf::Color3B& textColour,
                                  const sf::Color3B& outlineColour, float width) {
    auto* label = sf::Label::createWithSystemFont(text ? text : "", font, size);
    label->setTextColor(sf::Color4B(textColour.r, textColour.g, textColour.b, 255));
    label->setHorizontalAlignment(sf::TextHAlignment::CENTER);
    const sf::Size own = label->getContentSize();
    const sf::Vec2 offsets[] = {{0, width}, {0, -width}, {-width, 0}, {width, 0}};
    for (const sf::Vec2& offset : offsets) {
        auto* copy = sf::Label::createWithSystemFont(text ? text : "", font, size);
        copy->setTextColor(sf::Color4B(outlineColour.r, outlineColour.g, outlineColour.b, 255));
        // Child positions count from the label's lower left corner, hence the half size. For a
        // label of 100 by 24 and width 1 the copies are centred at (50, 13), (50, 11), (49, 12)
        // and (51, 12).
        copy->setPosition(own.width / 2 + offset.x, own.height / 2 + offset.y);
        label->addChild(copy, -1);
    }
    return label;
}
