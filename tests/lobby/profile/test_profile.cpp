/*
 * Drives the profile dialog, its editor and the avatar picker inside a test hub, feeding them JSON
 * replies through Deliver and reading what they send back through RequestsOf. Results are checked
 * on child nodes found by tag and on the UserData singleton, which the dialogs share. The fixtures
 * build on each other: ProfileTest opens the dialog, EditorTest also answers its request and opens
 * the editor, and AvatarTest taps the editor's head to reach the picker. Since the dialogs start
 * from UserData, a test sets the record, gold or face id it depends on before it opens them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LobbyDialogFixture.h"
#include "lm/EditBox.h"
#include "lm/Menu.h"
#include "lm/MenuItem.h"
#include "lobby/profile/EditProfileLayer.h"
#include "lobby/profile/ProfileLayer.h"
#include "lobby/profile/SelectAvatarLayer.h"
#include "protocol/GetUserInfoRsp.h"
#include "utils/MyGuiUtils.h"
#include "utils/WaitingLayer.h"

namespace {

using lm::TestKit;
using lobbytest::Json;

// The frame a picture shows, or the frame it stands for when the art is missing.
std::string Shown(const lm::Node* node) {
    // A missing child gives a string instead of a crash, so the comparison fails with a readable
    // message.
    if (!node) return "<none>";
    const std::string frame = TestKit::frameNameOf(node);
    return frame.empty() ? node->getName() : frame;
}
// The first text under the node.
std::string AnyText(const lm::Node* node) {
    if (!node) return "<none>";
    if (!TestKit::textOf(node).empty()) return TestKit::textOf(node);
    for (const lm::Node* child : node->getChildren()) {
        const std::string t = AnyText(child);
        if (t != "<none>" && !t.empty()) return t;
    }
    return "";
}

// Builds a successful reply. Gold is a string so that a test can pass an amount beyond 32 bits.
// The nickname is pasted in unescaped, so it must not contain quotes or backslashes.
std::string UserInfo(int userId, const std::string& nickname, int vip = 2, int vipz = 0, const char* gold = "1234") {
    // The win rate holds a full-width colon in UTF-8. The literal is split right after its last
    // byte because a hex escape takes every hex digit that follows, so the 10 would otherwise
    // become part of the escape.
    return "{\"type\":\"getUserInfoRsp\",\"succ\":0,\"userId\":" + std::to_string(userId) + ",\"nickname\":\"" +
           nickname +
           "\",\"location\":\"Oslo\",\"sign\":\"hello\",\"winRate\":\"52%\xEF\xBC\x9A"
           "10/19\",\"vip\":" +
           std::to_string(vip) + ",\"hvip\":" + std::to_string(vipz) + ",\"gem\":77,\"gold\":\"" + gold +
           "\",\"gender\":1,\"tikt\":9,\"maxWinDaily\":500,\"maxWinOnce\":900}";
}

class ProfileTest : public lobbytest::LobbyDialogTest {
protected:
    // The number 1000 is used as z-order, as tag and as the entry on the hub's layer stack. Tag
    // and entry have to agree, because dismissing the dialog is expected to take its entry off the
    // stack. EXPECT is used since gtest's ASSERT macros cannot be used in a function that returns
    // a value.
    ProfileLayer* OpenProfile() {
        ProfileLayer* profile = ProfileLayer::create();
        EXPECT_NE(profile, nullptr);
        hub->addChild(profile, 1000, 1000);
        hub->pushLayerStack(1000);
        return profile;
    }
    // Both the profile dialog and the editor keep their widgets under a child with tag 100.
    static lm::Node* Panel(lm::Node* dialog) { return dialog->getChildByTag(100); }
    // Decodes straight into the stored record without going through message delivery. Tests that
    // depend on the separately kept gold or nickname set those themselves.
    static void OwnRecord(const std::string& json) {
        Json parsed(json);
        UserData::getInstance()->userInfoRsp->decode(parsed.root);
    }
};

TEST_F(ProfileTest, AReplyForAnotherIdLeavesTheOwnRecordAndTheDialogAlone) {
    OwnRecord(UserInfo(kUserId, "Me"));
    UserData::getInstance()->setGold(50);
    ProfileLayer* profile = OpenProfile();
    // Opening the dialog sends the request, and the test waits for it before it answers.
    ASSERT_TRUE(TickUntilRequests("getUserInfoReq", 1));
    EXPECT_EQ(Json(RequestsOf("getUserInfoReq")[0]).str("friendUserID"), std::to_string(kUserId));
    Deliver("getUserInfoRsp", UserInfo(999, "Other", 2, 0, "777777"));
    EXPECT_EQ(UserData::getInstance()->userInfoRsp->getNickName(), "Me");
    EXPECT_EQ(UserData::getInstance()->userInfoRsp->getUserId(), static_cast<int>(kUserId));
    EXPECT_EQ(UserData::getInstance()->getGold(), 50);
    // The nickname node does not exist until a reply for the own id has been accepted, so null
    // shows that nothing of the other card was drawn.
    EXPECT_EQ(Panel(profile)->getChildByTag(ProfileLayer::kTagNickname), nullptr);
    // The foreign reply still ends the wait, although its contents are dropped.
    EXPECT_FALSE(WaitingLayer::getInstance()->isShown());
    // The own one is shown and stored.
    Deliver("getUserInfoRsp", UserInfo(kUserId, "Me again", 2, 0, "3000000000"));
    EXPECT_EQ(AnyText(Panel(profile)->getChildByTag(ProfileLayer::kTagNickname)), "Me again");
    // 3000000000 is above the signed 32-bit maximum of 2147483647, so this fails if the gold
    // passes through an int on its way from the string.
    EXPECT_EQ(UserData::getInstance()->getGold(), 3000000000LL);
    EXPECT_EQ(UserData::getInstance()->getGem(), 77);
    EXPECT_EQ(UserData::getInstance()->getTicket(), 9);
    EXPECT_EQ(UserData::getInstance()->getGender(), 1);
    EXPECT_EQ(Shown(Panel(profile)->getChildByTag(ProfileLayer::kTagGender)), "profile_female.png");
    // Of the delivered rate, the first text under this tag is just the part before the full-width
    // colon.
    EXPECT_EQ(AnyText(Panel(profile)->getChildByTag(ProfileLayer::kTagWinRate)), "52%");
}

// The own record says Oslo and hello, the foreign reply says Rome and not mine. If the reply were
// stored, the request sent after the upload would carry the other user's values.
TEST_F(ProfileTest, AnotherUsersCardIsNeverSentAsTheOwnProfile) {
    OwnRecord(UserInfo(kUserId, "Me"));
    UserData::getInstance()->setNickname("Me");
    OpenProfile();
    Deliver("getUserInfoRsp",
            "{\"type\":\"getUserInfoRsp\",\"succ\":0,\"userId\":999,\"nickname\":\"Other\","
            "\"location\":\"Rome\",\"sign\":\"not mine\",\"gold\":\"777\"}");
    // The hub's profile after an upload goes out from the own record.
    hub->startRefreshPic();
    ASSERT_TRUE(TickUntilRequests("modifyProfileReq", 1));
    Json sent(RequestsOf("modifyProfileReq")[0]);
    EXPECT_EQ(sent.str("nickname"), "Me");
    EXPECT_EQ(sent.str("location"), "Oslo");
    EXPECT_EQ(sent.str("sign"), "hello");
}

TEST_F(ProfileTest, AnyRefusalShowsTheServersMessage) {
    OpenProfile();
    // Any nonzero code counts as a refusal, negative ones included. The replies carry the own id,
    // so they are not dropped as somebody else's.
    for (int succ : {1, 2, -3}) {
        Deliver("getUserInfoRsp", "{\"type\":\"getUserInfoRsp\",\"succ\":" + std::to_string(succ) +
                                      ",\"emsg\":\"refused " + std::to_string(succ) +
                                      "\",\"userId\":" + std::to_string(kUserId) + "}");
        EXPECT_EQ(ToastText(), "refused " + std::to_string(succ));
    }
}

TEST_F(ProfileTest, TheVipBadgeIsCappedAtFiveAndTheZBadgeWins) {
    ProfileLayer* profile = OpenProfile();
    struct Case {
        int vip, vipz;
        const char* badge;
    };
    // One dialog takes all four replies in turn, so each must replace the badge left by the one
    // before. Level 8 is shown as 5, and with hvip 1 the level 3 no longer matters.
    for (const Case& c : {Case{0, 0, "game_user_bvip0.png"}, Case{5, 0, "game_user_bvip5.png"},
                          Case{8, 0, "game_user_bvip5.png"}, Case{3, 1, "game_user_bvipz.png"}}) {
        Deliver("getUserInfoRsp", UserInfo(kUserId, "Me", c.vip, c.vipz));
        EXPECT_EQ(Shown(Panel(profile)->getChildByTag(ProfileLayer::kTagVip)), c.badge) << c.vip << " " << c.vipz;
    }
}

// The high four bits pick the suit and the low four the rank: 0x2C is suit 2, rank 12, hence
// BRed12 and the heart icons. In these cases ranks 11 to 13 take big picture rank minus 6 (12
// gives heartIcon6), while 1 and 10 take picture 2. Zero is the card back, and a suit above 3 or a
// rank of 0 or 15 leaves the face without parts.
TEST_F(ProfileTest, BestHandCardsByte) {
    struct Case {
        int card;
        std::vector<std::string> shown;  // the card, then its rank, small suit and big picture
    };
    const std::vector<Case> cases = {
        {0x00, {"porkerback1.png"}},
        {0x01, {"porkerbg1.png", "BRed1.png", "fkIcon1.png", "fkIcon2.png"}},
        {0x1B, {"porkerbg1.png", "BBlack11.png", "mhIcon1.png", "mhIcon5.png"}},
        {0x2C, {"porkerbg1.png", "BRed12.png", "heartIcon1.png", "heartIcon6.png"}},
        {0x3D, {"porkerbg1.png", "BBlack13.png", "htIcon1.png", "htIcon7.png"}},
        {0x3A, {"porkerbg1.png", "BBlack10.png", "htIcon1.png", "htIcon2.png"}},
        {0x4E, {"porkerbg1.png"}},  // no such suit: the bare face
        {0x20, {"porkerbg1.png"}},  // no such rank
        {0x1F, {"porkerbg1.png"}},
    };
    for (const Case& c : cases) {
        lm::Node* card = ProfileLayer::getPoker(c.card);
        std::vector<std::string> shown{Shown(card)};
        // Parts that are absent are skipped, so a bare face or a card back yields a list with one
        // entry.
        for (int tag = 1; tag <= 3; ++tag)
            if (lm::Node* part = card->getChildByTag(tag)) shown.push_back(Shown(part));
        EXPECT_EQ(shown, c.shown) << "card " << c.card;
        EXPECT_FLOAT_EQ(card->getScale(), 0.7f);
    }
}

// Face ids count from 1 and the frames from 0, so id 3 shows lobby_head_2. Id 0 means no built-in
// face, and then gender 1 gives lobby_head_3 and gender 0 gives lobby_head_0.
TEST_F(ProfileTest, TheHeadIsTheBuiltInFaceOrTheGendersDefault) {
    UserData::getInstance()->setSysFaceID(3);
    ProfileLayer* profile = OpenProfile();
    EXPECT_EQ(Shown(Panel(profile)->getChildByTag(ProfileLayer::kTagHead)), "lobby_head_2.png");
    UserData::getInstance()->setSysFaceID(0);
    profile->displayUserHead(1);
    EXPECT_EQ(Shown(Panel(profile)->getChildByTag(ProfileLayer::kTagHead)), "lobby_head_3.png");
    profile->displayUserHead(0);
    EXPECT_EQ(Shown(Panel(profile)->getChildByTag(ProfileLayer::kTagHead)), "lobby_head_0.png");
}

// Opening must send 1 to the Java side and dismissing must send 0. The dismissal also has to take
// the dialog's entry off the hub's stack.
TEST_F(ProfileTest, TheArrowSwitchIsOnWhileTheDialogIsOnStage) {
    ProfileLayer* profile = OpenProfile();
    EXPECT_EQ(LastJava("changeGarrowController").args, std::vector<std::string>{"1"});
    profile->dismiss();
    EXPECT_EQ(LastJava("changeGarrowController").args, std::vector<std::string>{"0"});
    EXPECT_TRUE(hub->getLayerStack().empty());
}

class EditorTest : public ProfileTest {
protected:
    // The save waits for its reply: the peer keeps it back, the tests hand it over.
    void Script(peer::LobbyPeer& peer) override {
        // An empty list means no automatic answer, so the modify flag stays set after a save until
        // a test delivers the reply or clears it.
        peer.On("modifyProfileReq", [](const std::string&) { return std::vector<std::string>{}; });
    }
    void SetUp() override {
        // The order matters: the base set-up comes first, the own record must be there before the
        // dialogs open, and the editor is opened from the profile. If the final ASSERT fails,
        // gtest skips the test body.
        ProfileTest::SetUp();
        OwnRecord(UserInfo(kUserId, "Me"));
        UserData::getInstance()->setNickname("Me");
        profile = OpenProfile();
        Deliver("getUserInfoRsp", UserInfo(kUserId, "Me"));  // the spinner goes
        profile->openEditor();
        editor = dynamic_cast<EditProfileLayer*>(hub->getChildByTag(1001));
        ASSERT_NE(editor, nullptr);
    }
    // Nickname and location go directly into their boxes. The signature box exists only while the
    // signature is being edited, so it must be opened before it can be looked up. A failed ASSERT
    // in here leaves only this helper, and the calling test carries on.
    void Fill(const std::string& nick, const std::string& location, const std::string& sign) {
        lm::Node* panel = Panel(editor);
        dynamic_cast<lm::EditBox*>(panel->getChildByTag(EditProfileLayer::kTagNickBox))->setText(nick);
        dynamic_cast<lm::EditBox*>(panel->getChildByTag(EditProfileLayer::kTagLocationBox))->setText(location);
        editor->openSignEditor();
        lm::EditBox* box = dynamic_cast<lm::EditBox*>(panel->getChildByTag(EditProfileLayer::kTagSignBox));
        ASSERT_NE(box, nullptr);
        box->simulateInput(sign);
        box->closeKeyboard();
        // The box is removed shortly after the keyboard closes, so time has to pass before the
        // check that it is gone.
        TestKit::advance(0.2);
        EXPECT_EQ(panel->getChildByTag(EditProfileLayer::kTagSignBox), nullptr);
    }
    // Both pointers are borrowed from the hub's node tree. Once a dialog is dismissed and the
    // release pool drained, its pointer must not be used.
    ProfileLayer* profile = nullptr;
    EditProfileLayer* editor = nullptr;
};

// The editor is a child of the hub, not of the profile, and knows the profile only as its upper
// layer. Both have z-order 1000, and dismissing the editor removes only its own entry, 1001.
TEST_F(EditorTest, TheEditorSitsBesideTheProfileOnTheStack) {
    EXPECT_EQ(editor->getUpLayer(), profile);
    EXPECT_EQ(editor->getLocalZOrder(), 1000);
    EXPECT_EQ(hub->getLayerStack(), (std::deque<int>{1000, 1001}));
    editor->dismiss();
    EXPECT_EQ(hub->getLayerStack(), (std::deque<int>{1000}));
}

struct LengthCase {
    const char* name;
    std::string nick, location, sign;
    // This is the key of a text resource, which the test resolves with Text before comparing it
    // with the toast.
    const char* refusal;  // null: sent
    std::string sentSign;
};

// Lengths count characters, not bytes: ten two-byte letters are 20 bytes and pass, eleven are
// refused. Nickname and location are refused above 10, but a long signature is cut to 42 and sent.
TEST_F(EditorTest, SaveAndCloseSendOnlyWhatTheLengthsAllow) {
    const std::string e = "\xC3\xA9";  // two bytes, one character
    std::string ten, eleven, fifty;
    for (int i = 0; i < 10; ++i) ten += e;
    eleven = ten + e;
    for (int i = 0; i < 50; ++i) fifty += static_cast<char>('a' + i % 26);
    const std::vector<LengthCase> cases = {
        {"ascii nickname of 10", "abcdefghij", "Oslo", "hi", nullptr, "hi"},
        {"ascii nickname of 11", "abcdefghijk", "Oslo", "hi", "profile_nick_long", ""},
        {"multibyte nickname of 10", ten, "Oslo", "hi", nullptr, "hi"},
        {"multibyte nickname of 11", eleven, "Oslo", "hi", "profile_nick_long", ""},
        {"empty nickname", "", "Oslo", "hi", "profile_nick_null", ""},
        {"location of 10", "Me", "0123456789", "hi", nullptr, "hi"},
        {"location of 11", "Me", "0123456789A", "hi", "profile_location_long", ""},
        {"signature of 50", "Me", "Oslo", fifty, nullptr, fifty.substr(0, 42)},
    };
    // Runs on across the cases, since they share one editor and one request list. Each accepted
    // case adds two requests, one for the save and one for the close, so the four accepted cases
    // end at 8.
    size_t sent = 0;
    for (const LengthCase& c : cases) {
        SCOPED_TRACE(c.name);
        Fill(c.nick, c.location, c.sign);
        // The signature is already cut when its box closes, before any save.
        EXPECT_EQ(editor->getSignText(), MyGuiUtils::getStringByLength(c.sign, 42));
        editor->sendModifyMsg();
        Flush();
        if (c.refusal) {
            EXPECT_EQ(ToastText(), Text(c.refusal));
            EXPECT_FALSE(editor->getModifyFlag());
        } else {
            EXPECT_TRUE(editor->getModifyFlag());
            ++sent;
        }
        // A refused case must leave the count unchanged. This is an ASSERT because back() below
        // needs a list that is not empty.
        ASSERT_EQ(RequestsOf("modifyProfileReq").size(), sent);
        if (!c.refusal) {
            Json json(RequestsOf("modifyProfileReq").back());
            EXPECT_EQ(json.str("nickname"), c.nick);
            EXPECT_EQ(json.str("location"), c.location);
            EXPECT_EQ(json.str("sign"), c.sentSign);
        }
        // The close sends the same values, or nothing.
        editor->sendModifyMsgByClose();
        Flush();
        if (!c.refusal) ++sent;
        ASSERT_EQ(RequestsOf("modifyProfileReq").size(), sent);
        if (!c.refusal) {
            EXPECT_EQ(Json(RequestsOf("modifyProfileReq").back()).str("sign"), c.sentSign);
        }
        // With no reply to clear it, the flag would stay true and break the EXPECT_FALSE of the
        // next refused case.
        editor->setModifyFlag(false);
    }
}

TEST_F(EditorTest, ASavedProfileIsStoredShownAndTheFlagClears) {
    Fill("Neo", "Rome", "new sign");
    editor->changeUserGender();
    const int gender = editor->getGender();
    editor->sendModifyMsg();
    // The reply holds only a result code, so the values stored and shown below must come from what
    // the editor sent.
    Deliver("modifyProfileRsp", "{\"type\":\"modifyProfileRsp\",\"succ\":0}");
    EXPECT_FALSE(editor->getModifyFlag());
    EXPECT_EQ(UserData::getInstance()->getNickname(), "Neo");
    EXPECT_EQ(UserData::getInstance()->userInfoRsp->getSign(), "new sign");
    EXPECT_EQ(UserData::getInstance()->userInfoRsp->getLocation(), "Rome");
    EXPECT_EQ(UserData::getInstance()->userInfoRsp->getGender(), gender);
    EXPECT_EQ(AnyText(Panel(profile)->getChildByTag(ProfileLayer::kTagNickname)), "Neo");
    EXPECT_EQ(ToastText(), Text("profile_modify_succ"));
    // A second reply finds no save waiting.
    Fill("Zed", "Rome", "x");
    Deliver("modifyProfileRsp", "{\"type\":\"modifyProfileRsp\",\"succ\":0}");
    // Zed was typed but never sent, so this success reply has no pending save to apply and the
    // stored name stays Neo.
    EXPECT_EQ(UserData::getInstance()->getNickname(), "Neo");
    // A refusal shows its message.
    editor->sendModifyMsg();
    Deliver("modifyProfileRsp", "{\"type\":\"modifyProfileRsp\",\"succ\":3,\"emsg\":\"taken\"}");
    EXPECT_EQ(ToastText(), "taken");
    // This time Zed was really sent, but a refused save must not touch the stored name.
    EXPECT_EQ(UserData::getInstance()->getNickname(), "Neo");
}

TEST_F(EditorTest, AReplyAfterTheEditorClosedReachesNothing) {
    Fill("Neo", "Rome", "s");
    editor->sendModifyMsg();
    editor->dismiss();
    editor = nullptr;
    // Draining the pool lets the dismissed editor be destroyed. Its callback must be gone by then,
    // or the late reply would call into a dead object.
    lm::ReleasePool::instance().drain();
    EXPECT_EQ(MsgControl::getInstance()->callbackCount("modifyProfileRsp"), 0u);
    Deliver("modifyProfileRsp", "{\"type\":\"modifyProfileRsp\",\"succ\":0}");
    // The stored name changes only when a reply reaches the editor, so the unanswered save leaves
    // Me in place.
    EXPECT_EQ(UserData::getInstance()->getNickname(), "Me");
}

TEST_F(EditorTest, TheHeadTakesAFaceIdFromThePickerOrThePicture) {
    lm::Node* panel = Panel(editor);
    TestKit::tapNode(panel->getChildByTag(EditProfileLayer::kTagHead));
    SelectAvatarLayer* picker =
        dynamic_cast<SelectAvatarLayer*>(editor->getChildByTag(EditProfileLayer::kTagAvatarPicker));
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->getParentLayer(), editor);
    // This overload takes a face id, and id 4 shows lobby_head_3. The next save sends the chosen
    // id as a string.
    editor->userHeadDisp(4);
    EXPECT_EQ(editor->getFaceId(), 4);
    EXPECT_EQ(Shown(panel->getChildByTag(EditProfileLayer::kTagHead)), "lobby_head_3.png");
    editor->sendModifyMsg();
    Flush();
    EXPECT_EQ(Json(RequestsOf("modifyProfileReq").back()).str("faceid"), "4");
    // No picture downloaded: the gender's default head.
    editor->userHeadDisp(static_cast<lm::Node*>(nullptr));
    EXPECT_EQ(Shown(panel->getChildByTag(EditProfileLayer::kTagHead)),
              editor->getGender() == 1 ? "lobby_head_3.png" : "lobby_head_0.png");
}

// ---- the avatar picker ----------------------------------------------------------------------

class AvatarTest : public EditorTest {
protected:
    // Opens the picker with a tap, as a user would. The result is null if nothing opened, so
    // callers assert on it first. The marks reflect the face id at opening time, which is why
    // tests set it beforehand.
    SelectAvatarLayer* OpenPicker() {
        TestKit::tapNode(Panel(editor)->getChildByTag(EditProfileLayer::kTagHead));
        return dynamic_cast<SelectAvatarLayer*>(editor->getChildByTag(EditProfileLayer::kTagAvatarPicker));
    }
    static lm::Node* Body(SelectAvatarLayer* picker) { return picker->getChildByTag(SelectAvatarLayer::kTagBody); }
    // Here k counts from 0 and stands for face id k + 1. The touch tag appears twice because the
    // holder and the tappable item inside it share it.
    static lm::Node* HeadArea(SelectAvatarLayer* picker, int k) {
        return TestKit::findByTagPath(Body(picker),
                                      {SelectAvatarLayer::kTagFrame0 + k, SelectAvatarLayer::kTagHead0 + k,
                                       SelectAvatarLayer::kTagTouch0 + k, SelectAvatarLayer::kTagTouch0 + k});
    }
    // The buttons are nested the same way, with one tag on both levels.
    static lm::Node* Button(SelectAvatarLayer* picker, int tag) {
        return TestKit::findByTagPath(Body(picker), {tag, tag});
    }
    // One entry per head, in order; entry k is true when the mark for face id k + 1 is visible.
    // The mark nodes are there all the time and are only shown or hidden.
    static std::vector<bool> Marks(SelectAvatarLayer* picker) {
        std::vector<bool> out;
        for (int k = 0; k < SelectAvatarLayer::kHeads; ++k)
            out.push_back(Body(picker)->getChildByTag(SelectAvatarLayer::kTagMark0 + k)->isVisible());
        return out;
    }
    // Looks the picker up afresh, since a pointer kept from before it closed may no longer be
    // valid.
    lm::Node* Picker() const { return editor->getChildByTag(EditProfileLayer::kTagAvatarPicker); }
};

TEST_F(AvatarTest, AnOwnPictureShowsNoMarkAndOkWithoutAChoiceKeepsIt) {
    UserData::getInstance()->setSysFaceID(0);
    SelectAvatarLayer* picker = OpenPicker();
    ASSERT_NE(picker, nullptr);
    // Face id 0 matches none of the five heads, so every mark is hidden. OK without a tap must
    // then leave the 0 instead of storing some default head.
    EXPECT_EQ(Marks(picker), std::vector<bool>(5, false));
    ASSERT_TRUE(TestKit::tapNode(Button(picker, SelectAvatarLayer::kTagOk)));
    lm::ReleasePool::instance().drain();
    EXPECT_EQ(Picker(), nullptr);
    EXPECT_EQ(UserData::getInstance()->getSysFaceID(), 0);
}

TEST_F(AvatarTest, HeadThreeAndOkStoresFaceIdFourAndTheEditorShowsIt) {
    UserData* user = UserData::getInstance();
    user->setSysFaceID(2);
    user->setGender(1);  // a gender passed for the face would show head 0
    SelectAvatarLayer* picker = OpenPicker();
    ASSERT_NE(picker, nullptr);
    // Id 2 marks entry 1. Tapping head 3 selects id 4 and moves the single mark to entry 3.
    EXPECT_EQ(Marks(picker), (std::vector<bool>{false, true, false, false, false}));
    ASSERT_TRUE(TestKit::tapNode(HeadArea(picker, 3)));
    EXPECT_EQ(picker->getSelected(), 4);
    EXPECT_EQ(Marks(picker), (std::vector<bool>{false, false, false, true, false}));
    ASSERT_TRUE(TestKit::tapNode(Button(picker, SelectAvatarLayer::kTagOk)));
    lm::ReleasePool::instance().drain();
    EXPECT_EQ(Picker(), nullptr);
    // OK alone stores the id and passes it to the editor; the test delivers no server reply for
    // it.
    EXPECT_EQ(user->getSysFaceID(), 4);
    EXPECT_EQ(editor->getFaceId(), 4);
    EXPECT_EQ(Shown(Panel(editor)->getChildByTag(EditProfileLayer::kTagHead)), "lobby_head_3.png");
}

TEST_F(AvatarTest, AChoiceThenCancelKeepsTheOldFace) {
    UserData::getInstance()->setSysFaceID(5);
    SelectAvatarLayer* picker = OpenPicker();
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(TestKit::tapNode(HeadArea(picker, 0)));
    // The tap moves the mark from the last head to the first, but the stored id stays 5 because
    // only OK writes it.
    EXPECT_EQ(Marks(picker), (std::vector<bool>{true, false, false, false, false}));
    ASSERT_TRUE(TestKit::tapNode(Button(picker, SelectAvatarLayer::kTagCancel)));
    lm::ReleasePool::instance().drain();
    EXPECT_EQ(Picker(), nullptr);
    EXPECT_EQ(UserData::getInstance()->getSysFaceID(), 5);
}

TEST_F(AvatarTest, TheCameraClosesThePickerAndOpensTheChooser) {
    SelectAvatarLayer* picker = OpenPicker();
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(TestKit::tapNode(Button(picker, SelectAvatarLayer::kTagCamera)));
    lm::ReleasePool::instance().drain();
    EXPECT_EQ(Picker(), nullptr);
    // The tap must reach the Java side exactly once, in addition to closing the picker.
    EXPECT_EQ(JavaCalls("openCamera"), 1u);
}

}  // namespace
