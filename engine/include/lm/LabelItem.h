#pragma once

// A menu item showing a label node (any node with text). Disabled, the label
// takes the disabled colour; the item takes the label's size.
#include "lm/MenuItem.h"

namespace lm {

class LabelItem : public MenuItem {
public:
    static LabelItem* create(Node* label, Callback callback = nullptr);

    void setLabel(Node* label);
    Node* getLabel() const { return m_label; }
    void setDisabledColor(const Color3& c);
    const Color3& getDisabledColor() const { return m_disabledColor; }
    void setEnabled(bool enabled) override;

    const char* typeName() const override { return "LabelItem"; }
    std::string getDisplayedText() const override { return m_label ? m_label->getDisplayedText() : std::string(); }

protected:
    LabelItem() = default;

private:
    void applyColor();

    Node* m_label = nullptr;
    Color3 m_normalColor{255, 255, 255};
    Color3 m_disabledColor{126, 126, 126};
};

}  // namespace lm
