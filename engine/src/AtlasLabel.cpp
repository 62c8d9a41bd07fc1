#include "lm/AtlasLabel.h"

namespace lm {

AtlasLabel::AtlasLabel() { setAnchorPoint(Vec2{0.5f, 0.5f}); }

AtlasLabel* AtlasLabel::create(const std::string& text, const std::string& charMapFile, float itemWidth,
                               float itemHeight, char startChar) {
    if (itemWidth <= 0 || itemHeight <= 0) return nullptr;
    auto* l = new AtlasLabel();
    if (!l->init()) {
        delete l;
        return nullptr;
    }
    l->m_text = text;
    l->m_charMap = charMapFile;
    l->m_itemWidth = itemWidth;
    l->m_itemHeight = itemHeight;
    l->m_startChar = startChar;
    l->layout();
    l->autorelease();
    return l;
}

void AtlasLabel::setString(const std::string& text) {
    if (text == m_text) return;
    m_text = text;
    layout();
}

int AtlasLabel::cellIndexAt(size_t i) const {
    if (i >= m_text.size()) return -1;
    const int d = int(static_cast<unsigned char>(m_text[i])) - int(static_cast<unsigned char>(m_startChar));
    return d < 0 ? -1 : d;
}

void AtlasLabel::layout() {
    setContentSize(m_text.empty() ? Size{0, 0} : Size{float(m_text.size()) * m_itemWidth, m_itemHeight});
}

std::string AtlasLabel::describe() const { return Node::describe() + " \"" + m_text + "\""; }

}  // namespace lm
