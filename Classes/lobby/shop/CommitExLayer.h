#pragma once

#include "lobby/dialogs/ContactForm.h"

class ShopLayer;

// The goods exchange form: the contact form whose owner is the lobby shop, which sends the
// exchange. Nothing opens it yet; whoever adds it (on the hub or on the shop) chooses its tag.
// A shop that has gone (no longer the hub's shop nor the form's parent) is not called.
class CommitExLayer : public ContactForm {
public:
    static CommitExLayer* create(int formType);
    const char* typeName() const override { return "CommitExLayer"; }

    virtual int getType() const { return formType(); }
    virtual void setType(int type) { setFormType(type); }
    virtual ShopLayer* getShopLayer() const { return m_shop; }
    virtual void setShopLayer(ShopLayer* shop) { m_shop = shop; }
    virtual int getGoodId() const { return m_goodId; }
    virtual void setGoodId(int id) { m_goodId = id; }

protected:
    const char* phoneLengthKey() const override { return "friend_share_tips"; }
    void submitPhone(const std::string& phone, const std::string& again) override;
    void submitDelivery(const std::string& name, const std::string& phone, const std::string& address) override;

private:
    CommitExLayer() = default;
    ShopLayer* liveShop() const;

    ShopLayer* m_shop = nullptr;
    int m_goodId = -1;
};
