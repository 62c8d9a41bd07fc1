/*
 * Holds the decoded package items; decode() fills them, and the getter lends pointers that are
 * valid until the next decode(), a clear or the object's destruction.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "protocol/GoldPackageItem.h"
#include "protocol/StatusRspMsg.h"

// Reply "getGoldPackageRsp": the gold packages.
class GetGoldPackageRsp : public StatusRspMsg {
public:
    static constexpr const char* kType = "getGoldPackageRsp";

    GetGoldPackageRsp();
    ~GetGoldPackageRsp() override;
    // Deleting the copies also suppresses the implicit moves, so the owned items stay with one
    // response.
    GetGoldPackageRsp(const GetGoldPackageRsp&) = delete;
    GetGoldPackageRsp& operator=(const GetGoldPackageRsp&) = delete;

    void decode(const cJSON* root);

    // The response keeps owning the elements.
    virtual std::vector<GoldPackageItem*> getGoldPackages() const;
    void clearGoldPackages();

private:
    std::vector<std::unique_ptr<GoldPackageItem>> m_goldPackages;
};
