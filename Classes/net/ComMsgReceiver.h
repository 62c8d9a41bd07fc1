#pragma once

#include <functional>

#include "lm/Node.h"

// The push receiver: the lobby pushes that change the user's account (the pushed settings
// record, the payment result, the gem package list, the gifting flag) and the hooks the
// screens set for them. Main thread only.
//
// Each hook is held for the screen that set it: the last setter wins, and a clear only
// empties the hook while its owner still holds it. A new screen is built before the old
// one goes, so a blind clear from the old one would leave the new one without its hook.
class ComMsgReceiver : public lm::Node {
public:
    using Hook = std::function<void()>;

    static ComMsgReceiver* getInstance();
    // Null while none was made.
    static ComMsgReceiver* peekInstance();
    static void desInstance();

    // Registers msgNotice under "OtherMessagePush", "FeePush", "getGemPackageRsp" and
    // "GiftingPush"; uninit removes those four.
    void initMsgReceiver();
    void uninitMsgReceiver();
    bool isReceiving() const { return m_receiving; }

    // An empty hook or a null owner clears the hook whoever held it.
    void setFeePushNotify(const void* owner, Hook hook);
    void clearFeePushNotify(const void* owner);
    const void* getFeePushOwner() const { return m_feePush.owner; }
    void setGetGemNotify(const void* owner, Hook hook);
    void clearGetGemNotify(const void* owner);
    const void* getGetGemOwner() const { return m_getGem.owner; }
    // The lobby's and the table's hooks for the pushed settings record.
    void setOtherMessageNotify(const void* owner, Hook hook);
    void clearOtherMessageNotify(const void* owner);
    const void* getOtherMessageOwner() const { return m_otherMessage.owner; }
    void setGameOtherMessageNotify(const void* owner, Hook hook);
    void clearGameOtherMessageNotify(const void* owner);
    const void* getGameOtherMessageOwner() const { return m_gameOtherMessage.owner; }

    // Each runs its hook, when one is set.
    void callFeePushNotify();
    void callGetGemNotify() { m_getGem.call(); }
    void callOtherMessageNotify() { m_otherMessage.call(); }
    void callGameOtherMessageNotify() { m_gameOtherMessage.call(); }

    // The handler registered with MsgControl: a CCProtocol holding a JSON text.
    void msgNotice(lm::Object* message);

    ~ComMsgReceiver() override;

private:
    struct OwnedHook {
        const void* owner = nullptr;
        Hook hook;
        void set(const void* o, Hook h);
        void clear(const void* o);
        // A copy runs, so that the hook may replace or clear itself.
        void call() const;
    };

    ComMsgReceiver() = default;
    void otherMessagePush(const struct cJSON* root);
    void feePush(const struct cJSON* root);
    void gemPackageRsp(const struct cJSON* root);
    void giftingPush();

    bool m_receiving = false;
    OwnedHook m_feePush;
    OwnedHook m_getGem;
    OwnedHook m_otherMessage;
    OwnedHook m_gameOtherMessage;
};
