/*
 * Plays a voice recorder from a script: start() and stop() make a clip as a text with a time stamp
 * inside, and save() and play() find it again by that stamp. Each call is logged before its
 * outcome is decided.
 */
#include "platform/Recorder.h"

namespace platform {

namespace {
const char kStampMark[] = "timestamp:";
const char kDataMark[] = ",base64";
// A few bytes that stand for recorded sound ("#!AMR\n" in base64).
const char kSoundData[] = "IyFBTVIK";
}  // namespace

void Recorder::reset() {
    m_script = Script{};
    m_recording = false;
    m_clips = 0;
    m_lastClip.clear();
    m_saved.clear();
}

bool Recorder::start() {
    m_log.record("recorder.start");
    if (!m_script.startOk) return false;
    m_recording = true;
    // Drops the previous clip, so sendData() gives an empty text until a stop() has made a new
    // one.
    m_lastClip.clear();
    return true;
}

bool Recorder::stop() {
    m_log.record("recorder.stop");
    if (!m_recording) return false;
    m_recording = false;
    if (!m_script.stopOk) return false;
    // Here stop() succeeds without a clip, and neither the stamp nor the count moves.
    if (m_script.emptyClip) return true;
    // With a first stamp of 1000 the clips get 1000, 1001 and so on, so they never share a key in
    // m_saved.
    const long long stamp = m_script.firstStamp + m_clips++;
    m_lastClip = std::string("data:audio/amr;") + kStampMark + std::to_string(stamp) + kDataMark + "," + kSoundData;
    return true;
}

std::string Recorder::sendData() {
    m_log.record("recorder.sendData");
    return m_lastClip;
}

bool Recorder::save(const std::string& clip) {
    m_log.record("recorder.save", {timeStamp(clip)});
    const std::string stamp = timeStamp(clip);
    if (stamp.empty()) return false;
    m_saved[stamp] = clip;
    return true;
}

bool Recorder::play(const std::string& stamp) {
    m_log.record("recorder.play", {stamp});
    return m_script.playOk && m_saved.count(stamp) != 0;
}

std::string Recorder::timeStamp(const std::string& clip) {
    const std::size_t at = clip.find(kStampMark);
    if (at == std::string::npos) return "";
    // sizeof counts the closing zero of the mark, hence the minus 1: "timestamp:1000,base64" gives
    // "1000".
    const std::size_t from = at + sizeof kStampMark - 1;
    const std::size_t to = clip.find(kDataMark, from);
    if (to == std::string::npos) return "";
    return clip.substr(from, to - from);
}

}  // namespace platform
