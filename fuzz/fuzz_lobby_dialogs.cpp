// The lobby dialogs' reply handlers over arbitrary bytes taken as the text of a lobby
// message: the shop, the profile, its editor (a save waiting) and the activity details
// each get the message as their registered callback would (a gem list also becomes the
// user's, as the push receiver keeps it), and so do the wheel of fortune (its clock run on
// so a spin brakes), the friend card of user 9, the rankings and the rewards (then their rows on every page, a failed
// claim's button pressed), the activity list (then its rows), the add-friend pop-up (then its SMS with whatever text
// it kept), the friend list (an add's reply asks the list again), the gold gifts (then their rows, and each row's
// button pressed) and the quit pop-up (its lines placed again); the shop then builds
// the rows of its three pages (a page, its cells) from what it was left with; then the day's sale pop-up shows whatever
// sale the shop was left with and its buy is pressed. Nothing may crash, leak, hang or read past the text, whatever
// "type" it names. The hub sits on a headless scene and is rebuilt now and then; the dialogs are made afresh for every
// input.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <cjson/cJSON.h>

#include "core/ResourceLoader.h"
#include "core/Settings.h"
#include "lm/EditBox.h"
#include "lm/Files.h"
#include "lm/MenuItem.h"
#include "lm/Prefs.h"
#include "lm/ReleasePool.h"
#include "lm/Scene.h"
#include "lm/Stage.h"
#include "lm/TableCell.h"
#include "lm/TableView.h"
#include "lm/TestKit.h"
#include "lm/WebClient.h"
#include "lobby/dialogs/ActivityDetails.h"
#include "lobby/dialogs/ActivityLayer.h"
#include "lobby/dialogs/BigWheelLayer.h"
#include "lobby/dialogs/FriendAddLayer.h"
#include "lobby/dialogs/FriendInfoLayer.h"
#include "lobby/dialogs/FriendLayer.h"
#include "lobby/dialogs/GiftGivingLayer.h"
#include "lobby/dialogs/QuitLayer.h"
#include "lobby/dialogs/RankLayer.h"
#include "lobby/dialogs/RewardLayer.h"
#include "lobby/hub/LobbyLayer.h"
#include "lobby/profile/EditProfileLayer.h"
#include "lobby/profile/ProfileLayer.h"
#include "lobby/shop/ShopLayer.h"
#include "lobby/shop/ShopSaleLayer.h"
#include "net/CCProtocol.h"
#include "net/SocketWrapper.h"
#include "protocol/GetGemPackageRsp.h"
#include "protocol/OtherMessagePush.h"
#include "state/UserData.h"
#include "utils/ComDialog.h"

namespace {

lm::Scene* g_scene = nullptr;
LobbyLayer* g_hub = nullptr;
unsigned g_runs = 0;
// Nothing opens these two: the tags are the harness's.
constexpr int kTagActivities = 1040;
constexpr int kTagFriendAdd = 1042;

void buildHub() {
    if (g_hub) g_scene->removeChild(g_hub, true);
    UserData::getInstance()->setFirstLobby(false);
    g_hub = LobbyLayer::create();
    if (!g_hub) abort();
    g_scene->addChild(g_hub, 0);
    lm::Stage::instance().advance(1.0f / 60);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // No input may make the client resolve or reach a host past loopback.
    lm::WebClient::instance().setLoopbackOnly(true);
    char dir[] = "/tmp/dravo_fuzz_dialogs_XXXXXX";
    if (mkdtemp(dir) == nullptr) abort();
    lm::ReleasePool::instance().setMainThread();
    lm::Files::instance().setWritablePath(std::string(dir) + "/");
    lm::Prefs::instance().setPath(std::string(dir) + "/UserDefault.txt");
    Settings::getInstance()->init();
    ResourceLoader::getInstance();
    g_scene = lm::Scene::create();
    lm::Stage::instance().startWithScene(g_scene);
    lm::Stage::instance().advance(1.0f / 60);
    UserData::getInstance()->setId(4242);
    buildHub();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (++g_runs % 64 == 0) buildHub();
    ShopLayer* shop = ShopLayer::create();
    g_hub->addChild(shop, LobbyLayer::kDialogZ, LobbyLayer::kTagShop);
    ProfileLayer* profile = ProfileLayer::create();
    g_hub->addChild(profile, LobbyLayer::kDialogZ, LobbyLayer::kTagProfile);
    EditProfileLayer* editor = EditProfileLayer::create();
    editor->setUpLayer(profile);
    editor->setModifyFlag(true);
    g_hub->addChild(editor, LobbyLayer::kDialogZ, LobbyLayer::kTagEditProfile);
    ActivityDetails* details = ActivityDetails::create(7);
    g_hub->addChild(details, LobbyLayer::kDialogZ, 1016);
    BigWheelLayer* wheel = BigWheelLayer::create();
    g_hub->addChild(wheel, LobbyLayer::kDialogZ, LobbyLayer::kTagBigWheel);
    FriendInfoLayer* card = FriendInfoLayer::create(9);
    g_hub->addChild(card, LobbyLayer::kDialogZ, LobbyLayer::kTagFriendInfo);
    RankLayer* rank = RankLayer::create();
    g_hub->addChild(rank, LobbyLayer::kDialogZ, LobbyLayer::kTagRank);
    RewardLayer* reward = RewardLayer::create();
    g_hub->addChild(reward, LobbyLayer::kDialogZ, LobbyLayer::kTagRewardDialog);
    ActivityLayer* activities = ActivityLayer::create();
    g_hub->addChild(activities, LobbyLayer::kDialogZ, kTagActivities);
    FriendAddLayer* adder = FriendAddLayer::create();
    g_hub->addChild(adder, LobbyLayer::kDialogZ, kTagFriendAdd);
    FriendLayer* friends = FriendLayer::create();
    g_hub->addChild(friends, LobbyLayer::kDialogZ, LobbyLayer::kTagFriend);
    friends->openGifts();
    GiftGivingLayer* gifts = dynamic_cast<GiftGivingLayer*>(friends->getChildByTag(FriendLayer::kGiftsTag));
    if (!gifts) abort();
    QuitLayer* quit = QuitLayer::create();
    g_hub->addChild(quit, LobbyLayer::kDialogZ, LobbyLayer::kTagQuit);

    // The text is not zero-terminated in the input: the message copies it with its length. The
    // handlers read the "type" themselves.
    CCProtocol* message =
        new CCProtocol(CCProtocol::kJson, "fuzz", reinterpret_cast<const char*>(data), static_cast<unsigned>(size));
    shop->shopRspNotify(message);
    profile->profileMsgNotice(message);
    editor->editMsgNotice(message);
    details->DetailsRspNotify(message);
    wheel->wheelRspNotify(message);
    card->friendInfoNotice(message);
    rank->rankRspNotify(message);
    reward->rewardRspNotify(message);
    activities->activityRspNotify(message);
    adder->addRspNotify(message);
    friends->friendRspNotify(message);
    gifts->giftGivingRspNotify(message);
    quit->quitRspNotify(message);
    message->release();
    if (lm::TableView* table = gifts->getTable()) {
        const int cells = gifts->numberOfCellsInTableView(table);
        for (int row = 0; row < cells && row < 8; ++row) {
            lm::TableCell* cell = gifts->tableCellAtIndex(table, row);
            lm::Node* rowNode = cell ? cell->getChildByTag(GiftGivingLayer::kTagRow) : nullptr;
            const int tag = GiftGivingLayer::kTagButton0 + row;
            if (lm::Node* button = rowNode ? lm::TestKit::findByTagPath(rowNode, {tag, tag}) : nullptr)
                gifts->itemMenuCallback(button);
        }
    }
    for (int step = 0; step < 30; ++step) lm::Stage::instance().advance(0.2f);
    for (int page = 0; page < 3; ++page) {
        rank->initTopMenu(page);
        if (lm::TableView* table = rank->getTable()) {
            const int cells = rank->numberOfCellsInTableView(table);
            for (int row = 0; row < cells && row < 8; ++row) rank->tableCellAtIndex(table, row);
        }
    }
    for (int page = 0; page < 3; ++page) {
        reward->initTopMenu(page);
        if (lm::TableView* table = reward->getTable()) {
            const int cells = reward->numberOfCellsInTableView(table);
            for (int row = 0; row < cells && row < 8; ++row) reward->tableCellAtIndex(table, row);
        }
    }
    // A failed claim's dialog: its button, as the user would press it.
    if (lm::Node* ok =
            lm::TestKit::findByTagPath(nullptr, {ComDialog::kTag, ComDialog::kFrameTag, ComDialog::kBottomMenuTag}))
        for (lm::Node* item : ok->getChildren())
            if (lm::MenuItem* button = dynamic_cast<lm::MenuItem*>(item)) button->activate();
    ComDialog::getInstance()->dismiss();
    if (lm::TableView* table = activities->getTable()) {
        const int cells = activities->numberOfCellsInTableView(table);
        for (int row = 0; row < cells && row < 8; ++row) activities->tableCellAtIndex(table, row);
    }
    // The SMS takes the server's text, whatever it holds (the pop-up closes).
    if (lm::EditBox* phone = adder->box(FriendAddLayer::kTagPhone)) phone->setText("13800000001");
    adder->sendFrinedMsg();
    if (cJSON* root = cJSON_ParseWithLength(reinterpret_cast<const char*>(data), size)) {
        const cJSON* type = cJSON_GetObjectItemCaseSensitive(root, "type");
        if (cJSON_IsString(type) && std::string(type->valuestring) == "getGemPackageRsp")
            UserData::getInstance()->gemPackageRsp->decode(root);
        cJSON_Delete(root);
    }
    // The rows of each page, with and without the first-charge bonus.
    UserData::getInstance()->setFirstCharge(size % 2);
    for (int page = 0; page < 3; ++page) {
        shop->initTopMenu(page);
        if (lm::TableView* table = shop->getTable()) {
            const int cells = shop->numberOfCellsInTableView(table);
            for (int row = 0; row < cells && row < 8; ++row) shop->tableCellAtIndex(table, row);
        }
    }
    // A list of channels, so no payment is recorded for every input.
    UserData::getInstance()->otherMessagePush->setPayMode(5);
    if (ShopSaleLayer* sale = ShopSaleLayer::create()) {
        shop->addChild(sale, 60, ShopLayer::kTagSalePopup);
        sale->clickMenuCallBack(nullptr);
    }

    for (int tag : {LobbyLayer::kTagShop, LobbyLayer::kTagProfile, LobbyLayer::kTagEditProfile, 1016,
                    LobbyLayer::kTagBigWheel, LobbyLayer::kTagFriendInfo, LobbyLayer::kTagRank, kTagActivities,
                    kTagFriendAdd, LobbyLayer::kTagRewardDialog, LobbyLayer::kTagFriend, LobbyLayer::kTagQuit})
        while (g_hub->getChildByTag(tag)) g_hub->removeChildByTag(tag, true);  // a claim's dialog opens a shop
    g_hub->cleanLayerStack();
    // Whatever a handler opened over the hub goes too, so nothing piles up.
    lm::Stage::instance().advance(1.0f / 60);
    lm::ReleasePool::instance().drain();
    // The requests the dialogs queued go nowhere here.
    SocketWrapper::desInstance();
    return 0;
}
