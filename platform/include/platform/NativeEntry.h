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
    explicit NativeEntry(CallLog& log) : log_(log) {}

    // Not owned; null detaches. The listener must outlive its registration.
    void setListener(NativeListener* listener) { listener_ = listener; }
    NativeListener* getListener() const { return listener_; }

    void loginResult(const SdkLoginResult& result);
    void loginFinished();
    void pictureUploaded(bool ok);
    void exit();
    void updateState(int state);
    void socialProfile(const SocialProfile& profile);
    void invitedFriends(int count);

private:
    CallLog& log_;
    NativeListener* listener_ = nullptr;
};

}  // namespace platform
