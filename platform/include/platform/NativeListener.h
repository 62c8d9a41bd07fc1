#pragma once

// The native entry points: what the Java side calls back into native code.
// The app implements the ones it needs; every other one does nothing.

#include "platform/JavaTypes.h"

namespace platform {

class NativeListener {
public:
    virtual ~NativeListener() = default;

    // The platform SDK's login ended; status 0 means signed in.
    virtual void onLoginResult(const SdkLoginResult& result) { (void)result; }
    // The SDK's login view has closed (after the result, whatever it was).
    virtual void onLoginFinished() {}
    // The user's own picture chosen with the camera has been uploaded (or the upload failed).
    virtual void onPictureUploaded(bool ok) { (void)ok; }
    // The Java side asks the app to quit.
    virtual void onExit() {}
    // Download state of an app update package.
    virtual void onUpdateState(int state) { (void)state; }
    // The social-network profile arrived or changed.
    virtual void onSocialProfile(const SocialProfile& profile) { (void)profile; }
    // How many friends the user invited through the social network.
    virtual void onInvitedFriends(int count) { (void)count; }
};

}  // namespace platform
