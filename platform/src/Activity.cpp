#include "platform/Activity.h"

#include <sys/stat.h>

namespace platform {

namespace {
// Bytes of the UTF-8 character that starts with this byte (1 for stray bytes).
std::size_t charLength(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

std::string mask(const std::string& word) {
    std::string out;
    for (std::size_t i = 0; i < word.size(); i += charLength(static_cast<unsigned char>(word[i]))) out += '*';
    return out;
}
}  // namespace

void Activity::reset() {
    script_ = Script{};
    exitRequested_ = false;
}

std::string Activity::getDeviceId() {
    log_.record("getDeviceId");
    return script_.deviceId;
}

std::string Activity::getDeviceName() {
    log_.record("getDeviceName");
    return script_.deviceName;
}

int Activity::getReleaseMode() {
    log_.record("getReleaseMode");
    return script_.releaseMode;
}

int Activity::getPlatformId() {
    log_.record("getPlatformId");
    return script_.platformId;
}

int Activity::getProjectId() {
    log_.record("getProjectId");
    return script_.projectId;
}

std::string Activity::getVersionName() {
    log_.record("getVersionName");
    return script_.versionName;
}

int Activity::getVersionCode() {
    log_.record("getVersionCode");
    return script_.versionCode;
}

void Activity::openCamera() {
    log_.record("openCamera");
    if (!script_.cameraAnswers) return;
    const bool ok = script_.pictureUploadOk;
    courier_.send(script_.answerDelay, [this, ok] { entry_.pictureUploaded(ok); });
}

void Activity::sendSms(const std::string& phone, const std::string& text) { log_.record("sendSms", {phone, text}); }

void Activity::openWebView(const std::string& url) { log_.record("openWebView", {url}); }

std::int64_t Activity::getFileLastModified(const std::string& path) {
    log_.record("getFileLastModified", {path});
    struct stat st {};
    if (path.empty() || ::stat(path.c_str(), &st) != 0) return 0;
    return static_cast<std::int64_t>(st.st_mtime);
}

void Activity::registerLocalNotifications(int userId) {
    log_.record("registerLocalNotifications", {std::to_string(userId)});
}

std::string Activity::filterWords(const std::string& text) {
    log_.record("filterWords", {text});
    std::string out = text;
    for (const std::string& word : script_.filteredWords) {
        if (word.empty()) continue;
        const std::string stars = mask(word);
        for (std::size_t at = out.find(word); at != std::string::npos; at = out.find(word, at + stars.size()))
            out.replace(at, word.size(), stars);
    }
    return out;
}

void Activity::changeGarrowController(int on) { log_.record("changeGarrowController", {std::to_string(on)}); }

void Activity::exitApp() {
    log_.record("exitApp");
    exitRequested_ = true;
}

}  // namespace platform
