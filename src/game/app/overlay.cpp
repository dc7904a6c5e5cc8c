#include "game/app/overlay.h"

#include <vector>

#include "engine/core/director.h"
#include "engine/core/scene.h"

namespace {

constexpr const char* kAnchorName = "overlay-anchor";

}  // namespace

// An invisible child of the opener that ties an overlay's life to it. Named outside the
// anonymous namespace so state dumps show a readable type.
class OverlayAnchor : public sf::Node {
public:
    static OverlayAnchor* create(sf::Node* overlay) {
        auto* anchor = new OverlayAnchor(overlay);
        anchor->autorelease();
        return anchor;
    }
    sf::Node* overlay() const { return m_overlay; }
    bool isOpen() const { return m_overlay->getParent() != nullptr; }

    void onExit() override {
        sf::Node::onExit();
        if (isOpen()) m_overlay->removeFromParent();
    }

private:
    explicit OverlayAnchor(sf::Node* overlay) : m_overlay(overlay) {
        m_overlay->retain();
        setName(kAnchorName);
    }
    ~OverlayAnchor() override { m_overlay->release(); }

    sf::Node* m_overlay = nullptr;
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

sf::Node* hostFor(sf::Node* opener) {
    sf::Node* root = opener;
    while (root->getParent() != nullptr) root = root->getParent();
    if (dynamic_cast<sf::Scene*>(root) != nullptr) return root;
    if (sf::Scene* running = sf::Director::getInstance()->getRunningScene()) return running;
    return opener;
}

}  // namespace

sf::Node* openOverlay(sf::Node* opener, sf::Node* overlay, int z, int tag) {
    if (opener == nullptr || overlay == nullptr) return nullptr;
    // Anchors of overlays closed since go first, so a screen opened often does not collect them.
    for (OverlayAnchor* anchor : anchorsOf(opener)) {
        if (!anchor->isOpen()) anchor->removeFromParent();
    }
    sf::Node* host = hostFor(opener);
    if (tag != -1) overlay->setTag(tag);
    host->addChild(overlay, z);
    if (host != opener) opener->addChild(OverlayAnchor::create(overlay));
    return overlay;
}

sf::Node* openOverlayOf(const sf::Node* opener, int tag) {
    if (opener == nullptr) return nullptr;
    for (OverlayAnchor* anchor : anchorsOf(opener)) {
        if (anchor->isOpen() && anchor->overlay()->getTag() == tag) return anchor->overlay();
    }
    // An overlay that had no scene to join sits on the opener itself.
    sf::Node* own = opener->getChildByTag(tag);
    return own;
}

sf::Node* overlayOfAnchor(const sf::Node* child) {
    if (child == nullptr || child->getName() != kAnchorName) return nullptr;
    const auto* anchor = dynamic_cast<const OverlayAnchor*>(child);
    return anchor != nullptr && anchor->isOpen() ? anchor->overlay() : nullptr;
}
