#include "protocol/GetGemPackageRsp.h"

#include <utility>

#include "protocol/DecodeJson.h"

GetGemPackageRsp::GetGemPackageRsp() = default;

GetGemPackageRsp::~GetGemPackageRsp() = default;

void GetGemPackageRsp::decode(const cJSON* root) {
    StatusRspMsg::decode(root);
    clearGemPackagesItem();
    if (getSucc() != 0) return;
    for (const cJSON* element : DecodeJson::jsonGetObjects(root, "list"))
        gemPackagesItem_.push_back(std::make_unique<GemPackageItem>(element));
    setsaleID(DecodeJson::jsonGetInt(root, "saleId"));
    setsaleNowPrice(DecodeJson::jsonGetFloat(root, "saleNowPrice"));
    setsalePrice(DecodeJson::jsonGetFloat(root, "salePrice"));
    setsaleGem(DecodeJson::jsonGetInt(root, "saleGem"));
    setsalePkgid(DecodeJson::jsonGetString(root, "salePkgid"));
    setsaleSvcid(DecodeJson::jsonGetString(root, "saleSvcid"));
    setsaleInapps(DecodeJson::jsonGetString(root, "saleInapps"));
    setsaleStatus(DecodeJson::jsonGetInt(root, "saleStatus", -1));
}

std::vector<GemPackageItem*> GetGemPackageRsp::getGemPackagesItem() const {
    std::vector<GemPackageItem*> out;
    out.reserve(gemPackagesItem_.size());
    for (const auto& element : gemPackagesItem_) out.push_back(element.get());
    return out;
}

void GetGemPackageRsp::clearGemPackagesItem() { gemPackagesItem_.clear(); }

int GetGemPackageRsp::getsaleID() const { return saleID_; }
void GetGemPackageRsp::setsaleID(int value) { saleID_ = value; }

float GetGemPackageRsp::getsaleNowPrice() const { return saleNowPrice_; }
void GetGemPackageRsp::setsaleNowPrice(float value) { saleNowPrice_ = value; }

float GetGemPackageRsp::getsalePrice() const { return salePrice_; }
void GetGemPackageRsp::setsalePrice(float value) { salePrice_ = value; }

int GetGemPackageRsp::getsaleGem() const { return saleGem_; }
void GetGemPackageRsp::setsaleGem(int value) { saleGem_ = value; }

std::string GetGemPackageRsp::getsalePkgid() const { return salePkgid_; }
void GetGemPackageRsp::setsalePkgid(std::string value) { salePkgid_ = std::move(value); }

std::string GetGemPackageRsp::getsaleSvcid() const { return saleSvcid_; }
void GetGemPackageRsp::setsaleSvcid(std::string value) { saleSvcid_ = std::move(value); }

std::string GetGemPackageRsp::getsaleInapps() const { return saleInapps_; }
void GetGemPackageRsp::setsaleInapps(std::string value) { saleInapps_ = std::move(value); }

int GetGemPackageRsp::getsaleStatus() const { return saleStatus_; }
void GetGemPackageRsp::setsaleStatus(int value) { saleStatus_ = value; }
