#pragma once
// TopMenu: the level-mode head-up numbers: best level-mode score, current level and its target.
// Main thread only.

#include "engine/core/node.h"

namespace sf {
class LabelAtlas;
}

class TopMenu : public sf::Node {
public:
    SF_CREATE_FUNC(TopMenu)
    bool init() override;

    // Rewrites the three numbers from the record.
    void refresh();

    sf::LabelAtlas* getBestLabel() const { return m_bestLabel; }
    sf::LabelAtlas* getLevelLabel() const { return m_levelLabel; }
    sf::LabelAtlas* getTargetLabel() const { return m_targetLabel; }

protected:
    TopMenu() = default;

private:
    sf::LabelAtlas* m_bestLabel = nullptr;
    sf::LabelAtlas* m_levelLabel = nullptr;
    sf::LabelAtlas* m_targetLabel = nullptr;
};
