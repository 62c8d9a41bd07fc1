/*
 * Plays the knock-out animation over one seat and then removes itself. The call to start finds the
 * seat, sets the blades moving and queues the timed steps: the emblem and figure come when the
 * blades have closed, the removal at the end of the life time. The parent layer has to be set
 * before start, because the seat position and the win figure to clear are both reached through it.
 */
#include "features/match/MatchGameKill.h"

#include "lm/Actions.h"
#include "lm/BitmapLabel.h"
#include "lm/Journal.h"
#include "lm/Sprite.h"
#include "lm/Stage.h"
#include "table/components/CGamePlayEnd.h"
#include "table/components/CGamePlayEndWinPlayer.h"
#include "table/logic/DravoGameLayer.h"
#include "table/seats/CGamePlayerManage.h"
#include "utils/MyGuiUtils.h"
#include "utils/StringFormat.h"

namespace {
const lm::Vec2 kMiddle(0.5f, 0.5f);
const lm::Vec2 kMiddleBottom(0.5f, 0);
// Shared by the blade moves and the delay before goldDisplay, so the emblem appears just as the
// blades stop.
constexpr float kBladeTime = 0.4f;
}  // namespace

MatchGameKill* MatchGameKill::create() {
    MatchGameKill* kill = new MatchGameKill();
    if (!kill->init()) {
        kill->release();
        return nullptr;
    }
    kill->autorelease();
    return kill;
}

bool MatchGameKill::init() {
    setName("MatchGameKill");
    return true;
}

// Stores bounty and position in the node because goldDisplay reads them later, from the queued
// action. Without a parent or seat manager the position keeps its earlier value.
void MatchGameKill::start(int view, int bounty) {
    m_bounty = bounty;
    if (m_parentLayer)
        if (CGamePlayerManage* seats = m_parentLayer->getGamePlayerManage()) m_pos = seats->getPlayerPos(view);
    // The blades start 30 to either side of the seat and each moves 20 inwards, so their centres
    // stop 20 apart.
    lm::Sprite* left = MyGuiUtils::addSpriteOr(this, "game_match_juesha_02.png", lm::Vec2(m_pos.x - 30, m_pos.y),
                                               kMiddle, 3, -1, lm::Size(60, 60));
    left->startAction(lm::act::easeIn(lm::act::moveBy(kBladeTime, lm::Vec2(20, 0)), 0.4f));
    lm::Sprite* right = MyGuiUtils::addSpriteOr(this, "game_match_juesha_02.png", lm::Vec2(m_pos.x + 30, m_pos.y),
                                                kMiddle, 2, -1, lm::Size(60, 60));
    right->setFlippedX(true);
    right->startAction(lm::act::easeIn(lm::act::moveBy(kBladeTime, lm::Vec2(-20, 0)), 0.4f));
    // The node goes after the whole animation whatever the bounty, so that a later bounty can show.
    startAction(lm::act::sequence({lm::act::delay(kBladeTime), lm::act::call([this] { goldDisplay(); }),
                                   lm::act::delay(kLifeTime - kBladeTime), lm::act::call([this] { dismiss(); })}));
    // The bounty takes the place of the winner's win figure.
    if (m_parentLayer)
        if (CGamePlayEnd* end = m_parentLayer->getGamePlayEnd())
            if (CGamePlayEndWinPlayer* win = end->getFirstWinPlayer(view)) win->winGoldClear();
}

void MatchGameKill::goldDisplay() {
    MyGuiUtils::addSpriteOr(this, "game_match_juesha_01.png", lm::Vec2(m_pos.x, m_pos.y - 35), kMiddleBottom, 1, -1,
                            lm::Size(60, 60));
    // A bounty of zero or less shows the emblem alone, with no figure and no journal record.
    if (m_bounty < 1) return;
    lm::BitmapLabel* figure =
        MyGuiUtils::addLabelBMFont(this, StringFormat::intsert(m_bounty, 3, ","), "fonts/game_number_jiesuan.fnt",
                                   m_pos, kMiddleBottom, 5, kTagFigure);
    if (!figure) return;
    // Starts faint; the first step below brings it to full opacity while it rises.
    figure->setOpacity(50);
    // Not on the stack of pop-ups: listed for the journal's readers once the figure shows.
    lm::Journal::instance().record("popup", {{"tag", getTag()}, {"name", getName()}});
    // Added to the figure, not to this node, so it travels with the number; its right edge sits at
    // the figure's left end.
    MyGuiUtils::addSpriteOr(figure, "game_play_jiesuan_nb_01.png", lm::Vec2(0, 10), lm::Vec2(1, 0.5f), 0, -1,
                            lm::Size(20, 20));
    const lm::Size visible = lm::Stage::instance().getDisplaySize();
    // The steps last 0.6 + 1.0 + 0.6 + 0.2 + 0.4 = 2.8 s. Started at 0.4 s, they end at 3.2 s,
    // exactly when the node is dismissed, so a longer step here needs a longer kLifeTime.
    figure->startAction(lm::act::sequence(
        {lm::act::spawn({lm::act::fadeTo(0.6f, 255), lm::act::moveTo(0.6f, lm::Vec2(m_pos.x, m_pos.y + 55))}),
         lm::act::delay(1.0f),
         lm::act::easeIn(lm::act::moveTo(0.6f, lm::Vec2(visible.width - 65, visible.height - 35)), 0.6f),
         lm::act::delay(0.2f), lm::act::fadeTo(0.4f, 60)}));
}

// Run as the last step of the node's own sequence; nothing may use the node after it.
void MatchGameKill::dismiss() { removeFromParentAndCleanup(true); }
