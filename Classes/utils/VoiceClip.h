#pragma once

#include <string>

// The text of a voice message: "data:audio/amr;timestamp:<stamp>,base64,<data>".
class VoiceClip {
public:
    static constexpr const char* kMarker = "data:audio/amr;timestamp:";

    static bool hasMarker(const std::string& text);
    // The part between "timestamp:" and ",base64"; "" when not there.
    static std::string timeStamp(const std::string& clip);
    // The clip up to ",base64" (the voice data left out); the clip itself without a data part.
    static std::string info(const std::string& clip);
    // The recorder names a file after the stamp: only a stamp of digits is a voice clip.
    static bool isSafeTimeStamp(const std::string& stamp);
};
