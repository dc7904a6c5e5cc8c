// A picture is held once: by the renderer after upload, not also in memory. A lost renderer (a
// device reset, or a new renderer) makes every texture again: files decoded again, texts drawn
// again, render targets drawn again from what they captured, so the frame is the same picture.

#include <gtest/gtest.h>

#include <filesystem>

#include "common/render_fixture.h"
#include "engine/core/director.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/render/label.h"
#include "engine/render/layer_color.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_cache.h"

namespace sf::testing {
namespace {

class TextureMemory : public RenderTest {
protected:
    // A snapshot of a node that is not on screen, the way the pause screen shows the game under
    // it; a picture from a file; an outlined text.
    void buildScene() {
        Image halves = solidImage(40, 20, kRed);
        fillRect(halves, 20, 0, 20, 20, kBlue);
        writePng("Test/halves.png", halves);
        game = Node::create();
        LayerColor* lower = LayerColor::create(kGreen, 480.0f, 200.0f);
        game->addChild(lower);
        RefPtr<RenderTexture> still(RenderTexture::create(480, 800));
        ASSERT_TRUE(still->capture(game.get()));
        snapshot = still->getTexture();
        Sprite* shown = Sprite::createWithTexture(snapshot);
        shown->setFlippedY(true);
        shown->setPosition(240.0f, 400.0f);
        scene->addChild(shown);
        picture = Sprite::create("Test/halves.png");
        picture->setPosition(200.0f, 500.0f);
        scene->addChild(picture);
        text = Label::createWithSystemFont("Night 42", "Arial", 30.0f);
        text->enableOutline(Color4B(0, 0, 80, 255), 2);
        text->setPosition(240.0f, 650.0f);
        scene->addChild(text);
    }

    void expectNoPixelsHeld(const std::string& when) {
        Texture* file = TextureCache::getInstance().getTextureForKey("Test/halves.png");
        ASSERT_NE(file, nullptr);
        EXPECT_FALSE(file->holdsPixels()) << when;
        ASSERT_NE(text->getTexture(), nullptr);
        ASSERT_NE(text->getOutlineTexture(), nullptr);
        EXPECT_FALSE(text->getTexture()->holdsPixels()) << when;
        EXPECT_FALSE(text->getOutlineTexture()->holdsPixels()) << when;
        EXPECT_FALSE(snapshot->holdsPixels()) << when;
    }

    RefPtr<Node> game;
    Texture* snapshot = nullptr;
    Sprite* picture = nullptr;
    Label* text = nullptr;
};

TEST_F(TextureMemory, UploadedTexturesHoldNoPixelsAndALostRendererDrawsTheSamePicture) {
    buildScene();
    const Image first = drawFrame();
    ASSERT_TRUE(near(pixelAt(first, 240.0f, 100.0f), kGreen)) << "the snapshot shows";
    ASSERT_TRUE(near(pixelAt(first, 190.0f, 500.0f), kRed)) << "the picture shows";
    expectNoPixelsHeld("after the first frame");

    platform->getRenderer()->rendererLost();
    EXPECT_EQ(drawFrame().rgba, first.rgba) << "a device reset";
    expectNoPixelsHeld("after the textures were made again");

    // A renderer of its own: nothing of the old one is used.
    director->setPlatform(nullptr);
    platform = std::make_unique<SdlHeadlessPlatform>();
    ASSERT_TRUE(platform->ok());
    director->setPlatform(platform.get());
    EXPECT_EQ(drawFrame().rgba, first.rgba) << "a new renderer";
}

TEST_F(TextureMemory, APictureWithoutASourceKeepsItsPixels) {
    // Made in memory: nothing could make these pixels again.
    std::shared_ptr<Texture> made = Texture::fromImage("made", solidImage(8, 8, kRed));
    Sprite* sprite = Sprite::createWithTexture(made.get());
    sprite->setPosition(100.0f, 100.0f);
    scene->addChild(sprite);
    const Image first = drawFrame();
    EXPECT_TRUE(made->holdsPixels());
    platform->getRenderer()->rendererLost();
    EXPECT_EQ(drawFrame().rgba, first.rgba);
}

TEST_F(TextureMemory, WhatCannotBeMadeAgainDrawsNothingAndIsToldOnce) {
    buildScene();
    drawFrame();
    std::filesystem::remove(resources->path() / "Test/halves.png");
    game.reset();  // the node behind the snapshot is gone
    AutoreleasePool::getInstance().drainAll();
    platform->getRenderer()->rendererLost();
    ::testing::internal::CaptureStderr();
    drawFrame();
    const Image frame = drawFrame();
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(near(pixelAt(frame, 190.0f, 500.0f), kBlack)) << "the lost picture draws nothing";
    EXPECT_TRUE(near(pixelAt(frame, 240.0f, 100.0f), kBlack)) << "the snapshot of a freed node draws nothing";
    EXPECT_NE(pixelAt(frame, 240.0f, 650.0f).b, 0) << "the text still draws";
    const std::string line = "texture: cannot make the pixels of Test/halves.png again\n";
    ASSERT_NE(said.find(line), std::string::npos) << said;
    EXPECT_EQ(said.find(line, said.find(line) + 1), std::string::npos) << "told once: " << said;
}

// A screen left behind lets go of its pictures once it is freed; the kept ones, and the ones the
// new screen shows, stay.
TEST_F(TextureMemory, ASceneChangeFreesThePicturesOnlyTheOldSceneShowed) {
    for (const char* name : {"Test/old.png", "Test/kept.png", "Test/both.png", "Test/new.png"}) {
        writePng(name, solidImage(4, 4, kRed));
    }
    TextureCache& cache = TextureCache::getInstance();
    int changes = 0;
    director->setSceneChangeHandler([&] {
        ++changes;
        cache.removeUnusedTextures();
    });
    for (const char* name : {"Test/old.png", "Test/kept.png", "Test/both.png"}) {
        scene->addChild(Sprite::create(name));
    }
    cache.keep("Test/kept.png");
    frames(2);
    EXPECT_EQ(changes, 0) << "no scene changed";
    EXPECT_EQ(cache.size(), 3u);

    Scene* next = Scene::create();
    next->addChild(Sprite::create("Test/both.png"));
    next->addChild(Sprite::create("Test/new.png"));
    director->replaceScene(next);
    frames(1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(cache.getTextureForKey("Test/old.png"), nullptr);
    for (const char* name : {"Test/kept.png", "Test/both.png", "Test/new.png"}) {
        EXPECT_NE(cache.getTextureForKey(name), nullptr) << name;
    }
    frames(2);
    EXPECT_EQ(changes, 1) << "once a change";
    director->setSceneChangeHandler(nullptr);
}

}  // namespace
}  // namespace sf::testing
