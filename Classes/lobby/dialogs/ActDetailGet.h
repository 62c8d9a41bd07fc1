#pragma once

#include "features/FeatureStandIn.h"

class ActivityDetails;

// The activity prize form (tag 1017 on the hub): a phone credit (form type 1) or a
// delivery (other types). Until it is built: the least pop-up, named, knowing its form
// type, the details dialog and the activity it claims for.
class ActDetailGet : public FeatureStandIn {
public:
    static ActDetailGet* create(int formType) {
        ActDetailGet* form = make<ActDetailGet>("ActDetailGet");
        if (form) form->m_formType = formType;
        return form;
    }
    const char* typeName() const override { return "ActDetailGet"; }
    int getFormType() const { return m_formType; }
    void setActDetailLayer(ActivityDetails* layer) { m_details = layer; }
    ActivityDetails* getActDetailLayer() const { return m_details; }
    void setActId(int id) { m_actId = id; }
    int getActId() const { return m_actId; }

private:
    int m_formType = 0;
    ActivityDetails* m_details = nullptr;
    int m_actId = -1;
};
