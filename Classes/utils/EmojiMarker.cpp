/*
 * Looks at the first marker of a text and accepts it when its code names a loaded frame.
 */
#include "utils/EmojiMarker.h"

#include <cstring>

#include "lm/FrameCache.h"

std::string EmojiMarker::frameName(const std::string& code) { return "chat_emoji_" + code + ".png"; }

bool EmojiMarker::find(const std::string& text, std::string& prefix, std::string& code) {
    const size_t at = text.find(kMarker);
    if (at == std::string::npos) return false;
    const size_t from = at + std::strlen(kMarker);
    if (text.size() - from < kCodeLength) return false;
    const std::string found = text.substr(from, kCodeLength);
    if (!lm::FrameCache::instance().getFrame(frameName(found))) return false;
    // The outputs are written after the last check, so a false result leaves both unchanged.
    prefix = text.substr(0, at);
    code = found;
    return true;
}
