#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "protocol/CupItem.h"
#include "protocol/StatusRspMsg.h"
#include "protocol/TitleInfo.h"

// Reply "getUserInfoRsp": the profile of one user (the own one is kept by UserData).
class GetUserInfoRsp : public StatusRspMsg {
public:
    static constexpr const char* kType = "getUserInfoRsp";
    static constexpr int kGiftKinds = 5;
    static constexpr int kCupPlaces = 3;
    static constexpr int kBestCards = 5;

    GetUserInfoRsp();
    ~GetUserInfoRsp() override;
    GetUserInfoRsp(const GetUserInfoRsp&) = delete;
    GetUserInfoRsp& operator=(const GetUserInfoRsp&) = delete;

    void decode(const cJSON* root);

    virtual int getUserId() const;
    virtual void setUserId(int value);
    virtual std::string getNickName() const;
    virtual void setNickName(std::string value);
    virtual std::string getLocation() const;
    virtual void setLocation(std::string value);
    virtual int getContryId() const;
    virtual void setContryId(int value);
    virtual std::string getWinRate() const;
    virtual void setWinRate(std::string value);
    virtual std::string getSign() const;
    virtual void setSign(std::string value);
    virtual int getVip() const;
    virtual void setVip(int value);
    virtual int getVipZ() const;
    virtual void setVipZ(int value);
    virtual int getGem() const;
    virtual void setGem(int value);
    virtual std::string getGoldString() const;
    virtual void setGoldString(std::string value);
    virtual int64_t getGold() const;
    virtual void setGold(int64_t value);
    // 1 female.
    virtual int getGender() const;
    virtual void setGender(int value);
    virtual int getMaxWinDaily() const;
    virtual void setMaxWinDaily(int value);
    virtual int getCupsCount() const;
    virtual void setCupsCount(int value);
    // 1-6 a built-in head, otherwise the user's own picture.
    virtual int getFaceID() const;
    virtual void setFaceID(int value);
    // Tickets.
    virtual int getTikt() const;
    virtual void setTikt(int value);
    virtual int getMaxWinOnce() const;
    virtual void setMaxWinOnce(int value);
    // The five card bytes of the best hand ("bestCards"; a bad entry reads 0).
    virtual std::array<uint8_t, kBestCards> getBestCards() const;
    virtual void setBestCards(std::array<uint8_t, kBestCards> value);
    // Count of the present kind 0-4 (JSON "gifts" keys "1" to "5"); 0 out of range.
    virtual int getGiftCount(int kind) const;
    virtual void setGiftCount(int kind, int value);
    // Always three places; an empty place has cup id -1. Null out of range.
    virtual CupItem* getCupItem(int place) const;
    // The three places in order, a copy of the pointers; the reply keeps owning them.
    virtual std::vector<CupItem*> getCupItems() const;
    // Never null.
    virtual TitleInfo* getTitleInfo() const;

private:
    int m_userId = 0;
    std::string m_nickName;
    std::string m_location;
    int m_contryId = 0;
    std::string m_winRate;
    std::string m_sign;
    int m_vip = 0;
    int m_vipZ = 0;
    int m_gem = 0;
    std::string m_goldString;
    int64_t m_gold = 0;
    int m_gender = 0;
    int m_maxWinDaily = 0;
    int m_cupsCount = 0;
    int m_faceID = 0;
    int m_tikt = 0;
    int m_maxWinOnce = 0;
    std::array<uint8_t, kBestCards> m_bestCards{};
    std::array<int, kGiftKinds> m_giftCounts{};
    std::array<std::unique_ptr<CupItem>, kCupPlaces> m_cupItems;
    std::unique_ptr<TitleInfo> m_titleInfo;
};
