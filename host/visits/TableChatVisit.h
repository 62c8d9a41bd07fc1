#pragma once

// The table chat, once the hands are played: it opens the chat pop-up by the desk menu's
// button and sends an emoji, then (on the phrase tab) a quick phrase, then a typed text, then
// holds the talk button 2 s for a voice clip; then it taps the loudspeaker bar and sends a
// line. It logs every history line, every bubble and emoji at a seat, the task line and the
// loudspeaker line the bar shows. It is complete when all five went out and the bots' text,
// voice and emoji bubbles, the task line and the loudspeaker line showed.
#include <set>
#include <string>

#include "Visit.h"
#include "utils/ChatLine.h"

class DravoGameLayer;
class DravoGameLogic;

class TableChatVisit : public Visit {
public:
    const char* name() const override { return "table chat"; }
    void update(double elapsed) override;
    bool done() const override { return m_step == Step::Over; }
    bool complete() const override { return m_complete; }

private:
    enum class Step { Emoji, Phrase, Text, Voice, Talking, Speaker, SpeakerTyped, Watch, Over };
    // Opens the pop-up by the desk menu's button when it is not up; true once it is.
    bool openChat(DravoGameLayer* layer);
    void noteLines(DravoGameLogic* logic);
    void noteSeats(DravoGameLogic* logic, DravoGameLayer* layer);
    void noteBar(DravoGameLayer* layer);
    bool seenAll() const;
    void next(Step step, double elapsed);
    void finish(bool complete);

    Step m_step = Step::Emoji;
    double m_at = 0;
    double m_started = -1;
    const ChatLine* m_lastLine = nullptr;
    std::set<std::string> m_shown;  // bubbles and emoji at seats, by what they showed
    std::set<std::string> m_seen;   // what the others' chat showed: "text", "voice", "emoji"
    std::string m_speakerLine;
    bool m_task = false;
    bool m_overlaySeen = false;  // the voice overlay showed while the talk button was held
    int m_sent = 0;
    bool m_complete = false;
};
