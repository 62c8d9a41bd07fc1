#include "features/chat/GamePlayerEmoj.h"

GamePlayerEmoj* GamePlayerEmoj::create(int index, const lm::Vec2& at) {
    auto* node = new GamePlayerEmoj();
    node->m_index = index;
    node->setPosition(at);
    node->autorelease();
    return node;
}
