#include "game/app/overlay.h"

#include <vector>

#include "engine/core/scene.h"

namespace {

constexpr const char* kAnchorName = "overlay-anchor";
constexpr const char* kAttachKey = "overlay-attach";

sf::Scene* sceneOf(sf::Node* node) {
    while (node->getParent() != nullptr) node = node->getParent();
    return dynamic_cast<sf::Scene*>(node);
}

}  // namespace

// An invisible child of the opener that ties an overlay's life to it. An opener not yet in a
// scene (a screen built before its scene runs) gets its overlay when it joins one. Named
// outside the anonymous namespace so state dumps show a readable type.
class OverlayAnchor : public sf::Node {
public:
    static OverlayAnchor* create(sf::Node* overlay, int z) {
        auto* anchor = new OverlayAnchor(overlay, z);
        anchor->autorelease();
        return anchor;
    }
    sf::Node* overlay() const { return m_overlay; }
    bool isOpen() const { return m_overlay->getParent() != nullptr; }
    // Open, or waiting for the opener to join a scene.
    bool isLive() const { return m_pending || isOpen(); }

    // Puts the overlay on scene now.
    void attach(sf::Scene* scene) {
        m_pending = false;
        scene->addChild(m_overlay, m_z);
    }

    void onEnter() override {
        sf::Node::onEnter();
        if (!m_pending) return;
        sf::Scene* scene = sceneOf(this);
        if (scene == nullptr) return;
        // A scene still entering would not enter a child added now: the overlay waits a frame.
        if (scene->isRunning()) {
            attach(scene);
        } else {
            scheduleOnce([this](float) {
                if (sf::Scene* now = sceneOf(this); m_pending && now != nullptr) attach(now);
            }, 0.0f, kAttachKey);
        }
    }
    void onExit() override {
        sf::Node::onExit();
        if (isOpen()) m_overlay->removeFromParent();
    }

private:
    OverlayAnchor(sf::Node* overlay, int z) : m_overlay(overlay), m_z(z) {
        m_overlay->retain();
        setName(kAnchorName);
    }
    ~OverlayAnchor() override { m_overlay->release(); }

    sf::Node* m_overlay = nullptr;
    int m_z = 0;
    bool m_pending = true;
};

namespace {

std::vector<OverlayAnchor*> anchorsOf(const sf::Node* opener) {
    std::vector<OverlayAnchor*> anchors;
    for (sf::Node* child : opener->getChildren()) {
        if (child->getName() != kAnchorName) continue;
        if (auto* anchor = dynamic_cast<OverlayAnchor*>(child)) anchors.push_back(anchor);
    }
    return anchors;
}

}  // namespace

sf::Node* openOverlay(sf::Node* opener, sf::Node* overlay, int z, int tag) {
    if (opener == nullptr || overlay == nullptr) return nullptr;
    // Anchors of overlays closed since go first, so a screen opened often does not collect them.
    for (OverlayAnchor* anchor : anchorsOf(opener)) {
        if (!anchor->isLive()) anchor->removeFromParent();
    }
    if (tag != -1) overlay->setTag(tag);
    OverlayAnchor* anchor = OverlayAnchor::create(overlay, z);
    opener->addChild(anchor);
    // In a scene now: on it at once. Otherwise the anchor attaches it when the opener joins one.
    if (sf::Scene* scene = sceneOf(opener); scene != nullptr && !anchor->isOpen()) {
        if (scene->isRunning() || !opener->isRunning()) anchor->attach(scene);
    }
    return overlay;
}

sf::Node* openOverlayOf(const sf::Node* opener, int tag) {
    if (opener == nullptr) return nullptr;
    for (OverlayAnchor* anchor : anchorsOf(opener)) {
        if (anchor->isLive() && anchor->overlay()->getTag() == tag) return anchor->overlay();
    }
    return nullptr;
}

sf::Node* overlayOfAnchor(const sf::Node* child) {
    if (child == nullptr || child->getName() != kAnchorName) return nullptr;
    const auto* anchor = dynamic_cast<const OverlayAnchor*>(child);
    return anchor != nullptr && anchor->isLive() ? anchor->overlay() : nullptr;
}
