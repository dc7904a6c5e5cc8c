#include "game/play/hint_button.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/actions.h"
#include "engine/render/label.h"
#include "engine/render/menu.h"
#include "engine/render/menu_item.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/sprite.h"
#include "game/board/board_effects.h"
#include "game/board/flood_fill.h"
#include "game/app/plan_service.h"
#include "game/board/two_tap_board.h"
#include "game/data/game_data.h"
#include "game/data/word_list.h"
#include "game/play/play_shell.h"
#include "game/play/prop_bar.h"

namespace {

constexpr const char* kMarkerSheet = "Animation/hintEffect.plist";
// No time cap: a busy phone takes a little longer, but a board always gets the same hint (on the
// board as dealt, the first pop of the plan its par comes from).
constexpr board::SolverOptions kSearch{.width = 50, .budgetSeconds = 0.0};

}  // namespace

HintButton* HintButton::create(HintHost* host, bool free) {
    auto* button = new HintButton();
    if (!button->init(host, free)) {
        delete button;
        return nullptr;
    }
    button->autorelease();
    return button;
}

HintButton::~HintButton() {
    // Left before the hint could show: the player keeps the coins. The screen is going too.
    m_host = nullptr;
    if (m_state == State::Waiting) giveBack();
}

bool HintButton::init(HintHost* host, bool free) {
    if (host == nullptr || !sf::Node::init()) return false;
    m_host = host;
    m_free = free;
    // The marker's frames are not among the boot scene's sheets: loaded with the first button.
    sf::SpriteFrameCache& frames = sf::SpriteFrameCache::getInstance();
    if (!frames.isSpriteFramesWithFileLoaded(kMarkerSheet)) frames.addSpriteFramesWithFile(kMarkerSheet);
    // A hidden currency bar, so a purchase in the store opened by a shortage has one to refresh.
    m_coinBar = playshell::createCoinBar();
    m_coinBar->setVisible(false);
    addChild(m_coinBar);

    m_item = sf::MenuItemImage::create("Game/game_btn_hint_normal.png", "Game/game_btn_hint_click.png",
                                       "Game/game_btn_hint_disable.png", [this](sf::Ref*) { press(); });
    m_item->setName("hint");
    const sf::Size size = m_item->getContentSize();
    const float mid = size.height / 2.0f + 1.0f;
    // The price sits right of the bulb: a coin and the figure, or the word for a free hint.
    if (m_free) {
        sf::Label* word = playshell::outlinedLabel(getWord("hintFree"), 20);
        word->setName("hintPrice");
        word->setPosition(size.width / 2.0f + 20.0f, mid);
        m_item->addChild(word, 1);
    } else {
        sf::Sprite* coin = sf::Sprite::create("MainUi/game_coin.png");
        coin->setName("hintCoin");
        coin->setPosition(64.0f, mid);
        m_item->addChild(coin, 1);
        sf::Label* price =
            playshell::outlinedLabel(std::to_string(GAMEDATA::getInstance()->getPropUseUpNum(kHintProp)), 20);
        price->setName("hintPrice");
        price->setAnchorPoint(sf::Vec2(0.0f, 0.5f));
        price->setPosition(86.0f, mid);
        m_item->addChild(price, 1);
    }
    auto* menu = sf::Menu::create(m_item);
    menu->setName("hintMenu");
    menu->setPosition(0.0f, 0.0f);
    addChild(menu);
    scheduleUpdate();
    refreshItem();
    return true;
}

void HintButton::press() {
    playshell::play(playshell::Sound::Button);
    TwoTapBoard* board = m_host->hintBoard();
    if (m_state != State::Idle || board == nullptr || board->isPlayOver()) return;
    if (!m_free) {
        if (!payForProp(this, m_coinBar, kHintProp)) return;
        m_paid = true;
        m_host->coinsChanged();
    }
    m_state = State::Waiting;
    refreshItem();
}

void HintButton::update(float) {
    TwoTapBoard* board = m_host->hintBoard();
    switch (m_state) {
        case State::Idle:
            break;
        case State::Waiting:
            if (board == nullptr || board->isPlayOver()) {
                m_search.cancel();
                m_asking = false;
                giveBack();
                m_state = State::Idle;
                break;
            }
            if (m_asking || !board->isSettled() || m_host->isToolEffectRunning()) break;
            m_askedGrid = board->colourGrid();
            m_asking = true;
            m_search = PlanService::request(m_askedGrid, [this](const board::SolverResult& r) { onPlan(r); }, kSearch);
            break;
        case State::Showing:
            // Any pop, tool or end of play ends the hint.
            if (board == nullptr || board->isPlayOver() || board->colourGrid() != m_shownGrid) {
                clearMarkers();
                m_state = State::Idle;
            }
            break;
    }
    refreshItem();
}

void HintButton::onPlan(const board::SolverResult& result) {
    m_asking = false;
    const TwoTapBoard* board = m_host->hintBoard();
    // Play ending is handled by the next update; a board changed meanwhile is asked about again.
    if (m_state != State::Waiting || board == nullptr || board->isPlayOver()) return;
    const board::Grid now = board->colourGrid();
    if (now != m_askedGrid) return;
    std::vector<board::Cell> cells = result.plan.empty() ? std::vector<board::Cell>{}
                                                         : board::floodFill(now, result.plan.front());
    if (cells.size() < 2) {
        giveBack();
        m_state = State::Idle;
        refreshItem();
        return;
    }
    show(now, std::move(cells));
    refreshItem();
}

void HintButton::show(const board::Grid& grid, std::vector<board::Cell> cells) {
    TwoTapBoard* board = m_host->hintBoard();
    m_shownGrid = grid;
    m_cells = std::move(cells);
    m_paid = false;
    m_state = State::Showing;
    for (const board::Cell& cell : m_cells) {
        Star* star = board->getStarAt(cell.row, cell.col);
        if (star == nullptr) continue;
        sf::Node* marker = BoardEffects::get().createFrameAnimation("hintEffect_", 4, 0.125f, true);
        if (marker == nullptr) continue;
        marker->setName("hintMarker");
        marker->setAnchorPoint(sf::Vec2(0.5f, 0.5f));
        marker->setPosition(star->getContentSize().width / 2.0f, star->getContentSize().height / 2.0f);
        star->addChild(marker, 1, kMarkerTag);
        // The rim swells and shrinks so the group reads at a glance among the still pieces.
        marker->runAction(sf::RepeatForever::create(
            sf::Sequence::create(sf::ScaleTo::create(0.4f, 1.1f), sf::ScaleTo::create(0.4f, 0.95f))));
        m_markers.emplace_back(marker);
    }
}

void HintButton::clearMarkers() {
    for (const sf::RefPtr<sf::Node>& marker : m_markers) {
        if (marker->getParent() != nullptr) marker->removeFromParentAndCleanup(true);
    }
    m_markers.clear();
    m_cells.clear();
}

void HintButton::giveBack() {
    if (!m_paid) return;
    m_paid = false;
    refundProp(kHintProp);
    if (m_host != nullptr) m_host->coinsChanged();
}

void HintButton::refreshItem() {
    const TwoTapBoard* board = m_host->hintBoard();
    m_item->setEnabled(m_state == State::Idle && board != nullptr && !board->isPlayOver());
}

nlohmann::json HintButton::describeHint() const {
    static const char* const kStates[] = {"idle", "waiting", "showing"};
    nlohmann::json cells = nlohmann::json::array();
    for (const board::Cell& c : m_cells) cells.push_back({c.row, c.col});
    return {{"state", kStates[static_cast<int>(m_state)]},
            {"free", m_free},
            {"price", m_free ? 0 : GAMEDATA::getInstance()->getPropUseUpNum(kHintProp)},
            {"cells", std::move(cells)},
            {"enabled", m_item->isEnabled()}};
}
