#include "TutorialVisit.h"

#include "Screen.h"

#include "features/tutorial/GameNewHandTeach.h"
#include "lm/Journal.h"
#include "lm/Menu.h"
#include "lm/MenuItem.h"
#include "lm/TestKit.h"
#include "state/GameData.h"
#include "table/components/CGamePlayMenu.h"
#include "table/logic/DravoGameLayer.h"
#include "table/logic/DravoGameLogic.h"
#include "table/wire/DravoGameMsg.h"

namespace {
// The longest pause of the script is 9 s; the table's login after it takes a moment more.
constexpr double kPatience = 30;
// Between two taps, as a person would.
constexpr double kPace = 0.6;
const char* const kButtonNames[] = {"fold", "middle", "right"};
}  // namespace

const std::vector<int>& TutorialVisit::road() {
    static const std::vector<int> codes = [] {
        std::vector<int> c;
        for (int code = 10; code <= 37; ++code) c.push_back(code);
        for (int code = 50; code <= 68; ++code) c.push_back(code);
        c.push_back(100);
        return c;
    }();
    return codes;
}

void TutorialVisit::finish(bool complete, const char* why) {
    m_complete = complete;
    m_stage = Stage::Over;
    if (why) lm::Journal::instance().record("auto", {{"event", "tutorial short"}, {"reason", why}});
}

void TutorialVisit::update(double elapsed) {
    if (m_stage == Stage::Over) return;
    DravoGameLogic* logic = DravoGameLogic::peekInstance();
    DravoGameLayer* layer = logic ? logic->getParentLayer() : nullptr;
    if (m_stage == Stage::Lobby) {
        if (!layer && !Screen::enterPokerRoom(elapsed, m_lobbySince, m_lastTap)) return;
        m_stage = Stage::Script;
        m_since = elapsed;
        return;
    }
    if (m_since >= 0 && elapsed - m_since > kPatience) {
        finish(false, m_stage == Stage::Script ? "no step came" : "the table did not log in");
        return;
    }
    if (!layer) return;
    if (m_stage == Stage::Connect) {
        if (!logic->getGameMsg()->getLoginSuccess()) return;
        lm::Journal::instance().record("auto", {{"event", "tutorial connected"}});
        finish(m_seen == road(), m_seen == road() ? nullptr : "steps out of order");
        return;
    }
    GameNewHandTeach* teach = layer->getNewHandTeach();
    if (!teach) return;  // the table is still coming (or has no tutorial: the patience ends it)
    const int step = teach->getStep();
    if (step != m_lastStep && step != 0) {
        m_lastStep = step;
        m_since = elapsed;
        m_seen.push_back(step);
        lm::Journal::instance().record("auto", {{"event", "tutorial step"}, {"code", step}});
    }
    if (!GameData::getInstance()->getNewHandTeach()) {
        lm::Journal::instance().record("auto", {{"event", "tutorial end"}, {"steps", static_cast<int>(m_seen.size())}});
        m_stage = Stage::Connect;
        m_since = elapsed;
        return;
    }
    // The script waits for my button: the right-hand one, else the middle one, else fold.
    CGamePlayMenu* menu = layer->getGamePlayMenu();
    if (!logic->isMyTurn() || !menu || !lm::TestKit::isShown(menu->getOperateMenu()) || elapsed - m_lastTap < kPace)
        return;
    for (int i : {2, 1, 0}) {
        lm::MenuItem* b = menu->getOperateButton(i);
        if (!b || !b->isEnabled() || !lm::TestKit::isShown(b)) continue;
        m_lastTap = elapsed;
        lm::Journal::instance().record("auto",
                                       {{"event", "tutorial tap"}, {"code", step}, {"button", kButtonNames[i]}});
        lm::TestKit::tapNode(b);
        return;
    }
}
