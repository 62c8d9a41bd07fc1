#pragma once

#include <string>

struct cJSON;

// One real-money gem package; gemNow counts the first-charge bonus.
class GemPackageItem {
public:
    GemPackageItem();
    // Reads the keys of one list element; a null or non-object element gives the defaults.
    explicit GemPackageItem(const cJSON* element);
    virtual ~GemPackageItem();

    virtual int getID() const;
    virtual void setID(int value);
    virtual int getgem() const;
    virtual void setgem(int value);
    virtual int getgemNow() const;
    virtual void setgemNow(int value);
    // price text
    virtual std::string getprice() const;
    virtual void setprice(std::string value);
    virtual std::string getpkgid() const;
    virtual void setpkgid(std::string value);
    virtual std::string getsvcid() const;
    virtual void setsvcid(std::string value);
    virtual std::string getinapps() const;
    virtual void setinapps(std::string value);

private:
    int ID_ = 0;
    int m_gem = 0;
    int m_gemNow = 0;
    std::string m_price;
    std::string m_pkgid;
    std::string m_svcid;
    std::string m_inapps;
};
