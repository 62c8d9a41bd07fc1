/*
 * Runs both directions of a loudspeaker bar. Outgoing, a tap opens an edit box, its return passes
 * through decide, and an accepted text is sent, with gameMsgNotice taking the gold from the reply.
 * Incoming, gameSpeakerNotice replaces the shown line and tells the subclass through lineShown.
 * initBar has to run before the bar is used, since it registers the observer and the touches; the
 * destructor undoes the registration and cancels a pending reply.
 */
#include "features/speaker/SpeakerBar.h"

#include <cjson/cJSON.h>

#include "core/ResourceLoader.h"
#include "features/speaker/SpeakerLine.h"
#include "lm/EditBox.h"
#include "lm/NineSlice.h"
#include "lm/Stage.h"
#include "lm/Touch.h"
#include "lm/TouchListener.h"
#include "net/CCProtocol.h"
#include "net/DBMsgLogic.h"
#include "net/MsgControl.h"
#include "net/SpeakerMsg.h"
#include "protocol/DecodeJson.h"
#include "protocol/SendSpeakerRsp.h"
#include "state/UserData.h"
#include "utils/MyGuiUtils.h"
#include "utils/TableText.h"

namespace {
const lm::Vec2 kMiddleLeft(0, 0.5f);
const lm::Vec2 kBottomLeft(0, 0);
const lm::Rect kCaps(8, 8, 16, 16);
constexpr const char* kBackground = "menu_laba_bg.png";
constexpr const char* kRemoveTimer = "removeEditBox";

std::string text(const char* key) { return ResourceLoader::getInstance()->getStringByKey(key); }
}  // namespace

SpeakerBar::~SpeakerBar() {
    // The observer and the reply's callback go: the registry does not hold its targets.
    if (MsgControl* mc = MsgControl::peekInstance()) {
        mc->unregMsgCallback(DBMsgLogic::kSpeakerNotice, this, protocol_selector(SpeakerBar::gameSpeakerNotice));
        mc->cancelSendSpeakerMsg(this, protocol_selector(SpeakerBar::gameMsgNotice));
    }
}

bool SpeakerBar::initBar() {
    if (!lm::Layer::init()) return false;
    setContentSize(lm::Size(m_width, kHeight));
    DBMsgLogic::getInstance()->setObserveSpeaker(this, protocol_selector(SpeakerBar::gameSpeakerNotice));
    lm::TouchListener* touches = lm::TouchListener::create();
    // Only a touch that starts on the bar is claimed; others pass on to what lies beneath.
    touches->onBegan = [this](const lm::Touch& t) { return isTouchInside(t); };
    touches->onMoved = [](const lm::Touch&) {};
    touches->onEnded = [this](const lm::Touch& t) {
        // Tested again at the end, so sliding off the bar before lifting the finger opens nothing.
        if (isTouchInside(t)) initEditer();
    };
    touches->setSwallow(true);
    addTouchListener(touches);
    if (lm::NineSlice* bg = MyGuiUtils::add9ImageWithFrameName(this, kBackground, lm::Rect(0, 0, m_width, kHeight),
                                                               kCaps, kBottomLeft, 1, -1))
        bg->setOpacity(150);
    MyGuiUtils::addImageWithFrameName(this, "menu_laba.png", lm::Vec2(6, kHeight / 2), kMiddleLeft, 2, kTagHorn);
    m_speakerEditing = false;
    return true;
}

bool SpeakerBar::isTouchInside(const lm::Touch& touch) const {
    const lm::Node* parent = getParent();
    const lm::Vec2 p = parent ? parent->toLocal(touch.getLocation()) : touch.getLocation();
    // The bounding box is in the parent's coordinates, so the touch is converted to the parent's
    // space and not to the bar's own.
    return getBoundingBox().containsPoint(p);
}

void SpeakerBar::initEditer() {
    m_speakerEditing = true;
    // At most one input exists under this tag; a box left from an earlier tap goes first.
    removeChildByTag(kTagEdit, true);
    const int32_t price = rules().price;
    const std::string hint =
        price > 0 ? TableText::fillNumbers(text("game_speaker_tip_1"), {price}) : text("edit_input_tips");
    lm::EditBox* box = lm::EditBox::create(lm::Size(m_width - 6, kHeight), lm::NineSlice::create(kBackground, kCaps));
    if (!box) return;
    box->setAnchorPoint(kBottomLeft);
    box->setPosition(getPositionX() + 6, getPositionY());
    box->setReturnType(lm::EditBox::ReturnType::Send);
    box->setPlaceHolder(hint);
    box->setDelegate(this);
    box->setMaxLength(kInputChars);
    addChild(box, 2, kTagEdit);
    box->openKeyboard();
}

// Checks in a fixed order, and the first that applies wins, so an empty text gives Nothing even
// when the room is blocked. The comparisons are strict: with leastGold 1000 and price 200, gold of
// 1000 sends and 999 falls short.
SpeakerBar::Outcome SpeakerBar::decide(const Rules& r, const std::string& words) {
    if (words.empty()) return Outcome::Nothing;
    if (r.blocked != 0) return Outcome::Blocked;
    if (r.gold < static_cast<int64_t>(r.leastGold)) return Outcome::GoldShort;
    // Short of the price: the same dialog, so that the closing box does not look like a send.
    if (r.gold < static_cast<int64_t>(r.price)) return Outcome::GoldShort;
    return Outcome::Send;
}

void SpeakerBar::editBoxReturn(lm::EditBox*) {
    m_speakerEditing = false;
    lm::EditBox* box = dynamic_cast<lm::EditBox*>(getChildByTag(kTagEdit));
    if (!box) return;
    // Taken as a copy before the box is emptied below.
    const std::string words = box->getText();
    // The box is still in the middle of its own callback, so it is only hidden and emptied here;
    // the timer below removes it 0.2 seconds later.
    box->setVisible(false);
    box->setText("");
    box->setPlaceHolder("");
    const Rules r = rules();
    switch (decide(r, words)) {
        case Outcome::Blocked:
            toast(text("game_dj_fail_1"), 20);
            break;
        case Outcome::GoldShort: {
            // Names the limit that failed, in the same order as decide. With leastGold 100 and
            // price 200, gold of 50 reports 100 and gold of 150 reports 200.
            const int32_t need = r.gold < static_cast<int64_t>(r.leastGold) ? r.leastGold : r.price;
            goldShortage(text("game_speaker_tip_2") + std::to_string(need) + text("game_speaker_tip_3"));
            break;
        }
        case Outcome::Send:
            // Two requests go out for one line: the message itself, whose reply comes to
            // gameMsgNotice, and the subclass's game request.
            MsgControl::getInstance()->sendSpeakerMsg(words, 1, this, protocol_selector(SpeakerBar::gameMsgNotice));
            sendGameRequest();
            break;
        case Outcome::Nothing:
            break;
    }
    scheduleOnce([this](float dt) { removeEditBoxDelay(dt); }, 0.2f, kRemoveTimer);
}

void SpeakerBar::removeEditBoxDelay(float) {
    unschedule(kRemoveTimer);
    removeChildByTag(kTagEdit, true);
}

void SpeakerBar::gameMsgNotice(lm::Object* message) {
    CCProtocol* p = dynamic_cast<CCProtocol*>(message);
    if (!p || p->getKind() != CCProtocol::kJson || !p->getData()) return;
    // Parsed by length, so the data needs no closing zero.
    cJSON* root = cJSON_ParseWithLength(p->getData(), p->getDataLength());
    if (!root) return;
    if (DecodeJson::jsonGetString(root, "type") == SendSpeakerRsp::kType) {
        SendSpeakerRsp reply;
        reply.decode(root);
        // The gold is 64 bits wide.
        if (reply.getSucc() == 0) UserData::getInstance()->setGold(reply.getGold());
    }
    // Reached for other message types too, since the tree belongs to this method once parsing
    // succeeds.
    cJSON_Delete(root);
}

void SpeakerBar::gameSpeakerNotice(lm::Object* notice) {
    CCProtocol* p = dynamic_cast<CCProtocol*>(notice);
    if (!p || p->getKey() != DBMsgLogic::kSpeakerNotice) return;
    SpeakerMsg* m = dynamic_cast<SpeakerMsg*>(p->getMessage());
    if (!m) return;
    // Only now, after the checks: a notice of another kind leaves the current line standing.
    removeChildByTag(kTagLine, true);
    const int cls = m->getMsgClass();
    lm::Node* line =
        SpeakerLine::build(m->getMsgContry(), SpeakerLine::text(cls, m->getSenderName(), m->getMsgContent()), kFontSize,
                           SpeakerLine::color(cls), m_lineWidth);
    line->setAnchorPoint(kMiddleLeft);
    // Starts at 36 to leave room for the horn, which begins at 6.
    line->setPosition(36, kHeight / 2);
    addChild(line, 2, kTagLine);
    // Last, so that the subclass switches its display with the new line already in place.
    lineShown(cls);
}
