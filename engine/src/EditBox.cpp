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
    m_background = background;
    if (m_background) {
        m_background->retain();
        if (m_background->getParent()) m_background->removeFromParentAndCleanup(false);
        m_background->setAnchorPoint(Vec2{0, 0});
        m_background->setPosition(Vec2{0, 0});
        addChild(m_background, -1);
        m_background->release();
    }
    m_textLabel = Label::create("", m_fontName, m_fontSize);
    m_placeholderLabel = Label::create("", m_fontName, m_fontSize);
    if (!m_textLabel || !m_placeholderLabel) return false;
    for (Label* l : {m_textLabel, m_placeholderLabel}) {
        l->setAnchorPoint(Vec2{0, 0.5f});
        addChild(l, 1);
    }
    m_textLabel->setTextColor(m_fontColor);
    m_placeholderLabel->setTextColor(m_placeholderColor);

    TouchListener* l = TouchListener::create();
    l->setSwallow(true);
    l->onBegan = [this, l](const Touch& t) {
        if (l->getNode() != this || !m_enabled || !isRunning()) return false;
        for (const Node* n = this; n; n = n->getParent())
            if (!n->isVisible()) return false;
        m_pressed = hitTest(t.getLocation());
        return m_pressed;
    };
    l->onEnded = [this, l](const Touch& t) {
        if (l->getNode() != this || !m_pressed) return;
        m_pressed = false;
        if (hitTest(t.getLocation())) openKeyboard();
    };
    l->onCancelled = [this, l](const Touch&) {
        if (l->getNode() == this) m_pressed = false;
    };
    addTouchListener(l);
    m_listener = l;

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
    if (m_background) m_background->setContentSize(s);
    for (Label* l : {m_textLabel, m_placeholderLabel})
        if (l) l->setPosition(Vec2{kPadding, s.height / 2});
}

void EditBox::refresh() {
    if (!m_textLabel) return;
    m_textLabel->setString(getShownText());
    m_placeholderLabel->setString(m_placeholder);
    m_textLabel->setVisible(!m_text.empty());
    m_placeholderLabel->setVisible(m_text.empty());
}

std::string EditBox::getShownText() const {
    if (m_text.empty()) return m_placeholder;
    if (m_inputFlag == InputFlag::Password) return std::string(TextLayout::charCount(m_text), '*');
    return m_text;
}

void EditBox::setText(const std::string& text) {
    m_text = text;
    refresh();
}

void EditBox::setPlaceHolder(const std::string& text) {
    m_placeholder = text;
    refresh();
}

void EditBox::setFont(const std::string& name, float size) {
    setFontName(name);
    setFontSize(size);
}

void EditBox::setFontName(const std::string& name) {
    m_fontName = name;
    m_textLabel->setFontName(name);
}

void EditBox::setFontSize(float size) {
    if (size <= 0) return;
    m_fontSize = size;
    m_textLabel->setFontSize(size);
}

void EditBox::setFontColor(const Color4& c) {
    m_fontColor = c;
    m_textLabel->setTextColor(c);
}

void EditBox::setPlaceholderFont(const std::string& name, float size) {
    m_placeholderLabel->setFontName(name);
    m_placeholderLabel->setFontSize(size);
}

void EditBox::setPlaceholderFontColor(const Color4& c) {
    m_placeholderColor = c;
    m_placeholderLabel->setTextColor(c);
}

void EditBox::setInputFlag(InputFlag f) {
    m_inputFlag = f;
    refresh();
}

void EditBox::openKeyboard() {
    if (!m_enabled || m_editing) return;
    m_editing = true;
    retain();
    if (m_delegate) m_delegate->editBoxEditingDidBegin(this);
    release();
}

void EditBox::closeKeyboard() {
    if (!m_editing) return;
    m_editing = false;
    retain();
    if (m_delegate) m_delegate->editBoxEditingDidEnd(this);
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
    if (!m_enabled) return false;
    retain();
    openKeyboard();
    const std::string typed = filterInput(text, m_inputMode, m_maxLength);
    if (typed != m_text) {
        m_text = typed;
        refresh();
        if (m_delegate) m_delegate->editBoxTextChanged(this, m_text);
    }
    if (pressReturn) simulateReturn();
    release();
    return true;
}

void EditBox::simulateReturn() {
    if (!m_editing) return;
    m_editing = false;
    retain();
    if (m_delegate) m_delegate->editBoxEditingDidEnd(this);
    if (m_delegate) m_delegate->editBoxReturn(this);
    release();
}

void EditBox::onExit() {
    m_pressed = false;
    // Leaving the stage closes the keyboard without telling a delegate that may
    // be going away with the box.
    m_editing = false;
    Node::onExit();
}

std::string EditBox::describe() const { return Node::describe() + " \"" + getShownText() + "\""; }

}  // namespace lm
