#pragma once

#include "lm/Layer.h"

namespace lm {
class Object;
class Touch;
}  // namespace lm
class EditProfileLayer;

// The avatar picker (tag 120 on the profile editor): five built-in heads (face ids 1 to 5)
// or the camera. OK with a head chosen stores its face id and redraws the editor's head;
// cancel keeps the old one.
class SelectAvatarLayer : public lm::Layer {
public:
    enum {
        kTagBody = 1,
        kTagHead0 = 3,    // 3-7, on their frames
        kTagMark0 = 10,   // 10-14
        kTagFrame0 = 17,  // 17-21
        kTagTouch0 = 24,  // 24-28, on their heads
        kTagCamera = 31,
        kTagOk = 32,
        kTagCancel = 33,
    };
    static constexpr int kHeads = 5;

    static SelectAvatarLayer* create();
    bool init() override;
    const char* typeName() const override { return "SelectAvatarLayer"; }

    virtual EditProfileLayer* getParentLayer() const { return m_parent; }
    virtual void setParentLayer(EditProfileLayer* parent) { m_parent = parent; }
    void menuCallback(lm::Object* sender);
    void close();
    int getSelected() const { return m_selected; }
    bool isTouchInside(const lm::Touch& touch) const;

private:
    SelectAvatarLayer() = default;
    void initSelAvatarLayer();
    void displaySelHead(int k);
    void showMarks();

    int m_selected = 0;
    EditProfileLayer* m_parent = nullptr;
};
