#include "protocol/ReceiveActivityAwardReq.h"

#include <utility>

#include <cjson/cJSON.h>

ReceiveActivityAwardReq::ReceiveActivityAwardReq() = default;

ReceiveActivityAwardReq::~ReceiveActivityAwardReq() = default;

std::string ReceiveActivityAwardReq::encode() {
    cJSON* object = getJsonObject();
    cJSON_AddStringToObject(object, "type", kType);
    cJSON_AddNumberToObject(object, "activityId", activityId_);
    if (!chargeNo_.empty()) cJSON_AddStringToObject(object, "chargeNo", chargeNo_.c_str());
    if (!chargeNoAgain_.empty()) cJSON_AddStringToObject(object, "chargeNoAgain", chargeNoAgain_.c_str());
    if (!phone_.empty()) cJSON_AddStringToObject(object, "phone", phone_.c_str());
    if (!consignee_.empty()) cJSON_AddStringToObject(object, "consignee", consignee_.c_str());
    if (!address_.empty()) cJSON_AddStringToObject(object, "address", address_.c_str());
    return printAndFree(object);
}

int ReceiveActivityAwardReq::getActivityId() const { return activityId_; }
void ReceiveActivityAwardReq::setActivityId(int value) { activityId_ = value; }

std::string ReceiveActivityAwardReq::getChargeNo() const { return chargeNo_; }
void ReceiveActivityAwardReq::setChargeNo(std::string value) { chargeNo_ = std::move(value); }

std::string ReceiveActivityAwardReq::getChargeNoAgain() const { return chargeNoAgain_; }
void ReceiveActivityAwardReq::setChargeNoAgain(std::string value) { chargeNoAgain_ = std::move(value); }

std::string ReceiveActivityAwardReq::getPhone() const { return phone_; }
void ReceiveActivityAwardReq::setPhone(std::string value) { phone_ = std::move(value); }

std::string ReceiveActivityAwardReq::getConsignee() const { return consignee_; }
void ReceiveActivityAwardReq::setConsignee(std::string value) { consignee_ = std::move(value); }

std::string ReceiveActivityAwardReq::getAddress() const { return address_; }
void ReceiveActivityAwardReq::setAddress(std::string value) { address_ = std::move(value); }
