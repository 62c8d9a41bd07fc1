#include "protocol/GetGoldPackageRsp.h"

#include "protocol/DecodeJson.h"

GetGoldPackageRsp::GetGoldPackageRsp() = default;

GetGoldPackageRsp::~GetGoldPackageRsp() = default;

void GetGoldPackageRsp::decode(const cJSON* root) {
    StatusRspMsg::decode(root);
    clearGoldPackages();
    if (getSucc() != 0) return;
    for (const cJSON* element : DecodeJson::jsonGetObjects(root, "list"))
        goldPackages_.push_back(std::make_unique<GoldPackageItem>(element));
}

std::vector<GoldPackageItem*> GetGoldPackageRsp::getGoldPackages() const {
    std::vector<GoldPackageItem*> out;
    out.reserve(goldPackages_.size());
    for (const auto& element : goldPackages_) out.push_back(element.get());
    return out;
}

void GetGoldPackageRsp::clearGoldPackages() { goldPackages_.clear(); }
