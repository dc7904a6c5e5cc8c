/*
 * Turns touches and a resting pointer into presses and hover marks on child items. onEnter
 * registers a listener whose callbacks lead to the touch functions and hover, and these look up
 * the item through itemAt. m_tracking says that a touch is being followed, while m_pressed is the
 * item under it and may be null when the finger is between items. Each item stored in m_pressed is
 * retained by hand and needs exactly one matching release.
 */
#include "engine/render/menu.h"

#include <algorithm>

#include "engine/core/director.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/event_listener.h"
#include "engine/input/touch.h"

namespace sf {

Menu* Menu::create() {
    return createWithArray({});
}

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items) {
    auto* menu = new Menu();
    if (!menu->initWithArray(items)) {
        delete menu;
        return nullptr;
    }
    menu->autorelease();
    return menu;
}

bool Menu::initWithArray(const std::vector<MenuItem*>& items) {
    if (!Layer::init()) {
        return false;
    }
    const Size visible = Director::getInstance()->getVisibleSize();
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setPosition(Vec2(visible.width * 0.5f, visible.height * 0.5f));
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    // Rising z puts later items in front, so where two overlap, itemAt finds the later one first.
    int z = 0;
    for (MenuItem* item : items) {
        if (item == nullptr) {
            break;  // the end of a null-terminated list
        }
        addChild(item, z++);
    }
    return true;
}

bool Menu::isShownOnScreen(const Node* node) {
    for (const Node* n = node; n != nullptr; n = n->getParent()) {
        if (!n->isVisible()) {
            return false;
        }
    }
    return true;
}

void Menu::onEnter() {
    Layer::onEnter();
    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](Touch* touch, Event*) { return touchBegan(touch->getLocation()); };
    listener->onTouchMoved = [this](Touch* touch, Event*) { touchMoved(touch->getLocation()); };
    listener->onTouchEnded = [this](Touch* touch, Event*) { touchEnded(touch->getLocation()); };
    listener->onTouchCancelled = [this](Touch*, Event*) { touchCancelled(); };
    listener->onTouchHover = [this](const Vec2& location, bool reachable) { return hover(location, reachable); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    m_listener = listener;
}

void Menu::onExit() {
    // Leaving the scene in mid-touch undoes the press, so the item is not left selected and its
    // extra reference is dropped.
    touchCancelled();
    setHoveredItem(nullptr);
    Layer::onExit();
}

bool Menu::hover(const Vec2& world, bool reachable) {
    // The same items a press would reach.
    MenuItem* item = reachable && m_enabled && !m_tracking && isShownOnScreen(this) ? itemAt(world) : nullptr;
    setHoveredItem(item);
    return item != nullptr;
}

void Menu::setHoveredItem(MenuItem* item) {
    if (m_hovered.get() == item) {
        return;
    }
    if (m_hovered) {
        // The old item is told before m_hovered is overwritten, since that assignment may drop the
        // last reference to it.
        m_hovered->setHovered(false);
    }
    m_hovered = item;
    if (item != nullptr) {
        item->setHovered(true);
    }
}

MenuItem* Menu::itemAt(const Vec2& world) const {
    const auto& children = getChildren();
    // Front-most first: the reverse of draw order.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        // Disabled and hidden items do not block: the search goes on to an item behind them.
        if (item == nullptr || !item->isVisible() || !item->isEnabled()) {
            continue;
        }
        if (item->hitTest(world)) {
            return item;
        }
    }
    return nullptr;
}

bool Menu::touchBegan(const Vec2& world) {
    // A second touch is refused while one is being followed, so m_pressed belongs to a single
    // touch.
    if (!m_enabled || m_tracking || !isShownOnScreen(this)) {
        return false;
    }
    MenuItem* item = itemAt(world);
    if (item == nullptr) {
        return false;
    }
    m_tracking = true;
    m_pressed = item;
    // Keeps the item alive even if it is removed from the menu before the touch ends.
    item->retain();
    item->selected();
    setHoveredItem(nullptr);
    return true;
}

void Menu::touchMoved(const Vec2& world) {
    if (!m_tracking) {
        return;
    }
    MenuItem* item = isShownOnScreen(this) ? itemAt(world) : nullptr;
    // Also covers null to null, a finger still moving between items. Sliding from item A over a
    // gap to item B unselects A, leaves m_pressed null, then selects B, and a release there
    // activates B.
    if (item == m_pressed) {
        return;
    }
    if (m_pressed != nullptr) {
        m_pressed->unselected();
        m_pressed->release();
    }
    m_pressed = item;
    if (item != nullptr) {
        item->retain();
        item->selected();
    }
}

void Menu::touchEnded(const Vec2& world) {
    // The release point decides, even when no move reported it.
    touchMoved(world);
    // Cleared only after touchMoved, which does nothing once tracking is off. Both fields are
    // reset before the callback runs, so if the callback makes the menu exit, touchCancelled finds
    // no item to release a second time.
    m_tracking = false;
    MenuItem* item = m_pressed;
    m_pressed = nullptr;
    if (item == nullptr) {
        return;
    }
    item->unselected();
    // Hidden or disabled since the touch began: the press does not count.
    if (m_enabled && isShownOnScreen(this) && item->isVisible() && item->isEnabled() && item->getParent() == this) {
        item->activate();
    }
    // The reference is held until here because the callback may remove the item from the menu.
    item->release();
}

void Menu::touchCancelled() {
    m_tracking = false;
    if (m_pressed != nullptr) {
        m_pressed->unselected();
        m_pressed->release();
        m_pressed = nullptr;
    }
}

void Menu::alignItemsVerticallyWithPadding(float padding) {
    // Starting at minus one padding cancels the surplus one added after the last child. Two items
    // 40 high with padding 5 give 85, so y starts at 42.5 and the centres land at 22.5 and -22.5.
    // Hidden children take up room too.
    float height = -padding;
    for (Node* child : getChildren()) {
        height += child->getContentSize().height * child->getScaleY() + padding;
    }
    float y = height * 0.5f;
    for (Node* child : getChildren()) {
        const float h = child->getContentSize().height * child->getScaleY();
        child->setPosition(Vec2(0.0f, y - h * 0.5f));
        y -= h + padding;
    }
}

void Menu::alignItemsHorizontallyWithPadding(float padding) {
    float width = -padding;
    for (Node* child : getChildren()) {
        width += child->getContentSize().width * child->getScaleX() + padding;
    }
    // Runs from the left edge to the right. Widths 40 and 60 with padding 10 total 110, so x
    // starts at -55 and the centres are -35 and 25. This counts on children anchored at their
    // centre, as MenuItem sets them.
    float x = -width * 0.5f;
    for (Node* child : getChildren()) {
        const float w = child->getContentSize().width * child->getScaleX();
        child->setPosition(Vec2(x + w * 0.5f, 0.0f));
        x += w + padding;
    }
}

}  // namespace sf
