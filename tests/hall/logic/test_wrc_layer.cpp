/*
 * Drives the whole hall layer in its scene: what it builds at the start, the pop-ups and dialogs
 * it opens, what the back key does to them, and the ways out. Messages are fed as the server would
 * send them, and the outcome is read from child tags, the list of open pop-ups, the messages sent
 * and the current scene. Two things shape the tests: the loading circle takes touches until the
 * login, and leaving for the lobby runs on a timer, so many log in first and the exits advance the
 * clock. Where the layer is destroyed, m_layer is set to null.
 */
#include <string>
#include <vector>

#include "HallSceneFixture.h"
#include "core/Audio.h"
#include "hall/components/WrcLoading.h"
#include "hall/popups/WrcBankruptLayer.h"
#include "hall/popups/WrcChatLayer.h"
#include "hall/popups/WrcChatPop.h"
#include "hall/popups/WrcDeskMenu.h"
#include "hall/popups/WrcHistoryLayer.h"
#include "hall/popups/WrcHongBao.h"
#include "hall/popups/WrcInviteMeTip.h"
#include "hall/popups/WrcShopLayer.h"
#include "hall/popups/WrcSpeakerLayer.h"
#include "hall/popups/WrcUserListLayer.h"
#include "lm/Journal.h"
#include "lm/MenuItem.h"
#include "lm/SoundEngine.h"
#include "lm/Sprite.h"
#include "lobby/shop/ShopLayer.h"
#include "net/CCProtocol.h"
#include "net/ComMsgReceiver.h"
#include "net/DataStatistics.h"
#include "net/MsgControl.h"
#include "protocol/GetOnlineRewardRsp.h"
#include "protocol/HasOnlineRewardRsp.h"
#include "utils/StringFormat.h"
#include "utils/WaitingLayer.h"

namespace {

class WrcLayer : public HallSceneFixture {
protected:
    // The lobby shop's list replies as the server sends them: its waiting spinner, which
    // swallows every touch, goes with them.
    static void answerShopLists(ShopLayer* shop) {
        // Both lists come empty and with succ 0, which is enough to end the wait. The message is
        // created here with a reference of its own, so it is released once the shop has been given
        // it.
        for (const std::string& json : {std::string(R"({"type":"getGoldPackageRsp","succ":0,"list":[]})"),
                                        std::string(R"({"type":"getCommodityRsp","succ":0,"list":[]})")}) {
            CCProtocol* message =
                new CCProtocol(CCProtocol::kJson, "shop", json.data(), static_cast<unsigned>(json.size()));
            shop->shopRspNotify(message);
            message->release();
        }
    }

protected:
    // Presses a button of the shown dialog, as a touch would.
    bool press(int button) const {
        // False when no dialog shows, when it lacks this button, or when the touch does not get
        // through, for instance because something above swallows it. Asserting on the result
        // therefore also proves that the button could be reached.
        GameDialog* d = dialog();
        lm::MenuItem* item = d ? d->getButton(button) : nullptr;
        return item && lm::TestKit::tapNode(item);
    }
    bool hasChild(int tag) const { return m_layer->getChildByTag(tag) != nullptr; }
    // Tags of the listed pop-ups, in the order in which they were opened.
    std::vector<int> stack() const { return m_layer->getLayerStack(); }
    // One frame stands for the hall's sheets: found means they are still in the cache, null means
    // they were dropped.
    static bool hallFramesLoaded() { return lm::FrameCache::instance().getFrame("wrc_pk.png") != nullptr; }
    // The journal's "popup" entries, as their tags.
    static std::vector<int64_t> popups() {
        std::vector<int64_t> tags;
        for (const lm::Journal::Entry& e : lm::Journal::instance().entries()) {
            if (e.kind != "popup") continue;
            for (const lm::Journal::Field& f : e.fields)
                if (f.key == "tag") tags.push_back(f.value.i);
        }
        return tags;
    }
};

TEST_F(WrcLayer, TheChildrenUnderTheirTagsAndZOrders) {
    // Tags and z-orders are written out as numbers instead of the layer's constants, so a changed
    // constant fails here.
    struct Child {
        int tag, z;
        const char* type;
        bool parent;  // the layer is its parent layer
    };
    const std::vector<Child> all = {
        {152, 250, "WrcLoading", true},   {21, 22, "WrcDeskInfo", true},         {6, 21, "WrcDeskMenu", true},
        {8, 10, "WrcSpeakerLayer", true}, {38, 38, "WrcChatPop", false},         {10, 8, "WrcDeskPoker", true},
        {15, 6, "WrcChipXZRect", true},   {20, 15, "WrcChipStackManager", true}, {25, 25, "WrcChipSelect", true},
        {30, 30, "WrcPlayMenu", true},    {35, 35, "WrcChipStackCollect", true}, {50, 0, "WrcGameProgress", true},
        {40, 60, "WrcGameTip", true},     {45, 45, "WrcGameWin", false},
    };
    for (const Child& c : all) {
        SCOPED_TRACE(c.type);
        lm::Node* n = m_layer->getChildByTag(c.tag);
        ASSERT_NE(n, nullptr);
        EXPECT_STREQ(n->typeName(), c.type);
        EXPECT_EQ(n->getLocalZOrder(), c.z);
    }
    EXPECT_EQ(m_layer->getWrcDeskMenu()->getParentLayer(), m_layer);
    EXPECT_EQ(m_layer->getWrcSpeaker()->getParentLayer(), m_layer);
    EXPECT_TRUE(m_layer->getChatPop()->getChildren().empty()) << "no bubble before a line";
    EXPECT_EQ(m_layer->getWrcDeskPoker()->getParentLayer(), m_layer);
    EXPECT_EQ(m_layer->getWrcDeskInfo()->getParentLayer(), m_layer);
    EXPECT_EQ(m_layer->getWrcChipXZRect()->getParentLayer(), m_layer);
    EXPECT_EQ(m_layer->getWrcChipStackManager()->getParentLayer(), m_layer);
    EXPECT_EQ(m_layer->getWrcChipSlelect()->getParentLayer(), m_layer);
    EXPECT_EQ(m_layer->getWrcPlayMenu()->getParentLayer(), m_layer);
    EXPECT_EQ(m_layer->getWrcChipCollect()->getParentLayer(), m_layer);
    EXPECT_EQ(m_layer->getWrcGameProgress()->getParentLayer(), m_layer);
    EXPECT_EQ(m_layer->getWrcGameTip()->getParentLayer(), m_layer);
    EXPECT_EQ(dynamic_cast<WrcLoading*>(m_layer->getChildByTag(152))->getParentLayer(), m_layer);
    // The pop-ups are opened later; their getters say none.
    EXPECT_EQ(m_layer->getChatLayer(), nullptr);
    EXPECT_EQ(m_layer->getHistoryLayer(), nullptr);
    EXPECT_EQ(m_layer->getUserListLayer(), nullptr);
    // The heartbeat node and the session belong to this layer.
    ASSERT_NE(m_layer->getWrcHeart(), nullptr);
    EXPECT_EQ(m_layer->getWrcHeart()->getParent(), m_layer);
    EXPECT_EQ(m_layer->getWrcHeart()->getParentLayer(), m_layer);
    EXPECT_EQ(m_layer->getWrcLogic(), logic());
    EXPECT_EQ(logic()->getParentLayer(), m_layer);

    // The background picture at the middle, the foreground frame on the bottom edge.
    bool background = false, foreground = false;
    // The two pictures have no tag of their own (-1), so they are found by file or frame name. The
    // flags catch a picture that is missing altogether, which the checks inside the loop would
    // pass over.
    for (lm::Node* n : m_layer->getChildren()) {
        auto* s = dynamic_cast<lm::Sprite*>(n);
        if (!s || n->getTag() != -1) continue;
        if (s->getTextureName().find("wrc_bg1.jpg") != std::string::npos) {
            background = true;
            EXPECT_EQ(n->getLocalZOrder(), 0);
            EXPECT_EQ(n->getPosition(), lm::Vec2(400, 240));
        }
        if (lm::TestKit::frameNameOf(n) == "wrc_bg2.png") {
            foreground = true;
            EXPECT_EQ(n->getLocalZOrder(), 20);
            EXPECT_EQ(n->getAnchorPoint(), lm::Vec2(0.5f, 0));
            EXPECT_EQ(n->getPosition(), lm::Vec2(400, 0));
        }
    }
    EXPECT_TRUE(background);
    EXPECT_TRUE(foreground);
    EXPECT_TRUE(hallFramesLoaded());
}

TEST_F(WrcLayer, InitStopsTheMusicAndTakesThePushHooks) {
    // Music has to be playing first, or the check after the second layer's creation would hold
    // without anything having been stopped.
    Audio::getInstance()->playMusic("lobby.ogg");
    ASSERT_TRUE(lm::SoundEngine::instance().isMusicPlaying());
    newLayer();
    EXPECT_FALSE(lm::SoundEngine::instance().isMusicPlaying());
    ComMsgReceiver* receiver = ComMsgReceiver::getInstance();
    EXPECT_EQ(receiver->getFeePushOwner(), m_layer);
    EXPECT_EQ(receiver->getGameOtherMessageOwner(), m_layer);
}

TEST_F(WrcLayer, AnOlderLayerGoingLeavesTheNewerLayersHooks) {
    // The extra reference keeps the old layer alive after it leaves the scene, so it can be
    // destroyed later, when the newer one has already taken the hooks. A teardown that emptied
    // them without looking at the owner would cut off the new layer.
    WrcGameLayer* old = m_layer;
    old->retain();
    m_scene->removeChildByTag(6, true);
    m_layer = WrcGameLayer::create();
    m_scene->addChild(m_layer, 0, 6);
    old->release();
    lm::ReleasePool::instance().drain();
    ComMsgReceiver* receiver = ComMsgReceiver::getInstance();
    EXPECT_EQ(receiver->getFeePushOwner(), m_layer);
    EXPECT_EQ(receiver->getGameOtherMessageOwner(), m_layer);
    // The last layer going empties both.
    m_scene->removeChildByTag(6, true);
    // The scene has let go of the layer, so a kept pointer would dangle after the drain.
    m_layer = nullptr;
    lm::ReleasePool::instance().drain();
    EXPECT_EQ(receiver->getFeePushOwner(), nullptr);
    EXPECT_EQ(receiver->getGameOtherMessageOwner(), nullptr);
}

TEST_F(WrcLayer, TheLoadingCircleFromTheFirstFrameUntilTheLogin) {
    auto* circle = dynamic_cast<WrcLoading*>(m_layer->getChildByTag(WrcGameLayer::kTagLoading));
    ASSERT_NE(circle, nullptr);
    EXPECT_TRUE(m_layer->getLoadingMode());
    lm::Node* spinner = circle->getChildByTag(WrcLoading::kTagCircle);
    ASSERT_NE(spinner, nullptr);
    EXPECT_EQ(spinner->getPosition(), lm::Vec2(400, 240));
    // Measured as a difference, 90 degrees in 0.25 s, so the angle at which the circle stands by
    // now does not matter.
    const float before = spinner->getRotation();
    lm::TestKit::advance(0.25);
    EXPECT_NEAR(spinner->getRotation() - before, 90.f, 1.f) << "a turn a second";
    // It takes every touch: the desk below gets none.
    EXPECT_TRUE(lm::TestKit::tap(lm::Vec2(30, 30)));
    // A second call keeps the one circle.
    m_layer->displayLoading();
    EXPECT_EQ(circle, m_layer->getChildByTag(WrcGameLayer::kTagLoading));
    // The login takes the circle away and switches the loading mode off; with no circle left, a
    // further dismissal has to be harmless.
    login();
    EXPECT_FALSE(hasChild(WrcGameLayer::kTagLoading));
    EXPECT_FALSE(m_layer->getLoadingMode());
    m_layer->loadingDismiss();  // none shown: nothing happens
    EXPECT_FALSE(hasChild(WrcGameLayer::kTagLoading));
}

TEST_F(WrcLayer, TeardownCancelsTheOnlineRewardAndMakesNoNewSession) {
    MsgControl* mc = MsgControl::getInstance();
    // Both reward requests register the layer as the receiver of a reply. Unless its teardown
    // cancels them, a late reply would be delivered to a destroyed layer.
    mc->getOnlineReward(m_layer, protocol_selector(WrcGameLayer::getDailyRewardNotice));
    mc->hasOnlineReward(0, m_layer, protocol_selector(WrcGameLayer::getDailyRewardNotice));
    ASSERT_EQ(mc->callbackCount(GetOnlineRewardRsp::kType), 1u);
    ASSERT_EQ(mc->callbackCount(HasOnlineRewardRsp::kType), 1u);
    login();
    // Two open panels and a deal in progress give the teardown parts that still have work pending
    // when they are destroyed.
    m_layer->displayChatLayer();
    m_layer->displayUserListLayer();
    feed(401, round(1, 20, 24));
    lm::TestKit::advance(1.0);  // mid-deal
    m_scene->removeChildByTag(6, true);
    m_layer = nullptr;
    lm::ReleasePool::instance().drain();
    EXPECT_EQ(mc->callbackCount(GetOnlineRewardRsp::kType), 0u);
    EXPECT_EQ(mc->callbackCount(HasOnlineRewardRsp::kType), 0u);
    // peekInstance returns the session without creating one, so null shows that none exists. The
    // extra second that follows gives leftover timers a chance to bring one back.
    EXPECT_EQ(WrcGameLogic::peekInstance(), nullptr) << "no part made a new session as it went";
    lm::TestKit::advance(1.0);
    EXPECT_EQ(WrcGameLogic::peekInstance(), nullptr);
}

// ---- pop-ups ---------------------------------------------------------------------------------

TEST_F(WrcLayer, PopUpsOpenOnceUnderTheirTagsAndAreListed) {
    // Cleared so that the entries compared below start with this test's first pop-up.
    lm::Journal::instance().clear();
    struct Popup {
        std::function<void(WrcGameLayer*)> open;
        int tag, z;
        const char* type;
    };
    const std::vector<Popup> all = {
        {[](WrcGameLayer* l) { l->displayChatLayer(); }, 100, 100, "WrcChatLayer"},
        {[](WrcGameLayer* l) { l->displayHistoryLayer(); }, 51, 105, "WrcHistoryLayer"},
        {[](WrcGameLayer* l) { l->displayUserListLayer(); }, 153, 153, "WrcUserListLayer"},
        {[](WrcGameLayer* l) { l->displayBankrupt(); }, 151, 110, "WrcBankruptLayer"},
    };
    std::vector<int> want;
    for (const Popup& p : all) {
        SCOPED_TRACE(p.type);
        // Opened twice in a row: the second call must add neither another list entry nor another
        // journal entry.
        p.open(m_layer);
        p.open(m_layer);
        want.push_back(p.tag);
        lm::Node* n = m_layer->getChildByTag(p.tag);
        ASSERT_NE(n, nullptr);
        EXPECT_STREQ(n->typeName(), p.type);
        EXPECT_EQ(n->getLocalZOrder(), p.z);
        EXPECT_EQ(stack(), want) << "listed once";
    }
    EXPECT_EQ(popups(), (std::vector<int64_t>{100, 51, 153, 151}));
    // A pop-up that closes itself leaves the list.
    dynamic_cast<WrcHistoryLayer*>(m_layer->getChildByTag(51))->dismiss();
    // Closing one from the middle checks that the right entry goes and the others keep their
    // order: 100, 51, 153, 151 becomes 100, 153, 151.
    EXPECT_EQ(stack(), (std::vector<int>{100, 153, 151}));
    EXPECT_FALSE(hasChild(51));

    // The invitation tip is not listed.
    m_layer->displayInviteMeTip();
    m_layer->displayInviteMeTip();
    ASSERT_TRUE(hasChild(WrcGameLayer::kTagInviteMeTip));
    EXPECT_EQ(m_layer->getChildByTag(WrcGameLayer::kTagInviteMeTip)->getLocalZOrder(), 50);
    EXPECT_EQ(stack(), (std::vector<int>{100, 153, 151}));
}

TEST_F(WrcLayer, TheTwoShopsAndTheirCloseCallbacks) {
    login();  // the loading circle would take the touches
    m_layer->displayQuickBuyGold(1);
    m_layer->displayQuickBuyGold(0);
    auto* quick = dynamic_cast<WrcShopLayer*>(m_layer->getChildByTag(WrcGameLayer::kTagQuickShop));
    ASSERT_NE(quick, nullptr);
    EXPECT_EQ(quick->getMode(), 1) << "the first one stays";
    EXPECT_EQ(quick->getLocalZOrder(), 115);
    // The lobby's shop can lie over the quick shop, at 116 over 115, so it is the one to be closed
    // first. Both are listed, under 111 and 110.
    m_layer->displayShopLayer(2);
    auto* shop = dynamic_cast<ShopLayer*>(m_layer->getChildByTag(WrcGameLayer::kTagShop));
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->getPage(), 2);
    EXPECT_EQ(shop->getLocalZOrder(), 116);
    EXPECT_EQ(stack(), (std::vector<int>{110, 111}));
    answerShopLists(shop);
    // Each close button runs its callback: unlisted and removed.
    ASSERT_TRUE(lm::TestKit::tapNode(lm::TestKit::findByTagPath(shop, {ShopLayer::kTagClose, ShopLayer::kTagClose})));
    EXPECT_FALSE(hasChild(WrcGameLayer::kTagShop));
    EXPECT_EQ(stack(), (std::vector<int>{110}));
    // The path names the close tag twice: a node with that tag, then a node below it with the same
    // tag, which is the one to tap.
    ASSERT_TRUE(lm::TestKit::tapNode(lm::TestKit::findByTagPath(quick, {ShopLayer::kTagClose, ShopLayer::kTagClose})));
    EXPECT_FALSE(hasChild(WrcGameLayer::kTagQuickShop));
    EXPECT_TRUE(stack().empty());
}

// ---- the dialogs ------------------------------------------------------------------------------

TEST_F(WrcLayer, TheHallsDialogs) {
    login();
    // The four dialogs that stop the player from going on, such as a failed login, stay when the
    // back key is pressed; the four about gold, gems and the red packet close.
    struct Case {
        const char* name;
        std::function<void()> open;
        int buttons;
        bool keyCloses;
    };
    // The lambdas copy this local pointer, since a member cannot be captured by its name alone.
    WrcGameLayer* l = m_layer;
    const std::vector<Case> all = {
        {"login failed", [l] { l->displayLoginFaildDialog("t"); }, 1, false},
        {"login failed, charge", [l] { l->displayLoginFaildChargeDialog("t"); }, 2, false},
        {"game closed", [l] { l->displayGameCloseDialog("t"); }, 1, false},
        {"break return", [l] { l->displayBreakReturnDialog("t"); }, 2, false},
        {"gold", [l] { l->displayGoldNotEnoughDialog("t", true); }, 2, true},
        {"gems", [l] { l->displayGemNotEnoghDialog("t"); }, 2, true},
        {"gems 1", [l] { l->displayGemNotEnoghDialog_1("t"); }, 2, true},
        {"red packet", [l] { l->sendHongBaoTipDialog("t"); }, 2, true},
    };
    for (const Case& c : all) {
        SCOPED_TRACE(c.name);
        c.open();
        ASSERT_NE(dialog(), nullptr);
        EXPECT_EQ(dialog()->getTag(), 500);
        EXPECT_EQ(dialog()->getLocalZOrder(), 500);
        EXPECT_EQ(dialogText(), "t");
        EXPECT_EQ(dialog()->getButtonCount(), c.buttons);
        // The return value says whether a dialog was there, not whether it closed: 1 in each of
        // the eight cases, and 0 once none is left.
        EXPECT_EQ(m_layer->dialogKeyClose(), 1);
        EXPECT_EQ(dialog() == nullptr, c.keyCloses) << "the back key closes it or not";
        // Needed for the dialogs that the key leaves open; for the others a second dismissal does
        // nothing.
        m_layer->dialogDismiss();
        EXPECT_EQ(m_layer->dialogKeyClose(), 0);
    }
    m_layer->displayBackToLobbyConfirm();
    EXPECT_EQ(dialogText(), text("game_quit_tips"));
    // A new dialog replaces the one shown.
    m_layer->displayGemNotEnoghDialog("again");
    EXPECT_EQ(dialogText(), "again");
    // Counted over the children, because a lookup by tag returns one node and would hide a second
    // dialog.
    size_t dialogs = 0;
    for (lm::Node* n : m_layer->getChildren()) dialogs += n->getTag() == 500;
    EXPECT_EQ(dialogs, 1u);
}

TEST_F(WrcLayer, TheDialogsButtons) {
    login();
    // Gold or gems short: the confirm button opens the quick shop on its tab.
    struct Case {
        // The flag of the gold dialog picks the tab: true gives 1 and false gives 0. The two gem
        // dialogs are fixed, the first to 0 and the other to 1.
        std::function<void(WrcGameLayer*)> open;
        int tab;
    };
    for (const Case& c : {Case{[](WrcGameLayer* l) { l->displayGoldNotEnoughDialog("t", true); }, 1},
                          Case{[](WrcGameLayer* l) { l->displayGoldNotEnoughDialog("t", false); }, 0},
                          Case{[](WrcGameLayer* l) { l->displayGemNotEnoghDialog("t"); }, 0},
                          Case{[](WrcGameLayer* l) { l->displayGemNotEnoghDialog_1("t"); }, 1}}) {
        c.open(m_layer);
        ASSERT_TRUE(press(GameDialog::kTagConfirm));
        EXPECT_EQ(dialog(), nullptr);
        auto* quick = dynamic_cast<WrcShopLayer*>(m_layer->getChildByTag(WrcGameLayer::kTagQuickShop));
        ASSERT_NE(quick, nullptr);
        EXPECT_EQ(quick->getMode(), c.tab);
        // Closed through its callback, to leave the list empty for the next case. A quick shop
        // still open would stay and keep its old mode, so the next tab check would read the wrong
        // one.
        m_layer->closechargeLayerCallBack();
        // The prop list's reply would take the shop's spinner, which swallows the touches.
        WaitingLayer::getInstance()->dismiss();
        EXPECT_TRUE(stack().empty());
    }
    // The red packet: cancel only closes; confirm sends 361 and closes the user list.
    m_layer->displayUserListLayer();
    // The list's spinner (until 373, at most 1 s) swallows the touches.
    lm::TestKit::advance(WrcUserListLayer::kTimeOut + 0.05);
    m_layer->sendHongBaoTipDialog("send?");
    ASSERT_TRUE(press(GameDialog::kTagCancel));
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(sent(361), 0u);
    EXPECT_TRUE(hasChild(WrcGameLayer::kTagUserListLayer));
    m_layer->sendHongBaoTipDialog("send?");
    ASSERT_TRUE(press(GameDialog::kTagConfirm));
    EXPECT_EQ(sent(361), 1u);
    EXPECT_FALSE(hasChild(WrcGameLayer::kTagUserListLayer));
    EXPECT_TRUE(stack().empty());
}

TEST_F(WrcLayer, ThePaymentChoiceDialog) {
    login();
    m_layer->displayPaySelDialog(true);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->getTag(), 500);
    // This dialog starts without buttons; the ways to pay are added afterwards, one call for each.
    EXPECT_EQ(dialog()->getButtonCount(), 0);
    int chosen = 0;
    m_layer->displayPayAddListMenu([&chosen] { chosen = 1; }, "pay_google.png", "pay_google_a.png");
    m_layer->displayPayAddListMenu([&chosen] { chosen = 2; }, "pay_xsolla.png", "pay_xsolla_a.png");
    // The second entry added answers to 11 and runs its own callback, so chosen becomes 2 and not
    // 1.
    ASSERT_TRUE(dialog()->press(11));
    EXPECT_EQ(chosen, 2);
    EXPECT_EQ(m_layer->dialogKeyClose(), 1);
    EXPECT_EQ(dialog(), nullptr) << "this one the back key may close";
    m_layer->displayPayAddListMenu([&chosen] { chosen = 3; }, "a.png", "b.png");  // no dialog: nothing
    EXPECT_EQ(dialog(), nullptr);
}

// ---- the back key -------------------------------------------------------------------------------

TEST_F(WrcLayer, BackKeyClosesEveryListedPopUpThenAsks) {
    login();
    m_layer->displayChatLayer();
    m_layer->displayUserListLayer();
    // One press empties the list; the quit question needs a further press with nothing open. A
    // third press takes the question away again, and by then no 321 has gone out, so the player is
    // still in the hall.
    ASSERT_TRUE(lm::TestKit::pressBack());
    EXPECT_FALSE(hasChild(WrcGameLayer::kTagChatLayer));
    EXPECT_FALSE(hasChild(WrcGameLayer::kTagUserListLayer));
    EXPECT_TRUE(stack().empty());
    EXPECT_EQ(dialog(), nullptr) << "one press removes both, and asks nothing";
    lm::TestKit::pressBack();
    EXPECT_EQ(dialogText(), text("game_quit_tips"));
    // The question can go by the back key too.
    lm::TestKit::pressBack();
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(sent(321), 0u);
}

TEST_F(WrcLayer, BackKeyTakesTheWaitingSpinnerWithThePopUps) {
    login();
    // The spinner is raised by hand, as if a reply were awaited. A single press must take both it
    // and the history away, and still ask nothing.
    ASSERT_TRUE(WaitingLayer::getInstance()->display());
    m_layer->displayHistoryLayer();
    lm::TestKit::pressBack();
    EXPECT_FALSE(WaitingLayer::getInstance()->isShown());
    EXPECT_FALSE(hasChild(WrcGameLayer::kTagHistoryLayer));
    EXPECT_EQ(dialog(), nullptr);
}

TEST_F(WrcLayer, BackKeyLeavesTheLoginFailedDialog) {
    feed(302, R::Code(100));
    ASSERT_EQ(dialogText(), text("game_network_account_not_found_tip1"));
    m_layer->displayChatLayer();
    // Pressed twice, to show that neither press closes the dialog, reaches the chat panel or puts
    // the quit question in its place.
    lm::TestKit::pressBack();
    lm::TestKit::pressBack();
    EXPECT_EQ(dialogText(), text("game_network_account_not_found_tip1"));
    EXPECT_TRUE(hasChild(WrcGameLayer::kTagChatLayer)) << "nothing happens while it shows";
    // Its one button leaves for the lobby (before the login no 321 goes out).
    ASSERT_TRUE(press(GameDialog::kTagConfirm));
    EXPECT_TRUE(m_layer->isExiting());
    EXPECT_TRUE(m_layer->isLoadingShown());
    // This is just past the 0.5 s that the exit waits; the new scene becomes current with the
    // following frame.
    lm::TestKit::advance(0.55);
    lm::TestKit::frame();
    EXPECT_STREQ(lm::Stage::instance().getCurrentScene()->typeName(), "MainScene");
    m_layer = nullptr;
}

TEST_F(WrcLayer, TheChargeButtonOfTheLoginFailureOpensATouchableShop) {
    feed(302, R::Code(106));
    ASSERT_EQ(dialogText(), text("game_slot_buy_gold_tip"));
    EXPECT_TRUE(m_layer->isLoadingShown()) << "the circle stays with this dialog";
    // The list is emptied first, so that the one entry found below must come from this button.
    DataStatistics::getInstance()->cleanAllDataStatistics();
    ASSERT_TRUE(press(GameDialog::kTagConfirm));
    auto* shop = dynamic_cast<ShopLayer*>(m_layer->getChildByTag(WrcGameLayer::kTagShop));
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->getPage(), 0);
    EXPECT_EQ(stack(), (std::vector<int>{111}));
    const std::vector<StatisticsInfos>& entries = DataStatistics::getInstance()->getPayEnterList();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].name, "epay_2");
    // The circle that would swallow the shop's touches is gone.
    EXPECT_FALSE(m_layer->isLoadingShown());
    EXPECT_FALSE(m_layer->getLoadingMode());
    answerShopLists(shop);
    lm::Node* close = lm::TestKit::findByTagPath(shop, {ShopLayer::kTagClose, ShopLayer::kTagClose});
    ASSERT_TRUE(lm::TestKit::tapNode(close));
    EXPECT_FALSE(hasChild(WrcGameLayer::kTagShop));
    // Opened again and left by the back key: it is listed, so the key removes it.
    m_layer->displayShopLayer(0);
    lm::TestKit::pressBack();
    EXPECT_FALSE(hasChild(WrcGameLayer::kTagShop));
    EXPECT_TRUE(stack().empty());
}

// ---- red packets and gold -------------------------------------------------------------------------

TEST_F(WrcLayer, TwoRedPacketsPlayOneAfterTheOther) {
    login();
    // The first packet starts at once and the second is counted behind it. The count includes the
    // one playing: 2 now, 1 while the second plays, 0 at the end.
    feed(362, R::HongBao(7, "from 7"));
    feed(362, R::HongBao(8, "from 8"));
    auto* hb = dynamic_cast<WrcHongBao*>(m_layer->getChildByTag(WrcGameLayer::kTagHongBao));
    ASSERT_NE(hb, nullptr);
    EXPECT_EQ(hb->getLocalZOrder(), 55);
    EXPECT_EQ(hb->getPlays(), 1);
    EXPECT_EQ(m_layer->gethongBaoNums(), 2);
    // Against what its name suggests, this flag is false while a packet plays and true once the
    // last one has finished.
    EXPECT_FALSE(m_layer->getisHongBaoOn());
    lm::TestKit::advance(WrcHongBao::kPlaySeconds + 0.05);
    EXPECT_EQ(hb->getPlays(), 2) << "the second follows the first";
    EXPECT_EQ(m_layer->gethongBaoNums(), 1);
    lm::TestKit::advance(WrcHongBao::kPlaySeconds + 0.05);
    EXPECT_EQ(hb->getPlays(), 2);
    EXPECT_EQ(m_layer->gethongBaoNums(), 0);
    EXPECT_TRUE(m_layer->getisHongBaoOn());
    // My own red packet is a toast, no animation.
    feed(362, R::HongBao(kMe, "mine"));
    EXPECT_EQ(hb->getPlays(), 2);
}

TEST_F(WrcLayer, APaymentPushRefreshesMyGoldAndTheOpenShop) {
    login();
    m_layer->displayQuickBuyGold(0);
    // The notification takes no amount with it: the layer has to fetch the new gold from UserData,
    // so the value is set there before the call.
    UserData::getInstance()->setGold(1234567);
    ComMsgReceiver::getInstance()->callFeePushNotify();
    EXPECT_EQ(logic()->getMyGameInfo().gold, 1234567);
    auto* quick = dynamic_cast<WrcShopLayer*>(m_layer->getChildByTag(WrcGameLayer::kTagQuickShop));
    ASSERT_NE(quick, nullptr);
    auto label = [quick](int tag) {
        lm::Node* n = lm::TestKit::findByTagPath(quick, {ShopLayer::kTagPanel, tag});
        return n ? lm::TestKit::textOf(n) : std::string("<none>");
    };
    EXPECT_EQ(label(ShopLayer::kTagGoldLabel), StringFormat::getGoldDisplay(1234567));
    EXPECT_EQ(label(ShopLayer::kTagGemLabel), "10");
    m_layer->updateShopLayerInfo(5, 12345);
    EXPECT_EQ(label(ShopLayer::kTagGemLabel), "12,345");
}

// ---- the exits --------------------------------------------------------------------------------------

TEST_F(WrcLayer, ExitGameRunsOnceAndRemovesTheSheets) {
    login();
    m_layer->displayBackToLobbyConfirm();
    ASSERT_TRUE(press(GameDialog::kTagConfirm));
    EXPECT_EQ(sent(321), 1u);
    EXPECT_TRUE(m_layer->isLoadingShown());
    // A second exit, and the back key during the wait, change nothing.
    m_layer->exitGame();
    m_layer->exitAll();
    lm::TestKit::pressBack();
    EXPECT_EQ(dialog(), nullptr) << "no quit question over the circle";
    EXPECT_EQ(sent(321), 1u);
    // At 0.4 s the layer is still whole, with its sheets in the cache and its messenger
    // registered. The next step makes it 0.55 s, when the wait is over and the sheets are gone.
    lm::TestKit::advance(0.4);
    EXPECT_TRUE(hallFramesLoaded());
    EXPECT_TRUE(msg()->isRegistered());
    lm::TestKit::advance(0.15);
    EXPECT_FALSE(hallFramesLoaded()) << "the hall's sheets go at 0.5 s";
    lm::TestKit::frame();
    EXPECT_STREQ(lm::Stage::instance().getCurrentScene()->typeName(), "MainScene");
    EXPECT_EQ(WrcGameLogic::peekInstance(), nullptr);
    m_layer = nullptr;
}

TEST_F(WrcLayer, ExitAllKeepsTheSheets) {
    login();
    feed(109, R::LoginOtherPlace(kMe, "elsewhere"));
    ASSERT_EQ(dialogText(), "elsewhere");
    ASSERT_TRUE(press(GameDialog::kTagConfirm));
    EXPECT_EQ(sent(321), 1u);
    m_layer->exitAll();
    m_layer->exitGame();
    EXPECT_EQ(sent(321), 1u);
    // This way out waits 0.8 s instead of 0.5: 0.75 s is still before the end, and the 0.1 s added
    // below goes past it. The sheets stay in the cache throughout.
    lm::TestKit::advance(0.75);
    EXPECT_TRUE(msg()->isRegistered()) << "not before 0.8 s";
    lm::TestKit::advance(0.1);
    EXPECT_TRUE(hallFramesLoaded());
    lm::TestKit::frame();
    EXPECT_STREQ(lm::Stage::instance().getCurrentScene()->typeName(), "MainScene");
    EXPECT_TRUE(hallFramesLoaded()) << "a new login keeps them";
    m_layer = nullptr;
}

TEST_F(WrcLayer, BreakReturnFreesTheConnectionBeforeTheTournament) {
    login();
    feed(110, R::OtherGame(1, 4321));
    ASSERT_EQ(dialogText(), text("game_match_goto_match_tip"));
    EXPECT_EQ(m_layer->dialogKeyClose(), 1);
    ASSERT_NE(dialog(), nullptr) << "the back key cannot close it";
    // Unlike the two other exits, this one does not wait: the messenger is unregistered right
    // after the press, with no time advanced, and one frame later the tournament's scene is
    // current. Its table registers some of the same message ids, so the hall has to let go of its
    // own first.
    WrcGameMsg* messenger = msg();
    ASSERT_TRUE(press(GameDialog::kTagConfirm));
    EXPECT_EQ(sent(321), 1u);
    EXPECT_FALSE(messenger->isRegistered()) << "no hall reply id outlives the scene";
    // The tournament's table has its own 100, 101, 109 and 110 by now; the hall's own ids are free.
    for (int32_t id : WrcGameMsg::CommonWrcMsg)
        if (id >= 300) EXPECT_EQ(MsgControl::getInstance()->callbackCount(id), 0u) << id;
    // The 4321 that came with the 110 is kept in GameData as the id of the game to enter.
    EXPECT_EQ(GameData::getInstance()->getEnterGameID(), 4321);
    m_layer->breakReturnToMatch();
    m_layer->exitGame();
    EXPECT_EQ(sent(321), 1u);
    lm::TestKit::frame();
    EXPECT_STREQ(lm::Stage::instance().getCurrentScene()->typeName(), "GameScene");
    m_layer = nullptr;
}

TEST_F(WrcLayer, AnotherKindOfGameOnlyLeaves) {
    login();
    // The first value in the 110 decides: 1 offers the way to the tournament, while 2 brings a
    // dialog with a single button that leads to the lobby after the 0.5 s wait.
    feed(110, R::OtherGame(2, 4321));
    ASSERT_EQ(dialogText(), text("game_match_goto_match_tip1"));
    EXPECT_EQ(dialog()->getButtonCount(), 1);
    ASSERT_TRUE(press(GameDialog::kTagConfirm));
    EXPECT_EQ(sent(321), 1u);
    lm::TestKit::advance(0.55);
    lm::TestKit::frame();
    EXPECT_STREQ(lm::Stage::instance().getCurrentScene()->typeName(), "MainScene");
    m_layer = nullptr;
}

}  // namespace
