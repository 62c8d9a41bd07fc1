#pragma once

#include <string>

namespace lm {

// The phone's native message box (text and title, one OK button). Headless: the box is a
// "dialog" journal entry. Main thread.
class MessageBox {
public:
    static void show(const std::string& text, const std::string& title);
};

}  // namespace lm
