/*
 * Plays for a fixed time, then tells the layer; a restart drops the running wait, so its end isn't
 * reported.
 */
#include "hall/WrcHongBao.h"

#include "hall/WrcGameLayer.h"
#include "lm/Actions.h"

void WrcHongBao::start() {
    ++m_plays;
    note("start");
    stopAllActions();
    startAction(lm::act::sequence({lm::act::delay(kPlaySeconds), lm::act::call([this] {
                                       if (WrcGameLayer* layer = getParentLayer()) layer->hongBaoDisOK();
                                   })}));
}
