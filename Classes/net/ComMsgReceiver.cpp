/*
 * Applies account pushes from the lobby to UserData and then tells the screen that asked to know.
 * MsgControl delivers each push to msgNotice, which parses the JSON and picks a handler by its
 * "type". The handlers write the shared user records first and run the owner-tagged hooks
 * afterwards, so a hook reads the new values. Pushes arrive only between initMsgReceiver and
 * uninitMsgReceiver.
 */
#include "net/ComMsgReceiver.h"

#include <cjson/cJSON.h>

#include <string>

#include "core/CppCallJava.h"
#include "core/DravoConfig.h"
#include "core/ResourceLoader.h"
#include "lm/Scene.h"
#include "lm/Stage.h"
#include "net/CCProtocol.h"
#include "net/MsgControl.h"
#include "protocol/DecodeJson.h"
#include "protocol/FeePush.h"
#include "protocol/GetGemPackageRsp.h"
#include "protocol/OtherMessagePush.h"
#include "state/UserData.h"
#include "utils/ComDialog.h"
#include "utils/ComToastText.h"
#include "utils/TableText.h"

namespace {

ComMsgReceiver* s_receiver = nullptr;

// Used for registering and unregistering alike. A key added here also needs a branch in msgNotice,
// or its pushes are parsed and dropped.
const char* const kKeys[] = {"OtherMessagePush", FeePush::kType, GetGemPackageRsp::kType, "GiftingPush"};

// A table, a tournament room or the hall is on the screen: their scenes go by these names.
bool gameShowing() {
    // With no current scene this is false, and a payment result is then shown as a dialog.
    const lm::Scene* scene = lm::Stage::instance().getCurrentScene();
    return scene && (scene->getName() == "GameScene" || scene->getName() == "WrcScene");
}

}  // namespace

ComMsgReceiver* ComMsgReceiver::getInstance() {
    if (!s_receiver) s_receiver = new ComMsgReceiver();
    return s_receiver;
}

ComMsgReceiver* ComMsgReceiver::peekInstance() { return s_receiver; }

void ComMsgReceiver::desInstance() {
    if (!s_receiver) return;
    ComMsgReceiver* receiver = s_receiver;
    // Cleared first, so that peekInstance already gives null while the receiver unregisters and is
    // released.
    s_receiver = nullptr;
    receiver->uninitMsgReceiver();
    receiver->release();
}

ComMsgReceiver::~ComMsgReceiver() {
    // Covers a release that did not go through desInstance, which would otherwise leave the static
    // pointer dangling.
    if (s_receiver == this) s_receiver = nullptr;
}

void ComMsgReceiver::initMsgReceiver() {
    MsgControl* control = MsgControl::getInstance();
    for (const char* key : kKeys) control->regMsgCallback(key, this, protocol_selector(ComMsgReceiver::msgNotice));
    m_receiving = true;
}

void ComMsgReceiver::uninitMsgReceiver() {
    // Peeking avoids creating a new dispatcher during shutdown just to unregister from it.
    if (MsgControl* control = MsgControl::peekInstance())
        for (const char* key : kKeys)
            control->unregMsgCallback(key, this, protocol_selector(ComMsgReceiver::msgNotice));
    m_receiving = false;
}

void ComMsgReceiver::OwnedHook::set(const void* o, Hook h) {
    if (!o || !h) {
        owner = nullptr;
        hook = nullptr;
        return;
    }
    owner = o;
    hook = std::move(h);
}

void ComMsgReceiver::OwnedHook::clear(const void* o) {
    if (!o || o != owner) return;
    owner = nullptr;
    hook = nullptr;
}

void ComMsgReceiver::OwnedHook::call() const {
    const Hook copy = hook;
    if (copy) copy();
}

void ComMsgReceiver::setFeePushNotify(const void* owner, Hook hook) { m_feePush.set(owner, std::move(hook)); }
void ComMsgReceiver::clearFeePushNotify(const void* owner) { m_feePush.clear(owner); }
void ComMsgReceiver::setGetGemNotify(const void* owner, Hook hook) { m_getGem.set(owner, std::move(hook)); }
void ComMsgReceiver::clearGetGemNotify(const void* owner) { m_getGem.clear(owner); }
void ComMsgReceiver::setOtherMessageNotify(const void* owner, Hook hook) { m_otherMessage.set(owner, std::move(hook)); }
void ComMsgReceiver::clearOtherMessageNotify(const void* owner) { m_otherMessage.clear(owner); }
void ComMsgReceiver::setGameOtherMessageNotify(const void* owner, Hook hook) {
    m_gameOtherMessage.set(owner, std::move(hook));
}
void ComMsgReceiver::clearGameOtherMessageNotify(const void* owner) { m_gameOtherMessage.clear(owner); }

void ComMsgReceiver::callFeePushNotify() { m_feePush.call(); }

void ComMsgReceiver::msgNotice(lm::Object* message) {
    const CCProtocol* p = dynamic_cast<const CCProtocol*>(message);
    if (!p || !p->getData()) return;
    cJSON* root = cJSON_ParseWithLength(p->getData(), p->getDataLength());
    if (!root) return;
    const std::string type = DecodeJson::jsonGetString(root, "type");
    if (type == "OtherMessagePush")
        otherMessagePush(root);
    else if (type == FeePush::kType)
        feePush(root);
    else if (type == GetGemPackageRsp::kType)
        gemPackageRsp(root);
    else if (type == "GiftingPush")
        giftingPush();
    // The handlers only borrow the tree, so nothing they keep may point into it.
    cJSON_Delete(root);
}

void ComMsgReceiver::otherMessagePush(const cJSON* root) {
    UserData* user = UserData::getInstance();
    OtherMessagePush* settings = user->otherMessagePush;
    // Reset before decoding, so that a flag left by an earlier push does not carry over into this
    // one.
    settings->setDailyRewardFlag(false);
    settings->decode(root);
    settings->checkNewItem();
    user->setFirstCharge(settings->getNoFee());
    // The lobby offers the daily reward itself; the table leaves it for the lobby.
    if (m_otherMessage.hook) {
        m_otherMessage.call();
        settings->setDailyRewardFlag(false);
    }
    // Runs after the lobby's block, so the table decides the final flag when both hooks are set:
    // lobby only ends with false, table only or both with true. With neither, the flag stays as
    // decoding and checkNewItem left it.
    if (m_gameOtherMessage.hook) {
        m_gameOtherMessage.call();
        settings->setDailyRewardFlag(true);
    }
}

void ComMsgReceiver::feePush(const cJSON* root) {
    // The package list may have changed (first-charge offers): asked for whatever the outcome.
    MsgControl::getInstance()->getGemPackages();
    FeePush push;
    push.decode(root);
    // A non-zero status leaves gems and gold as they were, shows nothing, runs no hook and reports
    // no revenue.
    if (push.getStatus() != 0) return;
    UserData* user = UserData::getInstance();
    user->setGem(push.getGem());
    user->setGold(push.getGold());
    const std::string text =
        TableText::fillNumbers(ResourceLoader::getInstance()->getStringByKey("charge_succ_dis"), {push.getGem()});
    // A table or tournament gets a passing toast instead of a dialog. The dialog's button is set
    // only when display accepted the text.
    if (gameShowing()) {
        ComToastText::getInstance()->display(text, 22);
    } else if (ComDialog::getInstance()->display(text, 0)) {
        ComDialog::getInstance()->setDialogMenu(nullptr, 0, "com_btn3_1.png", "com_btn3_2.png", "com_text_ok.png");
    }
    // Comes after the balances are stored, so the screen's hook can redraw from UserData.
    m_feePush.call();
    CppCallJava::getInstance()->adjustTrackRevenue(DravoConfig::getInstance()->getRevenueEventToken(),
                                                   push.getAmount());
}

void ComMsgReceiver::gemPackageRsp(const cJSON* root) {
    UserData::getInstance()->gemPackageRsp->decode(root);
    m_getGem.call();
}

// The push's content is not read: its arrival alone raises the flag, and no hook runs.
void ComMsgReceiver::giftingPush() { UserData::getInstance()->otherMessagePush->setHasGiftingPush(1); }
