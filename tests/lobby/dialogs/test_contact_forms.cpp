/*
 * Fills in and submits the two lobby contact forms, the activity's prize form and the shop's goods
 * form, and checks what the player sees and what reaches the scripted peer. One table drives both:
 * each row opens a form, gives it an owner or none, types the entries and presses Yes. A refused
 * form must stay open under its toast, while an accepted one must leave both the hub and its layer
 * stack. Requests pile up at the peer over the rows, so each row compares counts taken before and
 * after the press. A separate test closes the shop while its form is still up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "LobbyDialogFixture.h"
#include "lm/EditBox.h"
#include "lm/MenuItem.h"
#include "lobby/dialogs/ActDetailGet.h"
#include "lobby/dialogs/ActivityDetails.h"
#include "lobby/shop/CommitExLayer.h"
#include "lobby/shop/ShopLayer.h"
#include "utils/SceneOverlay.h"

namespace {

using lm::TestKit;
using lobbytest::Json;

constexpr int kGoodsTag = 1041;  // the adder's choice
constexpr int kGoodsId = 8;
const std::string kPhone = "13800000001";

// The layer handed to the form before Yes is pressed. With kNone the setter is never called, and
// the form is expected to close without sending a request.
enum class Owner { kDetails, kShop, kNone };

// One row of the table. A row with a toastKey expects a refusal and therefore has no request; a
// row with neither expects the form to close in silence.
struct Case {
    const char* name;
    bool goods;  // the shop's form, else the activity's
    Owner owner;
    int type;
    std::vector<std::pair<int, std::string>> entries;
    const char* toastKey;  // refused with this message, the form open; null: sent (or not) and closed
    const char* request;   // the request Yes sends, null for none
};

class ContactFormTest : public lobbytest::LobbyDialogTest {
protected:
    // The handler returns no messages, so the activity details layer opened by Open gets no reply
    // to this request.
    void Script(peer::LobbyPeer& peer) override {
        peer.On("getActivityDetailReq", [](const std::string&) { return std::vector<std::string>{}; });
    }
    // Opens the form through the hub, as the later checks need it both as a child of the hub and
    // on its layer stack. The owner is set before the form is shown.
    ContactForm* Open(const Case& c) {
        if (c.goods) {
            CommitExLayer* form = CommitExLayer::create(c.type);
            if (c.owner == Owner::kShop) {
                // The shop stays up between rows, so it is entered by the first row that needs it
                // and found by its tag afterwards.
                if (!hub->getChildByTag(LobbyLayer::kTagShop)) hub->enterShopLayer(0);
                form->setShopLayer(dynamic_cast<ShopLayer*>(hub->getChildByTag(LobbyLayer::kTagShop)));
                form->setGoodId(kGoodsId);
            }
            hub->openLobbyDialog(form, kGoodsTag);
            return form;
        }
        ActDetailGet* form = ActDetailGet::create(c.type);
        if (c.owner == Owner::kDetails) {
            // As with the shop, one details layer serves all the prize rows; a second one under
            // tag 1016 would make the lookup by tag ambiguous.
            if (!hub->getChildByTag(1016)) hub->addChild(ActivityDetails::create(31), 1000, 1016);
            form->setActDetailLayer(dynamic_cast<ActivityDetails*>(hub->getChildByTag(1016)));
            form->setActId(31);
        }
        hub->openLobbyDialog(form, ActivityDetails::kTagPrizeForm);
        return form;
    }
    // The tag appears twice in the path because the menu and the item inside it carry the same
    // one. The item is activated directly, without a touch.
    static void Press(ContactForm* form, int tag) {
        lm::MenuItem* item =
            dynamic_cast<lm::MenuItem*>(TestKit::findByTagPath(form->getChildByTag(ContactForm::kTagBody), {tag, tag}));
        ASSERT_NE(item, nullptr);
        item->activate();
    }
};

TEST_F(ContactFormTest, EntriesAreCheckedInBytesAndGoToTheOwner) {
    // Ten digits and one two-byte UTF-8 letter give 12 bytes. A check that counted characters
    // would see 11 and let it pass; the table expects a refusal.
    const std::string twelveBytes = "1234567890\xC3\xA9";  // eleven characters
    // Box 400 takes the name, 401 the phone and 402 the address, as the consignee, phone and
    // address of the sent request show further down.
    const std::vector<std::pair<int, std::string>> delivery = {{400, "Ann"}, {401, kPhone}, {402, "Main St 1"}};
    // The rows also fix the order of the checks. With the full phone in box 300 and "138" in box
    // 301 the expected message is act_detail_tip1 for the length, not act_detail_tip2 for the
    // difference, so both lengths are checked before the two are compared.
    const Case cases[] = {
        {"prize phone of 10",
         false,
         Owner::kDetails,
         1,
         {{300, "1380000000"}, {301, "1380000000"}},
         "act_detail_tip1",
         nullptr},
        {"prize phone of 11 characters, 12 bytes",
         false,
         Owner::kDetails,
         1,
         {{300, twelveBytes}, {301, twelveBytes}},
         "act_detail_tip1",
         nullptr},
        {"prize repeated phone short",
         false,
         Owner::kDetails,
         1,
         {{300, kPhone}, {301, "138"}},
         "act_detail_tip1",
         nullptr},
        {"prize phones differ",
         false,
         Owner::kDetails,
         1,
         {{300, kPhone}, {301, "13800000002"}},
         "act_detail_tip2",
         nullptr},
        {"prize no name", false, Owner::kDetails, 2, {{401, kPhone}, {402, "Main St 1"}}, "act_detail_tip3", nullptr},
        {"prize delivery phone of 10",
         false,
         Owner::kDetails,
         2,
         {{400, "Ann"}, {401, "1380000000"}, {402, "x"}},
         "act_detail_tip1",
         nullptr},
        {"prize no address", false, Owner::kDetails, 2, {{400, "Ann"}, {401, kPhone}}, "act_detail_tip4", nullptr},
        {"prize phone credit",
         false,
         Owner::kDetails,
         1,
         {{300, kPhone}, {301, kPhone}},
         nullptr,
         "receiveActivityAwardReq"},
        {"prize delivery", false, Owner::kDetails, 2, delivery, nullptr, "receiveActivityAwardReq"},
        {"prize without details", false, Owner::kNone, 1, {{300, kPhone}, {301, kPhone}}, nullptr, nullptr},
        {"goods phone of 10",
         true,
         Owner::kShop,
         1,
         {{300, "1380000000"}, {301, "1380000000"}},
         "friend_share_tips",
         nullptr},
        {"goods phones differ",
         true,
         Owner::kShop,
         1,
         {{300, kPhone}, {301, "13800000002"}},
         "act_detail_tip2",
         nullptr},
        {"goods delivery phone of 10",
         true,
         Owner::kShop,
         2,
         {{400, "Ann"}, {401, "1380000000"}, {402, "x"}},
         "act_detail_tip1",
         nullptr},
        {"goods type 3", true, Owner::kShop, 3, delivery, nullptr, nullptr},
        {"goods without shop", true, Owner::kNone, 1, {{300, kPhone}, {301, kPhone}}, nullptr, nullptr},
        {"goods phone credit", true, Owner::kShop, 1, {{300, kPhone}, {301, kPhone}}, nullptr, "exchangeGoodsReq"},
        {"goods delivery", true, Owner::kShop, 2, delivery, nullptr, "exchangeGoodsReq"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A toast left by an earlier row would otherwise satisfy this row's check of the message.
        SceneOverlay::remove(ComToastText::kTag);
        ContactForm* form = Open(c);
        ASSERT_NE(form, nullptr);
        // Kept now because Yes may close the form, after which the pointer must not be used to ask
        // for the tag.
        const int tag = form->getTag();
        // Form 1 asks for the phone twice; the others for name, phone and address.
        EXPECT_EQ(form->box(ContactForm::kTagPhone) != nullptr, c.type == 1);
        // Type 3 has the address box as well, though the goods form sends nothing for it.
        EXPECT_EQ(form->box(ContactForm::kTagAddress) != nullptr, c.type != 1);
        for (const auto& entry : c.entries) {
            ASSERT_NE(form->box(entry.first), nullptr);
            form->box(entry.first)->setText(entry.second);
        }
        // Both counts are taken before the press, since the peer's record still holds the requests
        // of earlier rows.
        const size_t claims = RequestsOf("receiveActivityAwardReq").size();
        const size_t exchanges = RequestsOf("exchangeGoodsReq").size();
        Press(form, ContactForm::kTagYes);
        if (c.toastKey) {
            EXPECT_EQ(ToastText(), Text(c.toastKey));
            EXPECT_EQ(hub->getChildByTag(tag), form);
            // A refused form is still open, so No closes it. The checks below then hold for every
            // row, and the next form can take the same tag.
            Press(form, ContactForm::kTagNo);
        }
        EXPECT_EQ(hub->getChildByTag(tag), nullptr);
        // Leaving the hub's children is not enough: a tag left on the stack would still count as
        // an open dialog.
        EXPECT_TRUE(std::find(hub->getLayerStack().begin(), hub->getLayerStack().end(), tag) ==
                    hub->getLayerStack().end());
        Flush();
        const std::string wanted = c.request ? c.request : "";
        // The comparison adds 1 or 0. For "goods delivery" the claims must stay as they were while
        // the exchanges grow by one, so a request of the wrong kind fails too.
        EXPECT_EQ(RequestsOf("receiveActivityAwardReq").size(), claims + (wanted == "receiveActivityAwardReq"));
        EXPECT_EQ(RequestsOf("exchangeGoodsReq").size(), exchanges + (wanted == "exchangeGoodsReq"));
        // Without a wanted request there is no type to look up and no record to read.
        if (wanted.empty()) continue;
        Json sent(RequestsOf(wanted).back());
        if (c.type == 1) {
            EXPECT_EQ(sent.str("chargeNo"), kPhone);
        } else {
            EXPECT_EQ(sent.str("phone"), kPhone);
            EXPECT_EQ(sent.str("consignee"), "Ann");
            EXPECT_EQ(sent.str("address"), "Main St 1");
        }
        if (c.goods) {
            EXPECT_EQ(sent.str("goodsId"), std::to_string(kGoodsId));
            EXPECT_EQ(sent.str("phone"), kPhone);  // the charge number is the phone too
        } else {
            EXPECT_EQ(sent.str("activityId"), "31");
        }
    }
}

// The form outlives the shop it was given. Committing valid phones must then close the form and
// send nothing, rather than reach for the closed shop.
TEST_F(ContactFormTest, AGoodsFormWhoseShopHasGoneSendsNothing) {
    hub->enterShopLayer(0);
    ShopLayer* shop = dynamic_cast<ShopLayer*>(hub->getChildByTag(LobbyLayer::kTagShop));
    ASSERT_NE(shop, nullptr);
    CommitExLayer* form = CommitExLayer::create(1);
    form->setShopLayer(shop);
    form->setGoodId(kGoodsId);
    hub->openLobbyDialog(form, kGoodsTag);
    hub->closeShopLayerCallBack();
    // Lets go of the closed shop before the form is used again, so that the commit really meets an
    // owner that is gone.
    lm::ReleasePool::instance().drain();
    form->box(ContactForm::kTagPhone)->setText(kPhone);
    form->box(ContactForm::kTagPhoneAgain)->setText(kPhone);
    // Called directly, so the test depends on the commit alone and not on the button.
    form->commitButton();
    EXPECT_EQ(hub->getChildByTag(kGoodsTag), nullptr);
    Flush();
    EXPECT_TRUE(RequestsOf("exchangeGoodsReq").empty());
}

}  // namespace
