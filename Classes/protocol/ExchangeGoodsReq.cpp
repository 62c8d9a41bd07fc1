#include "protocol/ExchangeGoodsReq.h"

#include <utility>

#include <cjson/cJSON.h>

ExchangeGoodsReq::ExchangeGoodsReq() = default;

ExchangeGoodsReq::~ExchangeGoodsReq() = default;

std::string ExchangeGoodsReq::encode() {
    cJSON* object = getJsonObject();
    cJSON_AddStringToObject(object, "type", kType);
    cJSON_AddNumberToObject(object, "goodsId", m_goodsId);
    cJSON_AddStringToObject(object, "consignee", m_consignee.c_str());
    cJSON_AddStringToObject(object, "phone", m_phone.c_str());
    cJSON_AddStringToObject(object, "chargeNo", m_chargeNo.c_str());
    cJSON_AddStringToObject(object, "address", m_address.c_str());
    return printAndFree(object);
}

int ExchangeGoodsReq::getGoodsId() const { return m_goodsId; }
void ExchangeGoodsReq::setGoodsId(int value) { m_goodsId = value; }

std::string ExchangeGoodsReq::getConsignee() const { return m_consignee; }
void ExchangeGoodsReq::setConsignee(std::string value) { m_consignee = std::move(value); }

std::string ExchangeGoodsReq::getPhone() const { return m_phone; }
void ExchangeGoodsReq::setPhone(std::string value) { m_phone = std::move(value); }

std::string ExchangeGoodsReq::getChargeNo() const { return m_chargeNo; }
void ExchangeGoodsReq::setChargeNo(std::string value) { m_chargeNo = std::move(value); }

std::string ExchangeGoodsReq::getAddress() const { return m_address; }
void ExchangeGoodsReq::setAddress(std::string value) { m_address = std::move(value); }
