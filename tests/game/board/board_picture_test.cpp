// The level board drawn with the game's art on the headless renderer: written as
// build/<preset>/shots/board_level.png (and board_failure.png with the failure dialog) for a
// person to look at, and checked where it must hold whatever the art: every cell shows its
// piece, centred on the board frame's grid.

#include <gtest/gtest.h>


#include "common/board_fixture.h"
#include "common/board_world.h"
#include "common/render_fixture.h"
#include "engine/backend/sdl_platform.h"
#include "engine/core/random48.h"
#include "engine/core/scene.h"
#include "engine/render/animation.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture_cache.h"
#include "game/board/groups.h"
#include "game/board/special_areas.h"
#include "game/board/star_matrix.h"
#include "game/board/star_matrix_time.h"
#include "game/data/game_data.h"
#include "common/game_platform.h"

namespace {

class BoardPicture : public board_fixture::BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        ASSERT_TRUE(linkArt()) << "the build has no generated art";
        sf::TextureCache::getInstance().removeAllTextures();
        sf::SpriteFrameCache::getInstance().removeSpriteFrames();
        platform = sftest::makeGamePlatform();
        ASSERT_TRUE(platform->ok());
        director->setPlatform(platform.get());
        ASSERT_GT(sf::SpriteFrameCache::getInstance().addSpriteFramesWithFile("Animation/normalEffect.plist"), 0);
        BoardEffects::install(nullptr);  // the game's own frame markers
    }
    void TearDown() override {
        director->setPlatform(nullptr);
        BoardTest::TearDown();
        platform.reset();
        sf::TextureCache::getInstance().removeAllTextures();
        sf::SpriteFrameCache::getInstance().removeSpriteFrames();
    }
    sf::Image frame() {
        director->drawScene();
        std::optional<sf::Image> image = platform->lastFrame();
        EXPECT_TRUE(image.has_value());
        return image ? *image : sf::Image{};
    }
    static sf::Color4B pixelAt(const sf::Image& image, float x, float y) {
        const std::uint8_t* p = image.pixel(static_cast<int>(x), image.height - 1 - static_cast<int>(y));
        return sf::Color4B(p[0], p[1], p[2], p[3]);
    }
    std::string shot(const std::string& name) {
        return sf::testing::saveShot(*platform, name);
    }

    std::unique_ptr<sf::SdlHeadlessPlatform> platform;
    board_fixture::RecordingLevelLayer layer;
};

TEST_F(BoardPicture, EveryCellShowsItsPieceOnTheFrame) {
    sf::Sprite* bg = sf::Sprite::create("Game/game_bg0.jpg");
    bg->setPosition(240.0f, 400.0f);
    scene->addChild(bg, -1);
    sf::Sprite* frameSprite = sf::Sprite::create("Game/game_block_bg.png");
    frameSprite->setPosition(240.0f, 390.0f);
    scene->addChild(frameSprite, -1);
    const sf::Image empty = frame();

    sf::Random48::forceSeed(7);
    StarMatrix* board = StarMatrix::create(&layer);
    sf::Random48::clearForcedSeed();
    scene->addChild(board);
    for (int k = 0; k < 20; ++k) {
        board->updateStar(1.0f / 60.0f);
        frames(1);
    }
    // Highlight the largest group, as a player would see it.
    board::Group biggest;
    for (const board::Group& g : board::listGroups(board->colourGrid())) {
        biggest = g.size > biggest.size ? g : biggest;
    }
    board->onTouch(board_fixture::cellPoint(biggest.first.row, biggest.first.col));
    ASSERT_EQ(board->getHighlightList().size(), static_cast<std::size_t>(biggest.size));
    frames(12);
    const sf::Image full = frame();
    shot("board_level.png");

    for (int i = 0; i < 9; ++i) {
        for (int j = 0; j < 9; ++j) {
            const sf::Vec2 c = StarBoard::getPositionByIndex(i, j);
            const sf::Color4B before = pixelAt(empty, c.x, c.y);
            const sf::Color4B after = pixelAt(full, c.x, c.y);
            EXPECT_FALSE(before.r == after.r && before.g == after.g && before.b == after.b) << "cell " << i << "," << j;
        }
    }
    // Outside the grid the board draws nothing.
    for (const sf::Vec2 p : {sf::Vec2(5.0f, 390.0f), sf::Vec2(475.0f, 390.0f), sf::Vec2(240.0f, 150.0f), sf::Vec2(240.0f, 630.0f)}) {
        const sf::Color4B before = pixelAt(empty, p.x, p.y);
        const sf::Color4B after = pixelAt(full, p.x, p.y);
        EXPECT_TRUE(before.r == after.r && before.g == after.g && before.b == after.b) << p.x << "," << p.y;
    }
}

TEST_F(BoardPicture, TheFailureDialogCoversTheBoard) {
    GAMEDATA::getInstance()->m_levelScore = 0;
    StarMatrix* board = StarMatrix::create(&layer);
    scene->addChild(board);
    board->layOut(board_fixture::gridFromRows({}));
    board->setNeedClear(true);
    board->updateStar(0.06f);
    ASSERT_TRUE(board->isTipShown());
    frames(2);
    const sf::Image image = frame();
    shot("board_failure.png");
    // The panel sits in the middle of the screen over the dimmed board.
    const sf::Color4B corner = pixelAt(image, 5.0f, 5.0f);
    const sf::Color4B middle = pixelAt(image, 240.0f, 400.0f);
    EXPECT_FALSE(corner.r == middle.r && corner.g == middle.g && corner.b == middle.b);
}

// The time board's special pieces: super bombs and a black hole turning, a bomb and a colour
// splash with their icons.
TEST_F(BoardPicture, TheTimeBoardShowsItsSpecialPieces) {
    board_fixture::RecordingTimeLayer timeLayer;
    sf::Random48::forceSeed(3);
    StarMatrixTime* board = StarMatrixTime::create(&timeLayer);
    sf::Random48::clearForcedSeed();
    scene->addChild(board);
    board::Grid grid = board->colourGrid();
    grid.set(0, 0, board::kSuperBomb);
    grid.set(8, 8, board::kSuperBomb);
    board->layOut(grid);
    sf::Random48::seed(12);
    board->createBlackHole();
    board->createMagic();  // replaces the hole: only one of these at a time
    for (int k = 0; k < 30; ++k) {
        board->updateStar(1.0f / 60.0f);
        frames(1);
    }
    const sf::Image image = frame();
    shot("board_time.png");
    int markers = 0;
    for (int i = 0; i < 9; ++i) {
        for (int j = 0; j < 9; ++j) {
            markers += board->getStarAt(i, j)->getTimeProp() == StarMatrixTime::kMagicMarker ? 1 : 0;
        }
    }
    EXPECT_EQ(markers, 1);
    EXPECT_EQ(board->getStarAt(0, 0)->getColor(), board::kSuperBomb);
    // Every piece has reached its cell: nothing is left at the board's origin.
    const sf::Color4B origin = pixelAt(image, 14.0f, 14.0f);
    EXPECT_EQ(origin.r + origin.g + origin.b, 0) << "a piece was drawn at the origin";
}

}  // namespace
