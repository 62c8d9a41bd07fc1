/*
 * Runs the chat pop-up of a table: a panel with emoji, phrase and history tabs, a text box and a
 * hold-to-talk button. Presses on list entries and on the send button arrive in ClickMenuBack(),
 * while tab changes, talking and closing by a touch outside go through the layer's own touch
 * handlers. Each way of sending asks gate() first. The touch handlers share m_touchStart and
 * m_moved with the presses, to tell a drag from a tap. Toasts and the sender's own bubbles need
 * m_parentLayer to be set.
 */
#include "features/chat/GameTalkChatLayer.h"
#include <cstdio>

#include "core/ResourceLoader.h"
#include "features/chat/CGameTalkChatData.h"
#include "features/chat/GameTalkMsgItem.h"
#include "features/chat/GameVoiceLayer.h"
#include "features/props/GameDJParts.h"
#include "lm/EditBox.h"
#include "lm/Label.h"
#include "lm/MessageBox.h"
#include "lm/NineSlice.h"
#include "lm/Sprite.h"
#include "lm/TableCell.h"
#include "lm/TableView.h"
#include "lm/Touch.h"
#include "table/logic/DravoGameLayer.h"
#include "table/logic/DravoGameLogic.h"
#include "table/seats/CGamePlayerManage.h"
#include "table/wire/DravoGameMsg.h"
#include "utils/MyGuiUtils.h"
#include "utils/SceneOverlay.h"
#include "utils/TableText.h"

namespace {
const lm::Vec2 kBottomLeft(0, 0), kMiddle(0.5f, 0.5f), kTopLeft(0, 1), kMiddleLeft(0, 0.5f);
const lm::Size kPanelSize(398, 431);

std::string text(const char* key) { return ResourceLoader::getInstance()->getStringByKey(key); }

lm::Node* nine(const std::string& frame, const lm::Rect& insets, const lm::Size& size) {
    lm::Node* n = lm::NineSlice::create(frame, insets);
    if (n)
        static_cast<lm::NineSlice*>(n)->setPreferredSize(size);
    else
        n = lm::Node::create();
    n->setContentSize(size);
    return n;
}

lm::Sprite* sprite(const std::string& frame) { return MyGuiUtils::spriteOr(frame, lm::Size(60, 60)); }
}  // namespace

GameTalkChatLayer::GameTalkChatLayer()
    : m_hold(this, {[this] {
                        // Swaps the input row for the talk hint and puts the overlay up;
                        // onTouchEnded() undoes both.
                        hideTalkChatUI();
                        displayVoiceLayer();
                    },
                    [] { lm::MessageBox::show(text("recorder_error"), text("message_box_title")); },
                    [](const std::string& clip) {
                        // Captures nothing of the layer: the logic, the session key and the user
                        // are looked up when the clip is ready.
                        DravoGameLogic* logic = DravoGameLogic::getInstance();
                        GameDJParts::send(
                            DravoGameMsg::sendGameVoiceMsg(GameDJParts::sessionKey(), logic->getMyUserId(), clip));
                    },
                    [this] { toast(text("chat_input_tips5"), 20); }}) {}

GameTalkChatLayer* GameTalkChatLayer::create() {
    auto* l = new GameTalkChatLayer();
    if (!l->init()) {
        l->release();
        return nullptr;
    }
    l->autorelease();
    return l;
}

GameTalkChatLayer::~GameTalkChatLayer() {
    // Stops the helper first, because its callbacks point at this layer.
    m_hold.abandon();
    dropHistory();
}

void GameTalkChatLayer::onExit() {
    // Removed mid-recording (the back key): the recorder stops and the volumes come back.
    m_hold.abandon();
    lm::Layer::onExit();
}

bool GameTalkChatLayer::init() {
    if (!lm::Layer::init()) return false;
    setName("GameTalkChatLayer");
    SceneOverlay::swallowTouches(
        this, [this](const lm::Touch& t) { return onTouchBegan(t); }, [this](const lm::Touch& t) { onTouchEnded(t); },
        [this](const lm::Touch& t) { onTouchMoved(t); });
    // Must come before the view is built: if the pop-up opens on the history tab, the list reads
    // m_items at once.
    takeHistory();
    initTalkChatView();
    // Clears m_moved at the start of a touch, so that a drag blocks only its own press and not the
    // next one.
    MyGuiUtils::addDragWatcher(
        this,
        [this](const lm::Touch& t) {
            m_moved = false;
            m_touchStart = toLocal(t.getLocation());
        },
        [this](const lm::Touch& t) { onTouchMoved(t); });
    return true;
}

// Kind 0 covers emojis and quick phrases, 1 typed text and 2 voice; it indexes both arrays below.
// On refusal the result carries the toast text and its size.
GameTalkChatLayer::Gate GameTalkChatLayer::gate(int kind) {
    DravoGameLogic* logic = DravoGameLogic::getInstance();
    const GameRoomOtherConfig* c = logic->getGameRoomOtherConfig();
    const uint8_t allowed[] = {c->emojiAllowed, c->textAllowed, c->chatSwitch};
    const int32_t least[] = {c->emojiLeastGold, c->textLeastGold, c->voiceLeastGold};
    // The range test stands first so that allowed[] is not read outside its three entries. A
    // switch value other than 1 counts as closed.
    if (kind < 0 || kind > 2 || allowed[kind] != 1) return {false, text("chat_not_open"), 24};
    const int64_t gold = logic->getMyGameInfo().gold;
    // Holding exactly the least amount passes: with a least of 1000, 999 is refused and 1000 is
    // let through.
    if (gold < static_cast<int64_t>(least[kind]))
        return {false, TableText::fillNumbers(text("chat_gold_lack_tips"), {least[kind]}), 20};
    return {true, "", 0};
}

void GameTalkChatLayer::takeHistory() {
    dropHistory();
    m_items = DravoGameLogic::getInstance()->getGameChatData()->getRoomChatItems();
    // The layer keeps its own references, so a line the log drops later stays valid while the list
    // can still read it. dropHistory() gives them back.
    for (GameTalkMsgItem* item : m_items) item->retain();
}

void GameTalkChatLayer::dropHistory() {
    for (GameTalkMsgItem* item : m_items) item->release();
    m_items.clear();
}

lm::EditBox* GameTalkChatLayer::editBox() const {
    lm::Node* p = panel();
    return p ? dynamic_cast<lm::EditBox*>(p->getChildByTag(kTagEdit)) : nullptr;
}

void GameTalkChatLayer::initTalkChatView() {
    lm::Node* p = nine("game_play_talk_bg.png", lm::Rect(20, 20, 80, 18), kPanelSize);
    p->setAnchorPoint(kBottomLeft);
    p->setPosition(0, 0);
    addChild(p, 10, kTagPanel);
    // The layer takes the panel's size, so the bounding box test in onTouchMoved() covers the
    // panel and not the whole screen.
    setContentSize(p->getContentSize());
    setPosition(5, 5);
    auto add = [p](const char* frame, const lm::Vec2& at, const lm::Vec2& anchor, int tag, bool visible) {
        lm::Sprite* s = sprite(frame);
        s->setAnchorPoint(anchor);
        s->setPosition(at);
        s->setVisible(visible);
        p->addChild(s, 20, tag);
    };
    add("game_play_talk_bt_yuyin1.png", lm::Vec2(43, 36), kMiddle, kTagTalk, true);
    // The pressed picture and the hint exist from the start but stay hidden until hideTalkChatUI()
    // shows them.
    add("game_play_talk_bt_yuyin2.png", lm::Vec2(43, 36), kMiddle, kTagTalkPressed, false);
    add("game_play_talk_wz.png", lm::Vec2(105, 26), kBottomLeft, kTagHint, false);
    // Has no press handler: it is only the field's picture, and the edit box below has the same
    // place and size.
    MyGuiUtils::addMenu(p, lm::Vec2(80, 10),
                        nine("game_play_talk_shuru.png", lm::Rect(7, 7, 37, 12), lm::Size(220, 50)), nullptr, nullptr,
                        kTagInput, kBottomLeft, 0);
    lm::EditBox* box = lm::EditBox::create(lm::Size(220, 50), lm::NineSlice::create("editbg.png"));
    if (box) {
        box->setAnchorPoint(kBottomLeft);
        box->setPosition(80, 10);
        box->setPlaceHolder(text("edit_input_tips0"));
        box->setFontColor(lm::Color4(0, 0, 0, 255));
        box->setFontSize(20);
        box->setMaxLength(kMaxInput);
        box->setReturnType(lm::EditBox::ReturnType::Done);
        box->setDelegate(this);
        p->addChild(box, 0, kTagEdit);
    }
    auto press = [this](lm::Object* sender) { ClickMenuBack(sender); };
    MyGuiUtils::addMenu(p, lm::Vec2(305, 7), MyGuiUtils::spriteOr("game_play_talk_bt_fasong1.png", lm::Size(88, 60)),
                        MyGuiUtils::spriteOr("game_play_talk_bt_fasong2.png", lm::Size(88, 60)), press, kTagSend,
                        kBottomLeft, 0);
    // The tab pictures have no press handler either; onTouchEnded() finds them by position.
    add("game_play_talk_bt_face1.png", lm::Vec2(3, 191), kTopLeft, kTagEmojiTab, true);
    add("game_play_talk_bt_talk1.png", lm::Vec2(3, 310), kTopLeft, kTagPhraseTab, true);
    add("game_play_talk_bt_lishi1.png", lm::Vec2(3, 308), kBottomLeft, kTagHistoryTab, true);
    initBesideMenu(DravoGameLogic::getInstance()->getGameChatData()->getCurTagIndx());
}

void GameTalkChatLayer::initBesideMenu(int tab) {
    lm::Node* p = panel();
    if (!p) return;
    m_tab = tab;
    struct T {
        int plain, chosen;
        const char* frame;
        lm::Vec2 at, anchor;
    };
    const T tabs[] = {{kTagEmojiTab, kTagEmojiOn, "game_play_talk_bt_face2.png", {3, 191}, kTopLeft},
                      {kTagPhraseTab, kTagPhraseOn, "game_play_talk_bt_talk2.png", {3, 310}, kTopLeft},
                      {kTagHistoryTab, kTagHistoryOn, "game_play_talk_bt_lishi2.png", {3, 308}, kBottomLeft}};
    // The row number is compared with the tab number, so the rows must stay in tab order. The
    // first call creates all three chosen pictures; later calls only switch what is visible.
    for (int i = 0; i < 3; ++i) {
        lm::Node* chosen = p->getChildByTag(tabs[i].chosen);
        if (!chosen) {
            chosen = sprite(tabs[i].frame);
            chosen->setAnchorPoint(tabs[i].anchor);
            chosen->setPosition(tabs[i].at);
            p->addChild(chosen, 20, tabs[i].chosen);
        }
        chosen->setVisible(i == tab);
        if (lm::Node* plain = p->getChildByTag(tabs[i].plain)) plain->setVisible(i != tab);
    }
    initTableView();
}

// Creates the list once and reloads it for each tab. Row count, height and content all depend on
// m_tab, so m_tab must be set before this call.
void GameTalkChatLayer::initTableView() {
    lm::Node* p = panel();
    if (!p) return;
    auto* list = dynamic_cast<lm::TableView*>(p->getChildByTag(kTagList));
    if (!list) {
        // The list starts to the right of the tab pictures. With the fallback width of 60 it is
        // 398 - 60 = 338 wide and 431 - 75 = 356 high, which leaves the input row free.
        const float tabWidth =
            p->getChildByTag(kTagHistoryOn) ? p->getChildByTag(kTagHistoryOn)->getContentSize().width : 60;
        const lm::Size size = p->getContentSize();
        list = lm::TableView::create(this, lm::Size(size.width - tabWidth, size.height - 75));
        if (!list) return;
        list->setDirection(lm::ScrollView::Direction::Vertical);
        list->setVerticalFillOrder(lm::TableView::FillOrder::TopDown);
        list->setAnchorPoint(kBottomLeft);
        list->setPosition(tabWidth + 10, 70);
        list->setDelegate(this);
        p->addChild(list, 20, kTagList);
    }
    list->reloadData();
}

void GameTalkChatLayer::reFreashChatHistory() {
    // Taken on the other tabs too, so the lines are up to date when the history tab is opened; the
    // list itself reloads only if it shows them.
    takeHistory();
    if (m_tab == kTabHistory) initTableView();
}

lm::Size GameTalkChatLayer::cellSizeForTable(lm::TableView*) {
    return lm::Size(318, m_tab == kTabEmoji ? 90 : m_tab == kTabPhrase ? 60 : 70);
}

int GameTalkChatLayer::numberOfCellsInTableView(lm::TableView*) {
    // Six rows of four faces hold the 24 emojis.
    if (m_tab == kTabEmoji) return 6;
    if (m_tab == kTabPhrase) return CGameTalkChatData::kPhraseCount;
    return static_cast<int>(m_items.size());
}

lm::TableCell* GameTalkChatLayer::tableCellAtIndex(lm::TableView* table, int idx) {
    // A reused cell may come from another tab, so its old content is removed before it is filled.
    lm::TableCell* cell = table->dequeueCell();
    if (cell)
        cell->removeAllChildren();
    else
        cell = lm::TableCell::create();
    if (m_tab == kTabEmoji)
        initListItemEmoj(cell, idx);
    else if (m_tab == kTabPhrase)
        initListItemChatQuick(cell, idx);
    else
        initListItemChatHistory(cell, idx);
    return cell;
}

void GameTalkChatLayer::initListItemEmoj(lm::Node* cell, int row) {
    float x = 13;
    auto press = [this](lm::Object* sender) { ClickMenuBack(sender); };
    for (int i = 1; i <= 4; ++i) {
        // Row 0 holds emojis 1 to 4 and row 5 holds 21 to 24. The index serves as the button's tag
        // and as the number sent, while the picture names count from 0.
        const int index = 4 * row + i;
        char frame[32];
        std::snprintf(frame, sizeof frame, "chat_emoji_%02d.png", index - 1);
        lm::Sprite* face = MyGuiUtils::spriteOr(frame, lm::Size(80, 80));
        face->setScale(0.74f);
        const lm::Size own = face->getContentSize();
        // The size is reduced along with the scale, since the step in x below reads it: a face 80
        // wide becomes 59.2, and the next starts 75.2 further on.
        face->setContentSize(lm::Size(own.width * 0.74f, own.height * 0.74f));
        MyGuiUtils::addMenu(cell, lm::Vec2(x, 10), face, nullptr, press, index, kBottomLeft, 0);
        x += face->getContentSize().width + 16;
    }
}

void GameTalkChatLayer::initListItemChatQuick(lm::Node* cell, int row) {
    MyGuiUtils::addHalfImageBg(cell, "game_play_talk_geduan.png", lm::Vec2(159, 0), kMiddle, 0, 200);
    // This sprite is made only to read its height, which both button pictures then use.
    const float h = MyGuiUtils::spriteOr("game_play_talk_on.png", lm::Size(298, 56))->getContentSize().height;
    auto press = [this](lm::Object* sender) { ClickMenuBack(sender); };
    // The tag is the phrase's chat index, 52 for row 0 and 61 for row 9, so ClickMenuBack() can
    // pass it on unchanged.
    MyGuiUtils::addMenu(cell, lm::Vec2(0, 0), nine("editbg.png", lm::Rect(), lm::Size(298, h)),
                        nine("game_play_talk_on.png", lm::Rect(), lm::Size(298, h)), press,
                        CGameTalkChatData::kPhraseFirst + row, kBottomLeft, 0);
    const std::string key = CGameTalkChatData::phraseKey(CGameTalkChatData::kPhraseFirst + row);
    lm::Label* label = lm::Label::create(text(key.c_str()), "Arial", 17);
    label->setAnchorPoint(kMiddleLeft);
    label->setPosition(0, 30);
    cell->addChild(label, 1);
}

void GameTalkChatLayer::initListItemChatHistory(lm::Node* cell, int row) {
    MyGuiUtils::addHalfImageBg(cell, "game_play_talk_geduan.png", lm::Vec2(159, 0), kMiddle, 0, 200);
    // A row outside the list, or a line that is not text, keeps only the separator drawn above.
    if (row < 0 || row >= static_cast<int>(m_items.size())) return;
    const GameTalkMsgItem* item = m_items[row];
    if (item->getType() != GameTalkMsgItem::kText) return;
    const lm::Color3 green(210, 254, 171);
    lm::Label* name = lm::Label::create(item->getName(), "Arial", 18);
    name->setColor(green);
    name->setAnchorPoint(kBottomLeft);
    name->setPosition(5, 41);
    cell->addChild(name, 1, 129);
    lm::Label* time = lm::Label::create(item->getTime(), "Arial", 16);
    time->setColor(green);
    time->setAnchorPoint(kBottomLeft);
    // The time follows the name, whatever its length: a name 90 wide puts it at 105.
    time->setPosition(name->getContentSize().width + 15, 41);
    cell->addChild(time, 1, 131);
    lm::Label* body = lm::Label::create(item->getContent(), "Arial", 17);
    body->setAnchorPoint(kBottomLeft);
    // Text wider than 280 on one line is folded and starts at the bottom of the row, to leave room
    // for a second line below the name.
    if (body->getContentSize().width > 280) {
        body->setDimensions(280, 0);
        body->setPosition(5, 0);
    } else {
        body->setPosition(5, 15);
    }
    cell->addChild(body, 1);
}

void GameTalkChatLayer::toast(const std::string& t, float size) {
    if (m_parentLayer) m_parentLayer->displayToast(t, size);
}

void GameTalkChatLayer::ClickMenuBack(lm::Object* sender) {
    auto* node = dynamic_cast<lm::Node*>(sender);
    // A press that ends a drag is not a choice, so m_moved stops it here.
    if (!node || m_moved || !panel()) return;
    const int tag = node->getTag();
    // Send is tested first; other tags from 1 to 77 are taken as chat indexes, with emojis at 1 to
    // 24 and phrases at 52 to 61.
    if (tag == kTagSend) {
        sendText(true);
    } else if (tag >= 1 && tag <= 77) {
        sendIndex(tag);
    }
}

void GameTalkChatLayer::sendIndex(int index) {
    const Gate g = gate(0);
    if (!g.pass) {
        toast(g.toast, g.size);
        // A refusal closes the pop-up here, unlike in sendText(), which stays open and keeps the
        // typed text.
        dismiss();
        return;
    }
    DravoGameLogic* logic = DravoGameLogic::getInstance();
    CGamePlayerManage* seats = m_parentLayer ? m_parentLayer->getGamePlayerManage() : nullptr;
    const int view = logic->getViewIdByUserId(logic->getMyUserId());
    // The sender's bubble is shown here because setUserCommonChat() leaves it out when the phrase
    // comes back from the server. Without a seat (view below 0) there is no bubble, but the
    // message is still sent.
    if (seats && view >= 0) {
        if (index >= CGameTalkChatData::kPhraseFirst)
            seats->chatTxt(view, text(CGameTalkChatData::phraseKey(index).c_str()));
        else
            seats->chatEmoj(view, index);
    }
    GameDJParts::send(DravoGameMsg::sendGameChatEmojAndMsgIndex(GameDJParts::sessionKey(), index));
    dismiss();
}

void GameTalkChatLayer::sendText(bool fromButton) {
    lm::EditBox* box = editBox();
    if (!box || box->getText().empty()) return;
    const Gate g = gate(1);
    if (!g.pass)
        toast(g.toast, g.size);
    else
        GameDJParts::send(DravoGameMsg::sendGameChatMsg(GameDJParts::sessionKey(),
                                                        MyGuiUtils::getStringByLength(box->getText(), kSentChars)));
    if (!g.pass) return;
    // The send button and editBoxReturn() both lead here; with the box emptied, a second call
    // stops at the test above and sends nothing twice.
    box->setText("");
    if (fromButton)
        dismiss();
    else
        scheduleOnce([this](float) { dismiss(); }, kCloseDelay, "close");
}

void GameTalkChatLayer::editBoxReturn(lm::EditBox*) { sendText(false); }

bool GameTalkChatLayer::onTouchBegan(const lm::Touch& touch) {
    lm::Node* p = panel();
    if (!p) return false;
    m_touchStart = toLocal(touch.getLocation());
    lm::Node* talk = p->getChildByTag(kTagTalk);
    // The button's box is in panel coordinates, so the touch is converted to them first.
    if (talk && talk->getBoundingBox().containsPoint(p->toLocal(touch.getLocation()))) {
        DravoGameLogic* logic = DravoGameLogic::getInstance();
        const Gate g = gate(2);
        // The seat is checked before the gate's answer is used, so a watcher gets the watching
        // message even when voice is also closed or the gold is short.
        if (!logic->isUserOnDesk(logic->getMyUserId()))
            toast(text("watch_state"), 20);
        else if (!g.pass)
            toast(g.toast, g.size);
        else
            m_hold.press();
    }
    // Claims touches outside the panel and refused talk presses as well, because onTouchEnded()
    // decides on closing.
    return true;
}

void GameTalkChatLayer::onTouchMoved(const lm::Touch& touch) {
    const lm::Node* parent = getParent();
    // getBoundingBox() is in the parent's coordinates, unlike the drag distance below, which is
    // measured in the layer's own.
    const lm::Vec2 inParent = parent ? parent->toLocal(touch.getLocation()) : touch.getLocation();
    if (!getBoundingBox().containsPoint(inParent)) return;
    const float dy = toLocal(touch.getLocation()).y - m_touchStart.y;
    // Only vertical travel counts, and the mark stays even if the finger comes back to where it
    // started.
    if (dy > kDragLimit || dy < -kDragLimit) m_moved = true;
}

void GameTalkChatLayer::onTouchEnded(const lm::Touch& touch) {
    // Ends the hold before anything else, since every path below may return early.
    m_hold.release();
    // An overlay means this touch was a talk: the input row comes back, and the touch neither
    // closes the pop-up nor changes the tab.
    if (getGameVoiceLayer()) {
        clearVoiceLayer();
        displayTalkChatUI();
        return;
    }
    if (m_moved) {
        m_moved = false;
        return;
    }
    lm::Node* p = panel();
    if (!p) return;
    const lm::Vec2 at = p->toLocal(touch.getLocation());
    // The touch is in the panel's own coordinates, so the rectangle starts at 0, 0 instead of at
    // the panel's position.
    if (!lm::Rect(0, 0, p->getContentSize().width, p->getContentSize().height).containsPoint(at)) {
        dismiss();
        return;
    }
    // The plain and the chosen picture of a tab share a place, so either one serves as its touch
    // area, even while hidden.
    const struct {
        int tag, tab;
    } areas[] = {{kTagEmojiTab, kTabEmoji}, {kTagPhraseOn, kTabPhrase}, {kTagHistoryOn, kTabHistory}};
    for (const auto& a : areas)
        if (lm::Node* n = p->getChildByTag(a.tag))
            if (n->getBoundingBox().containsPoint(at)) {
                initBesideMenu(a.tab);
                return;
            }
}

void GameTalkChatLayer::hideTalkChatUI() {
    lm::Node* p = panel();
    if (!p) return;
    // Each node is looked up and tested, because the edit box may not have been created.
    for (int tag : {kTagSend, kTagEdit, kTagInput, kTagTalk})
        if (lm::Node* n = p->getChildByTag(tag)) n->setVisible(false);
    for (int tag : {kTagTalkPressed, kTagHint})
        if (lm::Node* n = p->getChildByTag(tag)) n->setVisible(true);
}

// Mirrors hideTalkChatUI(): a tag added to one of the lists there belongs here too, or it stays in
// the wrong state after a talk.
void GameTalkChatLayer::displayTalkChatUI() {
    lm::Node* p = panel();
    if (!p) return;
    for (int tag : {kTagSend, kTagEdit, kTagInput, kTagTalk})
        if (lm::Node* n = p->getChildByTag(tag)) n->setVisible(true);
    for (int tag : {kTagTalkPressed, kTagHint})
        if (lm::Node* n = p->getChildByTag(tag)) n->setVisible(false);
}

void GameTalkChatLayer::displayVoiceLayer() {
    // Keeps it to one overlay, since getGameVoiceLayer() and clearVoiceLayer() find it by its tag
    // alone.
    if (getGameVoiceLayer()) return;
    GameVoiceLayer* overlay = GameVoiceLayer::create();
    if (!overlay) return;
    overlay->setParentLayer(this);
    addChild(overlay, 20, kTagVoice);
}

GameVoiceLayer* GameTalkChatLayer::getGameVoiceLayer() const {
    return dynamic_cast<GameVoiceLayer*>(getChildByTag(kTagVoice));
}

void GameTalkChatLayer::clearVoiceLayer() {
    if (GameVoiceLayer* v = getGameVoiceLayer()) v->dismiss();
}

void GameTalkChatLayer::dismiss() {
    // Cancels the delayed close from sendText(), which would otherwise call this again.
    unschedule("close");
    m_hold.abandon();
    if (m_parentLayer) {
        // Copied to a local because the first call may already destroy this layer, and
        // m_parentLayer with it; nothing after these calls may touch a member.
        DravoGameLayer* parent = m_parentLayer;
        parent->cleanGameLayer(kTagPopup);
        parent->removeChildByTag(kTagPopup, true);
    } else {
        removeFromParent();
    }
}
