/*
 * Passes results from the Java side on to the rest of the app: most land in UserData, where other
 * code can poll them, two go to replaceable handlers, and the exit call quits the game.
 */
#include "app/NativeCallbacks.h"

#include "app/VexoUtils.h"
#include "state/UserData.h"

NativeCallbacks& NativeCallbacks::instance() {
    static NativeCallbacks callbacks;
    return callbacks;
}

void NativeCallbacks::onLoginResult(const platform::SdkLoginResult& r) {
    UserData* u = UserData::getInstance();
    // Any other status leaves the earlier SDK values in place.
    if (r.status == 0) {
        u->setSdkUserId(r.userId);
        u->setSdkUserName(r.userName);
        u->setSdkDesc(r.desc);
        u->setSdkTimestamp(r.timestamp);
        u->setSdkSign(r.sign);
        u->setSdkAmounts(r.amounts);
    }
    // Set on failure too, and after the fields, so whoever sees the flag finds the results already
    // stored.
    u->setSdkLoginFinish(1);
}

void NativeCallbacks::onLoginFinished() { UserData::getInstance()->setSdkViewFinish(1); }

void NativeCallbacks::onPictureUploaded(bool ok) {
    // Calling an empty std::function would throw, so a result without a handler is dropped.
    if (m_pictureUploaded) m_pictureUploaded(ok);
}

void NativeCallbacks::onExit() { VexoUtils::quitGame(); }

void NativeCallbacks::onUpdateState(int state) { UserData::getInstance()->setUpdateState(state); }

void NativeCallbacks::onSocialProfile(const platform::SocialProfile& p) {
    UserData* u = UserData::getInstance();
    u->setFBID(p.id);
    u->setFBName(p.name);
    u->setFBUserName(p.userName);
    u->setFBCity(p.city);
    u->setisGetFBChange(true);
}

void NativeCallbacks::onInvitedFriends(int count) {
    if (m_invitedFriends) m_invitedFriends(count);
}
