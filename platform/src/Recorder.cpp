#include "platform/Recorder.h"

namespace platform {

namespace {
const char kStampMark[] = "timestamp:";
const char kDataMark[] = ",base64";
// A few bytes that stand for recorded sound ("#!AMR\n" in base64).
const char kSoundData[] = "IyFBTVIK";
}  // namespace

void Recorder::reset() {
    script_ = Script{};
    recording_ = false;
    clips_ = 0;
    lastClip_.clear();
    saved_.clear();
}

bool Recorder::start() {
    log_.record("recorder.start");
    if (!script_.startOk) return false;
    recording_ = true;
    lastClip_.clear();
    return true;
}

bool Recorder::stop() {
    log_.record("recorder.stop");
    if (!recording_) return false;
    recording_ = false;
    if (!script_.stopOk) return false;
    const long long stamp = script_.firstStamp + clips_++;
    lastClip_ = std::string("data:audio/amr;") + kStampMark + std::to_string(stamp) + kDataMark + "," + kSoundData;
    return true;
}

std::string Recorder::sendData() {
    log_.record("recorder.sendData");
    return lastClip_;
}

bool Recorder::save(const std::string& clip) {
    log_.record("recorder.save", {timeStamp(clip)});
    const std::string stamp = timeStamp(clip);
    if (stamp.empty()) return false;
    saved_[stamp] = clip;
    return true;
}

bool Recorder::play(const std::string& stamp) {
    log_.record("recorder.play", {stamp});
    return script_.playOk && saved_.count(stamp) != 0;
}

std::string Recorder::timeStamp(const std::string& clip) {
    const std::size_t at = clip.find(kStampMark);
    if (at == std::string::npos) return "";
    const std::size_t from = at + sizeof kStampMark - 1;
    const std::size_t to = clip.find(kDataMark, from);
    if (to == std::string::npos) return "";
    return clip.substr(from, to - from);
}

}  // namespace platform
