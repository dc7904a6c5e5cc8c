#pragma once
// Buttons for menus. A MenuItem is a node with a callback, an enabled flag and a pressed state;
// MenuItemSprite shows one of three child nodes (normal, pressed, disabled), MenuItemImage builds
// those from picture files, MenuItemLabel wraps a label (greyed when disabled, enlarged while
// pressed). The anchor is the centre; opacity and tint cascade to the pictures.
// Thread safety: main thread only.

#include <functional>
#include <string>

#include "engine/core/node.h"

namespace sf {

class MenuItem : public Node {
public:
    using Callback = std::function<void(Ref* sender)>;

    static MenuItem* create(const Callback& callback = nullptr);
    bool initWithCallback(const Callback& callback);

    void setCallback(const Callback& callback) { m_callback = callback; }
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }
    bool isSelected() const { return m_selected; }

    // The touch went down on the item / left it / was released on it.
    virtual void selected();
    virtual void unselected();
    virtual void activate();

    // The item's touch area in its parent's space.
    Rect rect() const;
    void describe(nlohmann::json& out) const override;

protected:
    MenuItem() = default;

private:
    Callback m_callback;
    bool m_enabled = true;
    bool m_selected = false;
};

class MenuItemSprite : public MenuItem {
public:
    // pressed and disabled may be null (normal shows instead).
    static MenuItemSprite* create(Node* normal, Node* pressed, Node* disabled = nullptr,
                                  const Callback& callback = nullptr);
    static MenuItemSprite* create(Node* normal, Node* pressed, const Callback& callback);
    bool initWithNormalSprite(Node* normal, Node* pressed, Node* disabled, const Callback& callback);

    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    Node* getNormalImage() const { return m_normal; }
    Node* getSelectedImage() const { return m_pressed; }
    Node* getDisabledImage() const { return m_disabled; }

    void setEnabled(bool enabled) override;
    void selected() override;
    void unselected() override;

protected:
    MenuItemSprite() = default;

private:
    void replace(Node*& slot, Node* image, int z);
    void updateImagesVisibility();

    Node* m_normal = nullptr;
    Node* m_pressed = nullptr;
    Node* m_disabled = nullptr;
};

class MenuItemImage : public MenuItemSprite {
public:
    // Empty names leave that picture out.
    static MenuItemImage* create(const std::string& normal, const std::string& pressed,
                                 const Callback& callback = nullptr);
    static MenuItemImage* create(const std::string& normal, const std::string& pressed, const std::string& disabled,
                                 const Callback& callback = nullptr);
    bool initWithFiles(const std::string& normal, const std::string& pressed, const std::string& disabled,
                       const Callback& callback);

protected:
    MenuItemImage() = default;
};

class MenuItemLabel : public MenuItem {
public:
    static MenuItemLabel* create(Node* label, const Callback& callback = nullptr);
    bool initWithLabel(Node* label, const Callback& callback);

    Node* getLabel() const { return m_label; }
    void setDisabledColor(const Color3B& colour) { m_disabledColor = colour; }

    void setEnabled(bool enabled) override;
    void selected() override;
    void unselected() override;

protected:
    MenuItemLabel() = default;

private:
    Node* m_label = nullptr;
    Color3B m_colorBackup;
    Color3B m_disabledColor{126, 126, 126};
    float m_scaleBackup = 1.0f;
};

}  // namespace sf
