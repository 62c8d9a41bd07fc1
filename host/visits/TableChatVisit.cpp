/*
 * Sends five chat messages in a fixed order and watches for what comes back. Each update() first
 * logs new history lines, seat bubbles and the speaker bar, and only then lets the current step
 * act, so nothing shown is missed while a step waits. m_at holds the time of the last step or
 * paced try, m_sent counts what went out, and m_seen, m_task, m_overlaySeen and m_speakerLine
 * gather the evidence. The last step, Watch, ends the visit as complete once seenAll() holds;
 * otherwise the time limit ends it as not complete.
 */
#include "TableChatVisit.h"

#include "Screen.h"

#include <vector>

#include "features/chat/CGamePlayerChat.h"
#include "features/chat/CGameTalkChatData.h"
#include "features/chat/GamePlayerEmoj.h"
#include "features/chat/GameTalkChatLayer.h"
#include "features/chat/GameTalkMsgItem.h"
#include "features/speaker/CGameSpeakerLayer.h"
#include "lm/EditBox.h"
#include "lm/Journal.h"
#include "lm/TestKit.h"
#include "table/components/CGameDeskMenu.h"
#include "table/logic/DravoGameLayer.h"
#include "table/logic/DravoGameLogic.h"
#include "table/seats/CGamePlayerManage.h"

namespace {
// Between two steps, as a person would.
constexpr double kPace = 0.8;
// The talk button is held this long.
constexpr double kTalkSeconds = 2.0;
// The whole visit; the bots' answers and the loudspeaker line come well within it.
constexpr double kPatience = 60;
constexpr int kEmoji = 3;
constexpr int kPhrase = CGameTalkChatData::kPhraseFirst;
const char kText[] = "good luck all";
// Typed into the bar and later searched for in the line the bar shows, so both uses must keep
// sharing this constant.
const char kLoudspeaker[] = "dravo on the loudspeaker";

// A button's item in the pop-up's list.
lm::Node* listButton(GameTalkChatLayer* chat, int tag) {
    return Screen::menuItem(chat ? lm::TestKit::findByTag(chat, GameTalkChatLayer::kTagList) : nullptr, tag);
}

// The touch calls take a point rather than a node, so the talk button is pressed and released at
// the centre of its world box.
lm::Vec2 middleOf(const lm::Node* node) {
    const lm::Rect box = lm::TestKit::worldBox(node);
    return lm::Vec2(box.getMidX(), box.getMidY());
}
}  // namespace

// Stamping m_at restarts the pause for the new step; for Talking it is also the moment the hold
// began.
void TableChatVisit::next(Step step, double elapsed) {
    m_step = step;
    m_at = elapsed;
}

void TableChatVisit::finish(bool complete) {
    m_complete = complete;
    m_step = Step::Over;
    lm::Journal::instance().record("auto", {{"event", "chat over"},
                                            {"sent", m_sent},
                                            {"seen", static_cast<long long>(m_seen.size())},
                                            {"task", m_task ? "yes" : "no"},
                                            {"loudspeaker", m_speakerLine.empty() ? "no" : "yes"}});
}

// True at once when the pop-up is already up. Otherwise the layer is asked again after the tap, so
// true means the pop-up came up during the tap itself. A missing button or an open dialog gives
// false, and the caller tries again later.
bool TableChatVisit::openChat(DravoGameLayer* layer) {
    if (layer->getTalkChatLayer()) return true;
    CGameDeskMenu* desk = layer->getGameDeskMenu();
    lm::Node* button =
        desk ? lm::TestKit::findByTagPath(desk, {CGameDeskMenu::kTagMenu, CGameDeskMenu::kRoomChat}) : nullptr;
    if (!button || layer->getDialog()) return false;
    lm::Journal::instance().record("auto", {{"event", "chat open"}});
    lm::TestKit::tapNode(button);
    return layer->getTalkChatLayer() != nullptr;
}

void TableChatVisit::noteLines(DravoGameLogic* logic) {
    Screen::noteChatLines(logic->getGameChatData()->getRoomChatItems(), m_lastLine);
}

// Runs every frame over the seats' children and picks out bubbles and emoji by their type; other
// nodes are skipped. A voice bubble has no text to show, so its text is left empty.
void TableChatVisit::noteSeats(DravoGameLogic* logic, DravoGameLayer* layer) {
    CGamePlayerManage* seats = layer->getGamePlayerManage();
    if (!seats) return;
    const int myView = logic->getViewIdByUserId(logic->getMyUserId());
    for (lm::Node* child : seats->getChildren()) {
        std::string kind, shown;
        int view = -1;
        if (auto* bubble = dynamic_cast<CGamePlayerChat*>(child)) {
            kind = bubble->getKind() == CGamePlayerChat::kKindVoice ? "voice" : "text";
            shown = bubble->getKind() == CGamePlayerChat::kKindVoice ? "" : bubble->getText();
            view = bubble->getViewId();
        } else if (auto* emoji = dynamic_cast<GamePlayerEmoj*>(child)) {
            kind = "emoji";
            shown = std::to_string(emoji->getEmojIndex());
            // An emoji carries its seat in its tag: kTagEmojBase + 2 means view 2.
            view = emoji->getTag() - CGamePlayerManage::kTagEmojBase;
        } else {
            continue;
        }
        // One entry per bubble: a node is not reused for another line.
        const std::string key =
            kind + "/" + std::to_string(view) + "/" + shown + "/" + std::to_string(reinterpret_cast<uintptr_t>(child));
        // A bubble stays up for many frames; insert() reports false for a key already in the set,
        // so it is logged once. The node's address in the key lets the same words from the same
        // seat count again when they come in another bubble.
        if (!m_shown.insert(key).second) continue;
        const bool mine = view == myView;
        lm::Journal::instance().record(
            "auto",
            {{"event", "bubble"}, {"kind", kind}, {"view", view}, {"mine", mine ? "yes" : "no"}, {"shows", shown}});
        // Own bubbles are logged but not counted, or the visit's own messages would pass for the
        // others' answers in seenAll().
        if (!mine) m_seen.insert(kind);
    }
}

void TableChatVisit::noteBar(DravoGameLayer* layer) {
    CGameSpeakerLayer* bar = layer->getGameSpeakerLayer();
    if (!bar) return;
    if (bar->isTaskShown() && !m_task) {
        m_task = true;
        lm::Journal::instance().record("auto", {{"event", "task line"}, {"text", bar->getTaskText()}});
    }
    const std::string line = Screen::textsOf(bar->getChildByTag(SpeakerBar::kTagLine));
    // Only a change is logged. An empty bar leaves the last line in m_speakerLine, so seenAll()
    // can still find the text after the bar has gone blank.
    if (!line.empty() && line != m_speakerLine) {
        m_speakerLine = line;
        lm::Journal::instance().record("auto", {{"event", "loudspeaker line"}, {"text", line}});
    }
}

bool TableChatVisit::seenAll() const {
    // The five are emoji, phrase, text, voice and loudspeaker, each counted once as its step moves
    // on. The loudspeaker text may stand anywhere in the line, so words shown around it do not
    // matter.
    return m_sent == 5 && m_overlaySeen && m_seen.count("text") && m_seen.count("voice") && m_seen.count("emoji") &&
           m_task && m_speakerLine.find(kLoudspeaker) != std::string::npos;
}

void TableChatVisit::update(double elapsed) {
    DravoGameLogic* logic = DravoGameLogic::peekInstance();
    DravoGameLayer* layer = logic ? logic->getParentLayer() : nullptr;
    if (!layer || m_step == Step::Over) return;
    if (m_started < 0) m_started = elapsed;
    noteLines(logic);
    noteSeats(logic, layer);
    noteBar(layer);
    if (elapsed - m_started > kPatience) {
        finish(false);
        return;
    }
    lm::Journal& journal = lm::Journal::instance();
    // Handled ahead of the pause and turn checks, because a touch is being held and must be
    // released on time even if the player's turn comes. Pressed at 10.0, it is released at the
    // first update from 12.0 on.
    if (m_step == Step::Talking) {
        auto* chat = dynamic_cast<GameTalkChatLayer*>(layer->getTalkChatLayer());
        // Looked for on every frame of the hold, as the overlay need not be there at the first
        // one.
        if (!m_overlaySeen && chat && chat->getGameVoiceLayer()) {
            m_overlaySeen = true;
            journal.record("auto", {{"event", "chat recording"}});
        }
        if (elapsed - m_at < kTalkSeconds) return;
        lm::Node* talk = chat ? lm::TestKit::findByTag(chat, GameTalkChatLayer::kTagTalk) : nullptr;
        // The touch has to be ended even when the talk button can no longer be found, hence the
        // fixed point to fall back on.
        lm::TestKit::touchEnded(talk ? middleOf(talk) : lm::Vec2(40, 40));
        journal.record("auto", {{"event", "chat voice"}, {"held", static_cast<int>(kTalkSeconds)}});
        ++m_sent;
        // The release may have closed the pop-up already, so it is dismissed only while it still
        // has a parent.
        if (chat && chat->getParent()) chat->dismiss();
        next(Step::Speaker, elapsed);
        return;
    }
    if (elapsed - m_at < kPace) return;
    // The table's own turn goes first: the pop-up would take the action's tap.
    if (logic->isMyTurn() && m_step != Step::Watch) return;
    auto* chat = dynamic_cast<GameTalkChatLayer*>(layer->getTalkChatLayer());
    // Each send closes the pop-up: the next opens it again by the desk menu's button.
    if (!chat && (m_step == Step::Phrase || m_step == Step::Text || m_step == Step::Voice)) {
        // The result is not needed: the next pass looks for the pop-up again, 0.8 s later. Since
        // this branch returns, Phrase, Text and Voice can use chat below without a null check.
        openChat(layer);
        m_at = elapsed;
        return;
    }
    switch (m_step) {
        case Step::Emoji:
            if (!openChat(layer)) return;
            // The pointer read before the switch is null if openChat() has only now brought the
            // pop-up up, so it is read again.
            chat = dynamic_cast<GameTalkChatLayer*>(layer->getTalkChatLayer());
            if (!lm::TestKit::tapNode(listButton(chat, kEmoji))) return;
            journal.record("auto", {{"event", "chat emoji"}, {"index", kEmoji}});
            ++m_sent;
            next(Step::Phrase, elapsed);
            return;
        case Step::Phrase:
            // Changing the tab takes a pass of its own: the tap is made, m_at is stamped, and the
            // phrase is tapped on a later pass once the tab is the current one. If the tab did not
            // change, the tap is repeated.
            if (chat->getCurrentTab() != GameTalkChatLayer::kTabPhrase) {
                lm::TestKit::tapNode(lm::TestKit::findByTag(chat, GameTalkChatLayer::kTagPhraseTab));
                if (chat->getCurrentTab() == GameTalkChatLayer::kTabPhrase)
                    journal.record("auto", {{"event", "chat phrase tab"}});
                m_at = elapsed;
                return;
            }
            if (!lm::TestKit::tapNode(listButton(chat, kPhrase))) return;
            journal.record("auto", {{"event", "chat phrase"}, {"index", kPhrase}});
            ++m_sent;
            next(Step::Text, elapsed);
            return;
        case Step::Text: {
            // The history on show while typing.
            if (chat->getCurrentTab() != GameTalkChatLayer::kTabHistory) {
                lm::TestKit::tapNode(lm::TestKit::findByTag(chat, GameTalkChatLayer::kTagHistoryTab));
                if (chat->getCurrentTab() == GameTalkChatLayer::kTabHistory)
                    journal.record("auto", {{"event", "chat history tab"},
                                            {"lines", static_cast<long long>(chat->getHistoryItems().size())}});
                m_at = elapsed;
                return;
            }
            auto* box = dynamic_cast<lm::EditBox*>(lm::TestKit::findByTag(chat, GameTalkChatLayer::kTagEdit));
            if (!box || !box->simulateInput(kText, true)) return;
            journal.record("auto", {{"event", "chat text"}, {"text", kText}});
            ++m_sent;
            next(Step::Voice, elapsed);
            return;
        }
        case Step::Voice: {
            lm::Node* talk = lm::TestKit::findByTag(chat, GameTalkChatLayer::kTagTalk);
            // Only the press is made here; the matching release is in the Talking branch above.
            if (!talk || !lm::TestKit::touchBegan(middleOf(talk))) return;
            journal.record("auto", {{"event", "chat talk"}});
            next(Step::Talking, elapsed);
            return;
        }
        case Step::Speaker: {
            // A pop-up still open is closed first, and the bar is tapped on a later call.
            if (chat) {
                chat->dismiss();
                return;
            }
            CGameSpeakerLayer* bar = layer->getGameSpeakerLayer();
            if (!bar || !lm::TestKit::tapNode(bar)) return;
            journal.record("auto", {{"event", "loudspeaker"}});
            next(Step::SpeakerTyped, elapsed);
            return;
        }
        case Step::SpeakerTyped: {
            CGameSpeakerLayer* bar = layer->getGameSpeakerLayer();
            auto* box = bar ? dynamic_cast<lm::EditBox*>(bar->getChildByTag(SpeakerBar::kTagEdit)) : nullptr;
            // The tap on the bar has not brought up an edit box, so the step goes back to tap it
            // again after the pause.
            if (!box) {
                next(Step::Speaker, elapsed);
                return;
            }
            if (!box->simulateInput(kLoudspeaker, true)) return;
            journal.record("auto", {{"event", "loudspeaker text"}, {"text", kLoudspeaker}});
            ++m_sent;
            next(Step::Watch, elapsed);
            return;
        }
        case Step::Watch:
            // Nothing is tapped here, which is why this step also runs during the player's own
            // turn.
            if (seenAll()) finish(true);
            return;
        case Step::Talking:
        case Step::Over:
            return;
    }
}
