// Presenting only changed frames: the frame's draw list against the one on screen decides
// whether a frame is presented (hidden nodes and what a full-screen opaque cover hides do not
// count), and a part redrawn gives the same pixels there as the whole frame.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>

#include "common/render_fixture.h"
#include "engine/core/actions.h"
#include "engine/core/platform.h"
#include "engine/render/draw_list.h"
#include "engine/render/layer_color.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace sf::testing {
namespace {

using DrawListTest = RenderTest;

// Inputs: a small picture (the mover) on a dark half of the screen, maybe a cover over
// everything, one change between two frames. Expected: whether the second frame is presented.
TEST_F(DrawListTest, AFrameIsPresentedOnlyWhenWhatItShowsChanged) {
    struct Case {
        const char* name;
        // Builds the cover (or nothing) over the mover; may return null.
        std::function<Node*()> cover;
        std::function<void(Node* mover, Node* cover)> before;
        std::function<void(Node* mover, Node* cover)> change;
        bool presented;
    };
    const auto opaqueLayer = []() -> Node* { return LayerColor::create(kBlue, 480.0f, 800.0f); };
    const auto picture = [](const std::string& path) {
        return [path]() -> Node* {
            Sprite* s = Sprite::create(path);
            s->setAnchorPoint(Vec2());
            return s;
        };
    };
    const std::string opaquePng = writePng("Test/cover.png", solidImage(480, 800, kBlue));
    Image holed = solidImage(480, 800, kBlue);
    fillRect(holed, 200, 300, 1, 1, Color4B(0, 0, 255, 0));
    const std::string holedPng = writePng("Test/holed.png", holed);
    const auto moveRight = [](Node* mover, Node*) { mover->setPositionX(mover->getPositionX() + 5.0f); };
    const auto nothing = [](Node*, Node*) {};
    const Case cases[] = {
        {"a visible node moves", nullptr, nothing, moveRight, true},
        {"a hidden node moves", nullptr, [](Node* m, Node*) { m->setVisible(false); }, moveRight, false},
        {"a node is hidden", nullptr, nothing, [](Node* m, Node*) { m->setVisible(false); }, true},
        {"a node moves under a full-screen opaque layer", opaqueLayer, nothing, moveRight, false},
        {"the cover is taken away", opaqueLayer, nothing, [](Node*, Node* c) { c->removeFromParent(); }, true},
        {"a node moves under a translucent layer",
         []() -> Node* { return LayerColor::create(Color4B(0, 0, 255, 200), 480.0f, 800.0f); },
         nothing, moveRight, true},
        {"a node moves under a layer one unit short of the screen",
         []() -> Node* { return LayerColor::create(kBlue, 479.0f, 800.0f); }, nothing, moveRight, true},
        {"a node moves under an opaque full-screen picture", picture(opaquePng), nothing, moveRight, false},
        {"a node moves under a full-screen picture with one clear pixel", picture(holedPng), nothing, moveRight,
         true},
        // Beside the design area a wider window shows letterbox bars, and what reaches into them.
        {"a node reaching past the cover's edge moves", opaqueLayer,
         [](Node* m, Node*) { m->setPositionX(470.0f); }, moveRight, true},
    };
    for (const Case& c : cases) {
        scene->removeAllChildren();
        LayerColor* mover = LayerColor::create(kRed, 30.0f, 30.0f);
        mover->setPosition(100.0f, 100.0f);
        scene->addChild(mover);
        Node* cover = c.cover ? c.cover() : nullptr;
        if (cover != nullptr) scene->addChild(cover, 1);
        c.before(mover, cover);
        director->drawSceneIfChanged();
        const std::uint64_t shown = director->getPresentedFrames();
        c.change(mover, cover);
        EXPECT_EQ(director->drawSceneIfChanged(), c.presented) << c.name;
        EXPECT_EQ(director->getPresentedFrames() - shown, c.presented ? 1u : 0u) << c.name;
    }
}

TEST_F(DrawListTest, AStillScreenPresentsNothingWhileAVisibleAnimationPresents) {
    // A pulse like the title's: up and back in 0.3 s, then a rest.
    const auto pulse = [] {
        return RepeatForever::create(Sequence::create(
            {ScaleTo::create(0.15f, 1.1f), ScaleTo::create(0.15f, 1.0f), DelayTime::create(0.5f)}));
    };
    LayerColor* background = LayerColor::create(Color4B(40, 40, 60, 255), 480.0f, 800.0f);
    scene->addChild(background);
    LayerColor* hidden = LayerColor::create(kRed, 60.0f, 60.0f);
    hidden->setPosition(200.0f, 300.0f);
    hidden->setVisible(false);
    hidden->runAction(pulse());
    scene->addChild(hidden);
    director->drawSceneIfChanged();
    const auto presentsOver = [this](int count) {
        const std::uint64_t before = director->getPresentedFrames();
        for (int i = 0; i < count; ++i) {
            director->stepFrame(kFrame);
            if (Director::isFrameDirty()) director->drawSceneIfChanged();
        }
        return director->getPresentedFrames() - before;
    };
    EXPECT_EQ(presentsOver(240), 0u) << "the hidden pulse";

    LayerColor* shown = LayerColor::create(kRed, 60.0f, 60.0f);
    shown->setPosition(100.0f, 300.0f);
    shown->runAction(pulse());
    scene->addChild(shown);
    // Four seconds: five pulses of 18 moving frames each (the last frame of each half may
    // land on the value already shown).
    const std::uint64_t moving = presentsOver(240);
    EXPECT_GE(moving, 5u * 15u);
    EXPECT_LE(moving, 5u * 19u);

    // Covered by a full-screen opaque layer, the same pulse shows nothing.
    scene->addChild(LayerColor::create(kBlue, 480.0f, 800.0f), 10);
    director->drawSceneIfChanged();
    EXPECT_EQ(presentsOver(240), 0u) << "the covered pulse";
}

// The pixels of a part redrawn against the whole frame drawn afresh, on an output 1.5 times the
// design size so pictures are scaled and their edges land between pixels.
TEST_F(DrawListTest, APartRedrawnGivesTheWholeFramesPixels) {
    PlatformConfig config;
    config.width = 720;
    config.height = 1200;
    SdlHeadlessPlatform large(config);
    ASSERT_TRUE(large.ok());
    director->setPlatform(&large);
    auto* renderer = static_cast<SdlRenderer*>(large.getRenderer());

    // A background with detail everywhere, a picture crossing the changed area's edge, a mover.
    Image stripes = solidImage(480, 800, Color4B(20, 20, 20, 255));
    for (int x = 0; x < 480; x += 3) fillRect(stripes, x, 0, 1, 800, Color4B(200, 180, 40, 255));
    for (int y = 0; y < 800; y += 7) fillRect(stripes, 0, y, 480, 1, Color4B(40, 160, 220, 255));
    Sprite* background = Sprite::create(writePng("Test/stripes.png", stripes));
    background->setAnchorPoint(Vec2());
    scene->addChild(background);
    Image checker = solidImage(64, 64, kRed);
    for (int y = 0; y < 64; ++y) {
        for (int x = (y % 2); x < 64; x += 2) fillRect(checker, x, y, 1, 1, Color4B(255, 255, 255, 128));
    }
    Sprite* neighbour = Sprite::create(writePng("Test/checker.png", checker));
    neighbour->setPosition(171.3f, 233.7f);
    neighbour->setRotation(90.0f);
    scene->addChild(neighbour);
    Sprite* mover = Sprite::create(writePng("Test/mover.png", solidImage(40, 40, kBlue)));
    mover->setPosition(140.2f, 210.6f);
    scene->addChild(mover);

    DrawList before;
    director->drawScene();
    before.restart(*renderer, director->getWinSize());
    scene->visit(before, AffineTransform::identity());

    mover->setPosition(148.9f, 214.1f);
    mover->setScale(1.07f);
    DrawList after;
    after.restart(*renderer, director->getWinSize());
    scene->visit(after, AffineTransform::identity());
    const std::optional<Rect> area = after.changedArea(before);
    ASSERT_TRUE(area.has_value());
    // The mover's old and new boxes, a unit wider: nothing of the rest of the screen.
    EXPECT_NEAR(area->getMinX(), 140.2f - 20.0f - 1.0f, 0.01f);
    EXPECT_NEAR(area->getMaxX(), 148.9f + 21.4f + 1.0f, 0.01f);
    EXPECT_NEAR(area->getMinY(), 210.6f - 20.0f - 1.0f, 0.01f);
    EXPECT_NEAR(area->getMaxY(), 214.1f + 21.4f + 1.0f, 0.01f);

    ASSERT_TRUE(renderer->beginPart(*area));
    after.replay(*renderer, &*area);
    renderer->endFrame();
    const SDL_Rect rect = renderer->partRect();
    const Image part = *large.lastFrame();
    director->drawScene();
    const Image whole = *large.lastFrame();
    ASSERT_EQ(part.width, whole.width);
    ASSERT_EQ(part.height, whole.height);
    // The area on the output: 1.5 pixels a unit, y from the top.
    EXPECT_EQ(rect.x, static_cast<int>(std::floor(area->getMinX() * 1.5f)));
    EXPECT_EQ(rect.y, static_cast<int>(std::floor((800.0f - area->getMaxY()) * 1.5f)));
    EXPECT_EQ(rect.x + rect.w, static_cast<int>(std::ceil(area->getMaxX() * 1.5f)));
    // Only the part is presented: its pixels are the ones that count.
    int worst = 0;
    int differing = 0;
    for (int y = rect.y; y < rect.y + rect.h; ++y) {
        for (int x = rect.x; x < rect.x + rect.w; ++x) {
            const std::uint8_t* a = part.pixel(x, y);
            const std::uint8_t* b = whole.pixel(x, y);
            int diff = 0;
            for (int ch = 0; ch < 3; ++ch) diff = std::max(diff, std::abs(a[ch] - b[ch]));
            worst = std::max(worst, diff);
            if (diff > 0) ++differing;
        }
    }
    EXPECT_EQ(worst, 0) << differing << " pixels differ";
    director->setPlatform(platform.get());
}

// Parts through the director over an offscreen output, as a window with SDL's software renderer
// does them: kept lower draws put back instead of drawn again.
class PartPlatform final : public Platform {
public:
    explicit PartPlatform(SdlHeadlessPlatform& inner)
        : m_inner(inner), m_renderer(static_cast<SdlRenderer*>(inner.getRenderer())) {}
    void pollEvents(InputQueue&) override {}
    Renderer* getRenderer() override { return m_renderer; }
    void beginFrame() override { m_inner.beginFrame(); }
    void endFrame() override { m_inner.endFrame(); }
    bool beginPartFrame(const Rect& area) override { return m_renderer->beginPart(area); }
    void endPartFrame() override {
        m_renderer->endFrame();
        ++parts;
    }
    bool keepPart() override { return m_renderer->keepPart(); }
    bool restorePart() override {
        const bool done = m_renderer->restorePart();
        if (done) ++restored;
        return done;
    }
    bool saveScreenshot(const std::string&, std::string&) override { return false; }
    bool isHeadless() const override { return false; }

    int parts = 0;
    int restored = 0;

private:
    SdlHeadlessPlatform& m_inner;
    SdlRenderer* m_renderer;
};

TEST_F(DrawListTest, APulsingPartRedrawnOverKeptPixelsGivesTheWholeFramesPixels) {
    PlatformConfig config;
    config.width = 720;
    config.height = 1200;
    SdlHeadlessPlatform output(config);
    SdlHeadlessPlatform reference(config);
    ASSERT_TRUE(output.ok());
    ASSERT_TRUE(reference.ok());
    PartPlatform parts(output);
    director->setPlatform(&parts);

    Image stripes = solidImage(480, 800, Color4B(20, 20, 20, 255));
    for (int x = 0; x < 480; x += 3) fillRect(stripes, x, 0, 1, 800, Color4B(200, 180, 40, 255));
    Sprite* background = Sprite::create(writePng("Test/stripes.png", stripes));
    background->setAnchorPoint(Vec2());
    scene->addChild(background);
    Sprite* button = Sprite::create(writePng("Test/button.png", solidImage(120, 40, kRed)));
    button->setPosition(240.3f, 300.6f);
    scene->addChild(button);
    // Drawn above the button and overlapping it: it must come back over the kept pixels.
    Sprite* badge = Sprite::create(writePng("Test/badge.png", solidImage(20, 20, Color4B(255, 255, 255, 160))));
    badge->setPosition(295.0f, 318.0f);
    scene->addChild(badge, 1);
    director->drawSceneIfChanged();

    // Up to 1.1 and back, like the title's pulse, one step a frame.
    const float steps[] = {1.02f, 1.04f, 1.06f, 1.08f, 1.1f, 1.08f, 1.05f, 1.02f, 1.0f};
    for (float scale : steps) {
        button->setScale(scale);
        ASSERT_TRUE(director->drawSceneIfChanged()) << scale;
        const Image part = *output.lastFrame();
        const SDL_Rect rect = static_cast<SdlRenderer*>(output.getRenderer())->partRect();
        reference.beginFrame();
        scene->visit(*reference.getRenderer(), AffineTransform::identity());
        reference.endFrame();
        const Image whole = *reference.lastFrame();
        int worst = 0;
        for (int y = rect.y; y < rect.y + rect.h; ++y) {
            for (int x = rect.x; x < rect.x + rect.w; ++x) {
                for (int ch = 0; ch < 3; ++ch) worst = std::max(worst, std::abs(part.pixel(x, y)[ch] - whole.pixel(x, y)[ch]));
            }
        }
        EXPECT_EQ(worst, 0) << "scale " << scale;
    }
    EXPECT_EQ(parts.parts, 9);
    // The first part keeps the lower draws; the rest put them back.
    EXPECT_EQ(parts.restored, 8);
    director->setPlatform(platform.get());
}

TEST_F(DrawListTest, AChangedClipOrRenderTargetAsksForTheWholeFrame) {
    const auto record = [this](const std::function<void(DrawList&)>& extra) {
        auto list = std::make_unique<DrawList>();
        list->restart(*platform->getRenderer(), director->getWinSize());
        scene->visit(*list, AffineTransform::identity());
        extra(*list);
        return list;
    };
    LayerColor* layer = LayerColor::create(kRed, 30.0f, 30.0f);
    scene->addChild(layer);
    const auto plain = record([](DrawList&) {});
    const ClipRect clip{0.0f, 0.0f, 100.0f, 100.0f};
    const auto clipped = record([&clip](DrawList& l) { l.setClip(&clip); });
    EXPECT_FALSE(clipped->changedArea(*plain).has_value());
    std::shared_ptr<Texture> target = Texture::makeTarget(16, 16);
    const auto drawnInto = record([&target](DrawList& l) {
        const Vertex corners[4];
        l.beginTarget(*target);
        l.drawQuad(nullptr, corners, BlendMode::Normal);
        l.endTarget();
    });
    EXPECT_FALSE(drawnInto->changedArea(*plain).has_value());
    EXPECT_TRUE(plain->sameAs(*record([](DrawList&) {})));
    EXPECT_FALSE(plain->sameAs(*clipped));
    EXPECT_FALSE(plain->sameAs(*drawnInto));
}

}  // namespace
}  // namespace sf::testing
