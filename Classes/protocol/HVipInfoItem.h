#pragma once

#include <string>

struct cJSON;

// One high-VIP level.
class HVipInfoItem {
public:
    HVipInfoItem();
    // Reads the keys of one list element; a null or non-object element gives the defaults.
    explicit HVipInfoItem(const cJSON* element);
    virtual ~HVipInfoItem();

    virtual std::string getName() const;
    virtual void setName(std::string value);
    virtual int getGem() const;
    virtual void setGem(int value);
    virtual int getGold() const;
    virtual void setGold(int value);
    virtual int getMinAmount() const;
    virtual void setMinAmount(int value);
    // 0 = no upper bound
    virtual int getMaxAmount() const;
    virtual void setMaxAmount(int value);

private:
    std::string m_name;
    int m_gem = 0;
    int m_gold = 0;
    int m_minAmount = 0;
    int m_maxAmount = 0;
};
