#pragma once

#include <string>

struct cJSON;

// What a prop package gives: extra gold and props.
class CommodityObj {
public:
    CommodityObj();
    // Reads the keys of one list element; a null or non-object element gives the defaults.
    explicit CommodityObj(const cJSON* element);
    virtual ~CommodityObj();

    virtual int getExGold() const;
    virtual void setExGold(int value);
    virtual int getDJNum() const;
    virtual void setDJNum(int value);

private:
    int m_exGold = 0;
    int DJNum_ = 0;
};
