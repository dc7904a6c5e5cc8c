/*
 * Shows three numbers from the record at fixed places measured from the top of the visible area.
 * init() must create all the labels before it calls refresh(), which writes to them without a null
 * check. The labels do not follow the record by themselves, so refresh() has to be called after a
 * change.
 */
#include "game/frontend/top_menu.h"

#include <string>

#include "engine/core/director.h"
#include "engine/render/label_atlas.h"
#include "game/data/game_data.h"

namespace {

// Anchored on the left, so a longer number grows to the right from x.
sf::LabelAtlas* numberAt(sf::Node* parent, float x, float y) {
    sf::LabelAtlas* label = sf::LabelAtlas::create("0", "fonts/common_num_1.png", 16, 18, '0');
    label->setAnchorPoint(sf::Vec2(0.0f, 0.5f));
    label->setPosition(x, y);
    parent->addChild(label);
    return label;
}

}  // namespace

bool TopMenu::init() {
    if (!sf::Node::init()) return false;
    const sf::Size visible = sf::Director::getInstance()->getVisibleSize();
    // In the best box, beside its caption; the level and target sit in the lower half of their plate.
    m_bestLabel = numberAt(this, visible.width / 2.0f - 95.0f, visible.height - 20.0f);
    m_levelLabel = numberAt(this, 83.0f, visible.height - 84.0f);
    m_targetLabel = numberAt(this, 248.0f, visible.height - 84.0f);
    refresh();
    return true;
}

void TopMenu::refresh() {
    GAMEDATA* data = GAMEDATA::getInstance();
    m_bestLabel->setString(std::to_string(data->getHistoryScore()));
    m_levelLabel->setString(std::to_string(data->m_curLevelNum));
    m_targetLabel->setString(std::to_string(data->m_targetScore));
}
