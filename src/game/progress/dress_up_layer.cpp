/*
 * Builds the star skin picker as a tree of nodes: init makes the panels, initComon fills the looks
 * panel, and from there createClick lays out the looks and createShow the preview. A look's tag
 * carries its colour and row from createClick to onTouchEnded, which moves the marker, stores the
 * choice and rebuilds the preview. The node pointers are static and own nothing, so they have to
 * be cleared whenever their nodes go away. s_owner says which screen they belong to, and the
 * handlers that use them check it first.
 */
#include "game/progress/dress_up_layer.h"

#include <string>

#include "engine/core/director.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/event_listener.h"
#include "engine/input/touch.h"
#include "engine/input/touch_swallow.h"
#include "engine/render/label.h"
#include "engine/render/menu.h"
#include "engine/render/sprite.h"
#include "game/app/audio.h"
#include "game/app/c_label.h"
#include "game/board/star.h"
#include "game/data/game_data.h"
#include "game/data/word_list.h"
#include "game/progress/popup_close_button.h"

sf::Sprite* DressUpLayer::m_commonBg = nullptr;
sf::Sprite* DressUpLayer::m_spriteCommon = nullptr;
sf::Sprite* DressUpLayer::m_spriteShow = nullptr;
int DressUpLayer::m_spriteTag = 0;
int DressUpLayer::m_curClickColor = 0;
sf::Sprite* DressUpLayer::m_blueSelect = nullptr;
sf::Sprite* DressUpLayer::m_greenSelect = nullptr;
sf::Sprite* DressUpLayer::m_yellowSelect = nullptr;
sf::Sprite* DressUpLayer::m_redSelect = nullptr;
sf::Sprite* DressUpLayer::m_purpleSelect = nullptr;
DressUpLayer* DressUpLayer::s_owner = nullptr;

namespace {

const sf::Color3B kWhite(255, 255, 255);
const sf::Color3B kInk(92, 103, 175);
constexpr const char* kFont = "Microsoft Yahei";
constexpr float kMinTouch = 44.0f;
constexpr float kPreviewTitleDrop = 18.0f;
const sf::Color3B kHintRed(190, 0, 40);
constexpr const char* kGrantKey = "DressUpLayer::timeDelay";
// Indexed by colour in the same order as selectSlot, so the orange pictures at 2 go with
// m_yellowSelect. createClick appends the look number and the extension, as in
// Star/blue_normal0.png.
constexpr const char* kLookBases[5] = {"Star/blue_normal", "Star/green_normal", "Star/orange_normal",
                                       "Star/red_normal", "Star/purple_normal"};
constexpr float kColumns[5] = {45.0f, 115.0f, 185.0f, 255.0f, 325.0f};
constexpr float kPreviewColumns[5] = {57.0f, 114.0f, 168.0f, 220.0f, 275.0f};
constexpr int kTopLevel = 30;
// What a locked look's user data points at.
int g_lockedMark = 0;

sf::Label* outlined(const std::string& text, float size) {
    return CLabel::textAddOutline(text.c_str(), kFont, size, kWhite, kInk, 1.0f);
}

}  // namespace

DressUpLayer::~DressUpLayer() {
    // An older screen may be destroyed after a newer one has taken over; clearing here without
    // this test would wipe the newer screen's pointers.
    if (s_owner != this) return;
    s_owner = nullptr;
    resetShared();
}

// The first look needs no level. At level 7, for example, looks 0 and 1 are open and 2 is not; a k
// outside 0..2 is closed at every level.
bool DressUpLayer::isLookOpen(int k, int level) {
    if (k == 1) return level >= 5;
    if (k == 2) return level >= 10;
    return k == 0;
}

// The inverse of the 5 * (k + 1) that onTouchEnded stores: 5, 10 and 15 give looks 0, 1 and 2. Any
// other number also falls to look 2.
int DressUpLayer::lookOfSkin(int skin) {
    if (skin == 5) return 0;
    if (skin == 10) return 1;
    return 2;
}

// The mark is recognised by its address alone, so the value of g_lockedMark doesn't matter. A null
// look counts as not locked.
bool DressUpLayer::isLocked(const sf::Node* look) { return look != nullptr && look->getUserData() == &g_lockedMark; }

// Returns the address of the colour's pointer rather than the pointer itself, so that placeMarker
// can replace the marker through it. Null for a colour outside 0..4.
sf::Sprite** DressUpLayer::selectSlot(int colour) {
    switch (colour) {
        case 0: return &m_blueSelect;
        case 1: return &m_greenSelect;
        case 2: return &m_yellowSelect;
        case 3: return &m_redSelect;
        case 4: return &m_purpleSelect;
        default: return nullptr;
    }
}

sf::Sprite* DressUpLayer::selectOf(int colour) {
    sf::Sprite** slot = selectSlot(colour);
    return slot != nullptr ? *slot : nullptr;
}

// Only drops the pointers and leaves the nodes in the tree. Call it when the looks carrying the
// markers have been removed, not to take a marker off the screen.
void DressUpLayer::forgetMarkers() {
    for (int c = 0; c < 5; ++c) *selectSlot(c) = nullptr;
}

void DressUpLayer::resetShared() {
    m_commonBg = nullptr;
    m_spriteCommon = nullptr;
    m_spriteShow = nullptr;
    m_spriteTag = 0;
    m_curClickColor = 0;
    forgetMarkers();
}

bool DressUpLayer::init() {
    if (!TBaseLayer::init()) return false;
    // A new screen takes the class-wide pointers over.
    s_owner = this;
    // Drops what an earlier screen left in the pointers; its nodes stay in that screen's own tree.
    // This has to come before the panels below are created and stored.
    resetShared();

    const sf::Size visible = sf::Director::getInstance()->getVisibleSize();
    sf::Sprite* background = sf::Sprite::create("MainUi/common_bg.jpg");
    background->setPosition(visible.width / 2.0f, visible.height / 2.0f);
    addChild(background);

    m_commonBg = sf::Sprite::create("MainUi/DressUp/dressUp_bg.png");
    m_commonBg->setPosition(visible.width / 2.0f, visible.height / 2.0f + 80.0f);
    addChild(m_commonBg, 10);
    const sf::Size panel = m_commonBg->getContentSize();
    m_spriteCommon = sf::Sprite::create("MainUi/DressUp/candy_bg.png");
    m_spriteCommon->setPosition(panel.width / 2.0f, panel.height / 2.0f - 10.0f);
    m_commonBg->addChild(m_spriteCommon);
    sf::Sprite* title = sf::Sprite::create("MainUi/DressUp/candychange_title.png");
    title->setPosition(panel.width / 2.0f, panel.height - 25.0f);
    m_commonBg->addChild(title);
    addPopupCloseButton(m_commonBg, [this] { close(); });

    initComon();
    return true;
}

void DressUpLayer::onEnter() {
    TBaseLayer::onEnter();
    // The overlay covers the whole screen whatever page it was added to.
    if (sf::Node* parent = getParent()) setPosition(parent->convertToNodeSpace(sf::Vec2(0.0f, 0.0f)));
    // Nothing under the overlay reacts while it is open.
    sf::swallowAllTouches(this);
}

// Starts from an empty panel on each call, so it serves both the first build and the rebuild after
// the unlock. Levels and stored skins are read afresh, which is how locks disappear.
void DressUpLayer::initComon() {
    if (!isCurrent() || m_spriteCommon == nullptr) return;
    // The preview, the looks and the markers on them all live in the looks panel.
    m_spriteCommon->removeAllChildren();
    // removeAllChildren has just taken the old preview and markers out of the tree. With their
    // pointers kept, createShow and placeMarker would call removeFromParent on nodes that may
    // already be destroyed.
    m_spriteShow = nullptr;
    forgetMarkers();
    GAMEDATA* data = GAMEDATA::getInstance();
    const sf::Size looks = m_spriteCommon->getContentSize();

    // The unlock button is built only while at least one colour is below level 30.
    bool allTop = true;
    for (int c = 0; c < 5; ++c) allTop = allTop && data->getStarLevel(c) >= kTopLevel;
    if (!allTop) {
        sf::MenuItemImage* unlock = sf::MenuItemImage::create("MainUi/yijianjiesuo.png", "MainUi/yijianjiesuo_dianji.png",
                                                              [this](sf::Ref*) { refreshCommon(); });
        unlock->setPosition(looks.width / 2.0f, -13.0f);
        // The 42-unit picture takes touches over a finger-sized height.
        const sf::Size button = unlock->getContentSize();
        // The area is centred on the picture: for a height of 42 it starts at (42 - 44) / 2 = -1
        // and ends at 43, one unit beyond each edge.
        unlock->setTouchArea(sf::Rect(0.0f, (button.height - kMinTouch) / 2.0f, button.width, kMinTouch));
        // The red caption hangs under the button: a deep red with a white rim, so it reads on the
        // screen's dark background below the panel.
        sf::Label* word = CLabel::textAddOutline(getWord("dressUp4").c_str(), kFont, 15.0f, kHintRed, kWhite, 1.0f);
        word->setPosition(70.0f, -15.0f);
        unlock->addChild(word, 1);
        sf::Menu* menu = sf::Menu::create(unlock);
        menu->setPosition(0.0f, 0.0f);
        m_spriteCommon->addChild(menu, 10);
    }
    sf::Label* hint = outlined(getWord("dressUp3"), 15.0f);
    hint->setPosition(looks.width / 2.0f, 23.0f);
    m_spriteCommon->addChild(hint, 1);
    sf::Label* heading = outlined(getWord("dressUp1"), 20.0f);
    heading->setPosition(looks.width / 2.0f, 50.0f);
    m_spriteCommon->addChild(heading, 1);

    createClick();
    createShow();
}

void DressUpLayer::createClick() {
    // Tags always run 0..14 from here, however often the looks are rebuilt.
    m_spriteTag = 0;
    // Colours run in the outer loop and looks in the inner one, which makes each tag 3 * c + k.
    // onTouchEnded relies on this order to decode the tag.
    for (int c = 0; c < 5; ++c) {
        m_curClickColor = c + 1;
        for (int k = 0; k < 3; ++k) {
            const std::string image = std::string(kLookBases[c]) + std::to_string(k) + ".png";
            selectStar(image.c_str(), k, c, static_cast<int>(kColumns[c]));
        }
    }
}

// Keeps at most one marker per colour: the old one is removed from its look before the new one is
// stored. The slot must therefore be null or point to a live node.
void DressUpLayer::placeMarker(sf::Sprite* look, int colour) {
    sf::Sprite** slot = selectSlot(colour);
    if (slot == nullptr) return;
    if (*slot != nullptr) (*slot)->removeFromParent();
    const sf::Size size = look->getContentSize();
    *slot = sf::Sprite::create("MainUi/DressUp/candychange_select.png");
    (*slot)->setPosition(size.width / 2.0f + 15.0f, size.height / 2.0f - 10.0f);
    look->addChild(*slot, 2);
}

void DressUpLayer::selectStar(const char* image, int k, int colour, int x) {
    GAMEDATA* data = GAMEDATA::getInstance();
    const float h = m_spriteCommon->getContentSize().height;
    sf::Sprite* look = sf::Sprite::create(image);
    const sf::Size size = look->getContentSize();
    // Each colour is a column with look 0 on top. For a picture 40 units high the rows sit 45, 120
    // and 195 units below the panel's top.
    look->setPosition(static_cast<float>(x), h - static_cast<float>(k) * (size.height + 35.0f) - 45.0f);
    m_spriteCommon->addChild(look, 1, m_spriteTag++);

    if (lookOfSkin(data->getStarDressNum(colour)) == k) placeMarker(look, colour);
    if (!isLookOpen(k, data->getStarLevel(colour))) {
        sf::Sprite* cover = sf::Sprite::create("MainUi/DressUp/candychange_lock.png");
        cover->setPosition(size.width / 2.0f, size.height / 2.0f);
        look->addChild(cover, 1);
        sf::Sprite* padlock = sf::Sprite::create("MainUi/DressUp/lock.png");
        padlock->setPosition(cover->getContentSize().width - 10.0f, 10.0f);
        cover->addChild(padlock);
        look->setUserData(&g_lockedMark);
    }
    // Each look gets a listener of its own, attached to it as the target, so the shared handlers
    // find the tapped look through getCurrentTarget.
    sf::EventListenerTouchOneByOne* listener = sf::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](sf::Touch* touch, sf::Event* event) { return onTouchBegan(touch, event); };
    listener->onTouchEnded = [this](sf::Touch* touch, sf::Event* event) { onTouchEnded(touch, event); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, look);
}

bool DressUpLayer::onTouchBegan(sf::Touch* touch, sf::Event* event) {
    sf::Node* look = event->getCurrentTarget();
    if (!isCurrent() || look == nullptr || look->getParent() == nullptr) return false;
    // The bounding box is in the parent's coordinates, so the touch is converted to the parent's
    // space and not to the look's.
    return look->getBoundingBox().containsPoint(look->getParent()->convertTouchToNodeSpace(touch));
}

// Turns a finished tap into a stored choice. A locked look still takes the touch in onTouchBegan
// but is turned away here, before the sound.
void DressUpLayer::onTouchEnded(sf::Touch*, sf::Event* event) {
    auto* look = dynamic_cast<sf::Sprite*>(event->getCurrentTarget());
    if (!isCurrent() || look == nullptr || isLocked(look)) return;
    const int tag = look->getTag();
    // Tag 7, for example, gives colour 2 and look 1, which is stored below as skin 10.
    const int colour = tag / 3;
    const int k = tag % 3;
    if (tag < 0 || colour > 4) return;
    Audio::getInstance()->playButton();
    placeMarker(look, colour);
    GAMEDATA::getInstance()->setStarDressNum(colour, 5 * (k + 1));
    // Comes after the store because the preview is rebuilt from the current images of the colours.
    createShow();
}

void DressUpLayer::createShow() {
    if (!isCurrent() || m_spriteCommon == nullptr) return;
    if (m_spriteShow != nullptr) m_spriteShow->removeFromParent();
    const sf::Size looks = m_spriteCommon->getContentSize();
    m_spriteShow = sf::Sprite::create("MainUi/DressUp/candychange_viewbg.png");
    const sf::Size preview = m_spriteShow->getContentSize();
    // The preview hangs below the looks panel as its child: with the sprite placed by its centre,
    // its top edge lies 70 units under the panel's bottom whatever its height.
    m_spriteShow->setPosition(looks.width / 2.0f, -(70.0f + preview.height / 2.0f));
    m_spriteCommon->addChild(m_spriteShow, 2);
    sf::Label* title = outlined(getWord("dressUp2"), 20.0f);
    // Inside the panel's top rather than across its edge, above the first row of pieces.
    title->setPosition(preview.width / 2.0f, preview.height - kPreviewTitleDrop);
    m_spriteShow->addChild(title, 1);
    for (int c = 0; c < 5; ++c) {
        // Asked again on each rebuild, once per colour; the three pieces of a column share the
        // answer.
        const std::string image = Star::getImage(c);
        for (int i = 0; i < 3; ++i) {
            sf::Sprite* piece = sf::Sprite::create(image);
            const float y = preview.height - static_cast<float>(i) * (piece->getContentSize().height + 3.0f) - 60.0f;
            piece->setPosition(kPreviewColumns[c], y);
            m_spriteShow->addChild(piece);
        }
    }
}

void DressUpLayer::refreshCommon() {
    Audio::getInstance()->playButton();
    scheduleOnce([this](float dt) { timeDelay(dt); }, 0.3f, kGrantKey);
}

void DressUpLayer::timeDelay(float) {
    // A newer screen may have taken over during the 0.3 s wait. The test stands before the grant,
    // so in that case no level is raised either.
    if (!isCurrent()) return;
    GAMEDATA::getInstance()->setStarLevel(5, kTopLevel);
    forgetMarkers();
    m_spriteTag = 0;
    // The rebuild has to follow the grant, since it reads the levels to decide on locks and on the
    // unlock button.
    initComon();
}

void DressUpLayer::close() { removeFromParent(); }
