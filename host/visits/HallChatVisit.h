#pragma once

// The hall's chat, user list and trend, once a round's betting has closed (so no panel takes a
// bet's taps): it opens the trend and logs its road's columns, the user list and logs its rows
// (one red packet when others are online), then the chat: one emoji from the grid and one text,
// each panel opened by the desk menu's button; then a line by the loudspeaker bar, and the
// microphone held 2 s. It logs every chat line that reaches the history, the red packets and
// their animation, and the loudspeaker line the bar shows.
#include <cstddef>

#include "Visit.h"
#include "utils/ChatLine.h"

class WrcGameLayer;
class WrcGameLogic;

class HallChatVisit : public Visit {
public:
    const char* name() const override { return "chat"; }
    void update(double elapsed) override;
    bool done() const override { return m_step == Step::Over; }
    bool complete() const override { return done() && m_sentText && m_sentEmoji && m_speakerLine && m_micHeld; }

private:
    enum class Step { Wait, Trend, Users, Packet, Emoji, Text, Bubble, Speaker, Mic, Talking, Over };
    void noteLines(WrcGameLogic* logic);
    void noteRoad(WrcGameLogic* logic);
    void noteUsers(WrcGameLogic* logic);
    void next(Step step, double elapsed);

    Step m_step = Step::Wait;
    double m_at = 0;
    size_t m_linesSeen = 0;
    const ChatLine* m_lastLine = nullptr;
    int m_animations = 0;
    bool m_sentEmoji = false;
    bool m_sentText = false;
    bool m_speakerLine = false;  // the bar showed the line sent
    bool m_micHeld = false;
    bool m_overlaySeen = false;  // the voice overlay showed while the microphone was held
};
