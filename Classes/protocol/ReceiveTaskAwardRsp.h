#pragma once

#include <cstdint>
#include <string>

#include "protocol/StatusRspMsg.h"

// Reply "receiveTaskAwardRsp": totals after the claim and the amounts won.
class ReceiveTaskAwardRsp : public StatusRspMsg {
public:
    static constexpr const char* kType = "receiveTaskAwardRsp";

    ReceiveTaskAwardRsp();
    ~ReceiveTaskAwardRsp() override;
    ReceiveTaskAwardRsp(const ReceiveTaskAwardRsp&) = delete;
    ReceiveTaskAwardRsp& operator=(const ReceiveTaskAwardRsp&) = delete;

    void decode(const cJSON* root);

    virtual std::string getGoldString() const;
    virtual void setGoldString(std::string value);
    virtual int64_t getGold() const;
    virtual void setGold(int64_t value);
    virtual int getGem() const;
    virtual void setGem(int value);
    virtual int getAddGold() const;
    virtual void setAddGold(int value);
    virtual int getAddGem() const;
    virtual void setAddGem(int value);

private:
    std::string goldString_;
    int64_t gold_ = 0;
    int gem_ = 0;
    int addGold_ = 0;
    int addGem_ = 0;
};
