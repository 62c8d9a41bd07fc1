/*
 * Runs the tournament room screen: it draws the user's strip, the menu and the tournament tiles,
 * and manages the pop-ups above them. Shop and rules open at once, while the leaderboard and the
 * profile card open when their server reply reaches the shared callback. Pop-ups are found by
 * child tag, and a stack of tags tells the back key which one to remove next. A dialog stays off
 * that stack and is handled before it. The two reply records belong to this layer and are passed
 * to the pop-ups as plain pointers.
 */
#include "features/match/MatchRoomLayer.h"

#include <cjson/cJSON.h>

#include <utility>
#include <vector>

#include "app/EventController.h"
#include "core/Audio.h"
#include "core/DravoConfig.h"
#include "features/match/MatchRoomHelp.h"
#include "features/match/MatchRoomRank.h"
#include "features/match/MatchRoomUserInfo.h"
#include "features/match/MatchRoomView.h"
#include "lm/BitmapLabel.h"
#include "lm/Journal.h"
#include "lm/KeyListener.h"
#include "lm/Menu.h"
#include "lm/MenuItem.h"
#include "lm/Sprite.h"
#include "lm/SpriteItem.h"
#include "lm/Stage.h"
#include "lobby/shop/ShopLayer.h"
#include "net/CCProtocol.h"
#include "net/ComMsgReceiver.h"
#include "net/DataStatistics.h"
#include "net/MsgControl.h"
#include "protocol/GetTopListRsp.h"
#include "protocol/GetUserInfoRsp.h"
#include "state/GameData.h"
#include "state/UserData.h"
#include "table/logic/GameDialog.h"
#include "utils/ComToastText.h"
#include "utils/HeadPicture.h"
#include "utils/MyGuiUtils.h"
#include "utils/StringFormat.h"

namespace {

const lm::Vec2 kMiddle(0.5f, 0.5f);
const lm::Vec2 kMiddleLeft(0, 0.5f);
const lm::Vec2 kTopLeft(0, 1);
const lm::Vec2 kTopRight(1, 1);
const char kFigureFont[] = "fonts/game_play_fj_number_a.fnt";

// The frame placed in the parent; an empty sprite of the fallback size when the frame is missing.
lm::Sprite* picture(lm::Node* parent, const std::string& frame, const lm::Vec2& pos, const lm::Vec2& anchor, int z,
                    int tag = -1) {
    return MyGuiUtils::addSpriteOr(parent, frame, pos, anchor, z, tag, lm::Size(30, 30));
}

// The normal picture has a 70 by 70 fallback, so the item still has a size when the frame is
// missing.
lm::MenuItem* button(const char* normal, const char* pressed, const lm::Vec2& anchor, const lm::Vec2& pos, int tag,
                     lm::MenuItem::Callback callback) {
    lm::SpriteItem* item = lm::SpriteItem::create(MyGuiUtils::spriteOr(normal, lm::Size(70, 70)),
                                                  lm::Sprite::createWithFrameName(pressed), std::move(callback));
    item->setAnchorPoint(anchor);
    item->setPosition(pos);
    item->setTag(tag);
    return item;
}

// A menu item without a picture, so its size has to be set by hand. With the top-left anchor, pos
// is the upper left corner and the region extends right and down.
lm::MenuItem* area(const lm::Size& size, const lm::Vec2& pos, int tag, lm::MenuItem::Callback callback) {
    lm::MenuItem* item = lm::MenuItem::create(std::move(callback));
    item->setContentSize(size);
    item->setAnchorPoint(kTopLeft);
    item->setPosition(pos);
    item->setTag(tag);
    return item;
}

}  // namespace

// A failed init releases the object and yields null; on success the caller gets an autoreleased
// layer and has to add it to a parent to keep it.
MatchRoomLayer* MatchRoomLayer::create() {
    MatchRoomLayer* l = new MatchRoomLayer();
    if (!l->init()) {
        l->release();
        return nullptr;
    }
    l->autorelease();
    return l;
}

bool MatchRoomLayer::init() {
    if (!lm::Layer::init()) return false;
    setName("MatchRoomLayer");
    lm::KeyListener* keys = lm::KeyListener::create();
    keys->setSwallow(true);
    // The listener forwards the back key under this class's own key code, so onKeyReleased holds
    // the whole back logic.
    keys->onBack = [this] { onKeyReleased(kKeyBack); };
    addKeyListener(keys);
    const lm::Size visible = lm::Stage::instance().getDisplaySize();
    m_w = visible.width;
    m_h = visible.height;
    // Both records exist before the menu can send a request, because the reply handlers use them
    // without a null check.
    m_rankRsp = std::make_unique<GetTopListRsp>();
    m_userInfoRsp = std::make_unique<GetUserInfoRsp>();
    // The hook is registered under this layer's pointer and captures it, so the destructor has to
    // clear it with the same pointer.
    ComMsgReceiver::getInstance()->setFeePushNotify(this, [this] { refreashMyGold(); });
    initBg();
    initMenu();
    initUserInfo();
    initRoomView();
    cleanRoomLayerStack();
    Audio::getInstance()->stopMusic();
    Audio::getInstance()->playMusic("homebg", true);
    // The room replaces the table inside the same scene: no scene entry pictures it.
    lm::Journal::instance().record("popup", {{"tag", kTag}, {"name", getName()}});
    return true;
}

// Withdraws the callbacks that point at this layer, so no push or late reply reaches a dead
// object. peekInstance is used with a null check because the singletons may already be gone at
// shutdown.
MatchRoomLayer::~MatchRoomLayer() {
    if (ComMsgReceiver* receiver = ComMsgReceiver::peekInstance()) receiver->clearFeePushNotify(this);
    if (MsgControl* control = MsgControl::peekInstance()) {
        control->cancelGetTopList(this, protocol_selector(MatchRoomLayer::matchRoomRspNotify));
        control->unregMsgCallback(GetUserInfoRsp::kType, this, protocol_selector(MatchRoomLayer::matchRoomRspNotify));
    }
    // The reply records are members and die before the Layer base does, so a pop-up still attached
    // as a child must not read its record in its destructor.
    if (m_rankRsp) m_rankRsp->clearRankInfoItems();
    cleanRoomLayerStack();
}

void MatchRoomLayer::initBg() {
    lm::Sprite* bg = lm::Sprite::create("lob_bg_1.jpg");
    if (!bg) bg = lm::Sprite::create();
    // Anchored at the top centre, so a picture of another height than the screen differs at the
    // bottom edge.
    bg->setAnchorPoint(lm::Vec2(0.5f, 1));
    bg->setPosition(m_w / 2, m_h);
    addChild(bg, 0);
    // The background is one half picture used twice, the second time mirrored. The right edge of
    // one sits at the centre plus 1 and the left edge of the other at the centre minus 1, so they
    // overlap by 2 and leave no seam.
    picture(this, "game_play_bisai_bg.jpg", lm::Vec2(m_w / 2 + 1, 0), lm::Vec2(1, 0), 1);
    picture(this, "game_play_bisai_bg.jpg", lm::Vec2(m_w / 2 - 1, 0), lm::Vec2(0, 0), 1)->setFlippedX(true);
    picture(this, "game_play_bisai_bg1.png", lm::Vec2(m_w / 2 + 1, m_h), kTopRight, 1);
    picture(this, "game_play_bisai_bg1.png", lm::Vec2(m_w / 2 - 1, m_h), kTopLeft, 1)->setFlippedX(true);
}

void MatchRoomLayer::initMenu() {
    // The help and profile entries are bare touch areas; what the user sees there is drawn
    // separately, by the help picture below and by initUserInfo.
    std::vector<lm::MenuItem*> items = {
        button("menu_back.png", "menu_back_a.png", kTopLeft, lm::Vec2(8, m_h - 10), kItemBack,
               [this](lm::Object*) { backToLobby(); }),
        button("menu_pm.png", "menu_pm_a.png", kTopRight, lm::Vec2(m_w - 85, m_h - 10), kItemRank,
               [this](lm::Object*) { displayRank(); }),
        button("menu_sc.png", "menu_sc_a.png", kTopRight, lm::Vec2(m_w - 15, m_h - 10), kItemShop,
               [this](lm::Object*) { displayCharge(); }),
        area(lm::Size(80, 80), lm::Vec2(68, m_h - 2), kItemHelp, [this](lm::Object*) { displayHelp(); }),
        area(lm::Size(160, 128), lm::Vec2(172, m_h - 2), kItemProfile, [this](lm::Object*) { displayUserInfo(); }),
    };
    lm::Menu* menu = lm::Menu::createWithItems(items);
    menu->setPosition(0, 0);
    addChild(menu, 5, kTagMenu);
    picture(this, "game_match_help2.png", lm::Vec2(102, m_h - 38), kMiddle, 5);
}

// The number starts 30 to the right of the icon's left edge, whatever the icon's width. The tag
// goes to the number, so that later updates can find it.
void MatchRoomLayer::addFigure(const char* icon, float x, float y, const std::string& value, int tag) {
    picture(this, icon, lm::Vec2(x, y), kMiddleLeft, 5);
    MyGuiUtils::addLabelBMFont(this, value, kFigureFont, lm::Vec2(x + 30, y), kMiddleLeft, 5, tag);
}

void MatchRoomLayer::initUserInfo() {
    UserData* user = UserData::getInstance();
    lm::Sprite* frame = picture(this, "game_player_head2_bg.png", lm::Vec2(205, m_h - 12), kTopLeft, 5, kTagHead);
    // The head is added inside this frame and shrinks with it: its 144 comes out at about 88 on
    // screen.
    frame->setScale(0.61f);
    const lm::Size inner = frame->getContentSize();
    const int face = user->getSysFaceID();
    lm::Node* head = HeadPicture::create(
        face, user->getGender() == 1, DravoConfig::getLocalUserImagePath(static_cast<int>(user->getId())), 144, false);
    head->setAnchorPoint(kMiddle);
    head->setPosition(inner.width / 2, inner.height / 2);
    // Reusing kTagHead is no clash, because this child belongs to the frame and the frame belongs
    // to the layer.
    frame->addChild(head, 1, kTagHead);
    MyGuiUtils::addLabel(this, lm::Vec2(318, m_h - 35), user->getNickname(), 25, lm::Color3(149, 255, 185), kMiddleLeft,
                         -1, 5);
    addFigure("lob_gold_icon.png", 318, m_h - 66, StringFormat::intsert(user->getGold(), 3, ","), kTagGold);
    addFigure("lob_dimond_icon.png", 318, m_h - 93, StringFormat::intsert(user->getGem(), 3, ","), kTagGem);
    // The zero is a placeholder: the win count comes with the leaderboard reply, through
    // setMyWinTime.
    addFigure("rank_cup_icon.png", 490, m_h - 66, "0", kTagWinCount);
    addFigure("rank_samll_icon.png", 490, m_h - 93, std::to_string(kShownPlaces), kTagPlace);
    picture(this, "rank_add_icon_s.png", lm::Vec2(546, m_h - 93), kMiddleLeft, 5, kTagPlus);
}

// Each row of the table holds the offsets from the screen centre for one tile count. At width
// 1136, tile 1 of 2 is at 568 + 48 = 616 and tile 2 of 3 at 568 + 148 = 716. A count or index out
// of range gives 0.
float MatchRoomLayer::tileX(float width, int n, int i) {
    static const float kOffsets[kMaxTiles][kMaxTiles] = {{-112, 0, 0}, {-272, 48, 0}, {-372, -112, 148}};
    if (n < 1 || n > kMaxTiles || i < 0 || i >= n) return 0;
    return width / 2 + kOffsets[n - 1][i];
}

void MatchRoomLayer::initRoomView() {
    const std::vector<MatchRoomInfo*> rooms = GameData::getInstance()->getMatchRoomInfo();
    // Rooms beyond the third get no tile, since tileX has offsets for three at most.
    const int n = static_cast<int>(rooms.size() < kMaxTiles ? rooms.size() : kMaxTiles);
    for (int i = 0; i < n; ++i) {
        MatchRoomView* tile = MatchRoomView::create(*rooms[static_cast<size_t>(i)]);
        // A tile that can't be created leaves a gap: the others keep the places worked out for n
        // tiles.
        if (!tile) continue;
        tile->setAnchorPoint(lm::Vec2(0, 0));
        tile->setPosition(tileX(m_w, n, i), kTileY);
        tile->setParentLayer(this);
        addChild(tile, 5);
    }
}

void MatchRoomLayer::refreashMyGold() {
    if (auto* gold = dynamic_cast<lm::BitmapLabel*>(getChildByTag(kTagGold)))
        gold->setString(UserData::getInstance()->getGoldDisplay());
    if (auto* shop = dynamic_cast<ShopLayer*>(getChildByTag(kTagShop))) shop->chargeRefresh();
}

void MatchRoomLayer::backToLobby() { EventController::getInstance()->returnToLobby(); }

// Just sends the request. The pop-up is created in onTopList, so repeated taps can bring several
// replies, and popupOpen keeps them from stacking up pop-ups.
void MatchRoomLayer::displayRank() {
    MsgControl::getInstance()->getTopList(kRankListId, this, protocol_selector(MatchRoomLayer::matchRoomRspNotify));
}

// The profile works the same way, with its reply ending in onUserInfo.
void MatchRoomLayer::displayUserInfo() {
    MsgControl::getInstance()->getUserInfo(static_cast<int>(UserData::getInstance()->getId()), this,
                                           protocol_selector(MatchRoomLayer::matchRoomRspNotify));
}

void MatchRoomLayer::displayCharge() {
    // The tag lookup stops a second tap from opening another shop.
    if (getChildByTag(kTagShop)) return;
    ShopLayer* shop = ShopLayer::create();
    if (!shop) return;
    shop->setSelector([this] { closeShopLayerCallBack(); });
    // The child must be added before its tag is pushed, because the push looks the child up to
    // record its name.
    addChild(shop, 50, kTagShop);
    pushRoomLayerStack(kTagShop);
    DataStatistics::getInstance()->addPayEnterCount(kPayEntry);
}

void MatchRoomLayer::closeShopLayerCallBack() {
    // Closing from the shop itself has to take the tag off as well; otherwise the next back key
    // would be spent on a pop-up that is gone.
    popRoomLayerStack(kTagShop);
    if (getChildByTag(kTagShop)) removeChildByTag(kTagShop, true);
}

void MatchRoomLayer::displayHelp() {
    if (getChildByTag(kTagHelp)) return;
    MatchRoomHelp* help = MatchRoomHelp::create();
    if (!help) return;
    help->setParentLayer(this);
    // The tag doubles as the z order, which puts the rules below the shop at 50 and the dialog at
    // 100.
    addChild(help, kTagHelp, kTagHelp);
    pushRoomLayerStack(kTagHelp);
}

// At most one dialog is open: the former one is removed first, even if the new one then can't be
// created. With keyClose false the dialog stays open on the back key.
void MatchRoomLayer::displayDialog(const std::string& text, std::function<void()> confirm, bool keyClose) {
    dialogDismiss();
    GameDialog* dialog = GameDialog::create(text, std::move(confirm));
    if (!dialog) return;
    dialog->setKeyCanClose(keyClose);
    addChild(dialog, kTagDialog, kTagDialog);
}

// The form with two choices can be closed by the back key in every case.
void MatchRoomLayer::displayDialog(const std::string& text, std::function<void()> first, std::function<void()> second) {
    dialogDismiss();
    GameDialog* dialog = GameDialog::create(text, std::move(first), std::move(second));
    if (!dialog) return;
    dialog->setKeyCanClose(true);
    addChild(dialog, kTagDialog, kTagDialog);
}

void MatchRoomLayer::dialogDismiss() {
    if (getChildByTag(kTagDialog)) removeChildByTag(kTagDialog, true);
}

GameDialog* MatchRoomLayer::getDialog() const { return dynamic_cast<GameDialog*>(getChildByTag(kTagDialog)); }

int MatchRoomLayer::dialogKeyClose() {
    GameDialog* dialog = getDialog();
    if (!dialog) return 0;
    // A dialog that refuses the key still returns 1, so the key is used up and can't reach the
    // pop-ups underneath.
    if (dialog->getKeyCanClose()) dialog->close();
    return 1;
}

void MatchRoomLayer::setMyWinTime(const std::string& text) {
    if (auto* figure = dynamic_cast<lm::BitmapLabel*>(getChildByTag(kTagWinCount))) figure->setString(text);
}

// The number is shown as given and the plus is a separate mark: 50 hides it, 51 shows it.
void MatchRoomLayer::setMyPlace(int place) {
    if (auto* figure = dynamic_cast<lm::BitmapLabel*>(getChildByTag(kTagPlace)))
        figure->setString(std::to_string(place));
    if (lm::Node* plus = getChildByTag(kTagPlus)) plus->setVisible(place > kShownPlaces);
}

void MatchRoomLayer::pushRoomLayerStack(int tag) {
    m_stack.push_back(tag);
    lm::Node* child = getChildByTag(tag);
    lm::Journal::instance().record("popup", {{"tag", tag}, {"name", child ? child->getName() : std::string()}});
}

void MatchRoomLayer::popRoomLayerStack(int tag) {
    // With 20 and 60 on the stack, popping 20 changes nothing, because 60 is last.
    if (!m_stack.empty() && m_stack.back() == tag) m_stack.pop_back();
}

// Looks at the two pop-ups that replies open; the shop and the rules don't count.
bool MatchRoomLayer::popupOpen() const { return getChildByTag(kTagUserInfo) || getChildByTag(kTagRank); }

void MatchRoomLayer::matchRoomRspNotify(lm::Object* message) {
    CCProtocol* protocol = dynamic_cast<CCProtocol*>(message);
    if (!protocol || !protocol->getData()) return;
    // The length is passed along, so the data need not end in a zero byte.
    cJSON* root = cJSON_ParseWithLength(protocol->getData(), protocol->getDataLength());
    if (!root) return;
    const cJSON* type = cJSON_GetObjectItemCaseSensitive(root, "type");
    const std::string kind = cJSON_IsString(type) ? type->valuestring : "";
    if (kind == GetTopListRsp::kType)
        onTopList(root);
    else if (kind == GetUserInfoRsp::kType)
        onUserInfo(root);
    // The handlers return early on errors, so the tree is freed here for every path. They must
    // copy what they want to keep, as decode does.
    cJSON_Delete(root);
}

void MatchRoomLayer::onTopList(const void* json) {
    const cJSON* root = static_cast<const cJSON*>(json);
    // A leaderboard already on screen is unaffected, because MatchRoomRank copied its rows when it
    // opened.
    m_rankRsp->clearRankInfoItems();
    m_rankRsp->decode(root);
    // On an error the strip keeps its former win count and place.
    if (m_rankRsp->getSucc() != 0) {
        ComToastText::getInstance()->display(m_rankRsp->getEmsg(), 20);
        return;
    }
    if (!popupOpen()) {
        if (MatchRoomRank* rank = MatchRoomRank::create(m_rankRsp.get())) {
            rank->setParentLayer(this);
            addChild(rank, kTagRank, kTagRank);
            pushRoomLayerStack(kTagRank);
        }
    }
    // The strip is updated even when an open pop-up kept the leaderboard from showing.
    setMyWinTime(m_rankRsp->getMyNumber());
    setMyPlace(m_rankRsp->getMyPlace());
}

void MatchRoomLayer::onUserInfo(const void* json) {
    const cJSON* root = static_cast<const cJSON*>(json);
    // Read into a record of its own first: a late reply may be another user's card.
    GetUserInfoRsp reply;
    reply.decode(root);
    if (reply.getSucc() != 0) {
        ComToastText::getInstance()->display(reply.getEmsg(), 20);
        return;
    }
    if (reply.getUserId() != static_cast<int>(UserData::getInstance()->getId())) return;
    // Decoded a second time, now into the lasting record whose pointer the card receives; the
    // local reply ends with this method.
    m_userInfoRsp->decode(root);
    if (popupOpen()) return;
    if (MatchRoomUserInfo* card = MatchRoomUserInfo::create(m_userInfoRsp.get())) {
        card->setParentLayer(this);
        addChild(card, kTagUserInfo, kTagUserInfo);
        pushRoomLayerStack(kTagUserInfo);
    }
}

// The back key tries the dialog, then the last pop-up, then the lobby. With the rules and then the
// shop open, the first press removes the shop, the second the rules, and the third leaves the
// room.
void MatchRoomLayer::onKeyReleased(int key) {
    if (key != kKeyBack) return;
    if (dialogKeyClose() == 1) return;
    if (m_stack.empty()) {
        backToLobby();
        return;
    }
    // The pop-up goes without its own close, which would pop the stack again.
    const int tag = m_stack.back();
    m_stack.pop_back();
    if (getChildByTag(tag)) removeChildByTag(tag, true);
}
