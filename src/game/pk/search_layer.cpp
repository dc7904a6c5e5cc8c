/*
 * Runs the search as a chain of callbacks: the finder's path ends in EnterMatchLayer, the player
 * panel's landing in onShowVs, the badge's growth in onShowReward and the reward's fade in
 * EnterGame. Each step checks a member before it acts, so a repeated call does not build its nodes
 * twice. The opponent travels through the player record: drawPkOpponent writes name and avatar,
 * and the card reads them back. Where a panel or badge animation cannot be made, the chain goes on
 * without it.
 */
#include "game/pk/search_layer.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/core/actions.h"
#include "engine/core/director.h"
#include "engine/core/random48.h"
#include "engine/input/touch_swallow.h"
#include "engine/render/label.h"
#include "engine/render/label_atlas.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_frame_cache.h"
#include "game/app/c_label.h"
#include "game/app/md_animation.h"
#include "game/data/game_data.h"
#include "game/pk/pk_pictures.h"
#include "game/play/game_scene.h"

namespace {

sf::Size visible() { return sf::Director::getInstance()->getVisibleSize(); }

// Shows an animation's first frame at once, so it is not blank until its first step.
void showFirstFrame(MDAnimation* animation, const std::string& name) {
    // Frames are numbered from 1, so "pk_vs_" asks for "pk_vs_1.png"; a name the cache lacks
    // leaves the sprite as it was.
    const std::string first = name + "1.png";
    if (sf::SpriteFrameCache::getInstance().hasSpriteFrame(first)) animation->setSpriteFrame(first);
}

}  // namespace

// Each draw is a statement of its own, which fixes their order as surname, given name, avatar;
// calls inside one sum could run in either order. For the avatar, a remainder of 0 gives 1 and 18
// gives 19.
PkOpponent makePkOpponent() {
    const GAMEDATA* data = GAMEDATA::getInstance();
    // Surnames from rows 1..20, given names from rows 2..21 (the tables hold at least 21 rows).
    const long a = sf::Random48::next() % 20 + 1;
    const long b = sf::Random48::next() % 20 + 2;
    PkOpponent opponent;
    opponent.name = data->getRandSurname(static_cast<int>(a)) + data->getRandName(static_cast<int>(b));
    opponent.head = static_cast<int>(sf::Random48::next() % 19 + 1);
    return opponent;
}

void drawPkOpponent() {
    const PkOpponent opponent = makePkOpponent();
    GAMEDATA* data = GAMEDATA::getInstance();
    // Name and avatar of one opponent reach the save together.
    auto batch = data->batch();
    data->setPkMatchName(opponent.name.c_str());
    data->setPkMatchHead(opponent.head);
}

bool SearchLayer::init() {
    if (!sf::Layer::init()) return false;
    const sf::Size size = visible();
    const sf::Vec2 centre(size.width / 2.0f, size.height / 2.0f);

    sf::Sprite* background = sf::Sprite::create("MainUi/common_bg.jpg");
    background->setPosition(centre);
    addChild(background);

    m_light = sf::Sprite::create("MainUi/pkresult_light.png");
    m_light->setAnchorPoint(sf::Vec2(0.5f, 0.5f));
    m_light->setPosition(centre.x, centre.y + 100.0f);
    addChild(m_light);
    // 10 degrees in 0.5 s is a full turn in 18 s; it repeats until EnterMatchLayer removes the
    // light.
    m_light->runAction(sf::RepeatForever::create(sf::RotateBy::create(0.5f, 10.0f)));

    m_finder = pk::cachedSprite("MainUi/Pk/findpk_finder.png");
    m_finder->setPosition(centre.x, centre.y + 100.0f);
    addChild(m_finder, 1);

    sf::Sprite* text = pk::cachedSprite("MainUi/Pk/findpk_text.png");
    text->setPosition(centre);
    addChild(text, 1);

    const sf::Vec2 p = m_finder->getPosition();
    // The path is closed: it leaves p to the right, rises, swings back above p and ends on it.
    const std::vector<sf::Vec2> path = {p, sf::Vec2(p.x + 70.0f, p.y), sf::Vec2(p.x + 70.0f, p.y + 80.0f),
                                        sf::Vec2(p.x, p.y + 30.0f), p};
    // EnterMatchLayer removes the finder, the very node that runs this sequence, so the callback
    // has to stay its last step.
    m_finder->runAction(sf::Sequence::create(sf::CardinalSplineTo::create(1.0f, path, 0.0f),
                                             sf::CallFunc::create([this] { EnterMatchLayer(); })));
    return true;
}

// Places a panel just off the screen, or returns null when the animation cannot be made. anchorY
// picks the edge that lies on y: 0 with y at the screen height rests the bottom edge on the
// screen's top, 1 with y at 0 hangs the panel below the screen. Starting it is left to the caller,
// because the card has to be added first.
MDAnimation* SearchLayer::panel(const char* name, float anchorY, float y) {
    MDAnimation* animation = MDAnimation::create(name, 3, 0.1f, true, 1);
    if (animation == nullptr) return nullptr;
    animation->setAnchorPoint(sf::Vec2(0.5f, anchorY));
    animation->setScale(2.0f);
    animation->setPosition(visible().width / 2.0f, y);
    addChild(animation, 2);
    return animation;
}

void SearchLayer::addCard(sf::Node* on, const std::string& name, int head, float nameDy, float headDy) {
    // Laid out on the panel before its frames arrive: the card sits relative to the corner the
    // frames will grow from, which at double scale centres it on the screen.
    const sf::Size box = on->getContentSize();
    // Rimmed in dark ink: the panels are bright, and a plain white name would fade into them.
    sf::Label* label = CLabel::textAddOutline(name.c_str(), "Arial", 20.0f, sf::Color3B(255, 255, 255),
                                              sf::Color3B(52, 58, 134), 1.0f);
    label->setAnchorPoint(sf::Vec2(0.5f, 0.5f));
    // The panel is drawn at scale 2, so 0.5 here brings the name and the avatar back to their own
    // size. Offsets are doubled as well: the 120 below is 240 on the screen, and the avatar's 30
    // above the name becomes 60.
    label->setScale(0.5f);
    label->setPosition(box.width / 2.0f + 120.0f, box.height / 2.0f + nameDy);
    on->addChild(label, 10);
    sf::Sprite* avatar = sf::Sprite::create(pk::headPicture(head));
    avatar->setScale(0.5f);
    avatar->setPosition(box.width / 2.0f + 120.0f, box.height / 2.0f + headDy);
    on->addChild(avatar, 10);
}

void SearchLayer::EnterMatchLayer() {
    // The match is shown once, even if the search were asked to end twice.
    if (m_opponentPanel != nullptr || m_playerPanel != nullptr) return;
    sf::Random48::seedFromClock();
    if (m_light != nullptr) {
        m_light->removeFromParentAndCleanup(true);
        m_light = nullptr;
    }
    if (m_finder != nullptr) {
        m_finder->removeFromParentAndCleanup(true);
        m_finder = nullptr;
    }
    // Has to come before the cards, which read the opponent's name and avatar from the record.
    drawPkOpponent();

    GAMEDATA* data = GAMEDATA::getInstance();
    const sf::Size size = visible();
    m_opponentPanel = panel("showopponent_up_bg_", 0.0f, size.height);
    m_playerPanel = panel("showopponent_down_bg_", 1.0f, 0.0f);
    if (m_opponentPanel != nullptr) {
        addCard(m_opponentPanel, data->getPkMatchName(), data->getPkMatchHead(), 80.0f, 110.0f);
        m_opponentPanel->start();
        // The opponent's bottom edge stops 3 below the middle and the player's top edge 49 above
        // it, so the panels overlap by 52; at a height of 960 the edges lie at 477 and 529. Both
        // moves take 0.5 s, so the callback on the player's panel alone is enough.
        m_opponentPanel->runAction(sf::EaseBounceOut::create(
            sf::MoveTo::create(0.5f, sf::Vec2(size.width / 2.0f, size.height / 2.0f - 3.0f))));
    }
    if (m_playerPanel != nullptr) {
        addCard(m_playerPanel, data->getPlayerName(), data->getHead(), 100.0f, 130.0f);
        m_playerPanel->start();
        m_playerPanel->runAction(sf::Sequence::create(
            sf::EaseBounceOut::create(sf::MoveTo::create(0.5f, sf::Vec2(size.width / 2.0f, size.height / 2.0f + 49.0f))),
            sf::CallFunc::create([this] { onShowVs(); })));
    } else {
        // Without a player panel there is no landing to wait for, and the chain would stop here.
        onShowVs();
    }
}

void SearchLayer::onShowVs() {
    if (m_vs != nullptr) return;
    const sf::Size size = visible();
    m_vs = MDAnimation::create("pk_vs_", 3, 0.1f, true, 1);
    // No badge means no growth to end in the callback, so the reward is called directly.
    if (m_vs == nullptr) {
        onShowReward();
        return;
    }
    showFirstFrame(m_vs, "pk_vs_");
    m_vs->setAnchorPoint(sf::Vec2(0.5f, 0.5f));
    m_vs->setScale(0.0f);
    m_vs->setPosition(size.width / 2.0f, size.height / 2.0f + 20.0f);
    addChild(m_vs, 100);
    m_vs->start();
    m_vs->runAction(sf::Sequence::create(sf::EaseBackInOut::create(sf::ScaleTo::create(0.4f, 2.0f)),
                                         sf::CallFunc::create([this] { onShowReward(); })));
}

void SearchLayer::onShowReward() {
    if (m_rewardPanel != nullptr) return;
    GAMEDATA* data = GAMEDATA::getInstance();
    const sf::Size size = visible();
    m_rewardPanel = pk::cachedSprite("MainUi/Pk/showopponent_reward_bg.png");
    m_rewardPanel->setPosition(size.width / 2.0f, size.height / 2.0f - 300.0f);
    addChild(m_rewardPanel, 100);
    const sf::Size box = m_rewardPanel->getContentSize();

    // Only the stake's own currency shows the reward: type 1 with a reward of 500 gives 0 coins
    // and 500 diamonds. A type other than 0 or 1 shows 0 for both.
    const bool diamonds = data->m_pkStakeType == 1;
    const bool coins = data->m_pkStakeType == 0;
    sf::LabelAtlas* coinFigure = sf::LabelAtlas::create("0", "fonts/common_num_2.png", 14, 18, '0');
    coinFigure->setAnchorPoint(sf::Vec2(0.0f, 0.5f));
    coinFigure->setPosition(70.0f, 35.0f);
    coinFigure->setString(pk::number(coins ? data->m_pkReward : 0));
    m_rewardPanel->addChild(coinFigure);
    sf::LabelAtlas* diamondFigure = sf::LabelAtlas::create("0", "fonts/common_num_2.png", 14, 18, '0');
    diamondFigure->setAnchorPoint(sf::Vec2(0.0f, 0.5f));
    diamondFigure->setPosition(box.width / 2.0f + 60.0f, 35.0f);
    diamondFigure->setString(pk::number(diamonds ? data->m_pkReward : 0));
    m_rewardPanel->addChild(diamondFigure);
    // The currency in front of each figure.
    for (const auto& [icon, figure] : {std::pair{"MainUi/game_coin.png", coinFigure},
                                       std::pair{"MainUi/game_diamond.png", diamondFigure}}) {
        sf::Sprite* picture = pk::cachedSprite(icon);
        picture->setPosition(figure->getPositionX() - 20.0f, figure->getPositionY());
        m_rewardPanel->addChild(picture);
    }

    // Passes the panel's opacity on to its figures and icons; without it they would stand fully
    // visible while the panel is still at 0.
    m_rewardPanel->setCascadeOpacityEnabled(true);
    m_rewardPanel->setOpacity(0);
    m_rewardPanel->runAction(
        sf::Sequence::create(sf::FadeIn::create(0.4f), sf::CallFunc::create([this] { EnterGame(); })));
}

void SearchLayer::EnterGame() {
    // One game scene per search.
    if (m_starting) return;
    m_starting = true;
    // Runs before the scene is requested, so it is done whether the factory is called at once or
    // later.
    GAMEDATA::getInstance()->init();
    sf::Director::getInstance()->replaceScene([]() -> sf::Scene* { return GameScene::create(); });
}

void SearchLayer::onEnter() {
    sf::Layer::onEnter();
    // A layer can enter more than once, but the touch listener is added only the first time. It
    // gets the flag's address, not a copy, so setEventListening needs no new registration.
    if (m_listenerAdded) return;
    m_listenerAdded = true;
    sf::swallowWhile(this, &m_eventListening);
}
