// The texture cache: synchronous loads, asynchronous loads completing in request order on the
// main thread, cached textures completing at once, and missing files.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "common/counting_codec.h"
#include "common/render_fixture.h"
#include "engine/backend/sdl_media.h"
#include "engine/core/state_dump.h"
#include "engine/render/media.h"
#include "engine/render/missing_assets.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_cache.h"

namespace sf::testing {
namespace {

using TextureCacheTest = RenderTest;

// Runs frames until every request completed (bounded, so a lost completion fails instead of hanging).
void pump(TextureCache& cache, Director* director) {
    for (int i = 0; i < 600 && cache.pendingCount() > 0; ++i) {
        // Waiting for the decodes first keeps the 600 frames from running out while a worker is
        // still busy; the frame then delivers what is ready on the main thread.
        cache.waitForDecodes();
        director->stepFrame(kFrame);
    }
}

// The cache is keyed by path: the second request and the lookup must return the very same object,
// not an equal copy.
TEST_F(TextureCacheTest, SyncLoadCachesOnePicture) {
    const std::string file = writePng("Test/a.png", solidImage(8, 4, Color4B(1, 2, 3, 255)));
    TextureCache& cache = TextureCache::getInstance();
    Texture* first = cache.addImage(file);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getPixelsWide(), 8);
    EXPECT_EQ(first->getPixelsHigh(), 4);
    EXPECT_EQ(cache.addImage(file), first);
    EXPECT_EQ(cache.getTextureForKey(file), first);
}

TEST_F(TextureCacheTest, AsyncCompletionsArriveInRequestOrder) {
    // A large first picture decodes slowest, so a cache that delivered in finishing order fails.
    std::vector<std::string> files = {writePng("Test/big.png", solidImage(1024, 1024, Color4B(9, 9, 9, 255)))};
    for (int i = 0; i < 6; ++i) {
        files.push_back(writePng("Test/small" + std::to_string(i) + ".png", solidImage(4, 4, Color4B(1, 1, 1, 255))));
    }
    TextureCache& cache = TextureCache::getInstance();
    // With waiting off, a request returns while its load is still open, which the check for an
    // empty order below needs.
    cache.setWaitForLoads(false);
    std::vector<std::string> order;
    for (const std::string& file : files) {
        // Each callback keeps its own copy of the path, since it runs after the loop variable is
        // gone; order is captured by reference and has to live until pump returns.
        cache.addImageAsync(file, [&order, file](Texture* texture) {
            EXPECT_NE(texture, nullptr) << file;
            order.push_back(texture != nullptr ? texture->getPath() : "null");
        });
    }
    EXPECT_TRUE(order.empty()) << "completions must wait for the main thread's frame";
    pump(cache, director);
    EXPECT_EQ(order, files);
    EXPECT_EQ(cache.size(), files.size());
}

// Covers decoding on the main thread within a budget per frame. Even a budget of nearly nothing
// must let one picture through, or the queue would stall.
TEST_F(TextureCacheTest, MainThreadDecodingDeliversOnePicturePerSliceInOrder) {
    std::vector<std::string> files;
    for (int i = 0; i < 4; ++i) {
        files.push_back(writePng("Test/slice" + std::to_string(i) + ".png", solidImage(4, 4, Color4B(1, 1, 1, 255))));
    }
    TextureCache& cache = TextureCache::getInstance();
    cache.setWaitForLoads(false);
    // A budget far below one decode: every frame decodes exactly one picture.
    cache.setMainThreadDecodeBudget(1e-9);
    std::vector<std::string> order;
    for (const std::string& file : files) {
        cache.addImageAsync(file, [&order](Texture* texture) {
            order.push_back(texture != nullptr ? texture->getPath() : "null");
        });
    }
    // Nothing decodes inside the requests: the first frame must not stall on the whole list.
    EXPECT_TRUE(order.empty());
    // With four files the list must grow 1, 2, 3, 4, so a frame that delivers none or two is
    // reported by its number.
    for (std::size_t frame = 1; frame <= files.size(); ++frame) {
        director->stepFrame(kFrame);
        EXPECT_EQ(order.size(), frame) << "frame " << frame;
    }
    EXPECT_EQ(order, files);
}

TEST_F(TextureCacheTest, MainThreadDecodingWithAWideBudgetFinishesInOneFrame) {
    TextureCache& cache = TextureCache::getInstance();
    cache.setWaitForLoads(false);
    // Far more than five 4 x 4 pictures can use up, so the budget does not cut the frame's work
    // short.
    cache.setMainThreadDecodeBudget(60.0);
    int done = 0;
    for (int i = 0; i < 5; ++i) {
        const std::string file = writePng("Test/wide" + std::to_string(i) + ".png", solidImage(4, 4, Color4B(1, 1, 1, 255)));
        cache.addImageAsync(file, [&done](Texture* texture) { done += texture != nullptr ? 1 : 0; });
    }
    director->stepFrame(kFrame);
    EXPECT_EQ(done, 5);
    EXPECT_EQ(cache.pendingCount(), 0u);
}

TEST_F(TextureCacheTest, CachedTextureCompletesInsideTheRequest) {
    const std::string file = writePng("Test/cached.png", solidImage(4, 4, Color4B(5, 5, 5, 255)));
    TextureCache& cache = TextureCache::getInstance();
    Texture* loaded = cache.addImage(file);
    Texture* delivered = nullptr;
    bool called = false;
    // The callback must run before addImageAsync returns, so the test steps no frame before
    // checking.
    cache.addImageAsync(file, [&](Texture* texture) {
        called = true;
        delivered = texture;
    });
    EXPECT_TRUE(called);
    EXPECT_EQ(delivered, loaded);
    EXPECT_EQ(cache.pendingCount(), 0u);
}

TEST_F(TextureCacheTest, CachedTextureWaitsBehindEarlierRequests) {
    const std::string slow = writePng("Test/slow.png", solidImage(512, 512, Color4B(5, 5, 5, 255)));
    const std::string cached = writePng("Test/ready.png", solidImage(4, 4, Color4B(5, 5, 5, 255)));
    TextureCache& cache = TextureCache::getInstance();
    cache.setWaitForLoads(false);
    // Loaded ahead, so this picture could complete at once; the empty list below shows that it
    // does not overtake the slow one.
    cache.addImage(cached);
    std::vector<std::string> order;
    cache.addImageAsync(slow, [&](Texture*) { order.push_back("slow"); });
    cache.addImageAsync(cached, [&](Texture*) { order.push_back("cached"); });
    EXPECT_TRUE(order.empty());
    pump(cache, director);
    EXPECT_EQ(order, (std::vector<std::string>{"slow", "cached"}));
}

TEST_F(TextureCacheTest, MissingFileCompletesWithNullInItsTurnAndCountsOnce) {
    const std::string present = writePng("Test/here.png", solidImage(4, 4, Color4B(5, 5, 5, 255)));
    TextureCache& cache = TextureCache::getInstance();
    std::vector<std::string> order;
    ::testing::internal::CaptureStderr();
    // No file is written under this name. Asking for it on both sides of a good one shows that a
    // failure takes its place in the queue like any load, while the missing count goes up only
    // once.
    cache.addImageAsync("Test/absent.png", [&](Texture* t) { order.push_back(t == nullptr ? "absent:null" : "absent"); });
    cache.addImageAsync(present, [&](Texture* t) { order.push_back(t != nullptr ? "here" : "here:null"); });
    cache.addImageAsync("Test/absent.png", [&](Texture* t) { order.push_back(t == nullptr ? "absent:null" : "absent"); });
    pump(cache, director);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(order, (std::vector<std::string>{"absent:null", "here", "absent:null"}));
    EXPECT_EQ(MissingAssets::count(), 1);
    // One line for the file, however often it is asked for.
    std::size_t lines = 0;
    for (std::size_t at = err.find("Test/absent.png"); at != std::string::npos;
         at = err.find("Test/absent.png", at + 1)) {
        ++lines;
    }
    EXPECT_EQ(lines, 1u) << err;
}

TEST_F(TextureCacheTest, UndecodableFileCompletesWithNull) {
    // The file exists but holds text, so this fails in decoding and not for want of a file; it is
    // counted as missing all the same.
    const std::string junk = writeText("Test/junk.png", "this is not a picture");
    TextureCache& cache = TextureCache::getInstance();
    bool called = false;
    ::testing::internal::CaptureStderr();
    cache.addImageAsync(junk, [&](Texture* texture) {
        called = true;
        EXPECT_EQ(texture, nullptr);
    });
    pump(cache, director);
    ::testing::internal::GetCapturedStderr();
    // The null check sits inside the callback and would prove nothing if that had not run.
    EXPECT_TRUE(called);
    EXPECT_EQ(MissingAssets::count(), 1);
}

TEST_F(TextureCacheTest, UnboundOwnerHearsNothing) {
    const std::string file = writePng("Test/owned.png", solidImage(4, 4, Color4B(5, 5, 5, 255)));
    TextureCache& cache = TextureCache::getInstance();
    // Only the address matters: it is the key that ties the request to its owner.
    int owner = 0;
    bool called = false;
    cache.addImageAsync(file, [&](Texture*) { called = true; }, &owner);
    // Unbinding comes while the request is still outstanding; it withdraws the callback and leaves
    // the load running.
    cache.unbindAsync(&owner);
    pump(cache, director);
    EXPECT_FALSE(called);
    EXPECT_NE(cache.getTextureForKey(file), nullptr) << "the load itself still fills the cache";
}

TEST_F(TextureCacheTest, DirectorResetDropsTheCompletionsOfTheOldRun) {
    const std::string first = writePng("Test/first.png", solidImage(256, 256, Color4B(5, 5, 5, 255)));
    const std::string second = writePng("Test/second.png", solidImage(4, 4, Color4B(5, 5, 5, 255)));
    TextureCache& cache = TextureCache::getInstance();
    cache.setWaitForLoads(false);
    bool oldRunCalled = false;
    cache.addImageAsync(first, [&](Texture*) { oldRunCalled = true; });
    // The reset happens with the first request still open. Its callback is dropped, but its decode
    // goes on and ends in the cache, and requests made afterwards complete as usual.
    director->reset();
    bool newRunCalled = false;
    cache.addImageAsync(second, [&](Texture*) { newRunCalled = true; });
    pump(cache, director);
    EXPECT_FALSE(oldRunCalled);
    EXPECT_TRUE(newRunCalled);
    EXPECT_NE(cache.getTextureForKey(first), nullptr);
}

TEST_F(TextureCacheTest, SpriteOfAMissingFileIsEmptyAndDrawsNothing) {
    ::testing::internal::CaptureStderr();
    Sprite* sprite = Sprite::create("Test/nothing.png");
    const std::string err = ::testing::internal::GetCapturedStderr();
    // A missing picture gives a sprite of zero size and not null, so it can be positioned and
    // added as usual.
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size());
    EXPECT_NE(err.find("Test/nothing.png"), std::string::npos);
    EXPECT_EQ(MissingAssets::count(), 1);
    // Placed where the probe looks, so that anything it drew would show against the black.
    sprite->setPosition(240.0f, 400.0f);
    scene->addChild(sprite);
    EXPECT_TRUE(near(pixelAt(drawFrame(), 240.0f, 400.0f), Color4B(0, 0, 0, 255)));
}

TEST_F(TextureCacheTest, RemovingUnusedKeepsTexturesNodesHold) {
    const std::string held = writePng("Test/held.png", solidImage(4, 4, Color4B(5, 5, 5, 255)));
    const std::string loose = writePng("Test/loose.png", solidImage(4, 4, Color4B(5, 5, 5, 255)));
    TextureCache& cache = TextureCache::getInstance();
    // The scene's sprite keeps its texture referenced; the loose one is held by the cache alone
    // and may go.
    scene->addChild(Sprite::create(held));
    cache.addImage(loose);
    cache.removeUnusedTextures();
    EXPECT_NE(cache.getTextureForKey(held), nullptr);
    EXPECT_EQ(cache.getTextureForKey(loose), nullptr);
}

TEST_F(TextureCacheTest, StateDumpShowsTheMissingFiles) {
    ::testing::internal::CaptureStderr();
    // The sprite itself is not used: creating it is what records the missing file for the dump.
    Sprite::create("Game/lost.png");
    ::testing::internal::GetCapturedStderr();
    const nlohmann::json assets = StateDump::build()["state"]["assets"];
    EXPECT_EQ(assets["missing"], 1);
    EXPECT_EQ(assets["missingFiles"], nlohmann::json::array({"Game/lost.png"}));
}

// Puts a counting codec in front of the platform's own, so tests can ask how often a file was
// decoded and can hold the decodes back.
class PrefetchTest : public TextureCacheTest {
protected:
    void SetUp() override {
        // The base goes first, since the codec wraps whatever imageCodec() returns at that moment.
        TextureCacheTest::SetUp();
        codec = std::make_shared<sftest::CountingCodec>(imageCodec());
        // The text rasteriser stays the platform's (a share that owns nothing).
        installMedia(codec, std::shared_ptr<TextRasterizer>(std::shared_ptr<TextRasterizer>{}, textRasterizer()));
        TextureCache::getInstance().setWaitForLoads(false);
    }
    void TearDown() override {
        // The order matters: held decodes are let go first, or the wait would not end; the wait
        // leaves no worker inside the counting codec when the platform's media are put back; the
        // base comes last.
        codec->hold(false);
        TextureCache::getInstance().waitForDecodes();
        installSdlMedia();
        TextureCacheTest::TearDown();
    }

    // Shared with the installed media, so a test reads the counts of the very codec the cache
    // decodes through.
    std::shared_ptr<sftest::CountingCodec> codec;
};

// Inputs: whether a frame reaches the screen. Expected: a decoded picture's completion waits
// for the first present, or for the longest hold when no frame is ever presented.
TEST_F(TextureCacheTest, CompletionsWaitForTheFirstPresent) {
    const struct {
        const char* name;
        int presentAfterFrame;  // 0: never
        int deliveredInFrame;
    } cases[] = {{"presented after two frames", 2, 3},
                 {"never presented", 0, TextureCache::kMaxHeldFrames + 1}};
    TextureCache& cache = TextureCache::getInstance();
    cache.setWaitForLoads(false);
    for (const auto& c : cases) {
        cache.removeAllTextures();
        const std::string file = writePng(std::string("Test/held_") + std::to_string(c.presentAfterFrame) + ".png",
                                          solidImage(4, 4, Color4B(2, 2, 2, 255)));
        // Armed anew for each case, since a present or the longest wait ends the hold.
        cache.holdCompletionsUntilPresent();
        // Zero means not delivered yet. Frames count from 1, so a presentAfterFrame of 0 never
        // matches.
        int deliveredIn = 0;
        int frame = 0;
        cache.addImageAsync(file, [&deliveredIn, &frame](Texture*) { deliveredIn = frame; });
        // With the decode finished, only the hold can delay the completion.
        cache.waitForDecodes();
        // In the first case frames 1 and 2 deliver nothing, the present follows frame 2, and frame
        // 3 runs the callback, which records 3. The limit of 20 has to stay above kMaxHeldFrames.
        for (frame = 1; frame <= 20 && deliveredIn == 0; ++frame) {
            director->stepFrame(kFrame);
            if (frame == c.presentAfterFrame) cache.framePresented();
        }
        EXPECT_EQ(deliveredIn, c.deliveredInFrame) << c.name;
    }
}

// Inputs: pictures prefetched, then loaded the three ways a screen loads them. Expected: each
// comes back as its own picture from the one decode the prefetch began.
TEST_F(PrefetchTest, LoadsTakeThePrefetchedDecodeOver) {
    // The pictures differ in size, so a prefetched decode handed to the wrong path shows up in the
    // width or height checked below.
    const std::string async = writePng("Test/async.png", solidImage(6, 2, Color4B(1, 2, 3, 255)));
    const std::string sync = writePng("Test/sync.png", solidImage(3, 5, Color4B(4, 5, 6, 255)));
    const std::string sprite = writePng("Test/sprite.png", solidImage(7, 7, Color4B(7, 8, 9, 255)));
    TextureCache& cache = TextureCache::getInstance();
    cache.prefetch({async, sync, sprite});
    // The prefetched decodes are done here, so each load below either takes one over or decodes
    // again, and the final count tells which.
    cache.waitForDecodes();

    Texture* loaded = nullptr;
    cache.addImageAsync(async, [&loaded](Texture* texture) { loaded = texture; });
    pump(cache, director);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->getPath(), async);
    EXPECT_EQ(loaded->getPixelsWide(), 6);
    Texture* direct = cache.addImage(sync);
    ASSERT_NE(direct, nullptr);
    EXPECT_EQ(direct->getPixelsHigh(), 5);
    Sprite* node = Sprite::create(sprite);
    EXPECT_EQ(node->getContentSize(), Size(7.0f, 7.0f));
    for (const char* file : {"async.png", "sync.png", "sprite.png"}) EXPECT_EQ(codec->decodes(file), 1) << file;
}

TEST_F(PrefetchTest, ALoadWhileThePrefetchIsUnderWayStillDecodesOnce) {
    const std::string file = writePng("Test/busy.png", solidImage(5, 3, Color4B(1, 1, 1, 255)));
    TextureCache& cache = TextureCache::getInstance();
    // The workers hold their decodes, so the load finds the prefetch queued or begun; either way
    // it waits for that one decode (or makes it itself) and never starts a second.
    codec->hold(true);
    cache.prefetch({file});
    // The load may block this thread, so the hold has to be lifted from another one. The pause
    // gives the load time to start waiting first.
    std::thread letGo([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        codec->hold(false);
    });
    Texture* texture = cache.addImage(file);
    // Joined before the assertion: a failed ASSERT returns from the test, and destroying a thread
    // that is still joinable ends the program.
    letGo.join();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getPixelsWide(), 5);
    // Lets any stray second decode finish, so that the count would include it.
    cache.waitForDecodes();
    EXPECT_EQ(codec->decodes("busy.png"), 1);
}

TEST_F(PrefetchTest, AMissingPictureIsReportedOnlyWhenReallyLoaded) {
    TextureCache& cache = TextureCache::getInstance();
    cache.prefetch({"Test/absent.png"});
    cache.waitForDecodes();
    // A prefetch that fails stays silent and leaves the report to the load that really needs the
    // picture.
    EXPECT_EQ(MissingAssets::count(), 0);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(cache.addImage("Test/absent.png"), nullptr);
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(MissingAssets::count(), 1);
}

}  // namespace
}  // namespace sf::testing
