#include "hall/popups/WrcHongBao.h"

#include "hall/logic/WrcGameLayer.h"
#include "lm/Actions.h"

void WrcHongBao::start() {
    ++m_plays;
    note("start");
    stopAllActions();
    startAction(lm::act::sequence({lm::act::delay(kPlaySeconds), lm::act::call([this] {
                                       if (WrcGameLayer* layer = getParentLayer()) layer->hongBaoDisOK();
                                   })}));
}
