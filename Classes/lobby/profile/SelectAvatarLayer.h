#pragma once

#include "features/FeatureStandIn.h"

class EditProfileLayer;

// The avatar picker (five built-in heads or the camera), tag 120 on the profile editor.
// Until it is built: the least pop-up, named, that gives its parent the chosen face id.
class SelectAvatarLayer : public FeatureStandIn {
public:
    static SelectAvatarLayer* create() { return make<SelectAvatarLayer>("SelectAvatarLayer"); }
    const char* typeName() const override { return "SelectAvatarLayer"; }
    void setParentLayer(EditProfileLayer* parent) { m_parent = parent; }
    EditProfileLayer* getParentLayer() const { return m_parent; }

private:
    EditProfileLayer* m_parent = nullptr;
};
