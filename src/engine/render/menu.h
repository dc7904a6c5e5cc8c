#pragma once
// A container of menu items that turns touches into presses: a touch that begins on an enabled,
// visible item presses it, moving keeps the item under the finger pressed, and releasing on it
// runs its callback. A menu ignores touches while it or any ancestor is hidden or it is disabled;
// it claims and swallows the touches it takes. On the desktop the item under a resting pointer
// shows itself hovered (and the pointer becomes a hand). Like a layer it covers the screen and is placed
// by its corner at the screen centre; items sit around that point.
// Thread safety: main thread only.

#include <initializer_list>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/render/menu_item.h"

namespace sf {

class EventListenerTouchOneByOne;

class Menu : public Layer {
public:
    static Menu* create();
    // Items given as a null-terminated list, like create(a, b, nullptr).
    template <class... Items>
    static Menu* create(MenuItem* first, Items... rest) {
        std::vector<MenuItem*> items{first};
        (items.push_back(rest), ...);
        return createWithArray(items);
    }
    static Menu* createWithArray(const std::vector<MenuItem*>& items);
    bool initWithArray(const std::vector<MenuItem*>& items);

    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }

    void alignItemsVertically() { alignItemsVerticallyWithPadding(5.0f); }
    void alignItemsVerticallyWithPadding(float padding);
    void alignItemsHorizontally() { alignItemsHorizontallyWithPadding(5.0f); }
    void alignItemsHorizontallyWithPadding(float padding);

    void onEnter() override;
    void onExit() override;
    void describe(nlohmann::json& out) const override;

    // Whether the node and all its ancestors are visible.
    static bool isShownOnScreen(const Node* node);

protected:
    Menu() = default;

private:
    MenuItem* itemAt(const Vec2& world) const;
    bool touchBegan(const Vec2& world);
    void touchMoved(const Vec2& world);
    void touchEnded(const Vec2& world);
    void touchCancelled();
    bool hover(const Vec2& world, bool reachable);
    void setHoveredItem(MenuItem* item);

    EventListenerTouchOneByOne* m_listener = nullptr;
    RefPtr<MenuItem> m_hovered;
    MenuItem* m_pressed = nullptr;
    bool m_tracking = false;
    bool m_enabled = true;
};

}  // namespace sf
