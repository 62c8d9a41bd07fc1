/*
 * Showing a message just records a "dialog" journal entry and returns at once.
 */
#include "lm/MessageBox.h"

#include "lm/Journal.h"

namespace lm {

void MessageBox::show(const std::string& text, const std::string& title) {
    Journal::instance().record("dialog", {{"text", text}, {"title", title}});
}

}  // namespace lm
