#pragma once

#include <memory>
#include <string>

#include "protocol/TitleInfo.h"

struct cJSON;

// One ranking row.
class RankInfoItem {
public:
    RankInfoItem();
    // Reads the keys of one list element; a null or non-object element gives the defaults.
    explicit RankInfoItem(const cJSON* element);
    virtual ~RankInfoItem();
    RankInfoItem(const RankInfoItem&) = delete;
    RankInfoItem& operator=(const RankInfoItem&) = delete;

    virtual std::string getExtInfo1() const;
    virtual void setExtInfo1(std::string value);
    virtual std::string getExtInfo2() const;
    virtual void setExtInfo2(std::string value);
    virtual std::string getNickname() const;
    virtual void setNickname(std::string value);
    virtual int getContryId() const;
    virtual void setContryId(int value);
    virtual int getPlace() const;
    virtual void setPlace(int value);
    virtual int getUserId() const;
    virtual void setUserId(int value);
    virtual int getGender() const;
    virtual void setGender(int value);
    virtual int getFaceid() const;
    virtual void setFaceid(int value);
    // Never null; owned by this record.
    virtual TitleInfo* getTitleInfo() const;

private:
    std::string m_extInfo1;
    std::string m_extInfo2;
    std::string m_nickname;
    int m_contryId = 0;
    int m_place = 0;
    int m_userId = 0;
    int m_gender = 0;
    int m_faceid = 0;
    std::unique_ptr<TitleInfo> m_titleInfo;
};
