#pragma once
// InfoLayer: the player's profile, opened over the hub by a tap on its avatar. It shows the
// avatar, the name, the player level with its experience bar, and the best and weekly best score
// of the current mode (level mode for anything but classic and time). Its modify button opens the
// avatar chooser on top, its statistics button the statistics; its close button removes it. While it is open no touch reaches the hub,
// and the back key opens the exit prompt like every base layer.
// The hub (may be null) is not owned; it is the profile's parent and outlives it.
// Main thread only.

#include "game/frontend/avatar_view.h"
#include "game/frontend/base_layer.h"

namespace sf {
class Sprite;
class ProgressTimer;
}  // namespace sf

class InfoLayer : public TBaseLayer, public AvatarView {
public:
    static constexpr int kTopLevel = 30;

    static InfoLayer* create(AvatarView* hub);
    bool initWithHub(AvatarView* hub);
    void onEnter() override;
    void setNewHead(int n) override;

    // The experience bar's share (0..100) and its text for a player of level `level` with
    // `exp` points: "MAX" from level 30 on.
    struct ExpShare {
        float percent = 0.0f;
        bool max = false;
    };
    static ExpShare expShare(int level, int exp);

    sf::Sprite* getHead() const { return m_head; }
    sf::ProgressTimer* getExpBar() const { return m_expBar; }

protected:
    InfoLayer() = default;

private:
    // The modify button: the avatar chooser over the profile.
    void openChooser();
    // The statistics button: the statistics over the profile.
    void openStats();

    sf::Sprite* m_head = nullptr;
    AvatarView* m_mainLayer = nullptr;
    sf::ProgressTimer* m_expBar = nullptr;
};
