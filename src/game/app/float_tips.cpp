/*
 * Slides a picture with a number across the screen by running actions on the picture, while the
 * tip itself stays where its parent has it. initWithImage makes the picture a child of the tip and
 * the digits a child of the picture, so moving the picture carries the number along. Each float
 * method queues one sequence on the picture and calls the caller's done, if there is one, near its
 * end.
 */
#include "game/app/float_tips.h"

#include "engine/core/actions.h"
#include "engine/core/director.h"
#include "engine/render/label_atlas.h"

FloatTips* FloatTips::create(const std::string& image, const sf::Vec2& start, const std::string& number) {
    auto* tip = new FloatTips();
    if (!tip->initWithImage(image, start, number)) {
        delete tip;
        return nullptr;
    }
    tip->autorelease();
    return tip;
}

bool FloatTips::initWithImage(const std::string& image, const sf::Vec2& start, const std::string& number) {
    if (!sf::Sprite::init()) return false;
    m_startPos = start;
    m_image = sf::Sprite::create(image);
    m_image->setPosition(start);
    addChild(m_image);
    sf::LabelAtlas* digits = sf::LabelAtlas::create(number, "fonts/game_nums_mid.png", 28, 42, '0');
    digits->setAnchorPoint(sf::Vec2(0.5f, 0.5f));
    // The digits' middle sits 20 below the picture's bottom edge, centred on its width.
    digits->setPosition(m_image->getContentSize().width / 2.0f, -20.0f);
    m_image->addChild(digits);
    return true;
}

void FloatTips::floatIn(float t, const Done& done) {
    const float middle = sf::Director::getInstance()->getVisibleSize().width / 2.0f;
    m_image->runAction(sf::Sequence::create(sf::MoveTo::create(t, sf::Vec2(middle, m_startPos.y)),
                                            sf::CallFunc::create([done] {
                                                if (done) done();
                                            })));
}

// With t at 0.5 the tip is gone after 0.8 + 0.5 + 0.2 = 1.5 seconds. done runs before the removal,
// so the tip is still on its parent then.
void FloatTips::floatOut(float t, const Done& done) {
    m_image->runAction(sf::Sequence::create(sf::DelayTime::create(0.8f),
                                            sf::MoveTo::create(t, sf::Vec2(-70.0f, m_startPos.y)),
                                            sf::DelayTime::create(0.2f), sf::CallFunc::create([this, done] {
                                                if (done) done();
                                                removeFromParent();
                                            })));
}

// Takes t twice plus stay: 0.3 and 1 give 1.6 seconds. Here the tip has already left its parent
// when done runs, unlike in floatOut.
void FloatTips::floatInOut(float t, float stay, const Done& done) {
    const float middle = sf::Director::getInstance()->getVisibleSize().width / 2.0f;
    m_image->runAction(sf::Sequence::create(sf::MoveTo::create(t, sf::Vec2(middle, m_startPos.y)),
                                            sf::DelayTime::create(stay),
                                            sf::MoveTo::create(t, sf::Vec2(0.0f, m_startPos.y)),
                                            sf::CallFunc::create([this, done] {
                                                removeFromParent();
                                                if (done) done();
                                            })));
}
