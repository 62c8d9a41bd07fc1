/*
 * Declares a request that can't be built without a version code; the setter can still replace it
 * before encode() runs.
 */
#pragma once

#include <string>

#include "protocol/AAuthReqMsg.h"

// Opens the lobby session after login.
class InitSessionReq : public AAuthReqMsg {
public:
    static constexpr const char* kType = "initSessionReq";

    explicit InitSessionReq(int versionCode);
    ~InitSessionReq() override;

    std::string encode() override;

    virtual int getVersionCode() const;
    virtual void setVersionCode(int value);

private:
    int m_versionCode = 0;
};
