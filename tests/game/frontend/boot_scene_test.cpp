/*
 * Follows the main menu scene from its loading screen to the title menu and on to the hub. The
 * scene requests the preload textures, counts each completion through loadingCallback, and swaps
 * the loading screen for the menu at the last one. The tests run this with textures that are
 * uncached, partly cached, fully cached or missing. They also check that sprite sheets get their
 * frame lists, that preloaded textures stay in the cache, and that g_pSceneMainMenu follows the
 * newest scene.
 */
#include <set>
#include <string>

#include "common/counting_codec.h"
#include "engine/backend/sdl_media.h"
#include "engine/render/media.h"
#include "engine/render/missing_assets.h"
#include "game/frontend/first_pictures.h"
#include "game/progress/daily_land_layer.h"
#include "game/frontend/preload_list.h"
#include "menu_fixture.h"

namespace {

using frontend_test::FrontEndTest;

class BootSceneTest : public FrontEndTest {
protected:
    // Both caches are process-wide singletons, so they are emptied to make each test start cold.
    // With textures left from an earlier test, the scene could finish loading inside create and
    // show no loading screen.
    void SetUp() override {
        FrontEndTest::SetUp();
        sf::TextureCache::getInstance().removeAllTextures();
        sf::SpriteFrameCache::getInstance().removeSpriteFrames();
    }
    // Returns the first label ending in a percent sign, or an empty string once no such label
    // exists, which is how a test sees that the loading screen is gone.
    static std::string percentShown(MainMenuScene* scene) {
        for (const std::string& text : labelTexts(scene)) {
            if (!text.empty() && text.back() == '%') return text;
        }
        return "";
    }
};

TEST_F(BootSceneTest, PreloadListHoldsEightyNineDistinctTexturesWithElevenSheets) {
    const auto& list = preloadTextures();
    // The set folds duplicates together, so a path listed twice would lower the size below 89.
    std::set<std::string_view> distinct(list.begin(), list.end());
    EXPECT_EQ(distinct.size(), 89u);
    EXPECT_EQ(distinct.count(""), 0u);
    int sheets = 0;
    for (int i = 0; i < kPreloadCount; ++i) {
        if (!isPreloadSheet(i)) continue;
        ++sheets;
        EXPECT_EQ(list[static_cast<std::size_t>(i)].substr(0, 10), "Animation/") << i;
    }
    EXPECT_EQ(sheets, 11);
    EXPECT_EQ(frameListOf("Animation/pkVs.png"), "Animation/pkVs.plist");
}

// Inputs: completions counted so far. Expected: the percentage shown after them.
TEST_F(BootSceneTest, PercentageFollowsTheCompletions) {
    // Without waiting for loads, create returns while the scene is still at 0%, and the test can
    // supply the completions by hand.
    sf::TextureCache::getInstance().setWaitForLoads(false);
    MainMenuScene* scene = MainMenuScene::create();
    director->runWithScene(scene);
    EXPECT_EQ(percentShown(scene), "0%");
    const struct {
        int count;
        const char* shown;
    } cases[] = {{1, "1%"}, {9, "10%"}, {45, "50%"}, {88, "98%"}};
    // Serves as both the running count and the zero-based index passed to the callback, and
    // carries over between cases. The percentage is rounded down: 45 of 89 is 50.56 and shows 50%,
    // and 88 of 89 is 98.87 and shows 98%.
    int done = 0;
    for (const auto& c : cases) {
        while (done < c.count) scene->loadingCallback(nullptr, done++);
        EXPECT_EQ(percentShown(scene), c.shown) << "after " << c.count;
        EXPECT_TRUE(scene->isLoading());
        EXPECT_EQ(scene->getMenuLayer(), nullptr);
    }
    scene->loadingCallback(nullptr, done++);
    // The last completion removes the loading screen and shows the title menu in the same step.
    EXPECT_FALSE(scene->isLoading());
    EXPECT_EQ(percentShown(scene), "");
    EXPECT_NE(scene->getMenuLayer(), nullptr);
    // Late completions of the real requests change nothing.
    sf::TextureCache::getInstance().waitForDecodes();
    frames(2);
    EXPECT_EQ(scene->getLoadedCount(), 89);
    EXPECT_EQ(count<MenuLayer>(scene), 1);
}

TEST_F(BootSceneTest, FirstBootLoadsTheSheetsAndReachesTheTitleMenu) {
    MainMenuScene* scene = boot();
    EXPECT_EQ(scene->getLoadedCount(), 89);
    EXPECT_NE(scene->getMenuLayer(), nullptr);
    EXPECT_EQ(scene->getMainLayer(), nullptr);
    for (int i = 0; i < kPreloadCount; ++i) {
        const std::string list = frameListOf(preloadTextures()[static_cast<std::size_t>(i)]);
        // The comparison works both ways: a sheet must have its frame list loaded, and a plain
        // picture must not.
        EXPECT_EQ(sf::SpriteFrameCache::getInstance().isSpriteFramesWithFileLoaded(list), isPreloadSheet(i)) << list;
    }
    EXPECT_EQ(audio().currentMusic(), "Music/1.ogg");
}

// The pictures a launch decodes ahead are the ones its first screens draw: the loading screen,
// the 89, the title menu and the first launch's daily reward. One left out would decode on the
// main thread while the title is being built.
TEST_F(BootSceneTest, TheFirstScreensDrawOnlyPicturesDecodedAhead) {
    const std::vector<std::string> pictures = firstScreenPictures();
    for (int i = 0; i < kPreloadCount; ++i) {
        EXPECT_NE(std::find(pictures.begin(), pictures.end(), preloadTextures()[static_cast<std::size_t>(i)]),
                  pictures.end())
            << i;
    }
    sf::TextureCache& cache = sf::TextureCache::getInstance();
    // The prefetch has to finish before the counting codec goes in, so that the codec sees only
    // decodes that happen while the screens are built.
    cache.prefetch(pictures);
    cache.waitForDecodes();
    auto codec = std::make_shared<sftest::CountingCodec>(sf::imageCodec());
    // The aliasing constructor with an empty owner gives a shared_ptr that points at the current
    // rasterizer without owning it, so dropping the pointer deletes nothing.
    sf::installMedia(codec, std::shared_ptr<sf::TextRasterizer>(std::shared_ptr<sf::TextRasterizer>{},
                                                                 sf::textRasterizer()));
    MainMenuScene* scene = boot();
    frames(2);
    const std::map<std::string, int> decoded = codec->all();
    // The normal media is put back before the assertion below, which can leave the test early and
    // would otherwise leave the counting codec installed for later tests.
    sf::installSdlMedia();
    ASSERT_NE(scene->getMenuLayer(), nullptr);
    EXPECT_GT(count<DailyLandLayer>(scene), 0) << "a first launch shows the daily reward";
    std::string late;
    for (const auto& [file, times] : decoded) late += file + " ";
    EXPECT_TRUE(decoded.empty()) << "decoded while the first screens were built: " << late;
    EXPECT_EQ(sf::MissingAssets::count(), 0);
}

TEST_F(BootSceneTest, SceneMadeWithEverythingCachedShowsTheMenuInsideCreate) {
    boot();
    // No frame runs after create, so the menu must already be there when it returns.
    MainMenuScene* again = MainMenuScene::create();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(g_pSceneMainMenu, again);
    EXPECT_FALSE(again->isLoading());
    EXPECT_NE(again->getMenuLayer(), nullptr);
}

// A scene change lets go of pictures nothing shows; the preloaded ones stay for the screens that
// take them straight from the cache.
TEST_F(BootSceneTest, PreloadedTexturesOutliveTheScreenThatLoadedThem) {
    boot();
    // The boot scene has to be gone before the purge, because its own nodes would keep their
    // textures in use.
    director->replaceScene(sf::Scene::create());
    frames(1);
    sf::TextureCache& cache = sf::TextureCache::getInstance();
    cache.removeUnusedTextures();
    for (std::string_view path : preloadTextures()) {
        EXPECT_NE(cache.getTextureForKey(std::string(path)), nullptr) << path;
    }
    EXPECT_EQ(cache.getTextureForKey("MainUi/menu_bg.jpg"), nullptr) << "the title's own background went with it";
}

TEST_F(BootSceneTest, SomeTexturesCachedStillEndsWithEightyNineAndEverySheetBound) {
    // A mix: a sheet and two pictures already cached, the rest loading.
    sf::TextureCache& cache = sf::TextureCache::getInstance();
    cache.addImage("Animation/showUp.png");
    cache.addImage("MainUi/Back/bg.png");
    cache.addImage("MainUi/chuangguan/wenzixinxi.png");
    MainMenuScene* scene = boot();
    // Textures already in the cache count as completions too; if they were skipped, the total
    // would stop short of 89 and loading would never end.
    EXPECT_EQ(scene->getLoadedCount(), 89);
    EXPECT_NE(scene->getMenuLayer(), nullptr);
    for (int i = 0; i < kPreloadCount; ++i) {
        if (!isPreloadSheet(i)) continue;
        const std::string list = frameListOf(preloadTextures()[static_cast<std::size_t>(i)]);
        // Includes the sheet that was cached beforehand: having its texture is not enough, its
        // frame list must be loaded as well.
        EXPECT_TRUE(sf::SpriteFrameCache::getInstance().isSpriteFramesWithFileLoaded(list)) << list;
    }
}

TEST_F(BootSceneTest, MissingTexturesStillCompleteAndTheMenuAppears) {
    // Only the tables are in this resource folder: every picture fails to load.
    useCopiedResources();
    MainMenuScene* scene = boot();
    // A failed load counts as a completion like any other, so missing pictures cannot hold the
    // player on the loading screen.
    EXPECT_EQ(scene->getLoadedCount(), 89);
    EXPECT_FALSE(scene->isLoading());
    EXPECT_NE(scene->getMenuLayer(), nullptr);
}

TEST_F(BootSceneTest, EnterMenuLayerReplacesTheMenuOrTheHub) {
    MainMenuScene* scene = boot();
    MenuLayer* first = scene->getMenuLayer();
    scene->EnterMenuLayer();
    EXPECT_NE(scene->getMenuLayer(), first);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(count<MenuLayer>(scene), 1);

    sf::Layer* hub = nullptr;
    // The factory also stores the layer it makes in hub, so the test can compare it with what the
    // scene reports.
    hubLayerFactory() = [&hub] { return hub = sf::Layer::create(); };
    scene->EnterMainLayer();
    EXPECT_EQ(scene->getMenuLayer(), nullptr);
    EXPECT_EQ(scene->getMainLayer(), hub);
    EXPECT_EQ(count<MenuLayer>(scene), 0);
    scene->EnterMenuLayer();
    EXPECT_EQ(scene->getMainLayer(), nullptr);
    EXPECT_EQ(hub->getParent(), nullptr);
    EXPECT_EQ(count<MenuLayer>(scene), 1);
}

TEST_F(BootSceneTest, WithoutTheHubTheTitleMenuStays) {
    // With an empty factory there is no hub to build, and EnterMainLayer must keep the current
    // menu instead of removing it first.
    hubLayerFactory() = nullptr;
    MainMenuScene* scene = boot();
    MenuLayer* menu = scene->getMenuLayer();
    scene->EnterMainLayer();
    EXPECT_EQ(scene->getMenuLayer(), menu);
    EXPECT_EQ(scene->getMainLayer(), nullptr);
}

TEST_F(BootSceneTest, GlobalPointerIsClearedOnlyByTheSceneItNames) {
    MainMenuScene* first = boot();
    MainMenuScene* second = MainMenuScene::create();
    director->replaceScene(second);
    frames(2);  // the first scene is released at the end of the frame
    // The second scene took over the pointer while the first was still alive, so the first one's
    // release must leave it alone. Clearing it without comparing would give null here.
    EXPECT_EQ(g_pSceneMainMenu, second);
    (void)first;
    director->replaceScene(sf::Scene::create());
    frames(2);
    EXPECT_EQ(g_pSceneMainMenu, nullptr);
}

}  // namespace
