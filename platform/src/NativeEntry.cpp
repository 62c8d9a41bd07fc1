/*
 * Passes each answer on in two steps: an entry in the call log first, then the listener if one is
 * set. The entry is therefore written even with no listener, and a listener that reads the log
 * finds its own call there.
 */
#include "platform/NativeEntry.h"

#include <string>

namespace platform {

void NativeEntry::loginResult(const SdkLoginResult& r) {
    // The log gets the status, the id and the name, while the listener gets the whole result.
    m_log.record("native.loginResult", {std::to_string(r.status), std::to_string(r.userId), r.userName});
    if (m_listener) m_listener->onLoginResult(r);
}

void NativeEntry::loginFinished() {
    m_log.record("native.loginFinished");
    if (m_listener) m_listener->onLoginFinished();
}

void NativeEntry::pictureUploaded(bool ok) {
    m_log.record("native.pictureUploaded", {ok ? "1" : "0"});
    if (m_listener) m_listener->onPictureUploaded(ok);
}

void NativeEntry::exit() {
    m_log.record("native.exit");
    if (m_listener) m_listener->onExit();
}

void NativeEntry::updateState(int state) {
    m_log.record("native.updateState", {std::to_string(state)});
    if (m_listener) m_listener->onUpdateState(state);
}

void NativeEntry::socialProfile(const SocialProfile& p) {
    m_log.record("native.socialProfile", {p.id, p.name, p.userName, p.city});
    if (m_listener) m_listener->onSocialProfile(p);
}

void NativeEntry::invitedFriends(int count) {
    m_log.record("native.invitedFriends", {std::to_string(count)});
    if (m_listener) m_listener->onInvitedFriends(count);
}

}  // namespace platform
