/*
 * Holds the recipient, the friend flag and a private copy of five prices for one opening of the
 * chooser. Recipient and flag come in through create() and can be changed until a button is
 * tapped, when both go into the request. Presents are numbered 1 to 5 outside, while the price
 * array counts from 0.
 */
#pragma once

#include <cstdint>

#include "lm/Layer.h"

namespace lm {
class Object;
}  // namespace lm
class DravoGameLayer;

// The present chooser of a gift button: the five presents with their prices.
class CGamePresentSelect : public lm::Layer {
public:
    static constexpr int kTag = 60;
    static constexpr int kZOrder = 60;
    static constexpr float kWidth = 628, kHeight = 212;
    static constexpr int kButtonTag0 = 10;  // + present - 1
    static constexpr int kPriceTag0 = 20;

    static CGamePresentSelect* create(int userId, uint8_t addFriend);
    bool init() override;
    const char* typeName() const override { return "CGamePresentSelect"; }

    virtual DravoGameLayer* getParentLayer() const { return m_parentLayer; }
    virtual void setParentLayer(DravoGameLayer* layer) { m_parentLayer = layer; }
    virtual int getSendUserId() const { return m_sendUserId; }
    virtual void setSendUserId(int id) { m_sendUserId = id; }
    virtual uint8_t getAddFriend() const { return m_addFriend; }
    virtual void setAddFriend(uint8_t flag) { m_addFriend = flag; }

    void menuSendPresent(lm::Object* button);
    void close();
    // Present 1 reads m_prices[0]; a number outside 1 to 5 yields 0 instead of reading past the
    // array.
    int32_t getPrice(int present) const { return present >= 1 && present <= 5 ? m_prices[present - 1] : 0; }

private:
    CGamePresentSelect(int userId, uint8_t addFriend) : m_sendUserId(userId), m_addFriend(addFriend) {}
    void initGiftGold();
    void initBg();
    void initMenu();
    void initPresent();

    DravoGameLayer* m_parentLayer = nullptr;
    int m_sendUserId = 0;
    // Any nonzero value is sent as true.
    uint8_t m_addFriend = 0;
    int32_t m_prices[5] = {};
};
