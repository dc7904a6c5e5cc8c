#pragma once
// HeadLayer: the avatar chooser, opened over the profile by its modify button. Twenty avatars in
// five columns and four rows; the last row stays locked below player level 20. A tap highlights
// one avatar; save stores it and shows it at once in the hub and the profile, close forgets the
// choice. The chooser swallows every touch that its avatars do not take.
// The hub and the profile (either may be null) are not owned; the profile is the chooser's
// parent and the hub the profile's, so both outlive it.
// Main thread only.

#include "engine/core/node.h"

namespace sf {
class Sprite;
}
class AvatarView;
class MDAnimation;

class HeadLayer : public sf::Node {
public:
    static constexpr int kAvatarCount = 20;
    // Avatars above this number wait for player level kVipLevel.
    static constexpr int kOpenAvatars = 15;
    static constexpr int kVipLevel = 20;
    // Tag of the mark on the avatar the player wears now.
    static constexpr int kCurrentMarkTag = 77;

    static HeadLayer* create(AvatarView* hub, AvatarView* profile);
    bool initWithOwners(AvatarView* hub, AvatarView* profile);
    void onEnter() override;
    void onExit() override;

    void createHeadLayer(sf::Sprite* panel);
    void createHeadByNo(int n);
    // A tap on avatar n: highlights it when it is open to the player.
    void tapHead(int n);
    // The save button: stores the chosen avatar (if any and new) and closes the chooser.
    void save();
    // The close button: closes without storing.
    void close();

    static bool isAvatarOpen(int n);
    int getSelectedHead() const { return m_selectedHead; }
    MDAnimation* getSelectAnimation() const { return m_selectAnimation; }
    sf::Sprite* getNormalBg() const { return m_normalBg; }

protected:
    HeadLayer() = default;

private:
    sf::Sprite* m_normalBg = nullptr;
    AvatarView* m_mainLayer = nullptr;
    AvatarView* m_infoLayer = nullptr;
    MDAnimation* m_selectAnimation = nullptr;
    int m_selectedHead = 0;
};
