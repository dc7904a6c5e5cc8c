/*
 * Implements the buttons a menu presses: a base item with a callback and state flags, one variant
 * that swaps child pictures, one that loads those pictures from files, and one that recolours and
 * scales a label. State comes in through setEnabled, selected, unselected and setHovered. The
 * overrides also call the base version, which owns the flags, and then or beforehand adjust what
 * is shown. For pictures that choice is made in one place, updateImagesVisibility, which must run
 * after the flags have changed.
 */
#include "engine/render/menu_item.h"

#include "engine/core/director.h"
#include "engine/render/sprite.h"

namespace sf {

namespace {
// Shared end of the create functions: runs the init step, then deletes the item and returns null
// on failure, or autoreleases it on success. A caller who wants to keep the item must retain it or
// add it to a parent. Being a template, it returns the concrete type.
template <class T, class Init>
T* made(T* item, Init init) {
    if (!init(item)) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}
}  // namespace

// ---- MenuItem -------------------------------------------------------------------------------

MenuItem* MenuItem::create(const Callback& callback) {
    return made(new MenuItem(), [&](MenuItem* item) { return item->initWithCallback(callback); });
}

bool MenuItem::initWithCallback(const Callback& callback) {
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint(Vec2(0.5f, 0.5f));
    // Fading or tinting a button acts on its pictures.
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    m_callback = callback;
    return true;
}

void MenuItem::setEnabled(bool enabled) {
    // Only a real change asks for a redraw, so repeated calls with the same value cost nothing.
    if (m_enabled != enabled) {
        m_enabled = enabled;
        Director::markDirty();
    }
}

void MenuItem::selected() {
    m_selected = true;
}

void MenuItem::unselected() {
    m_selected = false;
}

void MenuItem::setHovered(bool hovered) {
    if (m_hovered != hovered) {
        m_hovered = hovered;
        Director::markDirty();
    }
}

void MenuItem::activate() {
    if (m_enabled && m_callback) {
        // The callback may drop the last other reference (a screen closing itself).
        RefPtr<MenuItem> keep(this);
        // Runs a copy, because the callback may call setCallback on this item and so replace the
        // function while it is still executing.
        Callback callback = m_callback;
        callback(this);
    }
}

Rect MenuItem::rect() const {
    return getNodeToParentTransform().apply(getTouchArea());
}

// ---- MenuItemSprite -------------------------------------------------------------------------

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* pressed, Node* disabled, const Callback& callback) {
    return made(new MenuItemSprite(),
                [&](MenuItemSprite* item) { return item->initWithNormalSprite(normal, pressed, disabled, callback); });
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* pressed, const Callback& callback) {
    return create(normal, pressed, nullptr, callback);
}

bool MenuItemSprite::initWithNormalSprite(Node* normal, Node* pressed, Node* disabled, const Callback& callback) {
    if (!initWithCallback(callback)) {
        return false;
    }
    setNormalImage(normal);
    setSelectedImage(pressed);
    setDisabledImage(disabled);
    return true;
}

void MenuItemSprite::replace(Node*& slot, Node* image, int z) {
    // Without this check, setting the same picture again would remove it from the item, perhaps
    // destroying it, just before it is added back.
    if (slot == image) {
        return;
    }
    if (slot != nullptr) {
        // The slots are plain pointers and the child list holds the reference, so the old picture
        // may be gone after this call.
        removeChild(slot, true);
    }
    slot = image;
    if (image != nullptr) {
        // Anchor and position are both reset, so the picture's corner sits on the item's corner
        // and any placement the caller gave it is lost.
        image->setAnchorPoint(Vec2());
        image->setPosition(Vec2());
        addChild(image, z);
    }
}

void MenuItemSprite::setNormalImage(Node* image) {
    replace(m_normal, image, 0);
    // The item's size follows the normal picture alone. A null picture keeps the previous size,
    // and the pressed and disabled pictures never change it.
    if (image != nullptr) {
        setContentSize(image->getContentSize());
    }
    updateImagesVisibility();
}

void MenuItemSprite::setSelectedImage(Node* image) {
    replace(m_pressed, image, 0);
    updateImagesVisibility();
}

void MenuItemSprite::setDisabledImage(Node* image) {
    replace(m_disabled, image, 0);
    updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

void MenuItemSprite::selected() {
    MenuItem::selected();
    updateImagesVisibility();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateImagesVisibility();
}

void MenuItemSprite::setHovered(bool hovered) {
    MenuItem::setHovered(hovered);
    auto* normal = dynamic_cast<Sprite*>(m_normal);
    // The glow is a second copy of the normal picture, made on the first hover and reused later.
    // It needs a Sprite with a texture; for other nodes hovering only sets the flag.
    if (hovered && m_glow == nullptr && normal != nullptr && normal->getTexture() != nullptr) {
        Sprite* glow = normal->getSpriteFrame() != nullptr
                           ? Sprite::createWithSpriteFrame(normal->getSpriteFrame())
                           : Sprite::createWithTexture(normal->getTexture(), normal->getTextureRect());
        if (glow != nullptr) {
            glow->setName("hoverGlow");
            glow->setAnchorPoint(Vec2());
            glow->setPosition(Vec2());
            glow->setBlendMode(BlendMode::Additive);
            // About a third brighter: plainly lit, the picture still readable.
            glow->setOpacity(80);
            addChild(glow, 0);
            m_glow = glow;
        }
    }
    updateImagesVisibility();
}

void MenuItemSprite::updateImagesVisibility() {
    // The normal picture is the fallback. A disabled item without a disabled picture shows it even
    // while selected, since the pressed picture requires an enabled item.
    Node* shown = m_normal;
    if (!isEnabled() && m_disabled != nullptr) {
        shown = m_disabled;
    } else if (isEnabled() && isSelected() && m_pressed != nullptr) {
        shown = m_pressed;
    }
    for (Node* image : {m_normal, m_pressed, m_disabled}) {
        if (image != nullptr) {
            image->setVisible(image == shown);
        }
    }
    if (m_glow != nullptr) {
        // The glow belongs to the normal picture at rest: a pressed item loses it even when it has
        // no pressed picture to show.
        m_glow->setVisible(isHovered() && isEnabled() && !isSelected() && shown == m_normal);
    }
}

// ---- MenuItemImage --------------------------------------------------------------------------

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& pressed, const Callback& callback) {
    return create(normal, pressed, "", callback);
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& pressed,
                                     const std::string& disabled, const Callback& callback) {
    return made(new MenuItemImage(),
                [&](MenuItemImage* item) { return item->initWithFiles(normal, pressed, disabled, callback); });
}

bool MenuItemImage::initWithFiles(const std::string& normal, const std::string& pressed, const std::string& disabled,
                                  const Callback& callback) {
    auto picture = [](const std::string& file) -> Node* { return file.empty() ? nullptr : Sprite::create(file); };
    return initWithNormalSprite(picture(normal), picture(pressed), picture(disabled), callback);
}

// ---- MenuItemLabel --------------------------------------------------------------------------

MenuItemLabel* MenuItemLabel::create(Node* label, const Callback& callback) {
    return made(new MenuItemLabel(), [&](MenuItemLabel* item) { return item->initWithLabel(label, callback); });
}

bool MenuItemLabel::initWithLabel(Node* label, const Callback& callback) {
    // A null label makes creation fail, which lets the other methods use m_label without checking
    // it.
    if (!initWithCallback(callback) || label == nullptr) {
        return false;
    }
    m_label = label;
    m_colorBackup = label->getColor();
    label->setAnchorPoint(Vec2());
    label->setPosition(Vec2());
    addChild(label);
    // Measured once, here; a label that later changes size does not alter the item's size by
    // itself.
    setContentSize(label->getContentSize());
    return true;
}

void MenuItemLabel::setEnabled(bool enabled) {
    // Protects the colour backup: disabling twice would otherwise save the disabled colour as the
    // original, and enabling could not bring the real one back. A colour set on the label while it
    // is disabled is overwritten on enabling.
    if (enabled == isEnabled()) {
        return;
    }
    if (!enabled) {
        m_colorBackup = m_label->getColor();
        m_label->setColor(m_disabledColor);
    } else {
        m_label->setColor(m_colorBackup);
    }
    MenuItem::setEnabled(enabled);
}

void MenuItemLabel::selected() {
    // Only the first call saves the scale. A repeat would store the enlarged value: 0.5 becomes
    // 0.6, and a second pass would go on to 0.72.
    if (!isSelected()) {
        m_scaleBackup = getScale();
        setScale(m_scaleBackup * 1.2f);
    }
    MenuItem::selected();
}

void MenuItemLabel::setHovered(bool hovered) {
    if (hovered != isHovered() && !isSelected()) {
        setScale(getScale() * (hovered ? 1.05f : 1.0f / 1.05f));
    }
    MenuItem::setHovered(hovered);
}

void MenuItemLabel::unselected() {
    // Without a press the backup may be out of date, so the scale is left alone. After a press the
    // saved value wins over any scale set meanwhile.
    if (isSelected()) {
        setScale(m_scaleBackup);
    }
    MenuItem::unselected();
}

}  // namespace sf
