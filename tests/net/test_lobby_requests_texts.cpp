// Every lobby request function: the text that reaches the peer and the
// registration it leaves, and what its cancel twin removes.
#include "test_lobby_requests_fixture.h"

#include <functional>
#include <set>

#include "peer/lobby/LobbyReplies.h"

using namespace conntest;
using namespace lobbyreq;

namespace {

using Call = std::function<void(MsgControl*, lm::Node*, SEL_ProtocolHandler)>;

// One row describes a request from start to end: call sends it, text is what the peer must
// receive, reply is the key to look the callback up by, and cancel undoes the registration. A row
// sets both cancel and reply or neither, since the tests decide by either of them whether a
// callback is involved.
struct RequestCase {
    const char* name;
    Call call;
    Call cancel;        // empty for the requests without a callback
    // Never null: the tests read the first character to tell "" from a real type.
    const char* reply;  // the type the callback is registered under, or ""
    // Compared as a whole string, so the order of the keys and the absence of spaces count as much
    // as the values.
    std::string text;   // as it arrives at the peer
};

// Shorthands for the table: a request and its twin that take only the callback pair.
#define PAIR(request, twin)                                                      \
    [](MsgControl* c, lm::Node* t, SEL_ProtocolHandler h) { c->request(t, h); }, \
        [](MsgControl* c, lm::Node* t, SEL_ProtocolHandler h) { c->twin(t, h); }
// Fills two fields of the row, call and cancel. The first argument is pasted behind c->, so the t
// and h written in the table are the lambda's own parameters: WITH(buyCommodity(2, t, h),
// cancelBuyCommodity) calls c->buyCommodity(2, t, h) and later c->cancelBuyCommodity(t, h).
#define WITH(call, twin)                                                \
    [](MsgControl* c, lm::Node* t, SEL_ProtocolHandler h) { c->call; }, \
        [](MsgControl* c, lm::Node* t, SEL_ProtocolHandler h) { c->twin(t, h); }
// The empty Call() takes the place of cancel and tests as false, which is how the cancel loop
// skips these rows.
#define ALONE(call) [](MsgControl* c, lm::Node*, SEL_ProtocolHandler) { c->call; }, Call()

// Row order is sending order, and the results are compared by index. Several rows may share a
// reply type and a cancel function, as the three receiveActivityAward rows do. The reply type has
// to be written out because it does not follow from the function's name: getGiftGivingList
// registers under getGiftingListRsp, and sendNewHandTeachOverMsg under updateNewTagRsp.
std::vector<RequestCase> Cases() {
    // An empty text argument leaves its key out, while a zero is still sent:
    // modifyProfileDefault(0, "", "new", "", 2) yields gender 0, sign and faceid, with no nickname
    // or location. Rows with "uid":42 depend on the fixture's kUserId. Inside the raw strings, \n
    // is a backslash and an n, the escaped form in which a newline travels.
    return {
        {"getUserInfo", WITH(getUserInfo(1234567, t, h), cancelGetUserInfo), "getUserInfoRsp",
         Plain(R"("type":"getUserInfoReq","friendUserID":1234567)")},
        {"modifyProfile", WITH(modifyProfile(1, "Ann", "", "Oslo", 3, t, h), cancelModifyProfile), "modifyProfileRsp",
         Plain(R"("type":"modifyProfileReq","gender":1,"nickname":"Ann","location":"Oslo","faceid":3)")},
        {"getGoldPackages", PAIR(getGoldPackages, cancelGetGoldPackages), "getGoldPackageRsp",
         Paged(R"("type":"getGoldPackageReq")")},
        {"buyGoldPackage", WITH(buyGoldPackage(4, t, h), cancelBuyGoldPackage), "buyGoldPackageRsp",
         Plain(R"("type":"buyGoldPackageReq","packId":4)")},
        {"getCommodity", PAIR(getCommodity, cancelGetCommodity), "getCommodityRsp",
         Paged(R"("type":"getCommodityReq")")},
        {"buyCommodity", WITH(buyCommodity(2, t, h), cancelBuyCommodity), "buyCommodityRsp",
         Plain(R"("type":"buyCommodityReq","packId":2)")},
        {"exchangeGoods", WITH(exchangeGoods(8, "Bo", "555", "777", "Main St 1", t, h), cancelExchangeGoods),
         "exchangeGoodsRsp",
         Plain(
             R"("type":"exchangeGoodsReq","goodsId":8,"consignee":"Bo","phone":"555","chargeNo":"777","address":"Main St 1")")},
        {"sendSpeakerMsg", WITH(sendSpeakerMsg("hello all", 1, t, h), cancelSendSpeakerMsg), "SendSpeakerMessageRsp",
         Plain(R"("type":"SendSpeakerMessageReq","content":"hello all","paid":1)")},
        {"sendUserMessage", WITH(sendUserMessage(9, "a\nb", t, h), cancelSendUserMessage), "sendUserMessageRsp",
         Plain(R"("type":"sendUserMessageReq","friendUserId":9,"content":"a\nb")")},
        {"sendNewHandTeachOverMsg", PAIR(sendNewHandTeachOverMsg, cancelSendNewHandTeachOverMsg), "updateNewTagRsp",
         Plain(R"("type":"updateNewTagReq")")},
        {"getVIPAwardInfo", PAIR(getVIPAwardInfo, cancelGetVIPAwardInfo), "getVIPAwardInfoRsp",
         Paged(R"("type":"getVIPAwardInfoReq")")},
        {"getVIPAward", PAIR(getVIPAward, cancelGetVIPAward), "getVIPAwardRsp", Plain(R"("type":"getVIPAwardReq")")},
        {"getHVIPAwardInfo", PAIR(getHVIPAwardInfo, cancelGetHVIPAwardInfo), "getHVIPAwardInfoRsp",
         Paged(R"("type":"getHVIPAwardInfoReq")")},
        {"getHVIPAward", PAIR(getHVIPAward, cancelGetHVIPAward), "getHVIPAwardRsp",
         Plain(R"("type":"getHVIPAwardReq")")},
        {"getTaskInfo", PAIR(getTaskInfo, cancelGetTaskInfo), "getTaskInfoRsp", Paged(R"("type":"getTaskInfoReq")")},
        {"receiveTaskAward", WITH(receiveTaskAward(21, t, h), cancelReceiveTaskAward), "receiveTaskAwardRsp",
         Plain(R"("type":"receiveTaskAwardReq","taskId":21)")},
        {"getActivityInfo", PAIR(getActivityInfo, cancelGetActivityInfo), "getActivityInfoRsp",
         Paged(R"("type":"getActivityInfoReq")")},
        {"getActivityDetail", WITH(getActivityDetail(6, t, h), cancelGetActivityDetail), "getActivityDetailRsp",
         Plain(R"("type":"getActivityDetailReq","activityId":6)")},
        {"receiveActivityAward1", WITH(receiveActivityAward1(6, t, h), cancelReceiveActivityAward),
         "receiveActivityAwardRsp", Plain(R"("type":"receiveActivityAwardReq","activityId":6)")},
        {"receiveActivityAward2", WITH(receiveActivityAward2(6, "123", "124", t, h), cancelReceiveActivityAward),
         "receiveActivityAwardRsp",
         Plain(R"("type":"receiveActivityAwardReq","activityId":6,"chargeNo":"123","chargeNoAgain":"124")")},
        {"receiveActivityAward3",
         WITH(receiveActivityAward3(6, "555", "Bo", "Main St 1", t, h), cancelReceiveActivityAward),
         "receiveActivityAwardRsp",
         Plain(
             R"("type":"receiveActivityAwardReq","activityId":6,"phone":"555","consignee":"Bo","address":"Main St 1")")},
        {"getCupInfo", PAIR(getCupInfo, cancelGetCupInfo), "getCupInfoRsp", Paged(R"("type":"getCupInfoReq")")},
        {"receiveCupAward", PAIR(receiveCupAward, cancelReceiveCupAward), "receiveCupAwardRsp",
         Plain(R"("type":"receiveCupAwardReq")")},
        {"getTopList", WITH(getTopList(3, t, h), cancelGetTopList), "getTopListRsp",
         Paged(R"("type":"getTopListReq","topId":3)")},
        {"getFriendList", PAIR(getFriendList, cancelGetFriendList), "getFriendListRsp",
         Paged(R"("type":"getFriendListReq")")},
        {"getGiftGivingList", PAIR(getGiftGivingList, cancelGetGiftGivingList), "getGiftingListRsp",
         Paged(R"("type":"getGiftingListReq")")},
        {"getSendOrAccept", WITH(getSendOrAccept(5, t, h), cancelSendOrAccept), "sendOrAcceptRsp",
         Plain(R"("type":"sendOrAcceptReq","friendId":5)")},
        {"addFriend", WITH(addFriend(11, t, h), cancelAddFriend), "addFriendRsp",
         Plain(R"("type":"addFriendReq","friendUserId":11)")},
        {"removeFriend", WITH(removeFriend(12, t, h), cancelRemoveFriend), "removeFriendRsp",
         Plain(R"("type":"removeFriendReq","friendUserId":12)")},
        {"reportUserReq", WITH(reportUserReq(13, t, h), cancelReportUser), "reportUserRsp",
         Plain(R"("type":"reportUserReq","targetId":13)")},
        {"smsShareInitReq", PAIR(smsShareInitReq, cancelSmsShareInit), "SmsShareInitRsp",
         Plain(R"("type":"SmsShareInitReq")")},
        {"getEventNotify", PAIR(getEventNotify, cancelGetEventNotify), "getEventNotifyRsp",
         Plain(R"("type":"getEventNotifyReq","uid":42)")},
        {"returnToTheLobby", PAIR(returnToTheLobby, cancelReturnToTheLobby), "returnToTheLobbyRsp",
         Plain(R"("type":"returnToTheLobbyReq","uid":42)")},
        {"getQuitMsg", PAIR(getQuitMsg, cancelGetQuitMsg), "getQuitMsgRsp",
         Plain(R"("type":"getQuitMsgReq","uid":42)")},
        {"slotsInitReq", PAIR(slotsInitReq, cancelSlotsInit), "SlotsInitRsp", Plain(R"("type":"SlotsInitReq")")},
        {"slotsStartReq", WITH(slotsStartReq(500, t, h), cancelSlotsStart), "SlotsStartRsp",
         Plain(R"("type":"SlotsStartReq","wager":500)")},
        {"slotsChangeReq", WITH(slotsChangeReq(4, t, h), cancelSlotsChange), "SlotsChangeRsp",
         Plain(R"("type":"SlotsChangeReq","index":4)")},
        {"slotsEndReq", PAIR(slotsEndReq, cancelSlotsEnd), "SlotsEndRsp", Plain(R"("type":"SlotsEndReq")")},
        {"slotsGradeReq", PAIR(slotsGradeReq, cancelSlotsGrade), "SlotsGradeRsp", Plain(R"("type":"SlotsGradeReq")")},
        {"joinOnlineGoldReq", PAIR(joinOnlineGoldReq, cancelJoinOnlineGold), "joinOnlineGoldRsp",
         Plain(R"("type":"joinOnlineGoldReq")")},
        {"leaveOnlineGoldReq", PAIR(leaveOnlineGoldReq, cancelLeaveOnlineGold), "leaveOnlineGoldRsp",
         Plain(R"("type":"leaveOnlineGoldReq")")},
        {"hasOnlineReward", WITH(hasOnlineReward(1, t, h), cancelHasOnlineReward), "hasOnlineRewardRsp",
         Paged(R"("type":"hasOnlineRewardReq","what":1)")},
        {"hasOnlineRewardCallbackFirst", WITH(hasOnlineReward(t, h, 0), cancelHasOnlineReward), "hasOnlineRewardRsp",
         Paged(R"("type":"hasOnlineRewardReq","what":0)")},
        {"getOnlineReward", PAIR(getOnlineReward, cancelGetOnlineReward), "getOnlineRewardRsp",
         Paged(R"("type":"getOnlineRewardReq")")},
        {"getWheelList", PAIR(getWheelList, cancelGetWheelList), "LotteryInitRsp", Paged(R"("type":"LotteryInitReq")")},
        {"getWheelRun", WITH(getWheelRun(2, t, h), cancelGetWheelRun), "LotteryRunRsp",
         Paged(R"("type":"LotteryRunReq","level":2)")},
        {"getWheelRunCallbackFirst", WITH(getWheelRun(t, h, 3), cancelGetWheelRun), "LotteryRunRsp",
         Paged(R"("type":"LotteryRunReq","level":3)")},
        {"getGemPackagesWithCallback", PAIR(getGemPackages, cancelGetGemPackages), "getGemPackageRsp",
         Plain(R"("type":"getGemPackageReq")")},
        // Without a callback of their own.
        {"getGemPackages", ALONE(getGemPackages()), "", Plain(R"("type":"getGemPackageReq")")},
        {"modifyProfileDefault", ALONE(modifyProfileDefault(0, "", "new", "", 2)), "",
         Plain(R"("type":"modifyProfileReq","gender":0,"sign":"new","faceid":2)")},
        {"submitTaskDoneReq", ALONE(submitTaskDoneReq(37)), "", Plain(R"("type":"submitTaskDoneReq","taskId":37)")},
        {"getEventNotifyCom", ALONE(getEventNotifyCom()), "", Plain(R"("type":"getEventNotifyReq","uid":42)")},
        {"inviteLobbyReq", ALONE(inviteLobbyReq(7, 30)), "", Plain(R"("type":"inviteReq","friendId":7,"timeout":30)")},
        {"noticeServerSendsLoudSpeakers", ALONE(noticeServerSendsLoudSpeakers(101, 2)), "",
         Plain(R"("type":"WinGoldReq","where":101,"gold":2)")},
        {"reqWheelLeave", ALONE(reqWheelLeave()), "", Plain(R"("type":"LotteryLeaveReq")")},
    };
}

#undef PAIR
#undef WITH
#undef ALONE

// Scripts no replies, so whatever comes back in these tests is what the peer answers by itself.
class LobbyRequestTexts : public LobbyRequestTest {};

TEST_F(LobbyRequestTexts, PlainPagedAndInvitationRequestsArriveExactly) {
    control->getUserInfo(1234567, &recorder, onMessage);
    control->getTopList(3, &recorder, onMessage);
    control->inviteLobbyReq(7, 30);
    ASSERT_TRUE(TickUntilRequests(3));
    // Spelled out instead of built with Plain and Paged, because each row of Cases goes through
    // those two helpers and a mistake in them would otherwise be compared with itself.
    EXPECT_EQ(Requests(), (std::vector<std::string>{
                              Sid() + R"("type":"getUserInfoReq","friendUserID":1234567})",
                              Sid() + R"("pageSize":0,"pageNo":0,"type":"getTopListReq","topId":3})",
                              Sid() + R"("type":"inviteReq","friendId":7,"timeout":30})",
                          }));
}

TEST_F(LobbyRequestTexts, EveryRequestFunctionSendsItsRecordAndRegistersUnderItsReply) {
    const std::vector<RequestCase> cases = Cases();
    for (const RequestCase& c : cases) {
        SCOPED_TRACE(c.name);
        // All rows use the same recorder and selector, and the whole table is called before the
        // first Tick, so registrations pile up across reply types but not within one.
        c.call(control, &recorder, onMessage);
        if (*c.reply) {
            // Looked up straight after the call, so registering must not wait for the connection
            // or the reply. The count stays 1 for receiveActivityAward2 and 3 as well, although
            // the first of the three has already registered under that type.
            EXPECT_EQ(control->callbackCount(c.reply), 1u);
        }
    }
    // Longer than the default 5000 ms, because the whole table has to get through.
    ASSERT_TRUE(TickUntilRequests(cases.size(), 15000));
    std::vector<std::string> got = Requests();
    // The wait ends at this many requests or more, so the exact size is checked here. It also
    // keeps the index loop below within bounds.
    ASSERT_EQ(got.size(), cases.size());
    // Comparing by index also checks that requests reach the peer in the order in which they were
    // called.
    for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(got[i], cases[i].text) << cases[i].name;

    for (const RequestCase& c : cases) {
        if (!c.cancel) continue;
        SCOPED_TRACE(c.name);
        // Where rows share a reply type, the first cancel already brings the count to 0. The later
        // ones then find nothing to remove and have to leave it at 0.
        c.cancel(control, &recorder, onMessage);
        EXPECT_EQ(control->callbackCount(c.reply), 0u);
    }
}

// Expected replies come from the peer's own request-to-reply mapping, not from the table, so the
// two are checked against each other. Multisets are used because a reply type can occur more than
// once: the three receiveActivityAward rows add receiveActivityAwardRsp three times.
TEST_F(LobbyRequestTexts, ThePeerAnswersEveryRequestThatHasAReplyAndItReachesTheCallback) {
    const std::vector<RequestCase> cases = Cases();
    std::multiset<std::string> answers, callbacks;
    for (const RequestCase& c : cases) {
        c.call(control, &recorder, onMessage);
        // An empty reply type means that the peer leaves this request unanswered.
        const std::string type = peer::LobbyReplies::ReplyType(peer::LobbyPeer::TypeOf(c.text.c_str()));
        if (!type.empty()) answers.insert(type);
        if (*c.reply) callbacks.insert(c.reply);
    }
    // Only invitations, task reports, leaving the wheel and loudspeaker notices go unanswered.
    EXPECT_EQ(answers.size(), cases.size() - 4);
    // A paid line that went through is pushed to every client after its reply.
    if (answers.count("SendSpeakerMessageRsp")) answers.insert("SpeakerMessagePush");
    ASSERT_TRUE(WaitFor(
        [&] {
            // Both sides are awaited, since a reply that the peer has sent may not have been
            // handed to the recorder yet.
            Tick();
            return lobby.Sent().size() >= answers.size() && recorder.got.size() >= callbacks.size();
        },
        15000));
    std::multiset<std::string> sent, got;
    for (const std::string& text : lobby.Sent()) sent.insert(peer::LobbyPeer::TypeOf(text));
    for (const auto& g : recorder.got) got.insert(g.key);
    // Multisets ignore order, so this checks how often each type was sent, not when.
    EXPECT_EQ(sent, answers);
    EXPECT_EQ(got, callbacks);
}

// The overloads take the number before or after the callback pair. Each pair of calls must leave a
// single registration and send the same text twice.
TEST_F(LobbyRequestTexts, BothArgumentOrdersAreOneRequest) {
    control->hasOnlineReward(1, &recorder, onMessage);
    control->hasOnlineReward(&recorder, onMessage, 1);
    control->getWheelRun(2, &recorder, onMessage);
    control->getWheelRun(&recorder, onMessage, 2);
    control->getGemPackages(&recorder, onMessage);
    // The overload without a callback adds no registration, so the count below stays at the 1 left
    // by the call before it.
    control->getGemPackages();
    EXPECT_EQ(control->callbackCount("hasOnlineRewardRsp"), 1u);
    EXPECT_EQ(control->callbackCount("LotteryRunRsp"), 1u);
    EXPECT_EQ(control->callbackCount("getGemPackageRsp"), 1u);
    // At least six requests are needed before entries 0 to 5 may be read; each neighbouring pair
    // belongs to one request.
    ASSERT_TRUE(TickUntilRequests(6));
    std::vector<std::string> got = Requests();
    EXPECT_EQ(got[0], got[1]);
    EXPECT_EQ(got[2], got[3]);
    EXPECT_EQ(got[4], got[5]);
}

TEST_F(LobbyRequestTexts, WordFilterMasksProfileAndLoudspeakerTextsOnly) {
    // The word list lives on the Java side of the fixture, which is reset in both SetUp and
    // TearDown, so it does not carry over into another test.
    platform::JavaSide::instance().activity().script().filteredWords = {"damn"};
    // Matches inside longer words are masked too, one star per letter: "damnit" becomes "****it"
    // and "damn town" becomes "**** town". The empty third argument is still left out of the text.
    control->modifyProfile(0, "damnit", "", "damn town", 1, &recorder, onMessage);
    control->modifyProfileDefault(1, "x", "so damn", "", 2);
    control->sendSpeakerMsg("damn damn", 0, &recorder, onMessage);
    control->sendUserMessage(9, "damn", &recorder, onMessage);  // private messages are not filtered
    ASSERT_TRUE(TickUntilRequests(4));
    EXPECT_EQ(
        Requests(),
        (std::vector<std::string>{
            Plain(R"("type":"modifyProfileReq","gender":0,"nickname":"****it","location":"**** town","faceid":1)"),
            Plain(R"("type":"modifyProfileReq","gender":1,"nickname":"x","sign":"so ****","faceid":2)"),
            Plain(R"("type":"SendSpeakerMessageReq","content":"**** ****","paid":0)"),
            Plain(R"("type":"sendUserMessageReq","friendUserId":9,"content":"damn")"),
        }));
}

TEST_F(LobbyRequestTexts, FormatLikeAndQuotedTextTravelsEscaped) {
    control->sendSpeakerMsg("%s%n \"q\" \\", 1, &recorder, onMessage);
    ASSERT_TRUE(TickUntilRequests(1));
    EXPECT_EQ(Requests()[0], Plain(R"("type":"SendSpeakerMessageReq","content":"%s%n \"q\" \\","paid":1)"));
}

// Either half missing is enough: the first call has no target, the second no selector. Neither
// leaves an entry behind, and both requests still have to arrive.
TEST_F(LobbyRequestTexts, WithoutATargetNothingIsRegisteredAndTheRequestStillGoes) {
    control->getUserInfo(5, nullptr, onMessage);
    control->getQuitMsg(&recorder, nullptr);
    EXPECT_EQ(control->callbackCount("getUserInfoRsp"), 0u);
    EXPECT_EQ(control->callbackCount("getQuitMsgRsp"), 0u);
    ASSERT_TRUE(TickUntilRequests(2));
}

TEST_F(LobbyRequestTexts, OperateMessageRegistersUnderItsKeyAndSendsTheTextAsItIs) {
    // The sid "x" differs from the session the fixture told the peer to expect, and the text is
    // passed on without the session prefix that other requests get.
    const std::string text = R"({"sid":"x","type":"anyReq","n":1})";
    // Sending twice with the same key, target and selector keeps one registration but sends two
    // texts; repeated sends are not merged.
    control->sendOperateMsg("anyRsp", text, &recorder, onMessage);
    control->sendOperateMsg("anyRsp", text, &recorder, onMessage);
    EXPECT_EQ(control->callbackCount("anyRsp"), 1u);
    ASSERT_TRUE(TickUntilRequests(2));
    EXPECT_EQ(Requests(), (std::vector<std::string>{text, text}));
    // Sent as it is, so the server refuses a text outside the session.
    ASSERT_TRUE(WaitFor([&] { return lobby.ProblemCount() == 2; }));
    // The fixture's TearDown turns each recorded problem into a failure, so the check is switched
    // off once the two expected ones have been counted.
    m_checkProblems = false;
    control->unregOperateMsg("anyRsp", &recorder, onMessage);
    EXPECT_EQ(control->callbackCount("anyRsp"), 0u);
}

}  // namespace
