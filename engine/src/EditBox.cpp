#include "lm/EditBox.h"

#include <cstring>

#include "lm/TextLayout.h"
#include "lm/Touch.h"
#include "lm/TouchListener.h"

namespace lm {

namespace {
constexpr float kPadding = 5.f;

bool allowed(uint32_t cp, EditBox::InputMode mode) {
    switch (mode) {
        case EditBox::InputMode::Any:
            return true;
        case EditBox::InputMode::Numeric:
            return cp >= '0' && cp <= '9';
        case EditBox::InputMode::Decimal:
            return (cp >= '0' && cp <= '9') || cp == '.';
        case EditBox::InputMode::PhoneNumber:
            return (cp >= '0' && cp <= '9') || (cp < 0x80 && std::strchr("+-() *#", int(cp)) != nullptr);
        case EditBox::InputMode::EmailAddress:
        case EditBox::InputMode::Url:
        case EditBox::InputMode::SingleLine:
            return cp != '\n' && cp != '\r';
    }
    return true;
}
}  // namespace

EditBox::EditBox() { setAnchorPoint(Vec2{0.5f, 0.5f}); }

EditBox* EditBox::create(const Size& size, Node* background) {
    auto* b = new EditBox();
    if (!b->initBox(size, background)) {
        delete b;
        return nullptr;
    }
    b->autorelease();
    return b;
}

bool EditBox::initBox(const Size& size, Node* background) {
    if (!init()) return false;
    background_ = background;
    if (background_) {
        background_->retain();
        if (background_->getParent()) background_->removeFromParentAndCleanup(false);
        background_->setAnchorPoint(Vec2{0, 0});
        background_->setPosition(Vec2{0, 0});
        addChild(background_, -1);
        background_->release();
    }
    textLabel_ = Label::create("", fontName_, fontSize_);
    placeholderLabel_ = Label::create("", fontName_, fontSize_);
    if (!textLabel_ || !placeholderLabel_) return false;
    for (Label* l : {textLabel_, placeholderLabel_}) {
        l->setAnchorPoint(Vec2{0, 0.5f});
        addChild(l, 1);
    }
    textLabel_->setTextColor(fontColor_);
    placeholderLabel_->setTextColor(placeholderColor_);

    TouchListener* l = TouchListener::create();
    l->setSwallow(true);
    l->onBegan = [this, l](const Touch& t) {
        if (l->getNode() != this || !enabled_ || !isRunning()) return false;
        for (const Node* n = this; n; n = n->getParent())
            if (!n->isVisible()) return false;
        pressed_ = hitTest(t.getLocation());
        return pressed_;
    };
    l->onEnded = [this, l](const Touch& t) {
        if (l->getNode() != this || !pressed_) return;
        pressed_ = false;
        if (hitTest(t.getLocation())) openKeyboard();
    };
    l->onCancelled = [this, l](const Touch&) {
        if (l->getNode() == this) pressed_ = false;
    };
    addTouchListener(l);
    listener_ = l;

    setContentSize(size);
    refresh();
    return true;
}

void EditBox::setContentSize(const Size& s) {
    Node::setContentSize(s);
    layoutChildren();
}

void EditBox::layoutChildren() {
    const Size& s = getContentSize();
    if (background_) background_->setContentSize(s);
    for (Label* l : {textLabel_, placeholderLabel_})
        if (l) l->setPosition(Vec2{kPadding, s.height / 2});
}

void EditBox::refresh() {
    if (!textLabel_) return;
    textLabel_->setString(getShownText());
    placeholderLabel_->setString(placeholder_);
    textLabel_->setVisible(!text_.empty());
    placeholderLabel_->setVisible(text_.empty());
}

std::string EditBox::getShownText() const {
    if (text_.empty()) return placeholder_;
    if (inputFlag_ == InputFlag::Password) return std::string(TextLayout::charCount(text_), '*');
    return text_;
}

void EditBox::setText(const std::string& text) {
    text_ = text;
    refresh();
}

void EditBox::setPlaceHolder(const std::string& text) {
    placeholder_ = text;
    refresh();
}

void EditBox::setFont(const std::string& name, float size) {
    setFontName(name);
    setFontSize(size);
}

void EditBox::setFontName(const std::string& name) {
    fontName_ = name;
    textLabel_->setFontName(name);
}

void EditBox::setFontSize(float size) {
    if (size <= 0) return;
    fontSize_ = size;
    textLabel_->setFontSize(size);
}

void EditBox::setFontColor(const Color4& c) {
    fontColor_ = c;
    textLabel_->setTextColor(c);
}

void EditBox::setPlaceholderFont(const std::string& name, float size) {
    placeholderLabel_->setFontName(name);
    placeholderLabel_->setFontSize(size);
}

void EditBox::setPlaceholderFontColor(const Color4& c) {
    placeholderColor_ = c;
    placeholderLabel_->setTextColor(c);
}

void EditBox::setInputFlag(InputFlag f) {
    inputFlag_ = f;
    refresh();
}

void EditBox::openKeyboard() {
    if (!enabled_ || editing_) return;
    editing_ = true;
    retain();
    if (delegate_) delegate_->editBoxEditingDidBegin(this);
    release();
}

void EditBox::closeKeyboard() {
    if (!editing_) return;
    editing_ = false;
    retain();
    if (delegate_) delegate_->editBoxEditingDidEnd(this);
    release();
}

std::string EditBox::filterInput(const std::string& text, InputMode mode, int maxLength) {
    std::string out;
    size_t chars = 0;
    for (size_t p = 0; p < text.size();) {
        const size_t start = p;
        const uint32_t cp = TextLayout::nextCodePoint(text, p);
        if (!allowed(cp, mode)) continue;
        if (maxLength > 0 && chars >= size_t(maxLength)) break;
        out.append(text, start, p - start);
        ++chars;
    }
    return out;
}

bool EditBox::simulateInput(const std::string& text, bool pressReturn) {
    if (!enabled_) return false;
    retain();
    openKeyboard();
    const std::string typed = filterInput(text, inputMode_, maxLength_);
    if (typed != text_) {
        text_ = typed;
        refresh();
        if (delegate_) delegate_->editBoxTextChanged(this, text_);
    }
    if (pressReturn) simulateReturn();
    release();
    return true;
}

void EditBox::simulateReturn() {
    if (!editing_) return;
    editing_ = false;
    retain();
    if (delegate_) delegate_->editBoxEditingDidEnd(this);
    if (delegate_) delegate_->editBoxReturn(this);
    release();
}

void EditBox::onExit() {
    pressed_ = false;
    // Leaving the stage closes the keyboard without telling a delegate that may
    // be going away with the box.
    editing_ = false;
    Node::onExit();
}

std::string EditBox::describe() const { return Node::describe() + " \"" + getShownText() + "\""; }

}  // namespace lm
