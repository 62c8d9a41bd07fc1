/*
 * Turns the "list" entries of a successful reply into owned GoldPackageItem objects and hands them
 * out as plain pointers.
 */
#include "protocol/GetGoldPackageRsp.h"

#include "protocol/DecodeJson.h"

GetGoldPackageRsp::GetGoldPackageRsp() = default;

GetGoldPackageRsp::~GetGoldPackageRsp() = default;

void GetGoldPackageRsp::decode(const cJSON* root) {
    StatusRspMsg::decode(root);
    // Emptied before the status check, so a failed reply leaves no packages from an earlier
    // decode.
    clearGoldPackages();
    if (getSucc() != 0) return;
    for (const cJSON* element : DecodeJson::jsonGetObjects(root, "list"))
        m_goldPackages.push_back(std::make_unique<GoldPackageItem>(element));
}

std::vector<GoldPackageItem*> GetGoldPackageRsp::getGoldPackages() const {
    std::vector<GoldPackageItem*> out;
    out.reserve(m_goldPackages.size());
    for (const auto& element : m_goldPackages) out.push_back(element.get());
    return out;
}

// Deletes the items, so pointers from getGoldPackages() dangle afterwards.
void GetGoldPackageRsp::clearGoldPackages() { m_goldPackages.clear(); }
