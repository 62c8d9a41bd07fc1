#pragma once

#include <memory>
#include <string>
#include <vector>

#include "protocol/GemPackageItem.h"
#include "protocol/StatusRspMsg.h"

// Reply "getGemPackageRsp": the real-money gem packages and the day's special offer.
class GetGemPackageRsp : public StatusRspMsg {
public:
    static constexpr const char* kType = "getGemPackageRsp";

    GetGemPackageRsp();
    ~GetGemPackageRsp() override;
    GetGemPackageRsp(const GetGemPackageRsp&) = delete;
    GetGemPackageRsp& operator=(const GetGemPackageRsp&) = delete;

    void decode(const cJSON* root);

    // The response keeps owning the elements.
    virtual std::vector<GemPackageItem*> getGemPackagesItem() const;
    void clearGemPackagesItem();
    virtual int getsaleID() const;
    virtual void setsaleID(int value);
    virtual float getsaleNowPrice() const;
    virtual void setsaleNowPrice(float value);
    virtual float getsalePrice() const;
    virtual void setsalePrice(float value);
    virtual int getsaleGem() const;
    virtual void setsaleGem(int value);
    virtual std::string getsalePkgid() const;
    virtual void setsalePkgid(std::string value);
    virtual std::string getsaleSvcid() const;
    virtual void setsaleSvcid(std::string value);
    virtual std::string getsaleInapps() const;
    virtual void setsaleInapps(std::string value);
    // 0 while the day's gem sale is open; -1 when the reply does not say
    virtual int getsaleStatus() const;
    virtual void setsaleStatus(int value);

private:
    std::vector<std::unique_ptr<GemPackageItem>> m_gemPackagesItem;
    int m_saleID = 0;
    float m_saleNowPrice = 0.0f;
    float m_salePrice = 0.0f;
    int m_saleGem = 0;
    std::string m_salePkgid;
    std::string m_saleSvcid;
    std::string m_saleInapps;
    int m_saleStatus = -1;
};
