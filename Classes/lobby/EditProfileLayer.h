#pragma once

#include "features/FeatureStandIn.h"

// The profile editor (tag 1001). Until it is built: the least dialog with what the hub calls.
class EditProfileLayer : public FeatureStandIn {
public:
    static EditProfileLayer* create() { return make<EditProfileLayer>("EditProfileLayer"); }
    const char* typeName() const override { return "EditProfileLayer"; }
    void userHeadDisp(int gender) { m_headGender = gender; }
    int getHeadGender() const { return m_headGender; }

private:
    int m_headGender = -1;
};
