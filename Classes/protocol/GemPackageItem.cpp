#include "protocol/GemPackageItem.h"

#include <utility>

#include "protocol/DecodeJson.h"

GemPackageItem::GemPackageItem() = default;

GemPackageItem::GemPackageItem(const cJSON* element) {
    ID_ = DecodeJson::jsonGetInt(element, "id");
    gem_ = DecodeJson::jsonGetInt(element, "gem");
    gemNow_ = DecodeJson::jsonGetInt(element, "gemNow");
    price_ = DecodeJson::jsonGetString(element, "price");
    pkgid_ = DecodeJson::jsonGetString(element, "pkgid");
    svcid_ = DecodeJson::jsonGetString(element, "svcid");
    inapps_ = DecodeJson::jsonGetString(element, "inapps");
}

GemPackageItem::~GemPackageItem() = default;

int GemPackageItem::getID() const { return ID_; }
void GemPackageItem::setID(int value) { ID_ = value; }

int GemPackageItem::getgem() const { return gem_; }
void GemPackageItem::setgem(int value) { gem_ = value; }

int GemPackageItem::getgemNow() const { return gemNow_; }
void GemPackageItem::setgemNow(int value) { gemNow_ = value; }

std::string GemPackageItem::getprice() const { return price_; }
void GemPackageItem::setprice(std::string value) { price_ = std::move(value); }

std::string GemPackageItem::getpkgid() const { return pkgid_; }
void GemPackageItem::setpkgid(std::string value) { pkgid_ = std::move(value); }

std::string GemPackageItem::getsvcid() const { return svcid_; }
void GemPackageItem::setsvcid(std::string value) { svcid_ = std::move(value); }

std::string GemPackageItem::getinapps() const { return inapps_; }
void GemPackageItem::setinapps(std::string value) { inapps_ = std::move(value); }
