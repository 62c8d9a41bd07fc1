#pragma once

#include "utils/ChatLine.h"

// One line of the table chat: kind 1 text (typed or a quick phrase), 2 voice (the
// recorder's clip as its text). History lines carry the sender's cut name, bubble lines none.
class GameTalkMsgItem : public ChatLine {
public:
    enum Kind { kText = 1, kVoice = 2 };
    using ChatLine::ChatLine;
};
