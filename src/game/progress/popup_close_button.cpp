/*
 * Builds a panel's close button as an image item inside its own menu and hands that menu back to
 * the caller.
 */
#include "game/progress/popup_close_button.h"

#include <utility>

#include "engine/render/menu.h"
#include "engine/render/menu_item.h"
#include "game/app/audio.h"

sf::Menu* addPopupCloseButton(sf::Node* panel, std::function<void()> close) {
    sf::MenuItemImage* closeButton =
        sf::MenuItemImage::create("MainUi/common_btn_close_normal.png", "MainUi/common_btn_close_click.png",
                                  [close = std::move(close)](sf::Ref*) {
                                      Audio::getInstance()->playButton();
                                      close();
                                  });
    closeButton->setPosition(panel->getContentSize().width - 20.0f, 20.0f);
    sf::Menu* menu = sf::Menu::create(closeButton);
    // With the menu at the panel's origin, the item's position reads as panel coordinates: x 580
    // on a panel 600 wide.
    menu->setPosition(0.0f, 0.0f);
    panel->addChild(menu, 10);
    return menu;
}
