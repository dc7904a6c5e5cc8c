// Stores, prompts and pop-ups cover the whole screen from wherever they open: each is the
// front-most thing on the running scene, a tap anywhere outside its own buttons reaches nothing
// underneath, and a buy button does buy. Walked through the real front end with every bar "+"
// and every shortage that opens a store.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/director.h"
#include "engine/render/layer_color.h"
#include "engine/render/menu.h"
#include "engine/render/menu_item.h"
#include "game/app/global_fun.h"
#include "game/frontend/base_layer.h"
#include "game/frontend/main_layer.h"
#include "game/frontend/main_layer_routes.h"
#include "game/frontend/main_layer_screens.h"
#include "game/frontend/single_model_layer.h"
#include "game/frontend/stamina.h"
#include "game/frontend/top_coin.h"
#include "game/pk/pk_screens.h"
#include "game/pk/pk_select_layer.h"
#include "game/play/time_prop_layer.h"
#include "game/play/time_prop_screens.h"
#include "game/progress/star_upgrade_layer.h"
#include "game/progress/store_layer.h"
#include "game/rank/rank_layer.h"
#include "game/rank/rank_main_layer.h"
#include "menu_fixture.h"

namespace frontend_test {
namespace {

using Purse = GAMEDATA::Purse;

// Runs the front end with the hub, PK and time prop screens installed. The two helpers do the
// work: expectCovers proves that an overlay blocks everything below it, and expectStoreCovers
// opens a store, runs that proof, buys one row and closes the store again.
class OverlayCoverTest : public FrontEndTest {
protected:
    void SetUp() override {
        FrontEndTest::SetUp();
        // The installers below write into the shared registry, so a copy is taken first and
        // TearDown puts it back; later tests in the same run then find the registry as it was.
        m_saved = HubScreens::get();
        installHub();
        installPkScreens();
        installTimePropScreen(HubScreens::get());
        data().setPlayerName("Ada");
    }
    void TearDown() override {
        HubScreens::get() = m_saved;
        FrontEndTest::TearDown();
    }

    sf::Scene* running() const { return director->getRunningScene(); }
    void tapAt(const sf::Vec2& at) { tap(at.x, at.y); }
    void tapNode(sf::Node* node) { tapAt(sftest::worldCentre(node)); }
    // Paths of the audio calls recorded since the last clearCalls, which here serve as evidence
    // that a button reacted.
    std::vector<std::string> effects() {
        std::vector<std::string> out;
        for (const auto& call : audio().calls()) out.push_back(call.path);
        return out;
    }
    // Counts the layers of the running scene that are neither the overlay nor inside it, by
    // walking up the parents of each. A screen opened underneath raises the number, while changes
    // within the overlay leave it alone.
    int layersOutside(sf::Node* overlay) {
        int n = 0;
        for (sf::Layer* layer : sftest::findAll<sf::Layer>(running())) {
            bool inside = false;
            for (sf::Node* p = layer; p != nullptr; p = p->getParent()) inside = inside || p == overlay;
            n += inside ? 0 : 1;
        }
        return n;
    }

    // Inputs: an overlay just opened over the screen from `place`. Expected: it sits on the
    // running scene above every other child, and taps on a grid over the whole screen, away from
    // its own buttons, change nothing: no sound, no balance, no new screen, no scene change.
    void expectCovers(sf::Node* overlay, const std::string& place) {
        SCOPED_TRACE(place);
        ASSERT_NE(overlay, nullptr);
        sf::Scene* scene = running();
        // Local z-order only ranks children of the same parent, so the comparison below means
        // something only when the overlay hangs directly on the scene.
        ASSERT_EQ(overlay->getParent(), scene) << "the overlay must join the scene, not the node that opened it";
        for (sf::Node* sibling : scene->getChildren()) {
            // An equal order passes; only a sibling with a higher one fails.
            if (sibling != overlay) EXPECT_LE(sibling->getLocalZOrder(), overlay->getLocalZOrder());
        }
        std::vector<sf::Rect> own;
        // Buy buttons are matched by picture name because they are sprites and not menu items, so
        // the cast alone would miss them and the grid would buy something.
        for (sf::Node* n : sftest::findNodes(overlay, [](sf::Node* n) {
                 return dynamic_cast<sf::MenuItem*>(n) != nullptr ||
                        sftest::pictureOf(n).find("buy_btn") != std::string::npos;
             })) {
            const sf::Rect box = n->getBoundingBox();
            // A bounding box is in the parent's space, so two opposite corners are converted to
            // world space and the box is widened by 4 on each side. A button from x 100 to 160 is
            // skipped from 96 to 164.
            const sf::Vec2 lo = n->getParent()->convertToWorldSpace(box.origin);
            const sf::Vec2 hi = n->getParent()->convertToWorldSpace(
                sf::Vec2(box.origin.x + box.size.width, box.origin.y + box.size.height));
            own.push_back(sf::Rect(lo.x - 4, lo.y - 4, hi.x - lo.x + 8, hi.y - lo.y + 8));
        }
        const int coins = data().getCoin();
        const int diamonds = data().getDiamond();
        const int stamina = data().getPhysical();
        const int layers = layersOutside(overlay);
        // Opening the overlay may have made a sound, and that must not count against the first tap
        // of the grid.
        audio().clearCalls();
        // Rows run from 15 to 785 and columns from 15 to 470 in steps of 35: 23 by 14, or 322
        // points, less those on the overlay's own buttons.
        for (float y = 15; y < 800; y += 35) {
            for (float x = 15; x < 480; x += 35) {
                const sf::Vec2 at(x, y);
                bool onOwn = false;
                for (const sf::Rect& r : own) onOwn = onOwn || r.containsPoint(at);
                if (onOwn) continue;
                tapAt(at);
                // The checks run after each tap so that a failure names the point that leaked. A
                // failed ASSERT leaves this helper only, and the calling test carries on.
                ASSERT_EQ(running(), scene) << "a tap at " << x << "," << y << " changed the scene";
                ASSERT_TRUE(effects().empty()) << "a tap at " << x << "," << y << " reached a button: " << effects()[0];
                ASSERT_EQ(layersOutside(overlay), layers) << "a tap at " << x << "," << y << " opened a screen";
            }
        }
        // Balances are compared once, after the whole grid, so a difference here does not tell
        // which tap caused it.
        EXPECT_EQ(data().getCoin(), coins);
        EXPECT_EQ(data().getDiamond(), diamonds);
        EXPECT_EQ(data().getPhysical(), stamina);
        EXPECT_EQ(overlay->getParent(), scene) << "the overlay closed by itself";
    }

    // The one store on screen after `open`: it covers the screen, its first buy button grants
    // its row, and it closes.
    void expectStoreCovers(const std::string& place, const std::function<void()>& open) {
        SCOPED_TRACE(place);
        open();
        seconds(0.5);  // the panel slides in
        const std::vector<StoreLayer*> stores = sftest::findAll<StoreLayer>(running());
        // Exactly one store also proves that the store from the previous call is gone.
        ASSERT_EQ(stores.size(), 1u);
        StoreLayer* store = stores[0];
        // The cover check comes before the purchase, because it expects unchanged balances and an
        // overlay that is still open.
        expectCovers(store, place);

        sf::Sprite* buy = nullptr;
        for (sf::Sprite* s : sftest::findAll<sf::Sprite>(store)) {
            // Keeps the first match in tree order; its tag is the row number used below.
            if (buy == nullptr && sftest::pictureOf(s).find("buy_btn") != std::string::npos) buy = s;
        }
        ASSERT_NE(buy, nullptr);
        const int row = buy->getTag();
        // Rows up to 3 credit stamina, 4 to 6 coins and higher ones diamonds. With tag 5 the coin
        // balance must rise by exactly getStoreGoodsNum(5).
        const Purse purse = row <= 3 ? Purse::Physical : row <= 6 ? Purse::Coin : Purse::Diamond;
        const int before = data().balance(purse);
        tapNode(buy);
        EXPECT_EQ(data().balance(purse), before + data().getStoreGoodsNum(row)) << "BUY on row " << row;
        // The store has to be gone before the next call, which again expects to find just one.
        store->close();
        frames(1);
    }
    // Every "+" of the screen's currency bar, each opening its store.
    void expectBarStoresCover(const std::string& place, TopCoin* bar) {
        ASSERT_NE(bar, nullptr) << place;
        ASSERT_TRUE(sf::Menu::isShownOnScreen(bar)) << place;
        // The items are collected once and tapped one after another, so the bar must survive each
        // store opening and closing over it.
        const std::vector<sf::MenuItem*> pluses = sftest::findAll<sf::MenuItem>(bar);
        ASSERT_FALSE(pluses.empty()) << place;
        for (std::size_t i = 0; i < pluses.size(); ++i) {
            expectStoreCovers(place + " bar + " + std::to_string(i), [&] { tapNode(pluses[i]); });
        }
    }
    SingleModelLayer* openModes() {
        bootToTitle();
        tap(240, 300);
        seconds(0.6);  // the buttons slide in
        return dynamic_cast<SingleModelLayer*>(g_pSceneMainMenu->getChildByTag(1000));
    }

    HubScreens m_saved;
};

TEST_F(OverlayCoverTest, StoresFromTheModeSelect) {
    SingleModelLayer* modes = openModes();
    ASSERT_NE(modes, nullptr);
    expectBarStoresCover("mode select", find<TopCoin>(modes));
    // Set after the bar check, since that check buys from each store and can raise the balance
    // again.
    data().setPhysical(0);
    expectStoreCovers("mode select, no stamina for time mode", [&] { modes->timeCallBack(); });
}

TEST_F(OverlayCoverTest, PromptsAndPopUpsOverTheModeSelect) {
    SingleModelLayer* modes = openModes();
    ASSERT_NE(modes, nullptr);
    modes->levelCallBack();
    frames(1);
    std::vector<sf::LayerColor*> dims;
    for (sf::Node* child : running()->getChildren()) {
        if (auto* dim = dynamic_cast<sf::LayerColor*>(child)) dims.push_back(dim);
    }
    // The pop-up is recognised as the only colour layer directly on the scene, so a second one
    // would make the choice ambiguous.
    ASSERT_EQ(dims.size(), 1u) << "the level pop-up";
    expectCovers(dims[0], "level pop-up over the mode select");
    // The pop-up goes first, so that the exit prompt is judged over the mode select alone.
    dims[0]->removeFromParent();
    frames(1);

    key(sf::KeyCode::Back);
    sf::Node* prompt = nullptr;
    for (TBaseLayer* layer : sftest::findAll<TBaseLayer>(running())) {
        // The prompt is reached through the layer that holds it. If no layer has one, prompt stays
        // null and expectCovers fails on its first assertion.
        if (layer->getTipLayer() != nullptr) prompt = layer->getTipLayer();
    }
    expectCovers(prompt, "exit prompt over the mode select");
}

TEST_F(OverlayCoverTest, StoresFromTheHubPages) {
    bootToTitle();
    MainLayer* hub = openHub(HubRoute::Leaderboards);
    ASSERT_NE(hub, nullptr);
    frames(1);
    expectBarStoresCover("leaderboards", hub->getRankMainLayer()->getBar());
    // The bar check may just have bought stamina, so the balance is emptied only now, and the
    // regeneration clock is restarted with it.
    data().setPhysical(0);
    Stamina::setRegenStart(GlobalFun::GetmMillisecondNow());
    // The level board's start needs stamina.
    tapNode(hub->getRankMainLayer()->getRankLayer()->getTab(RankBoard::Level));
    expectStoreCovers("leaderboards, start with no stamina", [&] { tapNode(hub->getStartItem()); });

    hub->getRankMainLayer()->openUpgrade();
    frames(1);
    StrengLayer* upgrade = find<StrengLayer>(running());
    ASSERT_NE(upgrade, nullptr);
    expectBarStoresCover("star upgrade", upgrade->getTopCoin());
    // Both purses are emptied after the bar check, whose purchases would otherwise pay for the
    // upgrade and no store would open.
    data().setCoin(0);
    data().setDiamond(0);
    expectStoreCovers("star upgrade, short", [&] { upgrade->upgradeOrDressUp(); });
}

TEST_F(OverlayCoverTest, StoresFromThePkPages) {
    bootToTitle();
    data().m_gameMode = GameMode::Pk;
    MainLayer* hub = openHub(HubRoute::PkLeaderboard);
    ASSERT_NE(hub, nullptr);
    frames(1);
    expectBarStoresCover("PK leaderboard", find<TopCoin>(hub->getPkRankLayer()));

    hub->EnterPkSelectLayer();
    frames(1);
    auto* select = dynamic_cast<PkSelectLayer*>(hub->getPkSelectLayer());
    ASSERT_NE(select, nullptr);
    expectBarStoresCover("PK stakes", find<TopCoin>(select));
    // As on the other pages, the purses are emptied after the bar purchases, so that the stake
    // cannot be paid.
    data().setCoin(0);
    data().setDiamond(0);
    expectStoreCovers("PK stakes, short of the stake", [&] { select->chooseRow(1); });
}

TEST_F(OverlayCoverTest, StoresFromTheTimePropScreen) {
    bootToTitle();
    MainLayer* hub = openHub(HubRoute::TimeProps);
    ASSERT_NE(hub, nullptr);
    frames(1);
    TimePropLayer* props = find<TimePropLayer>(running());
    ASSERT_NE(props, nullptr);
    expectBarStoresCover("time props", props->getTopCoin());
    data().setCoin(0);
    data().setDiamond(0);
    for (int n = 1; n <= 5; ++n) data().setTimePropLock(n, true);
    expectStoreCovers("time props, short for a prop", [&] { props->onPropTouchEnded(nullptr, nullptr, 1); });
    // The store opened for the prop has bought a row as well, so the lucky box is tried with
    // whatever that left and must still be out of reach.
    expectStoreCovers("time props, short for the lucky box", [&] { props->onRandTouchEnded(nullptr, nullptr); });
}

}  // namespace
}  // namespace frontend_test
