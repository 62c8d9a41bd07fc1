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
    const std::string& getText() const { return text_; }
    void setPlaceHolder(const std::string& text);
    const std::string& getPlaceHolder() const { return placeholder_; }
    void setFont(const std::string& name, float size);
    void setFontName(const std::string& name);
    void setFontSize(float size);
    const std::string& getFontName() const { return fontName_; }
    float getFontSize() const { return fontSize_; }
    void setFontColor(const Color4& c);
    const Color4& getFontColor() const { return fontColor_; }
    void setPlaceholderFont(const std::string& name, float size);
    void setPlaceholderFontColor(const Color4& c);
    const Color4& getPlaceholderFontColor() const { return placeholderColor_; }
    // Characters (not bytes); 0 or less means no limit.
    void setMaxLength(int n) { maxLength_ = n; }
    int getMaxLength() const { return maxLength_; }
    void setInputMode(InputMode m) { inputMode_ = m; }
    InputMode getInputMode() const { return inputMode_; }
    void setInputFlag(InputFlag f);
    InputFlag getInputFlag() const { return inputFlag_; }
    void setReturnType(ReturnType r) { returnType_ = r; }
    ReturnType getReturnType() const { return returnType_; }
    void setDelegate(EditBoxWatcher* d) { delegate_ = d; }
    EditBoxWatcher* getDelegate() const { return delegate_; }
    void setEnabled(bool on) { enabled_ = on; }
    bool isEnabled() const { return enabled_; }

    // Starts editing (delegate: began). Nothing when disabled or already editing.
    void openKeyboard();
    // Ends editing without the return key (delegate: ended).
    void closeKeyboard();
    bool isEditing() const { return editing_; }

    // The keyboard hands back `text`: it replaces the content, filtered by the
    // input mode and cut to the max length (delegate: changed, when it differs).
    // Opens the keyboard first when needed; with pressReturn, the return key
    // follows. False when the box is disabled.
    bool simulateInput(const std::string& text, bool pressReturn = true);
    // The return key: ends editing (delegate: ended, then return).
    void simulateReturn();

    // What the field shows: the text (masked for passwords) or the placeholder.
    std::string getShownText() const;
    bool isShowingPlaceholder() const { return text_.empty(); }
    Label* getTextLabel() const { return textLabel_; }
    Label* getPlaceholderLabel() const { return placeholderLabel_; }
    Node* getBackground() const { return background_; }

    void setContentSize(const Size& s) override;
    void onExit() override;
    const char* typeName() const override { return "EditBox"; }
    std::string getDisplayedText() const override { return text_; }
    std::string describe() const override;

    // The text as the input mode lets it in, cut to at most maxLength characters.
    static std::string filterInput(const std::string& text, InputMode mode, int maxLength);

protected:
    EditBox();
    bool initBox(const Size& size, Node* background);

private:
    void refresh();
    void layoutChildren();

    std::string text_;
    std::string placeholder_;
    std::string fontName_ = "Arial";
    float fontSize_ = 20.f;
    Color4 fontColor_{255, 255, 255, 255};
    Color4 placeholderColor_{166, 166, 166, 255};
    int maxLength_ = -1;
    InputMode inputMode_ = InputMode::SingleLine;
    InputFlag inputFlag_ = InputFlag::Sensitive;
    ReturnType returnType_ = ReturnType::Default;
    EditBoxWatcher* delegate_ = nullptr;
    bool enabled_ = true;
    bool editing_ = false;
    bool pressed_ = false;
    Node* background_ = nullptr;
    Label* textLabel_ = nullptr;
    Label* placeholderLabel_ = nullptr;
    TouchListener* listener_ = nullptr;
};

}  // namespace lm
