#pragma once

#include "utils/ChatLine.h"

// One line of the hall chat: kind 0 text (and the system's lines), 1 emoji, 2 voice.
class WrcChatMsgItem : public ChatLine {
public:
    enum Kind { kText = 0, kEmoji = 1, kVoice = 2 };
    using ChatLine::ChatLine;
};
