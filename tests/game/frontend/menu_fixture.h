#pragma once
// A world for front-end tests: a fresh save on a fixed date, the build's pictures and tables,
// the audio recorder, completions of texture loads delivered every frame, and the games'
// hand-off wired to the front end as at launch. Input goes through the engine's queue.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/data_fixture.h"
#include "common/ui_fixture.h"
#include "engine/audio/audio_engine.h"
#include "engine/backend/sdl_platform.h"
#include "engine/core/director.h"
#include "engine/core/scene.h"
#include "engine/input/input_queue.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture_cache.h"
#include "game/frontend/front_end.h"
#include "game/frontend/main_menu_scene.h"
#include "game/frontend/menu_layer.h"
#include "game/play/play_handoff.h"
#include "common/game_platform.h"

namespace frontend_test {

constexpr int kToday = 20240315;

class FrontEndTest : public sftest::GameDataTest {
protected:
    void SetUp() override {
        sftest::GameDataTest::SetUp();
        setDate(kToday);
        director = sf::Director::getInstance();
        director->reset();
        // The headless platform decodes pictures and text, so sizes are real.
        platform = sftest::makeGamePlatform();
        ASSERT_TRUE(platform->ok());
        director->setPlatform(platform.get());
        sf::TextureCache::getInstance().setWaitForLoads(true);
        sf::AudioEngine::install(nullptr);
        hubLayerFactory() = nullptr;
        installFrontEnd();
    }
    void TearDown() override {
        director->reset();
        director->setPlatform(nullptr);
        platform.reset();
        sf::TextureCache::getInstance().removeAllTextures();
        sf::SpriteFrameCache::getInstance().removeSpriteFrames();
        PlayHandoff::setMenuScene(nullptr);
        PlayHandoff::setSettlement(nullptr);
        PlayHandoff::setMenuShower(nullptr);
        hubLayerFactory() = nullptr;
        sftest::GameDataTest::TearDown();
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) director->stepFrame(1.0f / 60.0f);
    }
    void seconds(double s) { frames(static_cast<int>(s * 60.0 + 0.5)); }
    void tap(float x, float y) {
        director->getInputQueue()->pushTap(sf::Vec2(x, y), 0);
        frames(1);
    }
    void down(float x, float y) {
        director->getInputQueue()->push(sf::InputEvent::touch(sf::InputEvent::Type::TouchDown, sf::Vec2(x, y)));
        frames(1);
    }
    void up(float x, float y) {
        director->getInputQueue()->push(sf::InputEvent::touch(sf::InputEvent::Type::TouchUp, sf::Vec2(x, y)));
        frames(1);
    }

    void key(sf::KeyCode code) {
        director->getInputQueue()->push(sf::InputEvent::keyDown(code));
        director->getInputQueue()->push(sf::InputEvent::keyUp(code));
        frames(1);
    }

    // Runs a new front-end scene and lets its loads complete.
    MainMenuScene* boot() {
        MainMenuScene* scene = MainMenuScene::create();
        director->runWithScene(scene);
        frames(1);
        return scene;
    }
    // Boots and claims the daily reward when it shows, leaving the plain title menu.
    MenuLayer* bootToTitle() {
        MainMenuScene* scene = boot();
        data().setDailyLandTime(kToday);
        scene->EnterMenuLayer();
        frames(1);
        return scene->getMenuLayer();
    }

    sf::AudioRecorder& audio() { return static_cast<sf::AudioRecorder&>(sf::AudioEngine::getInstance()); }

    // The searches below walk a screen together with the overlays it opened on the scene.
    template <class T>
    static T* find(sf::Node* root) {
        if (root == nullptr) return nullptr;
        if (auto* hit = dynamic_cast<T*>(root)) return hit;
        const auto all = sftest::findAll<T>(root);
        return all.empty() ? nullptr : all.front();
    }
    template <class T>
    static int count(sf::Node* root) {
        if (root == nullptr) return 0;
        return (dynamic_cast<T*>(root) != nullptr ? 1 : 0) + static_cast<int>(sftest::findAll<T>(root).size());
    }
    // The sprite showing this picture, searched depth first.
    static sf::Sprite* findSprite(sf::Node* root, const std::string& file) {
        if (root == nullptr) return nullptr;
        if (sftest::pictureOf(root) == file) return dynamic_cast<sf::Sprite*>(root);
        for (sf::Node* n : sftest::findNodes(root, [&file](sf::Node* n) { return sftest::pictureOf(n) == file; })) {
            return dynamic_cast<sf::Sprite*>(n);
        }
        return nullptr;
    }
    static std::vector<std::string> labelTexts(sf::Node* root) {
        std::vector<std::string> out;
        if (root == nullptr) return out;
        if (auto* label = dynamic_cast<sf::Label*>(root)) out.push_back(label->getString());
        for (sf::Label* label : sftest::findAll<sf::Label>(root)) out.push_back(label->getString());
        return out;
    }

    sf::Director* director = nullptr;
    std::unique_ptr<sf::SdlHeadlessPlatform> platform;
};

}  // namespace frontend_test
