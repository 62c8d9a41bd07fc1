#pragma once

#include <cstdint>
#include <string>

#include "protocol/StatusRspMsg.h"

// Reply "updateNewTagRsp": the gold after the tutorial award.
class NewHandTeachOverRsp : public StatusRspMsg {
public:
    static constexpr const char* kType = "updateNewTagRsp";

    NewHandTeachOverRsp();
    ~NewHandTeachOverRsp() override;
    NewHandTeachOverRsp(const NewHandTeachOverRsp&) = delete;
    NewHandTeachOverRsp& operator=(const NewHandTeachOverRsp&) = delete;

    void decode(const cJSON* root);

    virtual std::string getGoldString() const;
    virtual void setGoldString(std::string value);
    virtual int64_t getGold() const;
    virtual void setGold(int64_t value);

private:
    std::string goldString_;
    int64_t gold_ = 0;
};
