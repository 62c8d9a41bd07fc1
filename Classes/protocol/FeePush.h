#pragma once

#include <cstdint>
#include <string>

#include "protocol/StatusRspMsg.h"

// Push "FeePush": the outcome of a real-money payment. "status" 0 is a payment made,
// after which "gem" and "gold" are the user's new totals and "amount" what was paid.
class FeePush : public StatusRspMsg {
public:
    static constexpr const char* kType = "FeePush";
    // A push without a numeric "status" is no payment.
    static constexpr int kStatusMissing = -1;

    FeePush();
    ~FeePush() override;
    FeePush(const FeePush&) = delete;
    FeePush& operator=(const FeePush&) = delete;

    // Reads its keys whatever "succ" says.
    void decode(const cJSON* root);

    virtual int getStatus() const;
    virtual void setStatus(int value);
    virtual int getGem() const;
    virtual void setGem(int value);
    virtual std::string getGoldString() const;
    virtual void setGoldString(std::string value);
    virtual int64_t getGold() const;
    virtual void setGold(int64_t value);
    virtual double getAmount() const;
    virtual void setAmount(double value);

private:
    int m_status = kStatusMissing;
    int m_gem = 0;
    std::string m_goldString;
    int64_t m_gold = 0;
    double m_amount = 0;
};
