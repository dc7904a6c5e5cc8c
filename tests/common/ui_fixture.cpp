/*
 * Puts the process-wide state that screens depend on into a known condition, and offers searches
 * over the node tree to check what a screen shows. SetUp prepares the data folder, clock, audio
 * and caches before the base fixture starts, and TearDown lets the base finish before undoing
 * them. The label, text and type searches all rest on findNodes, which follows overlays through
 * their anchors as well as ordinary children.
 */
#include "common/ui_fixture.h"

#include <set>

#include "game/app/overlay.h"

#include <cstdlib>
#include <ctime>

#include "engine/backend/sdl_media.h"
#include "engine/core/clock.h"
#include "engine/io/file_utils.h"
#include "engine/render/animation.h"
#include "engine/render/label.h"
#include "engine/render/menu.h"
#include "engine/render/menu_item.h"
#include "engine/render/missing_assets.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture.h"
#include "engine/render/texture_cache.h"
#include "game/app/global_fun.h"
#include "game/frontend/stamina.h"
#include "game/frontend/top_coin.h"
#include "game/progress/store_labels.h"

namespace sftest {

void UiTest::SetUp() {
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    // The record is a singleton, so one left by an earlier test is dropped before the data folder
    // changes; the next getInstance() then makes a new one.
    GAMEDATA::destroyInstance();
    m_dir = std::make_unique<TempDir>("ui");
    sf::FileUtils::setDataDir(m_dir->path().string());
    sf::FileUtils::setResourceRoot("");
    sf::Clock::freezeAt(kUiEpochSeconds);
    // Installing null leaves a recorder as the engine, which audio() relies on.
    sf::AudioEngine::install(nullptr);
    sf::installSdlMedia();
    sf::TextureCache::getInstance().removeAllTextures();
    sf::SpriteFrameCache::getInstance().removeSpriteFrames();
    sf::AnimationCache::getInstance().removeAll();
    sf::MissingAssets::reset();
    StoreLabels::clear();
    EngineTest::SetUp();
}

void UiTest::TearDown() {
    EngineTest::TearDown();
    StoreLabels::clear();
    sf::SpriteFrameCache::getInstance().removeSpriteFrames();
    sf::AnimationCache::getInstance().removeAll();
    sf::TextureCache::getInstance().removeAllTextures();
    // Dropped while the data folder is still set and on disk; the folder itself goes last.
    GAMEDATA::destroyInstance();
    sf::FileUtils::setDataDir("");
    sf::FileUtils::setResourceRoot("");
    sf::Clock::reset();
    sf::AudioEngine::install(nullptr);
    m_dir.reset();
}

// References obtained from data() before this call are dangling afterwards; use the returned one.
GAMEDATA& UiTest::relaunch() {
    GAMEDATA::destroyInstance();
    return *GAMEDATA::getInstance();
}

std::string UiTest::savePath() const { return m_dir->file(sf::KeyValueStore::kSaveFileName); }

sf::AudioRecorder& UiTest::audio() {
    sf::AudioRecorder* recorder = sf::audioRecorder();
    EXPECT_NE(recorder, nullptr);
    return *recorder;
}

// Lists requests in call order with repeats kept. A sound whose file is missing appears too,
// because the recorder logs the call anyway.
std::vector<std::string> UiTest::playedEffects() {
    std::vector<std::string> paths;
    for (const sf::AudioCall& call : audio().calls()) {
        if (call.op == "playEffect") paths.push_back(call.path);
    }
    return paths;
}

long long UiTest::nowMs() { return GlobalFun::GetmMillisecondNow(); }

void UiTest::moveClock(double seconds) { sf::Clock::advance(seconds); }

void UiTest::setRegenStartAgo(double seconds) {
    // Seconds become whole milliseconds: 90.5 stores a start 90500 ms before now. A negative value
    // puts the start in the future.
    Stamina::setRegenStart(nowMs() - static_cast<long long>(seconds * 1000.0));
}

void UiTest::tapNode(const sf::Node* node) {
    // A null node fails the test but returns only from this helper, so the caller's next lines
    // still run.
    ASSERT_NE(node, nullptr);
    const sf::Vec2 at = worldCentre(node);
    tap(at.x, at.y);
}

TopCoin* UiTest::makeBar(int variant) {
    TopCoin* bar = TopCoin::create(variant);
    bar->setPosition(0.0f, 800.0f);
    scene->addChild(bar);
    return bar;
}

namespace {

// Overlays a screen opened live on the scene, not below the screen; they are still the screen's
// to show, so a search follows them once each.
void collectNodes(sf::Node* root, const std::function<bool(sf::Node*)>& match, std::set<sf::Node*>& seen,
                  std::vector<sf::Node*>& out) {
    for (sf::Node* child : root->getChildren()) {
        // An anchor stands in for its overlay: the overlay is matched and searched in its place,
        // and the anchor itself is not reported.
        sf::Node* node = overlayOfAnchor(child);
        if (node == nullptr) node = child;
        // An overlay can be reached both through its anchor and as a child of the scene. The set
        // lists it once and also ends any loop that leads back to a visited node.
        if (!seen.insert(node).second) continue;
        // Matching before descending puts a parent ahead of its children in the result.
        if (match(node)) out.push_back(node);
        collectNodes(node, match, seen, out);
    }
}

}  // namespace

std::vector<sf::Node*> findNodes(sf::Node* root, const std::function<bool(sf::Node*)>& match) {
    std::vector<sf::Node*> out;
    if (root == nullptr) return out;
    // Root counts as seen from the start, so an overlay path leading back to it cannot add it to
    // the result.
    std::set<sf::Node*> seen{root};
    collectNodes(root, match, seen, out);
    return out;
}

// A node without a parent is its own top, and null gives null.
sf::Node* screenOf(sf::Node* node) {
    while (node != nullptr && node->getParent() != nullptr) node = node->getParent();
    return node;
}

sf::Vec2 worldCentre(const sf::Node* node) {
    const sf::Size size = node->getContentSize();
    // The centre is taken in the node's own space and then converted: a 100 x 40 node uses the
    // local point (50, 20).
    return node->convertToWorldSpace(sf::Vec2(size.width / 2.0f, size.height / 2.0f));
}

std::string pictureOf(const sf::Node* node) {
    auto* sprite = dynamic_cast<const sf::Sprite*>(node);
    // The cast also yields null for a null node, so that case returns an empty string as well.
    return sprite && sprite->getTexture() ? sprite->getTexture()->getPath() : std::string();
}

std::vector<std::string> labelTexts(sf::Node* root) {
    std::vector<std::string> out;
    for (sf::Label* l : findAll<sf::Label>(root)) {
        if (l->getLocalZOrder() != -1) out.push_back(l->getString());
    }
    return out;
}

bool showsText(sf::Node* root, const std::string& text) {
    for (const std::string& t : labelTexts(root)) {
        // The whole string has to be equal; a label that merely contains the text does not count.
        if (t == text) return true;
    }
    return false;
}

sf::Menu* addCountingButton(sf::Node* parent, const sf::Vec2& at, int* pressed) {
    // The callback keeps the pointer itself, so the counter must outlive the button.
    sf::MenuItemImage* under = sf::MenuItemImage::create("MainUi/back_btn.png", "", [pressed](sf::Ref*) { ++*pressed; });
    under->setPosition(at);
    sf::Menu* menu = sf::Menu::create(under);
    // With the menu at the parent's origin, the button's position reads as parent coordinates.
    menu->setPosition(0.0f, 0.0f);
    parent->addChild(menu);
    return menu;
}

}  // namespace sftest
