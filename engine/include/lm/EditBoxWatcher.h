#pragma once

#include <string>

namespace lm {

class EditBox;

// Told about an EditBox's keyboard session. Not owned by the box; the box stays
// alive during each call even if the delegate removes it.
class EditBoxWatcher {
public:
    virtual ~EditBoxWatcher() = default;
    virtual void editBoxEditingDidBegin(EditBox* box) { (void)box; }
    virtual void editBoxEditingDidEnd(EditBox* box) { (void)box; }
    virtual void editBoxTextChanged(EditBox* box, const std::string& text) {
        (void)box;
        (void)text;
    }
    // The return key was pressed (after editBoxEditingDidEnd).
    virtual void editBoxReturn(EditBox* box) { (void)box; }
};

}  // namespace lm
