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
    l->text_ = text;
    l->charMap_ = charMapFile;
    l->itemWidth_ = itemWidth;
    l->itemHeight_ = itemHeight;
    l->startChar_ = startChar;
    l->layout();
    l->autorelease();
    return l;
}

void AtlasLabel::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    layout();
}

int AtlasLabel::cellIndexAt(size_t i) const {
    if (i >= text_.size()) return -1;
    const int d = int(static_cast<unsigned char>(text_[i])) - int(static_cast<unsigned char>(startChar_));
    return d < 0 ? -1 : d;
}

void AtlasLabel::layout() {
    setContentSize(text_.empty() ? Size{0, 0} : Size{float(text_.size()) * itemWidth_, itemHeight_});
}

std::string AtlasLabel::describe() const { return Node::describe() + " \"" + text_ + "\""; }

}  // namespace lm
