/*
 * Builds the avatar popup in one pass from initWithOwners: the panel and its buttons first, then
 * createHeadLayer, which lays the backdrops and calls createHeadByNo for each avatar. An avatar's
 * own touch listener leads to tapHead, which only notes the number in m_selectedHead and moves the
 * highlight; the stored avatar changes in save alone. isAvatarOpen is the shared gate for drawing,
 * tapping and saving, so all three agree on what is locked.
 */
#include "game/frontend/avatar_layer.h"

#include <string>

#include "engine/core/director.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/event_listener.h"
#include "engine/input/touch.h"
#include "engine/input/touch_swallow.h"
#include "engine/render/label.h"
#include "engine/render/layer_color.h"
#include "engine/render/menu.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_frame_cache.h"
#include "game/app/audio.h"
#include "game/app/c_label.h"
#include "game/app/md_animation.h"
#include "game/data/game_data.h"
#include "game/data/word_list.h"
#include "game/frontend/avatar_view.h"

namespace {

const sf::Color3B kLockedTint(120, 120, 135);

// Gives one button its own menu at the parent's origin, so the item's position reads in the
// parent's coordinates.
sf::Menu* buttonMenu(sf::MenuItem* item, sf::Node* parent, int z = 0) {
    sf::Menu* menu = sf::Menu::create(item);
    menu->setPosition(0.0f, 0.0f);
    parent->addChild(menu, z);
    return menu;
}

}  // namespace

// The result is autoreleased, so the caller must add it to a parent to keep it. When init fails
// the object is deleted and null returned.
HeadLayer* HeadLayer::create(AvatarView* hub, AvatarView* profile) {
    auto* chooser = new HeadLayer();
    if (!chooser->initWithOwners(hub, profile)) {
        delete chooser;
        return nullptr;
    }
    chooser->autorelease();
    return chooser;
}

bool HeadLayer::isAvatarOpen(int n) {
    // Also turns away 0, the value m_selectedHead holds until the first tap, which is how save
    // recognises that nothing was chosen.
    if (n < 1 || n > kAvatarCount) return false;
    return n <= kOpenAvatars || GAMEDATA::getInstance()->getPersonLv() >= kVipLevel;
}

bool HeadLayer::initWithOwners(AvatarView* hub, AvatarView* profile) {
    if (!sf::Node::init()) return false;
    m_mainLayer = hub;
    m_infoLayer = profile;
    const sf::Size visible = sf::Director::getInstance()->getVisibleSize();

    addChild(sf::LayerColor::create(sf::Color4B(0, 0, 0, 60)), -1);
    sf::SpriteFrameCache::getInstance().addSpriteFramesWithFile("Animation/lightAnimation.plist",
                                                                "Animation/lightAnimation.png");

    sf::Sprite* panel = sf::Sprite::create("MainUi/common_popup_bg.png");
    panel->setPosition(visible.width / 2.0f, visible.height / 2.0f + 10.0f);
    addChild(panel);
    const sf::Size pw = panel->getContentSize();
    sf::Sprite* title = sf::Sprite::create("MainUi/HeadUi/modify_head_title.png");
    title->setPosition(pw.width / 2.0f, pw.height - 30.0f);
    panel->addChild(title);

    sf::MenuItemImage* closeButton = sf::MenuItemImage::create(
        "MainUi/common_btn_close_normal.png", "MainUi/common_btn_close_click.png", [this](sf::Ref*) { close(); });
    closeButton->setPosition(pw.width - 20.0f, 20.0f);
    buttonMenu(closeButton, panel);

    sf::MenuItemImage* saveButton = sf::MenuItemImage::create(
        "MainUi/HeadUi/save_btn_normal.png", "MainUi/HeadUi/save_btn_click.png", [this](sf::Ref*) { save(); });
    sf::Sprite* saveWord = sf::Sprite::create("MainUi/HeadUi/save_word.png");
    saveWord->setPosition(saveButton->getContentSize().width / 2.0f, saveButton->getContentSize().height / 2.0f);
    saveButton->addChild(saveWord, 1);
    saveButton->setPosition(pw.width / 2.0f, -40.0f);
    buttonMenu(saveButton, panel);

    createHeadLayer(panel);
    return true;
}

void HeadLayer::onEnter() {
    sf::Node::onEnter();
    sf::swallowAllTouches(this);
    if (m_mainLayer != nullptr) m_mainLayer->setChooserShown(true);
}

void HeadLayer::onExit() {
    // Cleared here rather than in save or close, so both ways out share it.
    if (m_mainLayer != nullptr) m_mainLayer->setChooserShown(false);
    sf::Node::onExit();
}

void HeadLayer::createHeadLayer(sf::Sprite* panel) {
    const sf::Size pw = panel->getContentSize();
    m_normalBg = sf::Sprite::create("MainUi/HeadUi/normalBg.png");
    m_normalBg->setPosition(pw.width / 2.0f, pw.height / 2.0f + 45.0f);
    // Drawn above the lower backdrop (z 2 against 0), because avatars 16 to 20 are children of
    // this sprite too and would otherwise be covered by it.
    panel->addChild(m_normalBg, 2);
    const float nh = m_normalBg->getContentSize().height;
    sf::Sprite* normalWord = sf::Sprite::create("MainUi/HeadUi/normal_word.png");
    normalWord->setPosition(45.0f, nh - 15.0f);
    m_normalBg->addChild(normalWord);

    sf::Sprite* vipBg = sf::Sprite::create("MainUi/HeadUi/vipBg.png");
    vipBg->setPosition(pw.width / 2.0f, nh - 160.0f);
    panel->addChild(vipBg, 0);
    const float vh = vipBg->getContentSize().height;
    sf::Sprite* vipWord = sf::Sprite::create("MainUi/HeadUi/classic_word.png");
    vipWord->setPosition(45.0f, vh - 15.0f);
    vipBg->addChild(vipWord);
    if (GAMEDATA::getInstance()->getPersonLv() < kVipLevel) {
        sf::Label* hint = CLabel::textAddOutline(getWord("head1").c_str(), "Microsoft Yahei", 24.0f,
                                                 sf::Color3B(255, 255, 255), sf::Color3B(92, 103, 175), 1.0f);
        // Anchored at its left edge, so the hint starts at 95 whatever its length and shrinking
        // pulls in only the right end.
        hint->setAnchorPoint(sf::Vec2(0.0f, 0.5f));
        hint->setPosition(95.0f, vh - 15.0f);
        // A long hint shrinks to stay on its backdrop.
        const float room = vipBg->getContentSize().width - 95.0f - 10.0f;
        const float width = hint->getContentSize().width;
        // On a backdrop 400 wide the room is 295, so a hint 590 wide is drawn at half size. A hint
        // that fits keeps its scale.
        if (width > room && width > 0.0f) hint->setScale(room / width);
        vipBg->addChild(hint);
    }

    for (int n = 1; n <= kAvatarCount; ++n) createHeadByNo(n);
}

void HeadLayer::createHeadByNo(int n) {
    sf::Sprite* head = sf::Sprite::create(avatarPicture(n));
    // The tag is how tapHead finds this sprite again among the children of m_normalBg.
    head->setTag(n);
    const float a = head->getContentSize().width;
    const float b = head->getContentSize().height;
    const float nh = m_normalBg->getContentSize().height;
    // Column 0 to 4: avatar 7 leaves 2 and goes to column 1, while avatar 10 leaves 0 and goes to
    // column 4.
    const int c = n % 5;
    const int k = c != 0 ? c - 1 : 4;
    const float x = static_cast<float>(k) * (a + 8.0f) + 43.0f;
    float y = nh - b;
    // Tested from the last row upwards, so each number stops at its own row. The last row drops a
    // further 85: with b = 100 the rows lie 100, 210, 315 and 505 below nh.
    if (n > 15) {
        y = nh - 4.0f * (b + 5.0f) - 85.0f;
    } else if (n > 10) {
        y = nh - 3.0f * (b + 5.0f);
    } else if (n > 5) {
        y = nh - 2.0f * (b + 5.0f);
    }
    head->setPosition(x, y);
    m_normalBg->addChild(head);

    // The lock wins over the tick: an avatar that is closed to the player shows no tick even when
    // it is the stored one.
    if (!isAvatarOpen(n)) {
        // Greyed as well as locked, so the row reads as not yet available at a glance.
        head->setColor(kLockedTint);
        sf::Sprite* lock = sf::Sprite::create("MainUi/DressUp/lock.png");
        lock->setPosition(a - 10.0f, 10.0f);
        head->addChild(lock);
    } else if (n == GAMEDATA::getInstance()->getHead()) {
        // The avatar worn now carries a tick in its lower right corner.
        sf::Sprite* mark = sf::Sprite::create("MainUi/DressUp/candychange_select.png");
        mark->setPosition(a - 16.0f, 16.0f);
        head->addChild(mark, 1, kCurrentMarkTag);
    }

    sf::EventListenerTouchOneByOne* listener = sf::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // The box test runs in the head's own coordinates, from 0 to its width and height. The sizes
    // are captured by value because the listener outlives this call.
    listener->onTouchBegan = [head, a, b](sf::Touch* touch, sf::Event*) {
        const sf::Vec2 p = head->convertTouchToNodeSpace(touch);
        return p.x >= 0.0f && p.y >= 0.0f && p.x <= a && p.y <= b;
    };
    // The pick happens on release without testing where the finger is by then; the touch only had
    // to begin on the avatar.
    listener->onTouchEnded = [this, n](sf::Touch*, sf::Event*) { tapHead(n); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, head);
}

void HeadLayer::tapHead(int n) {
    // A tap on a locked avatar ends here without a sound, and the earlier choice and its highlight
    // stand.
    if (!isAvatarOpen(n) || m_normalBg == nullptr) return;
    auto* head = dynamic_cast<sf::Sprite*>(m_normalBg->getChildByTag(n));
    if (head == nullptr) return;
    Audio::getInstance()->playButton();
    // Noted before the highlight is made, so the choice still counts for save when no animation
    // can be created.
    m_selectedHead = n;
    // The previous highlight is ended and forgotten first, so one at most is tracked. Tapping the
    // same avatar again starts its highlight anew.
    if (m_selectAnimation != nullptr) {
        m_selectAnimation->over();
        m_selectAnimation = nullptr;
    }
    m_selectAnimation = MDAnimation::create("sel_head_ani", 2, 5.0f / 24.0f, true, 1);
    if (m_selectAnimation == nullptr) return;
    const sf::Size size = head->getContentSize();
    m_selectAnimation->setPosition(size.width / 2.0f, size.height / 2.0f);
    head->addChild(m_selectAnimation);
    m_selectAnimation->play();
}

void HeadLayer::save() {
    Audio::getInstance()->playButton();
    GAMEDATA* data = GAMEDATA::getInstance();
    // Nothing chosen yet keeps the stored avatar as it is.
    if (isAvatarOpen(m_selectedHead) && m_selectedHead != data->getHead()) {
        data->setHead(m_selectedHead);
        if (m_mainLayer != nullptr) m_mainLayer->setNewHead(m_selectedHead);
        if (m_infoLayer != nullptr) m_infoLayer->setNewHead(m_selectedHead);
    }
    // Removal can release the last reference to this node, so no member may be used after it.
    removeFromParentAndCleanup(true);
}

void HeadLayer::close() {
    Audio::getInstance()->playButton();
    removeFromParentAndCleanup(true);
}
