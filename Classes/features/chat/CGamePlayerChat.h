#pragma once

#include <string>

#include "lm/Geometry.h"
#include "lm/Node.h"

// Placeholder until the table chat lands: an empty bubble node at the chat
// anchor keeping its kind (1 text, 2 voice), view and text.
class CGamePlayerChat : public lm::Node {
public:
    static constexpr int kKindText = 1;
    static constexpr int kKindVoice = 2;

    static CGamePlayerChat* create(int kind, int view, const std::string& text, const lm::Vec2& at);
    int getKind() const { return m_kind; }
    int getViewId() const { return m_view; }
    const std::string& getText() const { return m_text; }
    std::string getDisplayedText() const override { return m_text; }
    const char* typeName() const override { return "CGamePlayerChat"; }

private:
    CGamePlayerChat() = default;
    int m_kind = 0;
    int m_view = -1;
    std::string m_text;
};
