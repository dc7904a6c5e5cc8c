// The lucky box of the time-prop panel: 5 diamonds open it once for one of three bonuses (three
// starting super bombs, more coins, or a higher final score). The hub makes a new box when a
// time game is started from its leaderboards.

#include <cstdio>
#include <string>

#include "engine/core/actions.h"
#include "engine/core/clock.h"
#include "engine/core/director.h"
#include "engine/core/random48.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/event_listener.h"
#include "engine/input/touch.h"
#include "engine/render/label.h"
#include "engine/render/label_atlas.h"
#include "engine/render/menu.h"
#include "engine/render/menu_item.h"
#include "engine/render/sprite.h"
#include "game/app/audio.h"
#include "game/data/game_data.h"
#include "game/data/word_list.h"
#include "game/frontend/top_coin.h"
#include "game/play/time_prop_layer.h"
#include "game/progress/shortage.h"

namespace {

// These tags let onRandTouchEnded find the diamond and the price on the button and remove them
// after payment, so no pointers to them are kept.
constexpr int kDiamondIconTag = 201;
constexpr int kPriceTag = 202;
const sf::Color3B kPercentColour(227, 23, 13);

// Turns the touch into the node's own coordinates first, so the test holds wherever the node's
// parents sit. The left and bottom edges count as inside and the right and top ones do not: on a
// node 100 wide, x = 0 hits and x = 100 misses.
bool inside(sf::Node* node, sf::Touch* touch) {
    const sf::Vec2 p = node->convertToNodeSpace(touch->getLocation());
    const sf::Size size = node->getContentSize();
    return p.x >= 0.0f && p.y >= 0.0f && p.x < size.width && p.y < size.height;
}

sf::Label* text(const std::string& words, const sf::Color3B& colour) {
    sf::Label* label = sf::Label::createWithSystemFont(words, "Microsoft Yahei", 14);
    label->setColor(colour);
    return label;
}

}  // namespace

// Replaces whatever the last round left, an unopened box or a prize, with a fresh closed box. It
// can be called again and again on the same panel. The two values zeroed at the top are cleared
// even when the method then returns without building a box.
void TimePropLayer::createRandProp() {
    GAMEDATA* data = GAMEDATA::getInstance();
    data->m_luckyCoinPercent = 0;
    data->m_luckySuperBomb = 0;
    // The box, its prize and their positions all hang on m_ownBtnBg, so nothing is built unless
    // that node is there and is the one m_btnBg points to.
    if (m_btnBg == nullptr || m_btnBg != m_ownBtnBg) return;
    // The button is a child of the box and leaves with it, so both pointers are cleared together.
    // The touch handlers and randPropEffect test them for null before use.
    if (m_randBox != nullptr) {
        m_randBox->removeFromParentAndCleanup(true);
        m_randBox = nullptr;
        m_randButton = nullptr;
    }
    if (m_randResult != nullptr) {
        m_randResult->removeFromParentAndCleanup(true);
        m_randResult = nullptr;
    }
    // Without this reset the new box would refuse every touch, because the flag still stands from
    // the last opened one.
    m_boxOpened = false;

    const sf::Size area = m_ownBtnBg->getContentSize();
    m_randBox = sf::Sprite::create("MainUi/TimeProp/package.png");
    m_randBox->setName("luckyBox");
    // Placed from the right edge and the middle of the background: on one of 400 x 200 the box
    // goes to (310, 160). The prize later takes its place from this point.
    m_randBox->setPosition(area.width - 90.0f, area.height / 2.0f + 60.0f);
    m_ownBtnBg->addChild(m_randBox, 2);
    const sf::Size box = m_randBox->getContentSize();
    m_randButton = sf::Sprite::create("MainUi/TimeProp/selitem_box_normal.png");
    m_randButton->setName("luckyButton");
    m_randButton->setPosition(box.width / 2.0f, box.height / 2.0f);
    m_randBox->addChild(m_randButton, 1);
    const sf::Size button = m_randButton->getContentSize();
    // Diamond and price sit on the box picture's price tag, centred 18 above its bottom.
    constexpr float kPriceY = 18.0f;
    sf::Sprite* diamond = sf::Sprite::create("MainUi/TimeProp/selitem_diamond.png");
    diamond->setName("luckyDiamond");
    diamond->setPosition(button.width / 2.0f - 10.0f, kPriceY);
    m_randButton->addChild(diamond, 1, kDiamondIconTag);
    sf::LabelAtlas* price = sf::LabelAtlas::create(std::to_string(kLuckyPrice), "fonts/common_num_2.png", 14, 18, '0');
    price->setName("luckyPrice");
    price->setAnchorPoint(sf::Vec2(0.5f, 0.5f));
    price->setPosition(button.width / 2.0f + 12.0f, kPriceY);
    m_randButton->addChild(price, 1, kPriceTag);

    auto* listener = sf::EventListenerTouchOneByOne::create();
    // A touch that onRandTouchBegan accepts stops here; one it refuses goes on to whatever lies
    // below the button.
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](sf::Touch* t, sf::Event* e) { return onRandTouchBegan(t, e); };
    listener->onTouchEnded = [this](sf::Touch* t, sf::Event* e) { onRandTouchEnded(t, e); };
    // Tied to the button, so the listener follows the button's place in the scene and belongs to
    // this one box. The next box registers its own.
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, m_randButton);

    // One back button, however many boxes the hub asks for.
    if (getChildByName("backMenu") == nullptr) {
        auto* back = sf::MenuItemImage::create("MainUi/back_btn.png", "MainUi/back_btn.png", [this](sf::Ref*) { backMainMenu(); });
        back->setName("backButton");
        auto* menu = sf::Menu::create(back);
        menu->setName("backMenu");
        const sf::Size visible = sf::Director::getInstance()->getVisibleSize();
        menu->setPosition(visible.width / 2.0f + 200.0f, 80.0f);
        // The menu hangs on the panel and not on the box, so it stays when a box is replaced, and
        // the lookup by name finds it next time.
        addChild(menu, 10);
    }
}

// Decides whether this touch belongs to the box. Returning false also means that onRandTouchEnded
// is not called for it. The sound answers the press, before it is known whether the player can
// pay.
bool TimePropLayer::onRandTouchBegan(sf::Touch* touch, sf::Event*) {
    if (m_leaving || m_boxOpened || m_randButton == nullptr || !inside(m_randButton, touch)) return false;
    Audio::getInstance()->playButton();
    return true;
}

// Buys and opens the box on release. The state is tested again because it may have changed since
// the press, for example when a new box was made in between.
void TimePropLayer::onRandTouchEnded(sf::Touch*, sf::Event*) {
    if (m_boxOpened || m_randButton == nullptr || m_randBox == nullptr) return;
    // Payment comes before any change to the box: when it fails, the box stays closed with its
    // price on show and can be tapped again.
    if (!payOrShowShortage(this, m_topCoin, Currency::Diamond, kLuckyPrice)) return;
    // Set before the shake starts, so a second tap while the box is still moving cannot pay twice.
    m_boxOpened = true;
    if (m_topCoin != nullptr) m_topCoin->refreshCoin();
    m_randButton->removeChildByTag(kDiamondIconTag, true);
    m_randButton->removeChildByTag(kPriceTag, true);
    m_randButton->setTexture("MainUi/TimeProp/selitem_box_ani.png");
    // The moves add up to zero (-10 + 20 - 10 - 5 + 10 - 5), so after 0.3 s the box is back where
    // it began. randPropEffect reads that position for the prize, so a change to one step needs a
    // matching change in another.
    m_randBox->runAction(sf::Sequence::create(
        sf::MoveBy::create(0.05f, sf::Vec2(-10.0f, 0.0f)), sf::MoveBy::create(0.1f, sf::Vec2(20.0f, 0.0f)),
        sf::MoveBy::create(0.05f, sf::Vec2(-10.0f, 0.0f)), sf::MoveBy::create(0.025f, sf::Vec2(-5.0f, 0.0f)),
        sf::MoveBy::create(0.05f, sf::Vec2(10.0f, 0.0f)), sf::MoveBy::create(0.025f, sf::Vec2(-5.0f, 0.0f)),
        sf::CallFunc::create([this] { randPropEffect(); })));
}

// Runs at the end of the shake: takes the box away, draws one of three bonuses, stores it in
// GAMEDATA for the coming game and shows its picture with a caption.
void TimePropLayer::randPropEffect() {
    if (m_randBox == nullptr || m_ownBtnBg == nullptr) return;
    // The clock alone would give the same seed to two boxes opened within one second; adding the
    // generator's next value sets them apart.
    sf::Random48::seedPoint(static_cast<long>(sf::Clock::now().seconds) + sf::Random48::next());
    // Read before the box is removed, since the pointer is cleared just below and the prize needs
    // the spot.
    const sf::Vec2 at = m_randBox->getPosition();
    m_randBox->removeFromParentAndCleanup(true);
    m_randBox = nullptr;
    m_randButton = nullptr;

    GAMEDATA* data = GAMEDATA::getInstance();
    const long r = sf::Random48::below(3);
    const char* picture = nullptr;
    std::string words;
    std::string percent;
    // This branch leaves percent empty, which is what skips the figure in the picture's corner
    // further down.
    if (r == 0) {
        data->m_luckySuperBomb = 1;
        picture = "MainUi/TimeProp/luckyitem_candy.png";
        words = getWord("timeProp1");
    } else if (r == 1) {
        // The draw is added to a base of 4, so the bonus is at least 4 percent: a draw of 3 stores
        // 7 and shows "7%".
        data->m_luckyCoinPercent = 4 + static_cast<int>(sf::Random48::below(5));
        picture = "MainUi/TimeProp/luckyitem_coin.png";
        words = getWord("timeProp3");
        percent = std::to_string(data->m_luckyCoinPercent) + "%";
    } else {
        // Same base of 4 but a wider draw, so the score bonus can go higher than the coin bonus: a
        // draw of 9 gives 13 percent.
        data->m_luckyScorePercent = 4 + static_cast<int>(sf::Random48::below(10));
        picture = "MainUi/TimeProp/luckyitem_score.png";
        words = getWord("timeProp4");
        percent = std::to_string(data->m_luckyScorePercent) + "%";
    }
    sf::Sprite* result = sf::Sprite::create(picture);
    result->setName("luckyResult");
    // A little higher than the box, so its caption clears the rule below.
    result->setPosition(at.x, at.y + 10.0f);
    m_ownBtnBg->addChild(result, 2);
    // Kept so that the next createRandProp can remove this prize before it places a new box.
    m_randResult = result;
    const sf::Size size = result->getContentSize();
    sf::Label* line = text(words, r == 0 ? sf::Color3B(0, 0, 0) : sf::Color3B(30, 26, 80));
    line->setName("luckyWords");
    // In the picture's clear lower band, under the prize.
    line->setPosition(size.width / 2.0f, 11.0f);
    result->addChild(line, 1);
    if (!percent.empty()) {
        sf::Label* figure = text(percent, kPercentColour);
        figure->setName("luckyPercent");
        figure->setPosition(size.width - 6.0f, size.height - 8.0f);
        result->addChild(figure, 1);
    }
}
