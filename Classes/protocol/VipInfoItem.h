#pragma once

#include <string>

struct cJSON;

// One VIP level.
class VipInfoItem {
public:
    VipInfoItem();
    // Reads the keys of one list element; a null or non-object element gives the defaults.
    explicit VipInfoItem(const cJSON* element);
    virtual ~VipInfoItem();

    virtual std::string getName() const;
    virtual void setName(std::string value);
    virtual int getGem() const;
    virtual void setGem(int value);
    virtual int getGold() const;
    virtual void setGold(int value);
    virtual int getMonthAmount() const;
    virtual void setMonthAmount(int value);
    // level number of the level picture
    virtual int getUvg() const;
    virtual void setUvg(int value);

private:
    std::string m_name;
    int m_gem = 0;
    int m_gold = 0;
    int m_monthAmount = 0;
    int m_uvg = 0;
};
