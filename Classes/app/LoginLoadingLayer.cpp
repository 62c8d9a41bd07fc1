#include "app/LoginLoadingLayer.h"

#include "app/EventController.h"

LoginLoadingLayer* LoginLoadingLayer::create() {
    LoginLoadingLayer* layer = new LoginLoadingLayer();
    if (!layer->init()) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool LoginLoadingLayer::init() {
    if (!lm::Layer::init()) return false;
    setName("LoginLoadingLayer");
    m_reLogin = EventController::getInstance()->getReLogin();
    return true;
}
