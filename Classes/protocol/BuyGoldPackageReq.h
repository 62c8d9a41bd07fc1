/*
 * Declares the request that names a gold package by its id.
 */
#pragma once

#include <string>

#include "protocol/AAuthReqMsg.h"

// Buys one gold package.
class BuyGoldPackageReq : public AAuthReqMsg {
public:
    static constexpr const char* kType = "buyGoldPackageReq";

    BuyGoldPackageReq();
    ~BuyGoldPackageReq() override;

    std::string encode() override;

    virtual int getPackId() const;
    virtual void setPackId(int value);

private:
    // Set before encode; otherwise 0 is sent.
    int m_packId = 0;
};
