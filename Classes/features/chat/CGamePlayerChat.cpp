#include "features/chat/CGamePlayerChat.h"

CGamePlayerChat* CGamePlayerChat::create(int kind, int view, const std::string& text, const lm::Vec2& at) {
    auto* node = new CGamePlayerChat();
    node->m_kind = kind;
    node->m_view = view;
    node->m_text = text;
    node->setPosition(at);
    node->autorelease();
    return node;
}
