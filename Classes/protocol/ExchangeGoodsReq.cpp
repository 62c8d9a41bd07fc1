#include "protocol/ExchangeGoodsReq.h"

#include <utility>

#include <cjson/cJSON.h>

ExchangeGoodsReq::ExchangeGoodsReq() = default;

ExchangeGoodsReq::~ExchangeGoodsReq() = default;

std::string ExchangeGoodsReq::encode() {
    cJSON* object = getJsonObject();
    cJSON_AddStringToObject(object, "type", kType);
    cJSON_AddNumberToObject(object, "goodsId", goodsId_);
    cJSON_AddStringToObject(object, "consignee", consignee_.c_str());
    cJSON_AddStringToObject(object, "phone", phone_.c_str());
    cJSON_AddStringToObject(object, "chargeNo", chargeNo_.c_str());
    cJSON_AddStringToObject(object, "address", address_.c_str());
    return printAndFree(object);
}

int ExchangeGoodsReq::getGoodsId() const { return goodsId_; }
void ExchangeGoodsReq::setGoodsId(int value) { goodsId_ = value; }

std::string ExchangeGoodsReq::getConsignee() const { return consignee_; }
void ExchangeGoodsReq::setConsignee(std::string value) { consignee_ = std::move(value); }

std::string ExchangeGoodsReq::getPhone() const { return phone_; }
void ExchangeGoodsReq::setPhone(std::string value) { phone_ = std::move(value); }

std::string ExchangeGoodsReq::getChargeNo() const { return chargeNo_; }
void ExchangeGoodsReq::setChargeNo(std::string value) { chargeNo_ = std::move(value); }

std::string ExchangeGoodsReq::getAddress() const { return address_; }
void ExchangeGoodsReq::setAddress(std::string value) { address_ = std::move(value); }
