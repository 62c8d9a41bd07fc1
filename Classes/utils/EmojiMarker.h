#pragma once

#include <string>

// The emoji marker of chat and loudspeaker texts: "/dravo_emoji:" and a two-character code
// naming the frame "chat_emoji_<code>.png". A marker with fewer than two characters after it,
// or a code whose frame is not loaded, is no emoji: the text shows as it is.
class EmojiMarker {
public:
    static constexpr const char* kMarker = "/dravo_emoji:";
    static constexpr size_t kCodeLength = 2;

    // True for an emoji; prefix is the text before the marker (empty when it starts there).
    static bool find(const std::string& text, std::string& prefix, std::string& code);
    static std::string frameName(const std::string& code);
};
