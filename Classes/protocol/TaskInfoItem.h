#pragma once

#include <cstdint>
#include <string>

struct cJSON;

// One task.
class TaskInfoItem {
public:
    TaskInfoItem();
    // Reads the keys of one list element; a null or non-object element gives the defaults.
    explicit TaskInfoItem(const cJSON* element);
    virtual ~TaskInfoItem();

    virtual std::string getName() const;
    virtual void setName(std::string value);
    virtual std::string getDes() const;
    virtual void setDes(std::string value);
    virtual int getTaskId() const;
    virtual void setTaskId(int value);
    virtual std::string getGoldString() const;
    virtual void setGoldString(std::string value);
    virtual int64_t getGold() const;
    virtual void setGold(int64_t value);
    virtual int getGem() const;
    virtual void setGem(int value);
    // target count
    virtual int getNums() const;
    virtual void setNums(int value);
    // current count
    virtual int getCt() const;
    virtual void setCt(int value);
    // 1 = award ready
    virtual int getFs() const;
    virtual void setFs(int value);
    // 1 = claimed
    virtual int getGs() const;
    virtual void setGs(int value);
    // kind: 2 daily, 3 system
    virtual int getTt() const;
    virtual void setTt(int value);
    // count base
    virtual int getGc() const;
    virtual void setGc(int value);
    virtual int getUt() const;
    virtual void setUt(int value);

private:
    std::string m_name;
    std::string m_des;
    int m_taskId = 0;
    std::string m_goldString;
    int64_t m_gold = 0;
    int m_gem = 0;
    int m_nums = 0;
    int m_ct = 0;
    int m_fs = 0;
    int m_gs = 0;
    int m_tt = 0;
    int m_gc = 0;
    int m_ut = 0;
};
