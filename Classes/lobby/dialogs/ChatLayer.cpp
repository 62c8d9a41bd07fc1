/*
 * Shows the conversation with one friend and lets the player add to it. Typed words go from the
 * edit box through ChatInput to sendText(), which stores them, sends them and redraws; a notice
 * from DBMsgLogic reaches chatUserNotice(), which redraws when it concerns this friend. Both ways
 * end in reloadConversation(), which rebuilds the lines from UserMsgHelper, so the stored messages
 * decide what is on screen.
 */
#include "lobby/dialogs/ChatLayer.h"

#include <algorithm>
#include <vector>

#include "lm/EditBox.h"
#include "lm/EditBoxWatcher.h"
#include "lm/Label.h"
#include "lm/ScrollView.h"
#include "net/CCProtocol.h"
#include "net/DBMsgLogic.h"
#include "net/MsgControl.h"
#include "net/UserMsg.h"
#include "net/UserMsgHelper.h"
#include "protocol/DecodeJson.h"
#include "state/UserData.h"
#include "utils/MyGuiUtils.h"

namespace {
const float kLineHeight = 30.f;
// The conversation's window, above the edit box; older lines scroll up out of it.
const lm::Rect kWindow(100, 90, 600, 300);

// Sends what was typed when the keyboard's return is pressed.
class ChatInput : public lm::EditBoxWatcher {
public:
    // One watcher without state can serve several boxes; being static, it does not die with the
    // layer that passes its address to setDelegate().
    static ChatInput& instance() {
        static ChatInput input;
        return input;
    }
    void editBoxReturn(lm::EditBox* box) override {
        // The layer is found by climbing from the box, so a box nested deeper still works; a null
        // box, or one outside a ChatLayer, does nothing.
        for (lm::Node* n = box ? box->getParent() : nullptr; n; n = n->getParent())
            if (ChatLayer* chat = dynamic_cast<ChatLayer*>(n)) {
                const std::string words = box->getText();
                box->setText("");
                chat->sendText(words);
                return;
            }
    }
};
}  // namespace

ChatLayer* ChatLayer::create(int friendId, const std::string& nickname) {
    ChatLayer* l = make<ChatLayer>("ChatLayer");
    if (!l) return nullptr;
    l->m_friendId = friendId;
    if (lm::Label* body = dynamic_cast<lm::Label*>(l->getChildByTag(kBodyTag))) body->setString(nickname);
    lm::ScrollView* lines = lm::ScrollView::create(kWindow.size);
    lines->setDirection(lm::ScrollView::Direction::Vertical);
    lines->setPosition(kWindow.origin);
    l->addChild(lines, 3, kLinesTag);
    if (lm::EditBox* box = lm::EditBox::create(lm::Size(500, 40))) {
        box->setAnchorPoint(lm::Vec2(0, 0));
        box->setPosition(100, 40);
        box->setReturnType(lm::EditBox::ReturnType::Send);
        box->setDelegate(&ChatInput::instance());
        l->addChild(box, 3, kEditTag);
    }
    DBMsgLogic::getInstance()->setObserveUserMsg(l, protocol_selector(ChatLayer::chatUserNotice));
    // Comes last because it needs m_friendId and the scroll view, and returns without drawing when
    // the view is not there.
    l->reloadConversation();
    return l;
}

// Both registrations refer to this layer, so they are withdrawn before it goes; a singleton that
// is null is skipped.
ChatLayer::~ChatLayer() {
    if (MsgControl* mc = MsgControl::peekInstance()) mc->unregCallbackForTarget(this);
    if (DBMsgLogic* store = DBMsgLogic::peekInstance())
        store->clearObserveUserMsg(this, protocol_selector(ChatLayer::chatUserNotice));
}

lm::EditBox* ChatLayer::getEditBox() const { return dynamic_cast<lm::EditBox*>(getChildByTag(kEditTag)); }

void ChatLayer::reloadConversation() {
    UserMsgHelper* helper = UserMsgHelper::getInstance();
    helper->updateMessage(m_friendId);
    helper->searchMessage(m_friendId, false);
    const std::vector<UserMsg*> messages = helper->getUserMsgs();  // newest first
    lm::ScrollView* view = dynamic_cast<lm::ScrollView*>(getChildByTag(kLinesTag));
    if (!view) return;
    lm::Node* lines = view->getContainer();
    lines->removeAllChildren();
    // Oldest at the top, newest at the bottom, the window on the newest.
    const float height = std::max(kWindow.size.height, static_cast<float>(messages.size()) * kLineHeight);
    // Three messages need 90, so the container keeps the window's 300; twelve need 360 and make it
    // scroll.
    view->setContainerSize(lm::Size(kWindow.size.width, height));
    const int me = static_cast<int>(UserData::getInstance()->getId());
    int tag = 1;
    for (auto it = messages.rbegin(); it != messages.rend(); ++it, ++tag) {
        const UserMsg* m = *it;
        const bool mine = m->getMsgSender() == me;
        // Centre of the row, counted down from the top: at height 360, tag 1 sits at 345 and tag
        // 12 at 15.
        const float y = height - (static_cast<float>(tag) - 0.5f) * kLineHeight;
        MyGuiUtils::addLabel(lines, lm::Vec2(mine ? kWindow.size.width : 0, y), m->getMsgContent(), 20,
                             mine ? lm::Color3(132, 255, 149) : lm::Color3(255, 255, 255),
                             mine ? lm::Vec2(1, 0.5f) : lm::Vec2(0, 0.5f), tag, 1);
    }
    view->setContentOffset(lm::Vec2(0, 0));
}

void ChatLayer::sendText(const std::string& words) {
    if (words.empty()) return;
    UserData* user = UserData::getInstance();
    UserMsg m;
    m.setMsgId(static_cast<int>(user->getId()));
    m.setMsgReceiver(m_friendId);
    // Same cast as in reloadConversation(), whose comparison then puts this line on the right in
    // green.
    m.setMsgSender(static_cast<int>(user->getId()));
    m.setMsgIsReaded(1);
    m.setMsgContent(words);
    m.setMsgTimeStamp(DecodeJson::timetodate());
    m.setMsgFaceId(user->getSysFaceID());
    UserMsgHelper::getInstance()->insertMessage(m);
    MsgControl::getInstance()->sendUserMessage(m_friendId, words, this, protocol_selector(ChatLayer::sendRsp));
    reloadConversation();
}

// The friend may be at either end: with m_friendId 7, a message from 7 or to 7 redraws, while one
// between two others is ignored, as is an object of another type.
void ChatLayer::chatUserNotice(lm::Object* message) {
    CCProtocol* p = dynamic_cast<CCProtocol*>(message);
    UserMsg* m = p ? dynamic_cast<UserMsg*>(p->getMessage()) : nullptr;
    if (!m || (m->getMsgSender() != m_friendId && m->getMsgReceiver() != m_friendId)) return;
    reloadConversation();
}

// The reply is not used, as sendText() has already stored and drawn the line.
void ChatLayer::sendRsp(lm::Object*) {}
