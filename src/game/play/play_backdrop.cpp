#include "game/play/play_backdrop.h"

#include "engine/core/director.h"
#include "engine/render/sprite.h"

sf::Sprite* addPlayBackdrop(sf::Node* layer, const std::string& background) {
    const sf::Size visible = sf::Director::getInstance()->getVisibleSize();
    sf::Sprite* picture = sf::Sprite::create(background);
    picture->setName("background");
    picture->setPosition(visible.width / 2.0f, visible.height / 2.0f);
    layer->addChild(picture, -1);
    // The board's frame sits a little below the middle, where the board is dealt.
    sf::Sprite* frame = sf::Sprite::create("Game/game_block_bg.png");
    frame->setName("boardFrame");
    frame->setPosition(visible.width / 2.0f, visible.height / 2.0f - 10.0f);
    layer->addChild(frame, -1);
    return picture;
}
