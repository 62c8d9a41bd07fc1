/*
 * Works through the hall's panels as a chain of steps, at most one a frame. Each update first logs
 * new chat lines and red packet animations, whatever the step, and then lets the current step act
 * once the pause since the last change is over. A step that cannot act yet returns without calling
 * next, so a later frame tries it again; the waits for the desk bubble and the loudspeaker line
 * give up after ten seconds. The flags set on the way decide whether the visit, once over, counts
 * as complete.
 */
#include "HallChatVisit.h"

#include "Screen.h"

#include <string>
#include <vector>

#include "hall/logic/WrcChatDataMgr.h"
#include "hall/logic/WrcChatMsgItem.h"
#include "hall/logic/WrcGameLayer.h"
#include "hall/logic/WrcGameLogic.h"
#include "hall/logic/WrcHistoryData.h"
#include "hall/logic/WrcUserListData.h"
#include "hall/popups/WrcChatLayer.h"
#include "hall/popups/WrcChatPop.h"
#include "hall/popups/WrcDeskMenu.h"
#include "hall/popups/WrcHistoryLayer.h"
#include "hall/popups/WrcHongBao.h"
#include "hall/popups/WrcSpeakerLayer.h"
#include "hall/popups/WrcUserListLayer.h"
#include "lm/EditBox.h"
#include "lm/Journal.h"
#include "lm/MenuItem.h"
#include "lm/TestKit.h"
#include "table/logic/GameDialog.h"
#include "utils/WaitingLayer.h"

namespace {
lm::Node* button(lm::Node* root, int tag) { return Screen::menuItem(root, tag); }
bool tap(lm::Node* item) { return Screen::tapShown(item); }
constexpr double kPause = 0.8;
// The microphone is held this long.
constexpr double kTalkSeconds = 2.0;
const char kLoudspeaker[] = "dravo in the hall";

// Taps a button of the hall's desk menu.
bool deskButton(WrcGameLayer* layer, int tag) {
    lm::Node* menu = layer->getChildByTag(WrcGameLayer::kTagDeskMenu);
    return tap(menu ? lm::TestKit::findByTagPath(menu, {WrcDeskMenu::kTagMenu, tag}) : nullptr);
}

// In world coordinates, since the raw touch calls for the microphone take a point and not a node.
lm::Vec2 middleOf(const lm::Node* node) {
    const lm::Rect box = lm::TestKit::worldBox(node);
    return lm::Vec2(box.getMidX(), box.getMidY());
}
constexpr size_t kRowsLogged = 5;
}  // namespace

// Stamps the time along with the step: the pause, the ten-second limits and the microphone's hold
// are measured from here.
void HallChatVisit::next(Step step, double elapsed) {
    m_step = step;
    m_at = elapsed;
}

void HallChatVisit::noteLines(WrcGameLogic* logic) {
    m_linesSeen += Screen::noteChatLines(logic->getWrcChatDataPtr()->getRoomChatItems(), m_lastLine);
}

// A column is logged as its non-zero flags joined by commas, from row 0 on: flags 1, 0, 2 give
// "1,2", so the row numbers are not kept. A column of zeros gives no entry.
void HallChatVisit::noteRoad(WrcGameLogic* logic) {
    const WrcHistoryData* trend = logic->getGameHistoryData();
    for (int c = 0; c < WrcHistoryData::kColumns; ++c) {
        std::string flags;
        for (int r = 0; r < WrcHistoryData::kRows; ++r)
            if (int f = trend->roadAt(c, r)) flags += (flags.empty() ? "" : ",") + std::to_string(f);
        if (!flags.empty()) lm::Journal::instance().record("road", {{"column", c}, {"flags", flags}});
    }
}

// The first entry carries the full counts, the rows stop at kRowsLogged: with 8 users listed it
// says 8 and rows 0 to 4 follow.
void HallChatVisit::noteUsers(WrcGameLogic* logic) {
    const WrcUserListData* users = logic->getUserListData();
    lm::Journal::instance().record("users", {{"listed", users->getUserListNum()}, {"online", users->getonlinenum()}});
    for (int i = 0; i < users->getUserListNum() && static_cast<size_t>(i) < kRowsLogged; ++i) {
        const WRC_UserList_Data* u = users->getUserListInfo(i);
        lm::Journal::instance().record("user", {{"row", i}, {"id", u->userId}, {"name", u->name}, {"gold", u->gold}});
    }
}

void HallChatVisit::update(double elapsed) {
    WrcGameLogic* logic = WrcGameLogic::peekInstance();
    WrcGameLayer* layer = logic ? logic->getParentLayer() : nullptr;
    if (!layer || !logic->getLoginFinished()) return;
    lm::Journal& journal = lm::Journal::instance();
    noteLines(logic);
    // The play counter is compared with the last one logged, so an animation that runs over many
    // frames gives one entry.
    if (auto* hb = dynamic_cast<WrcHongBao*>(layer->getChildByTag(WrcGameLayer::kTagHongBao))) {
        if (hb->getPlays() > m_animations) {
            m_animations = hb->getPlays();
            journal.record("auto", {{"event", "red packet animation"}, {"plays", m_animations}});
        }
    }
    if (elapsed - m_at < kPause) return;
    // Only once a round's betting has closed: a panel would take a bet's taps.
    const WrcGameStatus status = logic->getWrcStatus();
    // Gates the start of the run only; the later steps go by the pause and by what the screen
    // shows.
    const bool closed = status == WRC_STATUS_CLOSED || status == WRC_STATUS_RESULT;
    switch (m_step) {
        case Step::Wait:
            if (!closed || logic->getRoundNumber() < 1) return;
            if (!deskButton(layer, WrcDeskMenu::kTagTrend)) return;
            journal.record("auto", {{"event", "trend"}, {"round", logic->getRoundNumber()}});
            next(Step::Trend, elapsed);
            return;
        case Step::Trend:
            // While the spinner shows, the answer is still on its way, and the road logged now
            // would be the one from before it.
            if (WaitingLayer::getInstance()->isShown()) return;
            noteRoad(logic);
            if (WrcHistoryLayer* trend = layer->getHistoryLayer()) trend->dismiss();
            if (!deskButton(layer, WrcDeskMenu::kTagPeople)) return;
            journal.record("auto", {{"event", "user list"}});
            next(Step::Users, elapsed);
            return;
        case Step::Users: {
            if (WaitingLayer::getInstance()->isShown()) return;
            noteUsers(logic);
            WrcUserListLayer* list = layer->getUserListLayer();
            // The order of the tests matters: the send button is tapped only when somebody else is
            // online, and the dialog is looked up after the tap because the tap raises it. If one
            // of them fails, the list is closed without a packet.
            if (list && logic->getUserListData()->getonlinenum() > 1 && tap(button(list, WrcUserListLayer::kTagSend)) &&
                layer->getDialog()) {
                journal.record("auto", {{"event", "red packet"}, {"asked", layer->getDialog()->getText()}});
                tap(layer->getDialog()->getButton(GameDialog::kTagConfirm));
            } else if (list) {
                list->dismiss();
            }
            next(Step::Packet, elapsed);
            return;
        }
        case Step::Packet:
            // After a confirmed red packet the list is still open here, and perhaps a dialog too;
            // both go before the chat opens.
            if (WrcUserListLayer* list = layer->getUserListLayer()) list->dismiss();
            if (layer->getDialog()) layer->dialogDismiss();
            if (!deskButton(layer, WrcDeskMenu::kTagChat)) return;
            journal.record("auto", {{"event", "chat emoji"}});
            if (WrcChatLayer* chat = layer->getChatLayer()) {
                // The grid is switched on before its emoji is tapped. A failed tap does not hold
                // the visit up: it goes on, but complete() stays false.
                tap(button(chat, WrcChatLayer::kTagToggle));
                m_sentEmoji = tap(button(chat, WrcChatLayer::kTagEmoji + 3));
            }
            next(Step::Emoji, elapsed);
            return;
        case Step::Emoji:
            if (!deskButton(layer, WrcDeskMenu::kTagChat)) return;
            journal.record("auto", {{"event", "chat text"}});
            if (WrcChatLayer* chat = layer->getChatLayer())
                if (lm::EditBox* box = chat->getEditBox()) m_sentText = box->simulateInput("hello from dravo", true);
            next(Step::Text, elapsed);
            return;
        case Step::Text:
            // A child in the pop means a bubble is up. Without one in ten seconds the visit jumps
            // to its end, past the loudspeaker and the microphone, and so ends incomplete.
            if (layer->getChatPop()->getChildren().empty()) {
                if (elapsed - m_at > 10) next(Step::Over, elapsed);  // no bubble came
                return;
            }
            journal.record("auto", {{"event", "desk bubble"}});
            next(Step::Bubble, elapsed);
            return;
        case Step::Bubble: {
            // The loudspeaker bar: a tap opens its input.
            WrcSpeakerLayer* bar = layer->getWrcSpeaker();
            // The input exists as a child of the bar, so the tap comes first; until the text is
            // taken the step stays and starts again with the tap.
            if (!bar || !lm::TestKit::tapNode(bar)) return;
            auto* box = dynamic_cast<lm::EditBox*>(bar->getChildByTag(SpeakerBar::kTagEdit));
            if (!box || !box->simulateInput(kLoudspeaker, true)) return;
            journal.record("auto", {{"event", "loudspeaker text"}, {"text", kLoudspeaker}});
            next(Step::Speaker, elapsed);
            return;
        }
        case Step::Speaker: {
            const std::string line = Screen::textsOf(
                layer->getWrcSpeaker() ? layer->getWrcSpeaker()->getChildByTag(SpeakerBar::kTagLine) : nullptr);
            // A search and not a comparison, as the bar may show more than the bare text. When it
            // never comes, the microphone still gets its turn, but m_speakerLine stays false.
            if (line.find(kLoudspeaker) == std::string::npos) {
                if (elapsed - m_at > 10) {  // no line came
                    journal.record("auto", {{"event", "no loudspeaker line"}, {"shows", line}});
                    next(Step::Mic, elapsed);
                }
                return;
            }
            m_speakerLine = true;
            journal.record("auto", {{"event", "loudspeaker line"}, {"text", line}});
            next(Step::Mic, elapsed);
            return;
        }
        case Step::Mic: {
            lm::Node* menu = layer->getChildByTag(WrcGameLayer::kTagDeskMenu);
            lm::Node* mic = menu ? menu->getChildByTag(WrcDeskMenu::kTagMic) : nullptr;
            // Only the press: the finger stays down over the coming frames until the Talking step
            // lifts it.
            if (!mic || !lm::TestKit::touchBegan(middleOf(mic))) return;
            journal.record("auto", {{"event", "microphone"}});
            next(Step::Talking, elapsed);
            return;
        }
        case Step::Talking: {
            lm::Node* menu = layer->getChildByTag(WrcGameLayer::kTagDeskMenu);
            // Looked for before the hold time is tested, so the frame that releases still counts.
            // The pause holds here too: the first look comes 0.8 s after the press.
            if (!m_overlaySeen && menu && menu->getChildByTag(WrcDeskMenu::kTagVoice)) {
                m_overlaySeen = true;
                journal.record("auto", {{"event", "microphone recording"}});
            }
            if (elapsed - m_at < kTalkSeconds) return;
            lm::Node* mic = menu ? menu->getChildByTag(WrcDeskMenu::kTagMic) : nullptr;
            // The touch must end even if the button has gone meanwhile, or the finger would stay
            // down; a fixed point then stands in for the button's middle.
            lm::TestKit::touchEnded(mic ? middleOf(mic) : lm::Vec2(40, 240));
            m_micHeld = true;
            journal.record("auto", {{"event", "microphone released"}, {"held", static_cast<int>(kTalkSeconds)}});
            next(Step::Over, elapsed);
            return;
        }
        case Step::Over:
            return;
    }
}
