#include "platform/NativeEntry.h"

#include <string>

namespace platform {

void NativeEntry::loginResult(const SdkLoginResult& r) {
    log_.record("native.loginResult", {std::to_string(r.status), std::to_string(r.userId), r.userName});
    if (listener_) listener_->onLoginResult(r);
}

void NativeEntry::loginFinished() {
    log_.record("native.loginFinished");
    if (listener_) listener_->onLoginFinished();
}

void NativeEntry::pictureUploaded(bool ok) {
    log_.record("native.pictureUploaded", {ok ? "1" : "0"});
    if (listener_) listener_->onPictureUploaded(ok);
}

void NativeEntry::exit() {
    log_.record("native.exit");
    if (listener_) listener_->onExit();
}

void NativeEntry::updateState(int state) {
    log_.record("native.updateState", {std::to_string(state)});
    if (listener_) listener_->onUpdateState(state);
}

void NativeEntry::socialProfile(const SocialProfile& p) {
    log_.record("native.socialProfile", {p.id, p.name, p.userName, p.city});
    if (listener_) listener_->onSocialProfile(p);
}

void NativeEntry::invitedFriends(int count) {
    log_.record("native.invitedFriends", {std::to_string(count)});
    if (listener_) listener_->onInvitedFriends(count);
}

}  // namespace platform
