#pragma once

// A menu item of picture nodes: normal, selected (pressed) and disabled. Missing
// selected/disabled pictures fall back to the normal one. The pictures are
// children placed at the item's origin; the item takes the normal picture's size.
#include "lm/MenuItem.h"

namespace lm {

class SpriteItem : public MenuItem {
public:
    static SpriteItem* create(Node* normal, Node* selected, Node* disabled = nullptr, Callback callback = nullptr);
    static SpriteItem* create(Node* normal, Node* selected, Callback callback) {
        return create(normal, selected, nullptr, std::move(callback));
    }

    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    Node* getNormalImage() const { return m_normal; }
    Node* getSelectedImage() const { return m_selected; }
    Node* getDisabledImage() const { return m_disabled; }
    // The picture currently visible.
    Node* getShownImage() const;

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

    const char* typeName() const override { return "SpriteItem"; }
    std::string getDisplayedFrameName() const override;

protected:
    SpriteItem() = default;
    ~SpriteItem() override;

private:
    void replaceImage(Node*& slot, Node* image, int z);
    void updateImages();

    Node* m_normal = nullptr;
    Node* m_selected = nullptr;
    Node* m_disabled = nullptr;
};

}  // namespace lm
