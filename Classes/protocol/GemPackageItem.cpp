#include "protocol/GemPackageItem.h"

#include <utility>

#include "protocol/DecodeJson.h"

GemPackageItem::GemPackageItem() = default;

GemPackageItem::GemPackageItem(const cJSON* element) {
    ID_ = DecodeJson::jsonGetInt(element, "id");
    m_gem = DecodeJson::jsonGetInt(element, "gem");
    m_gemNow = DecodeJson::jsonGetInt(element, "gemNow");
    m_price = DecodeJson::jsonGetString(element, "price");
    m_pkgid = DecodeJson::jsonGetString(element, "pkgid");
    m_svcid = DecodeJson::jsonGetString(element, "svcid");
    m_inapps = DecodeJson::jsonGetString(element, "inapps");
}

GemPackageItem::~GemPackageItem() = default;

int GemPackageItem::getID() const { return ID_; }
void GemPackageItem::setID(int value) { ID_ = value; }

int GemPackageItem::getgem() const { return m_gem; }
void GemPackageItem::setgem(int value) { m_gem = value; }

int GemPackageItem::getgemNow() const { return m_gemNow; }
void GemPackageItem::setgemNow(int value) { m_gemNow = value; }

std::string GemPackageItem::getprice() const { return m_price; }
void GemPackageItem::setprice(std::string value) { m_price = std::move(value); }

std::string GemPackageItem::getpkgid() const { return m_pkgid; }
void GemPackageItem::setpkgid(std::string value) { m_pkgid = std::move(value); }

std::string GemPackageItem::getsvcid() const { return m_svcid; }
void GemPackageItem::setsvcid(std::string value) { m_svcid = std::move(value); }

std::string GemPackageItem::getinapps() const { return m_inapps; }
void GemPackageItem::setinapps(std::string value) { m_inapps = std::move(value); }
