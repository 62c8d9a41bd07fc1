#pragma once

// A menu item showing a label node (any node with text). Disabled, the label
// takes the disabled colour; the item takes the label's size.
#include "lm/MenuItem.h"

namespace lm {

class LabelItem : public MenuItem {
public:
    static LabelItem* create(Node* label, Callback callback = nullptr);

    void setLabel(Node* label);
    Node* getLabel() const { return label_; }
    void setDisabledColor(const Color3& c);
    const Color3& getDisabledColor() const { return disabledColor_; }
    void setEnabled(bool enabled) override;

    const char* typeName() const override { return "LabelItem"; }
    std::string getDisplayedText() const override { return label_ ? label_->getDisplayedText() : std::string(); }

protected:
    LabelItem() = default;

private:
    void applyColor();

    Node* label_ = nullptr;
    Color3 normalColor_{255, 255, 255};
    Color3 disabledColor_{126, 126, 126};
};

}  // namespace lm
