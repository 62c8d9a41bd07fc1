/*
 * A bare node for chat bubbles: creation returns it autoreleased or null, and emptying it leaves
 * its own running actions alone.
 */
#include "hall/popups/WrcChatPop.h"

#include "lm/Stage.h"

WrcChatPop* WrcChatPop::create() {
    auto* p = new WrcChatPop();
    if (!p->init()) {
        p->release();
        return nullptr;
    }
    p->autorelease();
    return p;
}

bool WrcChatPop::init() {
    setName("WrcChatPop");
    m_visible = lm::Stage::instance().getDisplaySize();
    return true;
}

void WrcChatPop::displayChat() { stopAllActions(); }

void WrcChatPop::clear() { removeAllChildren(); }
