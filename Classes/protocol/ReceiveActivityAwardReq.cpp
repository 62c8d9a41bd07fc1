#include "protocol/ReceiveActivityAwardReq.h"

#include <utility>

#include <cjson/cJSON.h>

ReceiveActivityAwardReq::ReceiveActivityAwardReq() = default;

ReceiveActivityAwardReq::~ReceiveActivityAwardReq() = default;

std::string ReceiveActivityAwardReq::encode() {
    cJSON* object = getJsonObject();
    cJSON_AddStringToObject(object, "type", kType);
    cJSON_AddNumberToObject(object, "activityId", m_activityId);
    if (!m_chargeNo.empty()) cJSON_AddStringToObject(object, "chargeNo", m_chargeNo.c_str());
    if (!m_chargeNoAgain.empty()) cJSON_AddStringToObject(object, "chargeNoAgain", m_chargeNoAgain.c_str());
    if (!m_phone.empty()) cJSON_AddStringToObject(object, "phone", m_phone.c_str());
    if (!m_consignee.empty()) cJSON_AddStringToObject(object, "consignee", m_consignee.c_str());
    if (!m_address.empty()) cJSON_AddStringToObject(object, "address", m_address.c_str());
    return printAndFree(object);
}

int ReceiveActivityAwardReq::getActivityId() const { return m_activityId; }
void ReceiveActivityAwardReq::setActivityId(int value) { m_activityId = value; }

std::string ReceiveActivityAwardReq::getChargeNo() const { return m_chargeNo; }
void ReceiveActivityAwardReq::setChargeNo(std::string value) { m_chargeNo = std::move(value); }

std::string ReceiveActivityAwardReq::getChargeNoAgain() const { return m_chargeNoAgain; }
void ReceiveActivityAwardReq::setChargeNoAgain(std::string value) { m_chargeNoAgain = std::move(value); }

std::string ReceiveActivityAwardReq::getPhone() const { return m_phone; }
void ReceiveActivityAwardReq::setPhone(std::string value) { m_phone = std::move(value); }

std::string ReceiveActivityAwardReq::getConsignee() const { return m_consignee; }
void ReceiveActivityAwardReq::setConsignee(std::string value) { m_consignee = std::move(value); }

std::string ReceiveActivityAwardReq::getAddress() const { return m_address; }
void ReceiveActivityAwardReq::setAddress(std::string value) { m_address = std::move(value); }
