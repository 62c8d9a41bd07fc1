#pragma once

#include <string>

struct cJSON;

// One gold package sold for gems.
class GoldPackageItem {
public:
    GoldPackageItem();
    // Reads the keys of one list element; a null or non-object element gives the defaults.
    explicit GoldPackageItem(const cJSON* element);
    virtual ~GoldPackageItem();

    virtual int getID() const;
    virtual void setID(int value);
    virtual int getGold() const;
    virtual void setGold(int value);
    virtual int getCostGem() const;
    virtual void setCostGem(int value);

private:
    int ID_ = 0;
    int m_gold = 0;
    int m_costGem = 0;
};
