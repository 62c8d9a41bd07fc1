#pragma once

#include <string>

struct cJSON;

// One cup of the cup list.
class CupItemInfo {
public:
    CupItemInfo();
    // Reads the keys of one list element; a null or non-object element gives the defaults.
    explicit CupItemInfo(const cJSON* element);
    virtual ~CupItemInfo();

    virtual int getID() const;
    virtual void setID(int value);
    virtual std::string getName() const;
    virtual void setName(std::string value);
    virtual std::string getDescription() const;
    virtual void setDescription(std::string value);
    virtual int getGem() const;
    virtual void setGem(int value);
    virtual int getGold() const;
    virtual void setGold(int value);
    virtual int getCount() const;
    virtual void setCount(int value);
    virtual int getGrade() const;
    virtual void setGrade(int value);
    virtual int getNextCount() const;
    virtual void setNextCount(int value);
    virtual int getStatus() const;
    virtual void setStatus(int value);
    virtual int getSkill() const;
    virtual void setSkill(int value);

private:
    int ID_ = 0;
    std::string m_name;
    std::string m_description;
    int m_gem = 0;
    int m_gold = 0;
    int m_count = 0;
    int m_grade = 0;
    int m_nextCount = 0;
    int m_status = 0;
    int m_skill = 0;
};
