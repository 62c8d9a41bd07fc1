#pragma once

#include <string>

struct cJSON;

// One award: gold and the counts of the divination, card-change and see-through props.
class AwardsItem {
public:
    AwardsItem();
    // Reads the keys of one list element; a null or non-object element gives the defaults.
    explicit AwardsItem(const cJSON* element);
    virtual ~AwardsItem();

    virtual int getGold() const;
    virtual void setGold(int value);
    virtual int getDj_zhanbu() const;
    virtual void setDj_zhanbu(int value);
    virtual int getDj_huanpai() const;
    virtual void setDj_huanpai(int value);
    virtual int getDj_toushi() const;
    virtual void setDj_toushi(int value);

private:
    int m_gold = 0;
    int m_dj_zhanbu = 0;
    int m_dj_huanpai = 0;
    int m_dj_toushi = 0;
};
