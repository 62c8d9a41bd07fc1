/*
 * Stands in for the Java activity: each call into it is recorded in the call log, then answered
 * from m_script where an answer is due. Answers are returned directly, except the camera's, which
 * goes through the Courier to NativeEntry later. File times come from the real file system.
 */
#include "platform/Activity.h"

#include <sys/stat.h>

namespace platform {

namespace {
// Bytes of the UTF-8 character that starts with this byte (1 for stray bytes).
std::size_t charLength(unsigned char lead) {
    // Tested from the highest range down: 0xC3, the first byte of "é", fails the first two tests
    // and gives 2.
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

std::string mask(const std::string& word) {
    std::string out;
    // Steps by character, not byte: "né" has three bytes and gives "**". A cut-off last character
    // just ends the loop.
    for (std::size_t i = 0; i < word.size(); i += charLength(static_cast<unsigned char>(word[i]))) out += '*';
    return out;
}
}  // namespace

void Activity::reset() {
    m_script = Script{};
    m_exitRequested = false;
}

std::string Activity::getDeviceId() {
    m_log.record("getDeviceId");
    return m_script.deviceId;
}

std::string Activity::getDeviceName() {
    m_log.record("getDeviceName");
    return m_script.deviceName;
}

int Activity::getReleaseMode() {
    m_log.record("getReleaseMode");
    return m_script.releaseMode;
}

int Activity::getPlatformId() {
    m_log.record("getPlatformId");
    return m_script.platformId;
}

int Activity::getProjectId() {
    m_log.record("getProjectId");
    return m_script.projectId;
}

std::string Activity::getVersionName() {
    m_log.record("getVersionName");
    return m_script.versionName;
}

int Activity::getVersionCode() {
    m_log.record("getVersionCode");
    return m_script.versionCode;
}

void Activity::openCamera() {
    m_log.record("openCamera");
    if (!m_script.cameraAnswers) return;
    // The outcome is fixed at the call, so changing the script while the answer is under way does
    // not alter it. The delivery holds this object, which must still exist when it runs.
    const bool ok = m_script.pictureUploadOk;
    m_courier.send(m_script.answerDelay, [this, ok] { m_entry.pictureUploaded(ok); });
}

void Activity::sendSms(const std::string& phone, const std::string& text) { m_log.record("sendSms", {phone, text}); }

void Activity::openWebView(const std::string& url) { m_log.record("openWebView", {url}); }

std::int64_t Activity::getFileLastModified(const std::string& path) {
    m_log.record("getFileLastModified", {path});
    struct stat st {};
    if (path.empty() || ::stat(path.c_str(), &st) != 0) return 0;
    return static_cast<std::int64_t>(st.st_mtime);
}

void Activity::registerLocalNotifications(int userId) {
    m_log.record("registerLocalNotifications", {std::to_string(userId)});
}

std::string Activity::filterWords(const std::string& text) {
    m_log.record("filterWords", {text});
    std::string out = text;
    // Words apply in list order to text already masked: with "ab" before "abc", the text "abc"
    // becomes "**c" and the second word finds nothing.
    for (const std::string& word : m_script.filteredWords) {
        // An empty word matches at every position and moves the search on by nothing, so the loop
        // below would not end.
        if (word.empty()) continue;
        const std::string stars = mask(word);
        // The search resumes after the stars; otherwise a filtered word "*" would match its own
        // mask forever.
        for (std::size_t at = out.find(word); at != std::string::npos; at = out.find(word, at + stars.size()))
            out.replace(at, word.size(), stars);
    }
    return out;
}

void Activity::changeGarrowController(int on) { m_log.record("changeGarrowController", {std::to_string(on)}); }

void Activity::exitApp() {
    m_log.record("exitApp");
    m_exitRequested = true;
}

}  // namespace platform
