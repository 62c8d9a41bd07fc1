#pragma once

// A text field. Headless: there is no keyboard; openKeyboard() starts an editing
// session, and the host or a test types through simulateInput() (what the
// platform's keyboard would hand back) and simulateReturn(). The field shows its
// text (or '*' per character for passwords), or the placeholder when empty.
#include <string>

#include "lm/EditBoxWatcher.h"
#include "lm/Label.h"

namespace lm {

class Touch;
class TouchListener;

class EditBox : public Node {
public:
    enum class InputMode { Any, EmailAddress, Numeric, PhoneNumber, Url, Decimal, SingleLine };
    enum class InputFlag { Password, Sensitive, InitialCapsWord, InitialCapsSentence, InitialCapsAllCharacters };
    enum class ReturnType { Default, Done, Send, Search, Go, Next };

    // The background (any node, usually a NineSlice; may be null) is stretched
    // to the box.
    static EditBox* create(const Size& size, Node* background = nullptr);

    // From code: not cut to the max length (typed input is).
    void setText(const std::string& text);
    const std::string& getText() const { return m_text; }
    void setPlaceHolder(const std::string& text);
    const std::string& getPlaceHolder() const { return m_placeholder; }
    void setFont(const std::string& name, float size);
    void setFontName(const std::string& name);
    void setFontSize(float size);
    const std::string& getFontName() const { return m_fontName; }
    float getFontSize() const { return m_fontSize; }
    void setFontColor(const Color4& c);
    const Color4& getFontColor() const { return m_fontColor; }
    void setPlaceholderFont(const std::string& name, float size);
    void setPlaceholderFontColor(const Color4& c);
    const Color4& getPlaceholderFontColor() const { return m_placeholderColor; }
    // Characters (not bytes); 0 or less means no limit.
    void setMaxLength(int n) { m_maxLength = n; }
    int getMaxLength() const { return m_maxLength; }
    void setInputMode(InputMode m) { m_inputMode = m; }
    InputMode getInputMode() const { return m_inputMode; }
    void setInputFlag(InputFlag f);
    InputFlag getInputFlag() const { return m_inputFlag; }
    void setReturnType(ReturnType r) { m_returnType = r; }
    ReturnType getReturnType() const { return m_returnType; }
    void setDelegate(EditBoxWatcher* d) { m_delegate = d; }
    EditBoxWatcher* getDelegate() const { return m_delegate; }
    void setEnabled(bool on) { m_enabled = on; }
    bool isEnabled() const { return m_enabled; }

    // Starts editing (delegate: began). Nothing when disabled or already editing.
    void openKeyboard();
    // Ends editing without the return key (delegate: ended).
    void closeKeyboard();
    bool isEditing() const { return m_editing; }

    // The keyboard hands back `text`: it replaces the content, filtered by the
    // input mode and cut to the max length (delegate: changed, when it differs).
    // Opens the keyboard first when needed; with pressReturn, the return key
    // follows. False when the box is disabled.
    bool simulateInput(const std::string& text, bool pressReturn = true);
    // The return key: ends editing (delegate: ended, then return).
    void simulateReturn();

    // What the field shows: the text (masked for passwords) or the placeholder.
    std::string getShownText() const;
    bool isShowingPlaceholder() const { return m_text.empty(); }
    Label* getTextLabel() const { return m_textLabel; }
    Label* getPlaceholderLabel() const { return m_placeholderLabel; }
    Node* getBackground() const { return m_background; }

    void setContentSize(const Size& s) override;
    void onExit() override;
    const char* typeName() const override { return "EditBox"; }
    std::string getDisplayedText() const override { return m_text; }
    std::string describe() const override;

    // The text as the input mode lets it in, cut to at most maxLength characters.
    static std::string filterInput(const std::string& text, InputMode mode, int maxLength);

protected:
    EditBox();
    bool initBox(const Size& size, Node* background);

private:
    void refresh();
    void layoutChildren();

    std::string m_text;
    std::string m_placeholder;
    std::string m_fontName = "Arial";
    float m_fontSize = 20.f;
    Color4 m_fontColor{255, 255, 255, 255};
    Color4 m_placeholderColor{166, 166, 166, 255};
    int m_maxLength = -1;
    InputMode m_inputMode = InputMode::SingleLine;
    InputFlag m_inputFlag = InputFlag::Sensitive;
    ReturnType m_returnType = ReturnType::Default;
    EditBoxWatcher* m_delegate = nullptr;
    bool m_enabled = true;
    bool m_editing = false;
    bool m_pressed = false;
    Node* m_background = nullptr;
    Label* m_textLabel = nullptr;
    Label* m_placeholderLabel = nullptr;
    TouchListener* m_listener = nullptr;
};

}  // namespace lm
