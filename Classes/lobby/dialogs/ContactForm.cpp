/*
 * Builds and runs a two-variant entry form over a dimmed scene that swallows touches. initForm
 * stores the screen size and form type, then initExLayer lays out the body and picks the phone
 * pair or the delivery fields. The cross, Yes and No all report to menuCallback, which sorts them
 * by tag. Yes reads the boxes back by tag, checks them and passes the texts to the owner's submit
 * method before closing. A failed check shows a toast and leaves the form open with its entries.
 */
#include "lobby/dialogs/ContactForm.h"

#include "core/ResourceLoader.h"
#include "lm/EditBox.h"
#include "lm/NineSlice.h"
#include "lm/Sprite.h"
#include "lm/Stage.h"
#include "lobby/hub/LobbyLayer.h"
#include "utils/ComToastText.h"
#include "utils/MyGuiUtils.h"
#include "utils/SceneOverlay.h"

namespace {

const lm::Vec2 kCentre(0.5f, 0.5f);
const lm::Vec2 kMiddleRight(1, 0.5f);
const lm::Vec2 kMiddleBottom(0.5f, 0);
const lm::Color3 kCaption(121, 135, 140);
const lm::Color3 kGreen(122, 232, 137);
const lm::Color3 kSand(228, 222, 150);
const lm::Size kBoxSize(254, 48);
// The body's design size, for a sheet that is not loaded.
const lm::Size kBodySize(640, 400);

std::string text(const char* key) { return ResourceLoader::getInstance()->getStringByKey(key); }

void toast(const char* key) { ComToastText::getInstance()->display(text(key), 24); }

}  // namespace

// Size and form type have to be stored before initExLayer runs, because the layout is centred with
// the one and chosen by the other.
bool ContactForm::initForm(int formType, const char* name) {
    if (!lm::Layer::init()) return false;
    setName(name);
    m_winSize = SceneOverlay::dimBehind(this);
    m_origin = lm::Stage::instance().getDisplayOrigin();
    SceneOverlay::swallowTouches(this);
    m_formType = formType;
    initExLayer();
    return true;
}

void ContactForm::initExLayer() {
    const lm::Vec2 centre(m_winSize.width / 2, m_winSize.height / 2);
    lm::Node* body = MyGuiUtils::addHalfImageBg(this, "dialog_bg_1.png", centre, kCentre, 0, kTagBody);
    // The spare box takes the same tag as the picture, so the later lookups by kTagBody find a
    // body either way.
    if (!body) body = MyGuiUtils::addSpriteOr(this, "", centre, kCentre, 0, kTagBody, kBodySize);
    const lm::Size s = body->getContentSize();
    MyGuiUtils::addCloseCross(
        this, centre, s, [this](lm::Object* sender) { menuCallback(sender); }, kTagClose, 10);
    // Only type 1 gets the phone pair; 0, 2 or another value gets the delivery fields.
    // menuCallback makes the same test, so the two must change together.
    if (m_formType == 1)
        initEditBox();
    else
        initEditBox1();
}

// Adds one field whose left edge is at the given point, vertically centred on it. The tag is the
// only link to the field afterwards: box and textOf find it as a child of the body.
lm::EditBox* ContactForm::addBox(lm::Node* body, const lm::Vec2& at, int tag, const char* placeholder, bool numeric) {
    lm::Node* background = lm::NineSlice::create("edit_input_bg.png", lm::Rect(7, 7, 16, 16));
    if (!background) background = MyGuiUtils::spriteOr("", kBoxSize);
    lm::EditBox* box = lm::EditBox::create(kBoxSize, background);
    box->setAnchorPoint(lm::Vec2(0, 0.5f));
    box->setPosition(at);
    box->setPlaceHolder(text(placeholder));
    box->setPlaceholderFontColor(lm::Color4(kCaption.r, kCaption.g, kCaption.b, 255));
    box->setFontSize(28);
    box->setFontColor(lm::Color4(255, 255, 255, 255));
    box->setReturnType(lm::EditBox::ReturnType::Done);
    if (numeric) {
        box->setInputMode(lm::EditBox::InputMode::Numeric);
        box->setInputFlag(lm::EditBox::InputFlag::InitialCapsAllCharacters);
    }
    box->setDelegate(this);
    body->addChild(box, 1, tag);
    return box;
}

// Yes is placed by its left bottom corner and No by its right one, so the pair stays symmetric on
// a body of another width. On a 640 wide body with 150 wide buttons, Yes spans 160 to 310 and No
// 330 to 480.
void ContactForm::addButtons(lm::Node* body, float y, float fontSize) {
    auto press = [this](lm::Object* sender) { menuCallback(sender); };
    MyGuiUtils::addTextMenu(body, MyGuiUtils::spriteOr("com_btn1_1.png", lm::Size(150, 56)),
                            lm::Sprite::createWithFrameName("com_btn1_2.png"), lm::Vec2(0, 0), lm::Vec2(160, y), press,
                            text("common_btn_yes"), fontSize, kTagYes, true);
    MyGuiUtils::addTextMenu(body, MyGuiUtils::spriteOr("com_btn8_1.png", lm::Size(150, 56)),
                            lm::Sprite::createWithFrameName("com_btn8_2.png"), lm::Vec2(1, 0),
                            lm::Vec2(body->getContentSize().width - 160, y), press, text("common_btn_no"), fontSize,
                            kTagNo, true);
}

// Needs the body in place under kTagBody, as initExLayer leaves it. Each caption ends at x 256,
// where its 254 wide field begins, so a field reaches x 510; caption and field share one y and
// have to be moved together.
void ContactForm::initEditBox() {
    lm::Node* body = getChildByTag(kTagBody);
    const float w = body->getContentSize().width;
    MyGuiUtils::addLabel(body, lm::Vec2(256, 292), text("shop_exchange_phone1"), 20, kCaption, kMiddleRight, -1, 1);
    MyGuiUtils::addLabel(body, lm::Vec2(256, 232), text("shop_exchange_phone2"), 20, kCaption, kMiddleRight, -1, 1);
    MyGuiUtils::addLabel(body, lm::Vec2(w / 2, 160), text("shop_exchange_tips1"), 20, kGreen, kMiddleBottom, -1, 1);
    addBox(body, lm::Vec2(256, 292), kTagPhone, "act_detail_tip5", true);
    addBox(body, lm::Vec2(256, 232), kTagPhoneAgain, "act_detail_tip5", true);
    addButtons(body, 63, 28);
}

// Three rows stand 56 apart (326, 270, 214), closer than the 60 of the phone pair, to leave space
// for two lines of tips; the buttons therefore sit lower, at 38 instead of 63.
void ContactForm::initEditBox1() {
    lm::Node* body = getChildByTag(kTagBody);
    const float w = body->getContentSize().width;
    MyGuiUtils::addLabel(body, lm::Vec2(256, 326), text("shop_exchange_name"), 20, kCaption, kMiddleRight, -1, 1);
    MyGuiUtils::addLabel(body, lm::Vec2(256, 270), text("shop_exchange_phone"), 20, kCaption, kMiddleRight, -1, 1);
    MyGuiUtils::addLabel(body, lm::Vec2(256, 214), text("shop_exchange_addr"), 20, kCaption, kMiddleRight, -1, 1);
    MyGuiUtils::addLabel(body, lm::Vec2(w / 2, 154), text("shop_exchange_tips2"), 20, kSand, kMiddleBottom, -1, 1);
    MyGuiUtils::addLabel(body, lm::Vec2(w / 2, 120), text("shop_exchange_tips3"), 20, kGreen, kMiddleBottom, -1, 1);
    addBox(body, lm::Vec2(256, 326), kTagName, "act_detail_get_name", false);
    addBox(body, lm::Vec2(256, 270), kTagDeliveryPhone, "act_detail_get_phone", true);
    addBox(body, lm::Vec2(256, 214), kTagAddress, "act_detail_get_addr", false);
    addButtons(body, 38, 24);
}

// Null when the body is absent, when no child has the tag, or when the child with that tag is not
// an edit box, such as a tag of the other form type.
lm::EditBox* ContactForm::box(int tag) const {
    lm::Node* body = getChildByTag(kTagBody);
    return body ? dynamic_cast<lm::EditBox*>(body->getChildByTag(tag)) : nullptr;
}

// An absent field reads as an empty text, so the checks in the commit methods treat it like one
// left blank.
std::string ContactForm::textOf(int tag) const {
    lm::EditBox* b = box(tag);
    return b ? b->getText() : std::string();
}

// The tag of the pressed node decides the action; a sender that is not a node, or has another tag,
// is ignored.
void ContactForm::menuCallback(lm::Object* sender) {
    lm::Node* node = dynamic_cast<lm::Node*>(sender);
    if (!node) return;
    switch (node->getTag()) {
        case kTagClose:
        case kTagNo:
            dismiss();
            break;
        case kTagYes:
            if (m_formType == 1)
                commitButton();
            else
                commitButton1();
            break;
        default:
            break;
    }
}

void ContactForm::commitButton() {
    const std::string phone = textOf(kTagPhone);
    const std::string again = textOf(kTagPhoneAgain);
    // Length is checked before equality, so two equal but short entries get the length message.
    // Eleven digits pass and ten do not. Each failed check returns at once, so one toast is shown
    // at a time.
    if (phone.size() != kPhoneBytes || again.size() != kPhoneBytes) return toast(phoneLengthKey());
    if (phone != again) return toast("act_detail_tip2");
    // Submitting comes before closing, since the form may not outlive its removal.
    submitPhone(phone, again);
    dismiss();
}

// Checks run in the order of the fields from top to bottom, and the first that fails is the one
// reported. The name and address only have to be non-empty.
void ContactForm::commitButton1() {
    const std::string name = textOf(kTagName);
    const std::string phone = textOf(kTagDeliveryPhone);
    const std::string address = textOf(kTagAddress);
    if (name.empty()) return toast("act_detail_tip3");
    if (phone.size() != kPhoneBytes) return toast("act_detail_tip1");
    if (address.empty()) return toast("act_detail_tip4");
    submitDelivery(name, phone, address);
    dismiss();
}

void ContactForm::dismiss() { LobbyLayer::closeDialog(this, false); }
