/*
 * Plays one round of the table's lottery by tapping it as a player would, and journals what each
 * stage shows. update() is a state machine called with a running clock: Ready, Open, Draw, Reveal,
 * Closing, then Over. Each call looks the table up afresh and tries the current step, which either
 * returns to be tried again or moves on. Both endings, success and timeout, go through finish().
 */
#include "LotteryVisit.h"

#include <string>

#include "features/lottery/CGameLotteryData.h"
#include "features/lottery/GameLotteryLayer.h"
#include "lm/Journal.h"
#include "lm/TestKit.h"
#include "table/components/CGameDeskMenu.h"
#include "table/logic/DravoGameLayer.h"
#include "table/logic/DravoGameLogic.h"
#include "utils/GoldFallLayer.h"

namespace {
// Between two steps, as a person would.
constexpr double kPace = 0.8;
// The hands to the target and the reveal come well within it.
constexpr double kPatience = 200;
// The card pressed: the middle one.
constexpr int kCard = 2;
}  // namespace

// Setting Over makes later updates return at once, so the closing line is logged a single time.
void LotteryVisit::finish(bool complete) {
    m_complete = complete;
    m_step = Step::Over;
    lm::Journal::instance().record("auto", {{"event", "lottery over"}, {"complete", complete ? "yes" : "no"}});
}

void LotteryVisit::update(double elapsed) {
    DravoGameLogic* logic = DravoGameLogic::peekInstance();
    DravoGameLayer* layer = logic ? logic->getParentLayer() : nullptr;
    if (!layer || m_step == Step::Over) return;
    if (m_started < 0) m_started = elapsed;
    // One budget covers all the steps and their retries, counted from the first update that found
    // a table layer: started at 40, the visit fails on the first update past 240. While the layer
    // is absent this check is not reached, though the time still counts.
    if (elapsed - m_started > kPatience) {
        finish(false);
        return;
    }
    // The reveal is watched every frame: the pop-up leaves by itself soon after it.
    const bool watching = m_step == Step::Reveal || m_step == Step::Closing;
    if (!watching && elapsed - m_at < kPace) return;
    lm::Journal& journal = lm::Journal::instance();
    const bool raining = GoldFallLayer::getInstance()->isShown();
    // Latched, because the rain may be over by the time Closing judges the result.
    if (raining && !m_rain) {
        m_rain = true;
        journal.record("auto", {{"event", "lottery gold rain"}});
    }
    const CGameLotteryData* data = logic->getGameLotteryData();
    GameLotteryLayer* lottery = layer->getLotteryLayer();
    switch (m_step) {
        case Step::Ready: {
            // The draw waits for the counter and a moment between hands.
            if (data->getChooseStatus() != 1 || logic->isMyTurn() || layer->getDialog()) return;
            CGameDeskMenu* desk = layer->getGameDeskMenu();
            lm::Node* button =
                desk ? lm::TestKit::findByTagPath(desk, {CGameDeskMenu::kTagMenu, CGameDeskMenu::kLottery}) : nullptr;
            lm::Node* red = desk ? desk->getChildByTag(CGameDeskMenu::kTagLotteryRed) : nullptr;
            if (!button) return;
            journal.record("auto", {{"event", "lottery"},
                                    {"played", data->getCurWinNums()},
                                    {"needed", data->getTotalGameNums()},
                                    {"red point", lm::TestKit::isShown(red) ? "yes" : "no"}});
            // The tap's result is not checked here; Open looks for the layer at least 0.8 s later.
            // A miss returns to Ready, so the "lottery" line can appear more than once.
            lm::TestKit::tapNode(button);
            m_step = Step::Open;
            break;
        }
        case Step::Open:
            if (!lottery) {
                m_step = Step::Ready;  // it did not open: again
                break;
            }
            journal.record("auto", {{"event", "lottery open"}, {"status", lottery->getCanChooseCard()}});
            m_step = Step::Draw;
            break;
        case Step::Draw:
            if (!lottery || !lm::TestKit::tapNode(lottery->getLotteryCard(kCard))) return;
            journal.record("auto", {{"event", "lottery draw"}, {"card", kCard}});
            m_step = Step::Reveal;
            break;
        case Step::Reveal: {
            if (!lottery) {
                finish(false);  // gone before its prizes
                return;
            }
            // Both amounts at zero mean the result is not in yet, so the card values are not read
            // before then.
            if (data->getGold(0) == 0 && data->getGems(0) == 0) return;
            std::string prizes;
            // Builds gold/gems pairs in card order, such as "500/0,0/3" for the first two cards.
            for (int k = 0; k < CGameLotteryData::kCards; ++k)
                prizes += (k ? "," : "") + std::to_string(lottery->getCardGold(k)) + "/" +
                          std::to_string(lottery->getCardGems(k));
            journal.record("auto", {{"event", "lottery prizes"},
                                    {"card", kCard},
                                    {"gold", lottery->getCardGold(kCard)},
                                    {"gems", lottery->getCardGems(kCard)},
                                    {"cards", prizes}});
            m_step = Step::Closing;
            break;
        }
        case Step::Closing:
            // The rain takes the next touch: the table waits for it to end.
            if (lottery || raining) return;
            journal.record("auto", {{"event", "lottery closed"},
                                    {"played", data->getCurWinNums()},
                                    {"red point", lm::TestKit::isShown(layer->getGameDeskMenu()
                                                                           ? layer->getGameDeskMenu()->getChildByTag(
                                                                                 CGameDeskMenu::kTagLotteryRed)
                                                                           : nullptr)
                                                      ? "yes"
                                                      : "no"}});
            // A gold prize needs its rain to have been seen: gold 500 without rain ends
            // incomplete, while gold 0 with 3 gems is complete without it.
            finish(m_rain || data->getGold(0) == 0);
            return;
        case Step::Over:
            return;
    }
    // Reached when a step changes. A step still waiting returned earlier and left m_at alone, so
    // it is retried on the next update without a new pause.
    m_at = elapsed;
}
