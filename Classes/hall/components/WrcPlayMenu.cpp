/*
 * Turns the clear, confirm and re-bet buttons into calls on the WrcGameLogic session, then updates
 * the chip stacks and the gold on the desk through the parent layer. XZStart and XZStop open and
 * close the buttons, and the handlers ask the session's isCanXZ again before they act. The session
 * is fetched by peekInstance on each use, so a press without a session does nothing.
 */
#include "hall/components/WrcPlayMenu.h"

#include "core/Audio.h"
#include "hall/components/WrcChipStackManager.h"
#include "hall/components/WrcDeskInfo.h"
#include "hall/logic/WrcGameLayer.h"
#include "hall/logic/WrcGameLogic.h"
#include "lm/Menu.h"
#include "lm/MenuItem.h"
#include "lm/Stage.h"
#include "utils/MyGuiUtils.h"

WrcPlayMenu* WrcPlayMenu::create() {
    auto* m = new WrcPlayMenu();
    if (!m->init()) {
        m->release();
        return nullptr;
    }
    m->autorelease();
    return m;
}

bool WrcPlayMenu::init() {
    setName("WrcPlayMenu");
    const lm::Size visible = lm::Stage::instance().getDisplaySize();
    lm::Menu* menu = lm::Menu::create();
    if (!menu) return false;
    menu->setPosition(0, 0);
    m_clear = MyGuiUtils::addMenuItemSprite("wrc_bt_02a.png", "wrc_bt_02b.png", "wrc_bt_02b.png", lm::Vec2(0, 0),
                                            lm::Vec2(2, -4), [this](lm::Object*) { menuXZClear(); });
    m_confirm =
        MyGuiUtils::addMenuItemSprite("wrc_bt_01a.png", "wrc_bt_01b.png", "wrc_bt_01b.png", lm::Vec2(1, 0),
                                      lm::Vec2(visible.width - 2, -4), [this](lm::Object*) { menuXZConfirm(); });
    m_reBet = MyGuiUtils::addMenuItemSprite("wrc_bt_00a.png", "wrc_bt_00b.png", "wrc_bt_00b.png", lm::Vec2(1, 0),
                                            lm::Vec2(visible.width - 2, -4), [this](lm::Object*) { menuXZReBet(); });
    if (m_clear) menu->addChild(m_clear, 0, kTagClear);
    if (m_confirm) menu->addChild(m_confirm, 0, kTagConfirm);
    if (m_reBet) {
        menu->addChild(m_reBet, 0, kTagReBet);
        m_reBet->setVisible(false);
    }
    addChild(menu, 0, kTagMenu);
    // Disabled until XZStart, so no press counts before betting opens.
    setEnabled(false);
    return true;
}

void WrcPlayMenu::setEnabled(bool on) {
    // A button may be null when its sprite could not be made; init carries on without it.
    for (lm::MenuItem* b : {m_clear, m_confirm, m_reBet})
        if (b) b->setEnabled(on);
}

void WrcPlayMenu::XZStart() {
    checkReBetMode();
    setEnabled(true);
}

void WrcPlayMenu::XZStop() { setEnabled(false); }

void WrcPlayMenu::checkReBetMode() {
    WrcGameLogic* logic = WrcGameLogic::peekInstance();
    // No session, or a last total of 0, shows confirm instead.
    setRebetMode(logic && logic->getMyXZGoldBeforeTotal() > 0);
}

void WrcPlayMenu::setRebetMode(bool on) {
    if (m_reBet) m_reBet->setVisible(on);
    if (m_confirm) m_confirm->setVisible(!on);
}

void WrcPlayMenu::menuXZClear() {
    // Once the 420 has gone the bets are the server's until its 421.
    WrcGameLogic* logic = WrcGameLogic::peekInstance();
    if (!logic || !logic->isCanXZ()) return;
    // Must come before the clear, which would leave no total to test for the sound.
    if (logic->getMyXZGoldTmpTotal() > 0) Audio::getInstance()->playEffect("game_collectchip.ogg");
    logic->clearMyXZGoldTmp();
    if (!m_parentLayer) return;
    if (WrcChipStackManager* stacks = m_parentLayer->getWrcChipStackManager()) stacks->myXZCancle();
    if (WrcDeskInfo* desk = m_parentLayer->getWrcDeskInfo()) desk->setMyGold(logic->getMyCanUseGold());
}

void WrcPlayMenu::menuXZConfirm() {
    WrcGameLogic* logic = WrcGameLogic::peekInstance();
    if (logic && logic->isCanXZ()) logic->myXZConfirm();
}

void WrcPlayMenu::menuXZReBet() {
    WrcGameLogic* logic = WrcGameLogic::peekInstance();
    if (!logic || !logic->isCanXZ()) return;
    const int64_t last = logic->getMyXZGoldBeforeTotal();
    if (last < 1) return;
    // With last bets of 500 and 499 gold, nothing is laid and the quick shop opens at tab 0.
    if (logic->getMyGameInfo().gold < last) {
        if (m_parentLayer) m_parentLayer->displayQuickBuyGold(0);
        return;
    }
    logic->addMyXZGoldBeforeToTmp();
    if (m_parentLayer)
        if (WrcChipStackManager* stacks = m_parentLayer->getWrcChipStackManager()) stacks->refreashXZChip();
    // The repeated bets are still unconfirmed, so the confirm button has to come back in the
    // shared place.
    setRebetMode(false);
    Audio::getInstance()->playEffect("wrc_add_chip.ogg");
}
