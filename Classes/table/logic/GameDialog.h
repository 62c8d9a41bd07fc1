#pragma once

#include <functional>
#include <string>

#include "lm/Layer.h"

namespace lm {
class Menu;
class MenuItem;
}  // namespace lm

// The table's modal dialog: a text with one confirm button, with two buttons
// (cancel bottom left, confirm bottom right), or an empty list of at most
// five buttons. It swallows every touch beneath it. A button runs its
// callback; an empty callback only closes the dialog.
class GameDialog : public lm::Layer {
public:
    typedef std::function<void()> Callback;
    static constexpr int kMaxListButtons = 5;
    enum { kTagFrame = 1, kTagText = 2, kTagMenu = 3, kTagListMenu = 4, kTagClose = 5 };
    enum { kTagConfirm = 1, kTagCancel = 2 };

    static GameDialog* create(const std::string& text, Callback confirm);
    static GameDialog* create(const std::string& text, Callback cancel, Callback confirm);
    static GameDialog* create();

    void setDialoglistMenu(Callback callback, int unused, const std::string& normalFrame,
                           const std::string& pressedFrame);
    void setDialogCloseBtn();
    void setKeyCanClose(bool on) { m_keyCanClose = on; }
    bool getKeyCanClose() const { return m_keyCanClose; }
    void close();

    const std::string& getText() const { return m_text; }
    int getButtonCount() const { return m_buttons; }
    lm::MenuItem* getButton(int tag) const;
    // Runs the button as a press would (tests, the back key).
    bool press(int tag);
    const char* typeName() const override { return "GameDialog"; }

protected:
    GameDialog() = default;

private:
    bool initDialog(const std::string& text, int buttons);
    lm::MenuItem* addButton(lm::Menu* menu, int tag, const char* frame, const lm::Vec2& pos, Callback cb);
    void run(const Callback& cb);

    std::string m_text;
    bool m_keyCanClose = false;
    int m_buttons = 0;
    int m_listButtons = 0;
    Callback m_confirm;
    Callback m_cancel;
};
