#pragma once

#include <string>

#include "lm/MenuItem.h"

namespace lm {
class Node;
}

// The one modal dialog of the running scene (tag 1050, z-order 1000) over a dimming
// layer that takes every touch behind it. A new dialog replaces the one shown.
class ComDialog {
public:
    static constexpr int kTag = 1050;
    static constexpr int kMaxListButtons = 5;
    // Children of the dialog's frame.
    static constexpr int kTextTag = 1;
    static constexpr int kCloseTag = 2;
    static constexpr int kListMenuTag = 3;
    static constexpr int kBottomMenuTag = 4;
    static constexpr int kFrameTag = 10;  // the frame, child of the dimming layer

    static ComDialog* getInstance();

    // Type 0 or 1: a text body (0 centred, 1 left-aligned); type 2: an empty 420 x 380
    // frame for the caller's content. False when no scene runs.
    bool display(const std::string& text, int type);
    // True when a shown dialog was closed.
    bool dismiss();
    bool isShown() const;

    // A dialog at a protected level (above 0) is not closed by the back key; a new dialog
    // starts at level 0.
    void setDialogLev(int level) { m_level = level; }
    // True while a shown dialog is at a protected level.
    bool checkDialogLev() const;

    // The close cross at the frame's top right; it dismisses the dialog.
    bool setDialogCloseBtn();
    // The next of at most five stacked list buttons; the tag is not used.
    bool setDialoglistMenu(lm::MenuItem::Callback callback, int tag, const std::string& normal,
                           const std::string& selected);
    // The one button at the bottom of the frame, tagged with the given id, with a
    // caption picture (or, without such a frame, the caption as text). An empty
    // callback closes the dialog.
    bool setDialogMenu(lm::MenuItem::Callback callback, int tag, const std::string& normal, const std::string& selected,
                       const std::string& caption);
    // Two bottom buttons side by side (left, right) of the same pictures and tag, each with
    // its caption; an empty callback closes the dialog.
    bool setDialogMenu(lm::MenuItem::Callback left, const std::string& leftCaption, lm::MenuItem::Callback right,
                       const std::string& rightCaption, int tag, const std::string& normal,
                       const std::string& selected);

    // The frame of the dialog shown, for callers that fill a type-2 dialog.
    lm::Node* getFrame() const;

private:
    int m_level = 0;
};
