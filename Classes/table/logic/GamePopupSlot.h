#pragma once

#include <functional>
#include <string>
#include <vector>

class GameDialog;
namespace lm {
class Node;
}

// A game screen's one modal dialog (tag 500, z-order 500) and its list of
// open pop-up tags, in opening order, shared by the table and the hall
// layers. The screen's back key asks the dialog first (dialogKeyClose),
// then closes the top pop-up (the table) or every listed one (the hall).
class GamePopupSlot {
public:
    static constexpr int kTagDialog = 500;
    static constexpr int kZDialog = 500;

    explicit GamePopupSlot(lm::Node* host) : m_host(host) {}

    // One button; an empty callback only closes the dialog. A new dialog
    // first removes the old one.
    void displayDialog(const std::string& text, std::function<void()> callback, bool keyClose);
    // Two buttons: cancel bottom left, confirm bottom right.
    void displayDialog(const std::string& text, std::function<void()> cancel, std::function<void()> confirm,
                       bool keyClose);
    void dialogDismiss();
    GameDialog* getDialog() const;
    // False without a dialog; otherwise true, closing it only when the back
    // key may.
    bool dialogKeyClose();

    // Lists a pop-up the screen opened (journal "popup").
    void pushGameLayer(int tag);
    // Forgets the first occurrence of the tag; the caller removes the child.
    void cleanGameLayer(int tag);
    const std::vector<int>& getLayerStack() const { return m_tags; }
    // Removes the last listed pop-up that still exists; false when none did.
    bool removeTopPopup();
    // Removes every listed pop-up that exists, in list order, and empties
    // the list; true when it removed any.
    bool cleanGamePopLayer();

private:
    lm::Node* m_host;
    std::vector<int> m_tags;
};
