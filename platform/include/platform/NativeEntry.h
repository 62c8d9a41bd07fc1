#pragma once

// The door through which the Java side reaches native code. Each call is recorded in the
// call log (as "native.<name>") and handed to the registered listener, if any.
// Calls arrive on the main thread.

#include "platform/CallLog.h"
#include "platform/JavaTypes.h"
#include "platform/NativeListener.h"

namespace platform {

class NativeEntry {
public:
    explicit NativeEntry(CallLog& log) : m_log(log) {}

    // Not owned; null detaches. The listener must outlive its registration.
    void setListener(NativeListener* listener) { m_listener = listener; }
    NativeListener* getListener() const { return m_listener; }

    void loginResult(const SdkLoginResult& result);
    void loginFinished();
    void pictureUploaded(bool ok);
    void exit();
    void updateState(int state);
    void socialProfile(const SocialProfile& profile);
    void invitedFriends(int count);

private:
    CallLog& m_log;
    NativeListener* m_listener = nullptr;
};

}  // namespace platform
