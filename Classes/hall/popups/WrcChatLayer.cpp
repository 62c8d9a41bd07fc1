/*
 * Runs the hall's chat panel, one child node whose contents are looked up by tag and swapped
 * between a history view and an emoji grid. The history is drawn from m_items, a retained copy of
 * the room's lines, so it has to be taken before a view is built and taken again when the store
 * changes. Button presses meet in clickMenuBack, which sends, plays or toggles unless m_move marks
 * the touch as a drag. Sending goes through WrcGameLogic after the switch and gold checks, and
 * toasts go through the parent layer, so they do not depend on this panel staying open. Closing
 * ends in dismiss, which can destroy the layer.
 */
#include "hall/popups/WrcChatLayer.h"

#include "app/VexoUtils.h"
#include "core/ResourceLoader.h"
#include "core/Settings.h"
#include "hall/logic/WrcChatDataMgr.h"
#include "hall/logic/WrcChatMsgItem.h"
#include "hall/logic/WrcGameLayer.h"
#include "hall/logic/WrcGameLogic.h"
#include "hall/wire/WrcGameMsg.h"
#include "lm/EditBox.h"
#include "lm/Label.h"
#include "lm/Menu.h"
#include "lm/MenuItem.h"
#include "lm/NineSlice.h"
#include "lm/ScrollView.h"
#include "lm/Sprite.h"
#include "lm/TableCell.h"
#include "lm/TableView.h"
#include "lm/Touch.h"
#include "state/GameData.h"
#include "state/UserData.h"
#include "utils/EmojiMarker.h"
#include "utils/MyGuiUtils.h"
#include "utils/MyMenu.h"
#include "utils/SceneOverlay.h"
#include "utils/TableText.h"

namespace {
const lm::Vec2 kBottomLeft(0, 0);
const lm::Vec2 kBottomRight(1, 0);
const lm::Vec2 kMiddle(0.5f, 0.5f);
const lm::Color3 kWhite(255, 255, 255);
const lm::Color3 kMine(198, 255, 210);
const lm::Size kPanelSize(398, 431);
const lm::Size kCellSize(476, 90);
const lm::Rect kOtherInsets(35, 45, 14, 7);
const lm::Rect kMineInsets(16, 47, 14, 4);
constexpr float kTextWrap = 320;
// Each scale is applied to the node and also used to work out the space it takes, so the two uses
// must stay in step.
constexpr float kEmojiScale = 0.4f, kGridScale = 0.74f, kVoiceScale = 0.6f;

// A nine-slice of the frame, or a bare node of that size when the art is missing.
lm::Node* nine(const std::string& frame, const lm::Rect& insets, const lm::Size& size) {
    // The result is held as a plain node, because the fallback has no preferred size; the content
    // size is set on both kinds, so layout code can rely on it.
    lm::Node* n = lm::NineSlice::create(frame, insets);
    if (n)
        static_cast<lm::NineSlice*>(n)->setPreferredSize(size);
    else
        n = lm::Node::create();
    n->setContentSize(size);
    return n;
}

std::string text(const char* key) { return ResourceLoader::getInstance()->getStringByKey(key); }

// The least-gold rule of the hall: signed 64-bit gold against the sign-extended 32-bit
// setting; equality passes.
bool goldReaches(int64_t gold, int32_t least) { return gold >= static_cast<int64_t>(least); }
}  // namespace

WrcChatLayer* WrcChatLayer::create() {
    auto* l = new WrcChatLayer();
    if (!l->init()) {
        l->release();
        return nullptr;
    }
    l->autorelease();
    return l;
}

// Gives back the references that takeHistory added.
WrcChatLayer::~WrcChatLayer() { dropHistory(); }

bool WrcChatLayer::init() {
    if (!lm::Layer::init()) return false;
    setName("WrcChatLayer");
    SceneOverlay::swallowTouches(
        this, [this](const lm::Touch& t) { return onTouchBegan(t); }, [this](const lm::Touch& t) { onTouchEnded(t); },
        [this](const lm::Touch& t) { onTouchMoved(t); });
    // The copy comes before initChatLayer, which ends by building the history view from m_items.
    takeHistory();
    m_chatDisplayType = 1;
    initChatLayer();
    // This watcher clears m_move at the start of a touch; onTouchBegan only records the point.
    // Without the reset, a drag that never reached onTouchEnded would leave the buttons dead.
    MyGuiUtils::addDragWatcher(
        this,
        [this](const lm::Touch& t) {
            m_move = false;
            m_touchDown = toLocal(t.getLocation());
        },
        [this](const lm::Touch& t) { onTouchMoved(t); });
    return true;
}

// Replaces the copy whole: the old references are released first, then the store's current lines
// are copied and retained. With no logic or no chat data the copy stays empty, and the history
// view shows no lines.
void WrcChatLayer::takeHistory() {
    dropHistory();
    WrcGameLogic* logic = WrcGameLogic::peekInstance();
    if (!logic || !logic->getWrcChatDataPtr()) return;
    m_items = logic->getWrcChatDataPtr()->getRoomChatItems();
    for (WrcChatMsgItem* item : m_items) item->retain();
}

void WrcChatLayer::dropHistory() {
    for (WrcChatMsgItem* item : m_items) item->release();
    m_items.clear();
}

// Null when the panel or the box is absent; callers have to check.
lm::EditBox* WrcChatLayer::getEditBox() const {
    lm::Node* panel = getChildByTag(kTagPanel);
    return panel ? dynamic_cast<lm::EditBox*>(panel->getChildByTag(kTagEdit)) : nullptr;
}

void WrcChatLayer::initChatLayer() {
    lm::Node* panel = nine("game_play_talk_bg.png", lm::Rect(20, 20, 80, 18), kPanelSize);
    panel->setAnchorPoint(kBottomLeft);
    panel->setPosition(0, 0);
    addChild(panel, 0, kTagPanel);
    // The layer takes the panel's size, 398 by 431, because isTouchInside tests the layer's own
    // bounding box.
    setContentSize(panel->getContentSize());
    setPosition(5, 5);
    auto press = [this](lm::Object* sender) { clickMenuBack(sender); };
    MyGuiUtils::addMenu(panel, lm::Vec2(40, 36), MyGuiUtils::spriteOr("game_play_talk_bt_emoj1.png", lm::Size(60, 60)),
                        MyGuiUtils::spriteOr("game_play_talk_bt_emoj2.png", lm::Size(60, 60)), press, kTagToggle,
                        kMiddle, 0);
    // This item has no callback: it is only the backing art, at the same place and size as the
    // edit box added over it.
    MyGuiUtils::addMenu(panel, lm::Vec2(80, 10),
                        nine("game_play_talk_shuru.png", lm::Rect(7, 7, 37, 12), lm::Size(220, 50)), nullptr, nullptr,
                        kTagInput, kBottomLeft, 0);
    addEditBox(panel);
    MyGuiUtils::addMenu(
        panel, lm::Vec2(305, 7), MyGuiUtils::spriteOr("game_play_talk_bt_fasong1.png", lm::Size(88, 60)),
        MyGuiUtils::spriteOr("game_play_talk_bt_fasong2.png", lm::Size(88, 60)), press, kTagSend, kBottomLeft, 0);
    dispChatViewByMode(1);
}

void WrcChatLayer::addEditBox(lm::Node* panel) {
    lm::Node* bg = lm::NineSlice::create("editbg.png");
    lm::EditBox* box = lm::EditBox::create(lm::Size(220, 50), bg);
    // Without a box the panel still works for emoji and history; getEditBox then returns null and
    // sendText does nothing.
    if (!box) return;
    box->setAnchorPoint(kBottomLeft);
    box->setPosition(80, 10);
    box->setPlaceHolder(text("edit_input_tips0"));
    box->setFontColor(lm::Color4(0, 0, 0, 255));
    box->setFontSize(20);
    box->setMaxLength(kMaxInput);
    box->setReturnType(lm::EditBox::ReturnType::Done);
    box->setDelegate(this);
    panel->addChild(box, 0, kTagEdit);
}

// The view being left is removed before the other is built, so only one is on the panel. Calling
// it with 1 while the history shows is allowed and rebuilds that view.
void WrcChatLayer::dispChatViewByMode(int mode) {
    if (mode != 0) {
        dismissEmoijChatView();
        initHistoryScrollView();
    } else {
        dismissHistoryScrollView();
        initEmoijChatView();
    }
    m_chatDisplayType = mode;
}

// While the emoji grid shows, only the copy changes; the new lines appear when the mode returns to
// 1 and the view is built from m_items.
void WrcChatLayer::refreshChatHistory() {
    takeHistory();
    if (m_chatDisplayType == 1) initHistoryScrollView();
}

void WrcChatLayer::dismissEmoijChatView() {
    if (lm::Node* panel = getChildByTag(kTagPanel)) panel->removeChildByTag(kTagEmojiGrid, true);
}

void WrcChatLayer::dismissHistoryScrollView() {
    if (lm::Node* panel = getChildByTag(kTagPanel)) panel->removeChildByTag(kTagHistory, true);
}

void WrcChatLayer::initEmoijChatView() {
    lm::Node* panel = getChildByTag(kTagPanel);
    if (!panel) return;
    // An existing grid is reused and only reloaded; a second one under the same tag would be
    // missed by the single removal in dismissEmoijChatView.
    auto* grid = dynamic_cast<lm::TableView*>(panel->getChildByTag(kTagEmojiGrid));
    if (!grid) {
        const lm::Size size = panel->getContentSize();
        grid = lm::TableView::create(this, lm::Size(size.width, size.height - 75));
        if (!grid) return;
        grid->setAnchorPoint(kBottomLeft);
        grid->setPosition(4, 90);
        grid->setDirection(lm::ScrollView::Direction::Vertical);
        grid->setVerticalFillOrder(lm::TableView::FillOrder::TopDown);
        grid->setDelegate(this);
        panel->addChild(grid, 10, kTagEmojiGrid);
    }
    // The reload follows addChild because initListItemEmoj finds the grid by its tag on the panel
    // and hands it to the buttons.
    grid->reloadData();
}

lm::Size WrcChatLayer::cellSizeForTable(lm::TableView*) { return kCellSize; }

// 24 emoji at 6 a row give 4 rows. The division drops a remainder, so kEmojiCount has to stay a
// multiple of kEmojiPerRow or the last emoji are not shown.
int WrcChatLayer::numberOfCellsInTableView(lm::TableView*) { return kEmojiCount / kEmojiPerRow; }

lm::TableCell* WrcChatLayer::tableCellAtIndex(lm::TableView* table, int idx) {
    lm::TableCell* cell = table->dequeueCell();
    // A recycled cell still carries the buttons of its former row, with that row's tags, so it is
    // emptied before being filled.
    if (cell)
        cell->removeAllChildren();
    else
        cell = lm::TableCell::create();
    initListItemEmoj(cell, idx);
    return cell;
}

// Fills one row with buttons whose tag carries the emoji index. Row 1 starts m_indexFlag at 6,
// asks for codes "06" to "11" with tags 206 to 211, and leaves the counter at 12.
void WrcChatLayer::initListItemEmoj(lm::TableCell* cell, int row) {
    m_indexFlag = kEmojiPerRow * row;
    lm::Node* grid = getChildByTag(kTagPanel) ? getChildByTag(kTagPanel)->getChildByTag(kTagEmojiGrid) : nullptr;
    float x = 6;
    for (int i = 0; i < kEmojiPerRow; ++i, ++m_indexFlag) {
        const std::string frame = EmojiMarker::frameName((m_indexFlag < 10 ? "0" : "") + std::to_string(m_indexFlag));
        // Both states use the same art, but each needs a sprite of its own, since a node can have
        // only one parent.
        lm::Sprite* normal = MyGuiUtils::spriteOr(frame, lm::Size(54, 54));
        lm::Sprite* pressed = MyGuiUtils::spriteOr(frame, lm::Size(54, 54));
        const lm::Size own = normal->getContentSize();
        const lm::Size scaled(own.width * kGridScale, own.height * kGridScale);
        for (lm::Sprite* s : {normal, pressed}) {
            s->setScale(kGridScale);
            // The content size is set to the scaled size, which is also the step to the next
            // button: a 54-point frame takes 39.96 points, plus a gap of 12.
            s->setContentSize(scaled);
        }
        MyGuiUtils::addMyMenu(
            cell, lm::Vec2(x, 10), normal, pressed, [this](lm::Object* s) { clickMenuBack(s); },
            kTagEmoji + m_indexFlag, kBottomLeft, 0, grid != nullptr, grid);
        x += scaled.width + 12;
    }
}

// Wraps content in a background sized from its unscaled size times scale; the caller must already
// have scaled the node that is drawn. The 51 points of extra width are 16 on one side and 35 on
// the other, the wide side being left for others and right for mine; the 32 of height are 16 above
// and below. Content of 100 by 26 at scale 1 gives a bubble of 151 by 58.
lm::Node* WrcChatLayer::bubble(bool mine, lm::Node* content, float scale) {
    const lm::Size own = content->getContentSize();
    const lm::Size size(own.width * scale + 51, own.height * scale + 32);
    lm::Node* bg = mine ? nine("chat_mine_bg.png", kMineInsets, size) : nine("chat_other_bg.png", kOtherInsets, size);
    content->setAnchorPoint(kBottomLeft);
    content->setPosition(mine ? 16 : 35, 16);
    bg->addChild(content, 1);
    return bg;
}

lm::Node* WrcChatLayer::textBubble(const WrcChatMsgItem* item, bool mine) {
    lm::Label* label = lm::Label::create(item->getContent(), MyGuiUtils::kDefaultFont, 22);
    // Short text keeps its natural width, so its bubble stays narrow. Longer text wraps at 320
    // with the height left open, giving a bubble of 371 that fits the 398-point panel.
    if (label->getContentSize().width > kTextWrap) label->setDimensions(kTextWrap, 0);
    label->setColor(mine ? kMine : kWhite);
    return bubble(mine, label, 1);
}

// Returns null when the content holds no emoji marker or the frame is missing; the history then
// skips the line.
lm::Node* WrcChatLayer::emojiBubble(const WrcChatMsgItem* item, bool mine) {
    std::string prefix, code;
    if (!EmojiMarker::find(item->getContent(), prefix, code)) return nullptr;
    lm::Sprite* emoji = lm::Sprite::createWithFrameName(EmojiMarker::frameName(code));
    if (!emoji) return nullptr;
    emoji->setScale(kEmojiScale);
    return bubble(mine, emoji, kEmojiScale);
}

lm::Node* WrcChatLayer::audioBubble(WrcChatMsgItem* item, bool mine) {
    lm::Menu* play = MyGuiUtils::addMenu(
        nullptr, lm::Vec2(0, 0), MyGuiUtils::spriteOr("chat_spk_btn_1.png", lm::Size(60, 40)),
        MyGuiUtils::spriteOr("chat_spk_btn_2.png", lm::Size(60, 40)), [this](lm::Object* s) { clickMenuBack(s); },
        kTagVoice, kBottomLeft, 0);
    // The button is scaled while the menu around it is not, so the menu is given the button's
    // unscaled size and bubble applies kVoiceScale once.
    lm::Node* button = play->getChildByTag(kTagVoice);
    button->setScale(kVoiceScale);
    // Retained by the button: a line the store drops meanwhile stays readable.
    button->setUserObject(item);
    play->setContentSize(button->getContentSize());
    return bubble(mine, play, kVoiceScale);
}

lm::Node* WrcChatLayer::addScale9TextFrom(const WrcChatMsgItem* item) { return textBubble(item, false); }
lm::Node* WrcChatLayer::addScale9TextTo(const WrcChatMsgItem* item) { return textBubble(item, true); }
lm::Node* WrcChatLayer::addScale9EmojFrom(const WrcChatMsgItem* item) { return emojiBubble(item, false); }
lm::Node* WrcChatLayer::addScale9EmojTo(const WrcChatMsgItem* item) { return emojiBubble(item, true); }
lm::Node* WrcChatLayer::addScaleAudioFrom(WrcChatMsgItem* item) { return audioBubble(item, false); }
lm::Node* WrcChatLayer::addScaleAudioTo(WrcChatMsgItem* item) { return audioBubble(item, true); }

// Builds the whole history anew and shows its bottom end, so an earlier scroll position is lost on
// a refresh. A missing panel ends it early.
void WrcChatLayer::initHistoryScrollView() {
    lm::Node* panel = getChildByTag(kTagPanel);
    if (!panel) return;
    panel->removeChildByTag(kTagHistory, true);
    const float w = panel->getContentSize().width;
    lm::Node* container = lm::Node::create();
    const int32_t me = UserData::getInstance()->getId();
    float y = 0;
    // Lines are laid from the bottom up, y growing with each, so the list is walked backwards and
    // the last item of m_items ends up lowest.
    for (auto it = m_items.rbegin(); it != m_items.rend(); ++it) {
        WrcChatMsgItem* item = *it;
        const bool mine = item->getUserId() == me;
        lm::Node* b = nullptr;
        switch (item->getType()) {
            case WrcChatMsgItem::kText:
                b = mine ? addScale9TextTo(item) : addScale9TextFrom(item);
                break;
            case WrcChatMsgItem::kEmoji:
                b = mine ? addScale9EmojTo(item) : addScale9EmojFrom(item);
                break;
            case WrcChatMsgItem::kVoice:
                b = mine ? addScaleAudioTo(item) : addScaleAudioFrom(item);
                break;
            default:
                break;
        }
        if (!b) continue;  // an emoji line without an emoji shows nothing
        // With the anchor on the matching corner, x is the outer edge of the line: 388 for mine on
        // a 398-point panel, 10 for the others.
        const float x = mine ? w - 10 : 10;
        b->setAnchorPoint(mine ? kBottomRight : kBottomLeft);
        b->setPosition(x, y);
        container->addChild(b, 0, 0);
        const float labelY = y + b->getContentSize().height + 5;
        lm::Label* name = MyGuiUtils::addLabel(container, lm::Vec2(x, labelY), item->getName(), 18,
                                               mine ? kMine : kWhite, mine ? kBottomRight : kBottomLeft, 0, 0);
        // The time sits 10 points past the name on the inner side, so the name's measured width is
        // needed first; mine runs leftwards, the others' rightwards.
        const float nameW = name ? name->getContentSize().width : 0;
        MyGuiUtils::addLabel(container, lm::Vec2(mine ? x - nameW - 10 : x + nameW + 10, labelY), item->getTime(), 16,
                             mine ? kMine : kWhite, mine ? kBottomRight : kBottomLeft, 0, 0);
        // The 38 points above a bubble hold the name and time, which start 5 points over it, and
        // the gap to the next line. A bubble 56 high at y 0 has its labels at 61 and the next
        // bubble at 94.
        y += b->getContentSize().height + 38;
    }
    lm::ScrollView* view = lm::ScrollView::create(lm::Size(w, panel->getContentSize().height - 85), container);
    if (!view) return;
    view->setAnchorPoint(kBottomLeft);
    view->setPosition(0, 76);
    view->setDirection(lm::ScrollView::Direction::Vertical);
    view->setDelegate(this);
    // The container's height is the sum of the lines, known only after the loop.
    view->setContainerSize(lm::Size(w, y));
    view->setContentOffset(lm::Vec2(0, 0), false);
    panel->addChild(view, 0, kTagHistory);
}

// Shared by all the panel's buttons and told apart by tag. Emoji own 200 to 223, so 207 sends
// index 7; kEmojiCount must not grow past 50, or the range would swallow kTagVoice at 250.
void WrcChatLayer::clickMenuBack(lm::Object* sender) {
    // A touch that turned into a drag ends over a button without pressing it.
    if (m_move) return;
    auto* item = dynamic_cast<lm::Node*>(sender);
    if (!item) return;
    const int tag = item->getTag();
    if (tag == kTagToggle) {
        dispChatViewByMode(m_chatDisplayType != 0 ? 0 : 1);
    } else if (tag == kTagSend) {
        sendText(true);
    } else if (tag >= kTagEmoji && tag < kTagEmoji + kEmojiCount) {
        sendEmoji(tag - kTagEmoji);
    } else if (tag == kTagVoice) {
        playVoice(dynamic_cast<const WrcChatMsgItem*>(item->getUserObject()));
    }
}

void WrcChatLayer::toast(const std::string& t, float size) {
    if (m_parentLayer) m_parentLayer->displayToast(t, size);
}

// An empty box or a missing logic returns early and leaves the panel open with its text.
// Otherwise, whether the line was sent or refused with a toast, the box is cleared and the panel
// closes.
void WrcChatLayer::sendText(bool fromButton) {
    lm::EditBox* box = getEditBox();
    if (!box || box->getText().empty()) return;
    WrcGameLogic* logic = WrcGameLogic::peekInstance();
    if (!logic) return;
    const WrcLoginConfig& config = logic->getLoginConfig();
    if (config.textOpen == 1) {
        if (!goldReaches(logic->getMyGameInfo().gold, config.textGold))
            toast(TableText::fillNumbers(text("chat_gold_lack_tips"), {config.textGold}), 20);
        else
            logic->sendRequest(
                WrcGameMsg::sendGameChatMsg(GameData::getInstance()->getLoginReplyBlock().getSessionKey(),
                                            MyGuiUtils::getStringByLength(box->getText(), kSentChars)));
    } else {
        toast(text(fromButton ? "chat_time_wait" : "chat_not_open"), 24);
    }
    box->setText("");
    // The close runs from the scheduler after 0.1 s, not inside the button or edit box callback
    // that led here.
    scheduleOnce([this](float dt) { removeParentDelay(dt); }, kCloseDelay, "close");
}

// The switch is tested before the gold, so a closed feature is reported as closed even to a player
// short of gold. Sent or refused, the panel closes at once.
void WrcChatLayer::sendEmoji(int index) {
    WrcGameLogic* logic = WrcGameLogic::peekInstance();
    if (!logic) return;
    const WrcLoginConfig& config = logic->getLoginConfig();
    if (config.emojiOpen != 1)
        toast(text("chat_not_open"), 24);
    else if (!goldReaches(logic->getMyGameInfo().gold, config.emojiGold))
        toast(TableText::fillNumbers(text("chat_gold_lack_tips"), {config.emojiGold}), 20);
    else
        logic->sendRequest(WrcGameMsg::sendGameChatEmojAndMsgIndex(
            GameData::getInstance()->getLoginReplyBlock().getSessionKey(), index));
    dispChatViewByMode(1);
    // Must stay last: the layer may be gone once dismiss returns.
    dismiss();
}

// The line's content is the clip itself. It has to be saved first, since playback is asked for by
// the time stamp taken from that content; a failed save plays nothing. A null item or voice
// switched off in the settings is ignored.
void WrcChatLayer::playVoice(const WrcChatMsgItem* item) {
    if (!item || !Settings::getInstance()->getReceiveVoice()) return;
    VexoUtils* v = VexoUtils::getInstance();
    if (v->saveAudioData(item->getContent())) v->playRecoderData(VexoUtils::getAudioTimeStamp(item->getContent()));
}

// Starting to type replaces the emoji grid with the history.
void WrcChatLayer::editBoxEditingDidBegin(lm::EditBox*) { dispChatViewByMode(1); }

void WrcChatLayer::editBoxReturn(lm::EditBox*) { sendText(false); }

// The bounding box is in the parent's space, so the touch is converted there and not to this
// layer's own space.
bool WrcChatLayer::isTouchInside(const lm::Touch& touch) const {
    const lm::Node* parent = getParent();
    const lm::Vec2 p = parent ? parent->toLocal(touch.getLocation()) : touch.getLocation();
    return getBoundingBox().containsPoint(p);
}

// Claims touches outside the panel too; otherwise onTouchEnded would not hear of them and could
// not close it.
bool WrcChatLayer::onTouchBegan(const lm::Touch& touch) {
    if (!getChildByTag(kTagPanel)) return false;
    m_touchDown = toLocal(touch.getLocation());
    return true;
}

// Only vertical travel counts, and it must exceed the limit: from y 100, a move to 150 is still a
// press and 151 is a drag. Once set, m_move stays set even if the finger returns.
void WrcChatLayer::onTouchMoved(const lm::Touch& touch) {
    if (!isTouchInside(touch)) return;
    const float dy = toLocal(touch.getLocation()).y - m_touchDown.y;
    if (dy > kDragLimit || dy < -kDragLimit) m_move = true;
}

void WrcChatLayer::onTouchEnded(const lm::Touch& touch) {
    // A drag uses up its release: it resets the flag and does not close the panel, wherever it
    // ends.
    if (m_move) {
        m_move = false;
        return;
    }
    lm::Node* panel = getChildByTag(kTagPanel);
    if (panel && !panel->getBoundingBox().containsPoint(toLocal(touch.getLocation()))) dismiss();
}

void WrcChatLayer::dismiss() {
    // Drops a close still pending from sendText, so that a panel closed by touch is not closed
    // again.
    unschedule("close");
    if (m_parentLayer) {
        // The parent is kept in a local so that the second call does not read a member of a layer
        // the first may have let go.
        WrcGameLayer* parent = m_parentLayer;
        parent->cleanGameLayer(WrcGameLayer::kTagChatLayer);
        parent->removeChildByTag(WrcGameLayer::kTagChatLayer, true);
    } else {
        removeFromParent();
    }
}

void WrcChatLayer::removeParentDelay(float) { dismiss(); }
