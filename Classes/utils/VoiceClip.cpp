/*
 * Takes a voice message's text apart by plain searches, without decoding the data. timeStamp
 * returns whatever stands between the marks, so the check for digits is a separate call.
 */
#include "utils/VoiceClip.h"

bool VoiceClip::hasMarker(const std::string& text) { return text.find(kMarker) != std::string::npos; }

std::string VoiceClip::timeStamp(const std::string& clip) {
    const std::string open = "timestamp:";
    const size_t a = clip.find(open);
    if (a == std::string::npos) return "";
    const size_t from = a + open.size();
    // Searching from the stamp's start keeps b at or after from, so the length below cannot wrap.
    const size_t b = clip.find(",base64", from);
    if (b == std::string::npos) return "";
    return clip.substr(from, b - from);
}

std::string VoiceClip::info(const std::string& clip) {
    const size_t b = clip.find(",base64");
    return b == std::string::npos ? clip : clip.substr(0, b);
}

bool VoiceClip::isSafeTimeStamp(const std::string& stamp) {
    if (stamp.empty()) return false;
    for (char c : stamp)
        if (c < '0' || c > '9') return false;
    return true;
}
