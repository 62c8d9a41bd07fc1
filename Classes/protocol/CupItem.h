#pragma once

#include <string>

struct cJSON;

// One cup shown on a profile.
class CupItem {
public:
    CupItem();
    // Reads the keys of one list element; a null or non-object element gives the defaults.
    explicit CupItem(const cJSON* element);
    virtual ~CupItem();

    // -1 for an empty place
    virtual int getCupId() const;
    virtual void setCupId(int value);
    virtual std::string getName() const;
    virtual void setName(std::string value);

private:
    int m_cupId = -1;
    std::string m_name;
};
