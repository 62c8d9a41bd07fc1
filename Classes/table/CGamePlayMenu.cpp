/*
 * Creates the menu node already autoreleased, so the caller owns no reference.
 */
#include "table/CGamePlayMenu.h"

CGamePlayMenu* CGamePlayMenu::create() {
    auto* menu = new CGamePlayMenu();
    menu->autorelease();
    return menu;
}
