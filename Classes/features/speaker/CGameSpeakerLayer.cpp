/*
 * Lets one bar switch between a loudspeaker line and the table task. Mode 1 shows the horn and the
 * line, mode 2 the three task nodes. SpeakerBar calls lineShown after it has put up a line, which
 * selects mode 1 and starts a hold; timeRun counts the hold down once a second and then returns to
 * the task if there is one. The remaining overrides supply the table's send rules and pass toasts
 * and gold shortages to the parent layer.
 */
#include "features/speaker/CGameSpeakerLayer.h"

#include "core/ResourceLoader.h"
#include "features/props/GameDJParts.h"
#include "lm/Label.h"
#include "lm/Sprite.h"
#include "lm/Stage.h"
#include "table/logic/DravoGameLayer.h"
#include "table/logic/DravoGameLogic.h"
#include "table/wire/DravoGameMsg.h"
#include "utils/MyGuiUtils.h"
#include "utils/TableText.h"

namespace {
const lm::Vec2 kMiddleLeft(0, 0.5f);
const lm::Color3 kTaskColor(164, 229, 141);
}  // namespace

CGameSpeakerLayer* CGameSpeakerLayer::create() {
    auto* l = new CGameSpeakerLayer();
    if (!l->init()) {
        l->release();
        return nullptr;
    }
    l->autorelease();
    return l;
}

bool CGameSpeakerLayer::init() {
    if (!initBar()) return false;
    setName("CGameSpeakerLayer");
    const lm::Size visible = lm::Stage::instance().getDisplaySize();
    // Centred, 6 points below the top: on an 800 by 480 screen the bar stands at (155, 442).
    setPosition((visible.width - kWidth) / 2, visible.height - kHeight - 6);
    setSpeakerEditing(false);
    schedule([this](float) { timeRun(); }, 1.0f, "speakerTick");
    return true;
}

SpeakerBar::Rules CGameSpeakerLayer::rules() const {
    Rules r;
    DravoGameLogic* logic = DravoGameLogic::peekInstance();
    // Without the table logic the rules stay zero, which blocks nothing: decide then returns Send
    // for a text that is not empty.
    if (!logic) return r;
    const GameRoomOtherConfig* c = logic->getGameRoomOtherConfig();
    r.blocked = c->speakerBlocked;
    r.leastGold = c->speakerLeastGold;
    r.price = c->speakerPrice;
    r.gold = logic->getMyGameInfo().gold;
    return r;
}

void CGameSpeakerLayer::sendGameRequest() {
    GameDJParts::send(DravoGameMsg::sendGameSpeakerMsg(GameDJParts::sessionKey()));
}

void CGameSpeakerLayer::toast(const std::string& text, float size) {
    if (m_parentLayer) m_parentLayer->displayToast(text, size);
}

void CGameSpeakerLayer::goldShortage(const std::string& text) {
    if (m_parentLayer) m_parentLayer->displayGoldNotEnoughDialog(text, false);
}

void CGameSpeakerLayer::lineShown(int msgClass) {
    // Counted in ticks of timeRun, not in exact seconds.
    m_hold = msgClass != 0 ? kUserHold : kSystemHold;
    setSpeakerMode(1);
}

void CGameSpeakerLayer::setGameTaskInfo(const char* text, int count) {
    m_taskText = TableText::fillTexts(ResourceLoader::getInstance()->getStringByKey("game_speaker_task_dis"),
                                      {text ? text : ""});
    m_taskShown = true;
    // The old nodes go first, because the new ones take the same tags and would otherwise lie over
    // them.
    for (int tag : {kTagTaskText, kTagTaskIcon, kTagTaskCount}) removeChildByTag(tag, true);
    lm::Node* parts[3] = {
        lm::Label::create(m_taskText, MyGuiUtils::kDefaultFont, 18),
        MyGuiUtils::spriteOr("shop_exchange_icon.png", lm::Size(0, 0)),
        lm::Label::create("X" + std::to_string(count), MyGuiUtils::kDefaultFont, 18),
    };
    float total = 0;
    for (lm::Node* n : parts) total += n->getContentSize().width;
    // The cast drops the fraction so that the row starts on a whole point: a total of 101 gives
    // 245 - 50.5 = 194.5, hence 194.
    float x = static_cast<float>(static_cast<int>(kWidth / 2 - total / 2));
    const int tags[3] = {kTagTaskText, kTagTaskIcon, kTagTaskCount};
    for (int i = 0; i < 3; ++i) {
        // Only the two labels are tinted; the icon fails the cast and keeps its own colours.
        if (auto* label = dynamic_cast<lm::Label*>(parts[i])) label->setColor(kTaskColor);
        parts[i]->setAnchorPoint(kMiddleLeft);
        parts[i]->setPosition(x, kHeight / 2);
        addChild(parts[i], 2, tags[i]);
        x += parts[i]->getContentSize().width;
    }
    // Comes after the nodes are added. If mode 2 is already set the call returns at once, and the
    // new nodes are simply left showing.
    setSpeakerMode(2);
}

void CGameSpeakerLayer::clearTask() {
    // timeRun tests this flag; left true, it would still switch to mode 2 with no task to show.
    m_taskShown = false;
    for (int tag : {kTagTaskText, kTagTaskIcon, kTagTaskCount}) removeChildByTag(tag, true);
}

void CGameSpeakerLayer::setSpeakerMode(int mode) {
    if (mode == m_mode) return;
    if (mode == 1) {
        for (int tag : {kTagTaskText, kTagTaskIcon, kTagTaskCount})
            if (lm::Node* n = getChildByTag(tag)) n->setVisible(false);
        if (lm::Node* horn = getChildByTag(kTagHorn)) horn->setVisible(true);
    } else if (mode == 2) {
        if (lm::Node* horn = getChildByTag(kTagHorn)) horn->setVisible(false);
        // The line is removed and not just hidden, so returning to mode 1 needs a new notice to
        // bring one.
        removeChildByTag(kTagLine, true);
        for (int tag : {kTagTaskText, kTagTaskIcon, kTagTaskCount})
            if (lm::Node* n = getChildByTag(tag)) n->setVisible(true);
    }
    m_mode = mode;
}

void CGameSpeakerLayer::timeRun() {
    // The switch comes on the tick after the count reaches 0: a hold of 3 spends three ticks
    // counting and changes on the fourth, 3 to 4 seconds after the line went up.
    if (m_hold > 0)
        --m_hold;
    else if (m_taskShown)
        setSpeakerMode(2);
}
