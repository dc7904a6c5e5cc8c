// The pictures and sounds of a time-board pop: each kind of pop takes its pieces out with its
// own effect (streaks along the super bomb's cross, the bomb's blast, the black hole's pull), then
// the combo shows. Which pieces go and what follows stays with the rules in star_matrix_time.cpp.

#include "engine/core/actions.h"
#include "engine/render/sprite.h"
#include "game/board/board_effects.h"
#include "game/board/star_matrix_time.h"

void StarMatrixTime::showRefusal() { BoardEffects::get().playNotCrush(); }

void StarMatrixTime::popSuperBomb() {
    BoardEffects& fx = BoardEffects::get();
    // The streaks start from the last piece in the list, so the order in which superBombCross
    // returns its cells matters here.
    const sf::Vec2 p = m_selectedList.back()->getPosition();
    for (const sf::RefPtr<Star>& s : m_selectedList) {
        if (takeOut(s)) {
            fx.playPop();
        }
    }
    // Each streak starts 20 units from the centre and travels 60 more, ending 80 out.
    showStreak(p + sf::Vec2(-20.0f, 0.0f), sf::Vec2(-60.0f, 0.0f), "Game/game_timemode_crossbomb_hor.png");
    showStreak(p + sf::Vec2(20.0f, 0.0f), sf::Vec2(60.0f, 0.0f), "Game/game_timemode_crossbomb_hor.png");
    showStreak(p + sf::Vec2(0.0f, 20.0f), sf::Vec2(0.0f, 60.0f), "Game/game_timemode_crossbomb_ver.png");
    showStreak(p + sf::Vec2(0.0f, -20.0f), sf::Vec2(0.0f, -60.0f), "Game/game_timemode_crossbomb_ver.png");
}

void StarMatrixTime::popIntoBlackHole(int count) {
    BoardEffects& fx = BoardEffects::get();
    m_layer->createBlackRotate(m_blackHolePos, count);
    for (const sf::RefPtr<Star>& s : m_selectedList) {
        // Read from the cell rather than from the sprite, so the pull starts at the piece's
        // resting place even if it is still moving.
        const sf::Vec2 from = getPositionByIndex(s->m_index_i, s->m_index_j);
        if (takeOut(s)) {
            // The colour can still be read after takeOut because the list holds a reference to the
            // piece.
            m_layer->createBlackEffect(from, m_blackHolePos, s->getColor());
            fx.playPop();
        }
    }
}

void StarMatrixTime::popBomb() {
    // Has to be read before popGroup takes the pieces out.
    const sf::Vec2 first = m_selectedList.front()->getPosition();
    popGroup();
    // Without an animation the pieces still go, only the blast is left out. Five frames at a
    // twelfth of a second last about 0.42 seconds; the node is removed at 0.5, when the board
    // closes up.
    if (sf::Node* blast = BoardEffects::get().createFrameAnimation("bombEffect_", 5, 1.0f / 12.0f, false)) {
        blast->setScale(2.0f);
        blast->setPosition(first + sf::Vec2(-30.0f, -40.0f));
        addChild(blast);
        blast->runAction(sf::Sequence::create(sf::DelayTime::create(0.5f), sf::RemoveSelf::create(true)));
    }
}

void StarMatrixTime::popGroup() {
    BoardEffects& fx = BoardEffects::get();
    for (const sf::RefPtr<Star>& s : m_selectedList) {
        const sf::Vec2 at = s->getPosition();
        if (takeOut(s)) {
            fx.showStarParticleEffect(s->getColor(), at, this);
            fx.playPop();
        }
    }
}

void StarMatrixTime::showCombo(int count) {
    BoardEffects& fx = BoardEffects::get();
    fx.showComboEffect(count, this);
    fx.playCombo(count);
}

void StarMatrixTime::showStreak(const sf::Vec2& at, const sf::Vec2& by, const char* file) {
    sf::Sprite* streak = sf::Sprite::create(file);
    streak->setPosition(at);
    addChild(streak);
    // Moving and fading run together for 0.2 seconds, then the sprite removes itself, before
    // superBombAdjust runs at 0.3.
    streak->runAction(sf::Sequence::create(sf::Spawn::create(sf::MoveBy::create(0.2f, by), sf::FadeOut::create(0.2f)),
                                           sf::RemoveSelf::create(true)));
}
