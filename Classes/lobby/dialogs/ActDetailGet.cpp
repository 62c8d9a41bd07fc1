/*
 * Builds the prize form and hands what the user typed to the activity's details, which send the
 * claim. Without a details layer or an activity id, a submit sends nothing.
 */
#include "lobby/dialogs/ActDetailGet.h"

#include "lobby/dialogs/ActivityDetails.h"

ActDetailGet* ActDetailGet::create(int formType) {
    ActDetailGet* form = new ActDetailGet();
    if (!form->initForm(formType, "ActDetailGet")) {
        form->release();
        return nullptr;
    }
    form->autorelease();
    return form;
}

void ActDetailGet::submitPhone(const std::string& phone, const std::string& again) {
    if (m_details && m_actId != -1) m_details->getActAwardType(1, phone, again, "", "", "");
}

void ActDetailGet::submitDelivery(const std::string& name, const std::string& phone, const std::string& address) {
    // The phone goes in as callNumber, and the name moves to the end as the consignee.
    if (m_details && m_actId != -1) m_details->getActAwardType(2, "", "", phone, address, name);
}
