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
        m_gemPackagesItem.push_back(std::make_unique<GemPackageItem>(element));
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
    out.reserve(m_gemPackagesItem.size());
    for (const auto& element : m_gemPackagesItem) out.push_back(element.get());
    return out;
}

void GetGemPackageRsp::clearGemPackagesItem() { m_gemPackagesItem.clear(); }

int GetGemPackageRsp::getsaleID() const { return m_saleID; }
void GetGemPackageRsp::setsaleID(int value) { m_saleID = value; }

float GetGemPackageRsp::getsaleNowPrice() const { return m_saleNowPrice; }
void GetGemPackageRsp::setsaleNowPrice(float value) { m_saleNowPrice = value; }

float GetGemPackageRsp::getsalePrice() const { return m_salePrice; }
void GetGemPackageRsp::setsalePrice(float value) { m_salePrice = value; }

int GetGemPackageRsp::getsaleGem() const { return m_saleGem; }
void GetGemPackageRsp::setsaleGem(int value) { m_saleGem = value; }

std::string GetGemPackageRsp::getsalePkgid() const { return m_salePkgid; }
void GetGemPackageRsp::setsalePkgid(std::string value) { m_salePkgid = std::move(value); }

std::string GetGemPackageRsp::getsaleSvcid() const { return m_saleSvcid; }
void GetGemPackageRsp::setsaleSvcid(std::string value) { m_saleSvcid = std::move(value); }

std::string GetGemPackageRsp::getsaleInapps() const { return m_saleInapps; }
void GetGemPackageRsp::setsaleInapps(std::string value) { m_saleInapps = std::move(value); }

int GetGemPackageRsp::getsaleStatus() const { return m_saleStatus; }
void GetGemPackageRsp::setsaleStatus(int value) { m_saleStatus = value; }
