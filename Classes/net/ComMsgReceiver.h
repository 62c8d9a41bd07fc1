#pragma once

#include <functional>

// The push receiver: the lobby pushes that change the user's account, and the hooks the
// screens set for them. Until the pushes are handled it holds only the payment-push hook.
class ComMsgReceiver {
public:
    using Hook = std::function<void()>;

    static ComMsgReceiver* getInstance();
    // Null while none was made.
    static ComMsgReceiver* peekInstance();
    static void desInstance();

    void initMsgReceiver();
    void uninitMsgReceiver();
    bool isReceiving() const { return m_receiving; }

    // The one payment-push hook, held for the layer that set it: the last setter wins,
    // an empty hook clears it.
    void setFeePushNotify(const void* owner, Hook hook);
    // Clears the hook only while that owner still holds it.
    void clearFeePushNotify(const void* owner);
    const void* getFeePushOwner() const { return m_feePushOwner; }
    // Runs the hook, when one is set.
    void callFeePushNotify();

private:
    ComMsgReceiver() = default;

    bool m_receiving = false;
    const void* m_feePushOwner = nullptr;
    Hook m_feePush;
};
