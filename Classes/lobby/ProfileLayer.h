#pragma once

#include "features/FeatureStandIn.h"

// The own profile (tag 1000). Until it is built: the least dialog with what the hub calls.
class ProfileLayer : public FeatureStandIn {
public:
    static ProfileLayer* create() { return make<ProfileLayer>("ProfileLayer"); }
    const char* typeName() const override { return "ProfileLayer"; }
    // Redraws the head for the gender (after the own picture changed).
    void displayUserHead(int gender) { m_headGender = gender; }
    int getHeadGender() const { return m_headGender; }

private:
    int m_headGender = -1;
};
