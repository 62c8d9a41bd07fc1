#pragma once

#include <string>

struct cJSON;

// One activity of the activity list.
class ActivityInfoItem {
public:
    ActivityInfoItem();
    // Reads the keys of one list element; a null or non-object element gives the defaults.
    explicit ActivityInfoItem(const cJSON* element);
    virtual ~ActivityInfoItem();

    virtual std::string getTitle() const;
    virtual void setTitle(std::string value);
    virtual std::string getInfo() const;
    virtual void setInfo(std::string value);
    // picture path on the web server
    virtual std::string getIcon() const;
    virtual void setIcon(std::string value);
    virtual std::string getStartTime() const;
    virtual void setStartTime(std::string value);
    virtual std::string getEndTime() const;
    virtual void setEndTime(std::string value);
    virtual int getID() const;
    virtual void setID(int value);
    virtual int getCanReceive() const;
    virtual void setCanReceive(int value);

private:
    std::string m_title;
    std::string m_info;
    std::string m_icon;
    std::string m_startTime;
    std::string m_endTime;
    int ID_ = 0;
    int m_canReceive = 0;
};
