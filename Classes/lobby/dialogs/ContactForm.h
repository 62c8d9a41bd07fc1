#pragma once

#include <string>

#include "lm/EditBoxWatcher.h"
#include "lm/Geometry.h"
#include "lm/Layer.h"

namespace lm {
class EditBox;
class Object;
}  // namespace lm

// The contact form of a prize: form type 1 a phone number entered twice (phone credit), any
// other type name, phone number and postal address (delivered goods). Yes checks the entries
// (lengths in bytes) and hands them to the owner, which sends the claim; No and the cross
// close. The prize form of an activity and the goods form of the shop are this form with
// another owner (and form 1's length message).
class ContactForm : public lm::Layer, public lm::EditBoxWatcher {
public:
    enum {
        kTagBody = 100,
        kTagClose = 200,
        kTagYes = 201,
        kTagNo = 202,
        kTagPhone = 300,
        kTagPhoneAgain = 301,
        kTagName = 400,
        kTagDeliveryPhone = 401,
        kTagAddress = 402,
    };
    static constexpr size_t kPhoneBytes = 11;

    void menuCallback(lm::Object* sender);
    // The hub takes the form's tag off its stack; the form removes itself.
    void dismiss();
    void commitButton();
    void commitButton1();
    lm::EditBox* box(int tag) const;

protected:
    ContactForm() = default;
    bool initForm(int formType, const char* name);
    int formType() const { return m_formType; }
    void setFormType(int type) { m_formType = type; }
    // Form 1's message for a phone that is not kPhoneBytes long.
    virtual const char* phoneLengthKey() const = 0;
    // The checked entries, sent by the owner when it has one; the form closes after either.
    virtual void submitPhone(const std::string& phone, const std::string& again) = 0;
    virtual void submitDelivery(const std::string& name, const std::string& phone, const std::string& address) = 0;

private:
    void initExLayer();
    void initEditBox();
    void initEditBox1();
    lm::EditBox* addBox(lm::Node* body, const lm::Vec2& at, int tag, const char* placeholder, bool numeric);
    void addButtons(lm::Node* body, float y, float fontSize);
    std::string textOf(int tag) const;

    int m_formType = 0;
    lm::Size m_winSize;
    lm::Vec2 m_origin;
};
