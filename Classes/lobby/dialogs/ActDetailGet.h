#pragma once

#include "lobby/dialogs/ContactForm.h"

class ActivityDetails;

// The activity prize form (tag 1017 on the hub): the contact form whose owner is the
// activity's details, which send the claim. The details clear the pointer when they go first.
class ActDetailGet : public ContactForm {
public:
    static ActDetailGet* create(int formType);
    const char* typeName() const override { return "ActDetailGet"; }

    virtual int getRewardType() const { return formType(); }
    virtual void setRewardType(int type) { setFormType(type); }
    virtual ActivityDetails* getActDetailLayer() const { return m_details; }
    virtual void setActDetailLayer(ActivityDetails* layer) { m_details = layer; }
    virtual int getActId() const { return m_actId; }
    virtual void setActId(int id) { m_actId = id; }

protected:
    const char* phoneLengthKey() const override { return "act_detail_tip1"; }
    void submitPhone(const std::string& phone, const std::string& again) override;
    void submitDelivery(const std::string& name, const std::string& phone, const std::string& address) override;

private:
    ActDetailGet() = default;

    ActivityDetails* m_details = nullptr;
    int m_actId = -1;
};
