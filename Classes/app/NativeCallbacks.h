#pragma once

#include <functional>

#include "platform/NativeListener.h"

// The native entry points that the Java side calls back: the SDK login result, the
// picture upload, the exit, the update state, the social profile and invited friends.
class NativeCallbacks : public platform::NativeListener {
public:
    static NativeCallbacks& instance();

    void onLoginResult(const platform::SdkLoginResult& result) override;
    void onLoginFinished() override;
    void onPictureUploaded(bool ok) override;
    void onExit() override;
    void onUpdateState(int state) override;
    void onSocialProfile(const platform::SocialProfile& profile) override;
    void onInvitedFriends(int count) override;

    // The lobby's profile screen listens for the upload's end, the invitation screen for
    // the count; empty handlers drop them.
    void setPictureUploadedHandler(std::function<void(bool)> fn) { m_pictureUploaded = std::move(fn); }
    void setInvitedFriendsHandler(std::function<void(int)> fn) { m_invitedFriends = std::move(fn); }

private:
    std::function<void(bool)> m_pictureUploaded;
    std::function<void(int)> m_invitedFriends;
};
