#pragma once

#include <memory>
#include <string>

#include "protocol/CommodityObj.h"

struct cJSON;

// One prop package sold for gems.
class CommodityItem {
public:
    CommodityItem();
    // Reads the keys of one list element; a null or non-object element gives the defaults.
    explicit CommodityItem(const cJSON* element);
    virtual ~CommodityItem();
    CommodityItem(const CommodityItem&) = delete;
    CommodityItem& operator=(const CommodityItem&) = delete;

    virtual int getID() const;
    virtual void setID(int value);
    virtual int getCostGem() const;
    virtual void setCostGem(int value);
    virtual std::string getName() const;
    virtual void setName(std::string value);
    // Never null; owned by this record.
    virtual CommodityObj* getCommodityObj() const;

private:
    int ID_ = 0;
    int m_costGem = 0;
    std::string m_name;
    std::unique_ptr<CommodityObj> m_commodityObj;
};
