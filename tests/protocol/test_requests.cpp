#include <functional>
#include <string>
#include <vector>

#include "LobbyFixture.h"
#include "protocol/AddFriendReq.h"
#include "protocol/BuyCommodityReq.h"
#include "protocol/BuyGoldPackageReq.h"
#include "protocol/ExchangeGoodsReq.h"
#include "protocol/GetActivityDetailReq.h"
#include "protocol/GetActivityInfoReq.h"
#include "protocol/GetCommodityReq.h"
#include "protocol/GetCupInfoReq.h"
#include "protocol/GetEventNotifyReq.h"
#include "protocol/GetFriendListReq.h"
#include "protocol/GetGemPackageReq.h"
#include "protocol/GetGiftGivingListReq.h"
#include "protocol/GetGoldPackageReq.h"
#include "protocol/GetHVIPAwardInfoReq.h"
#include "protocol/GetHVIPAwardReq.h"
#include "protocol/GetOnlineRewardReq.h"
#include "protocol/GetQuitMsgReq.h"
#include "protocol/GetTaskInfoReq.h"
#include "protocol/GetTopListReq.h"
#include "protocol/GetUserInfoReq.h"
#include "protocol/GetVIPAwardInfoReq.h"
#include "protocol/GetVIPAwardReq.h"
#include "protocol/GetWheelLeaveReq.h"
#include "protocol/GetWheelListReq.h"
#include "protocol/GetWheelRunReq.h"
#include "protocol/HasOnlineRewardReq.h"
#include "protocol/InitSessionReq.h"
#include "protocol/InviteReq.h"
#include "protocol/JoinOnlineGoldReq.h"
#include "protocol/LeaveOnlineGoldReq.h"
#include "protocol/ModifyProfileReq.h"
#include "protocol/NewHandTeachOverReq.h"
#include "protocol/ReceiveActivityAwardReq.h"
#include "protocol/ReceiveCupAwardReq.h"
#include "protocol/ReceiveTaskAwardReq.h"
#include "protocol/RemoveFriendReq.h"
#include "protocol/ReportUserReq.h"
#include "protocol/ReturnToTheLobbyReq.h"
#include "protocol/SendOrAcceptReq.h"
#include "protocol/SendSpeakerReq.h"
#include "protocol/SendUserMessageReq.h"
#include "protocol/SlotsChangeReq.h"
#include "protocol/SlotsEndReq.h"
#include "protocol/SlotsGradeReq.h"
#include "protocol/SlotsInitReq.h"
#include "protocol/SlotsStartReq.h"
#include "protocol/SmsShareInitReq.h"
#include "protocol/SubmitTaskDoneReq.h"
#include "protocol/WinGoldReq.h"

namespace {

struct RequestCase {
    const char* name;
    std::function<std::string()> encode;
    const char* expected;
};

// Encodes a request in session "s-42" of user 42, as the sender hands them.
std::string sent(AAuthReqMsg& request) {
    request.setSession("s-42", 42);
    return request.encode();
}

template <class Request>
std::function<std::string()> plain() {
    return [] {
        Request request;
        return sent(request);
    };
}

template <class Request>
std::function<std::string()> with(std::function<void(Request&)> setup) {
    return [setup] {
        Request request;
        setup(request);
        return sent(request);
    };
}

// Session "s-42", user id 42 (see sent). Key order matters: "sid", the paging
// keys of list requests, "type", then the request's own keys.
std::vector<RequestCase> requestCases() {
    return {
        {"initSession",
         [] {
             InitSessionReq request(1003);
             return sent(request);
         },
         R"({"sid":"s-42","type":"initSessionReq","versionCode":1003,"uid":42,"channel":"9game"})"},
        {"eventNotify", plain<GetEventNotifyReq>(), R"({"sid":"s-42","type":"getEventNotifyReq","uid":42})"},
        {"returnToLobby", plain<ReturnToTheLobbyReq>(), R"({"sid":"s-42","type":"returnToTheLobbyReq","uid":42})"},
        {"quitMsg", plain<GetQuitMsgReq>(), R"({"sid":"s-42","type":"getQuitMsgReq","uid":42})"},
        {"invite",
         [] {
             InviteReq request(7, 30);
             return sent(request);
         },
         R"({"sid":"s-42","type":"inviteReq","friendId":7,"timeout":30})"},
        {"smsShare", plain<SmsShareInitReq>(), R"({"sid":"s-42","type":"SmsShareInitReq"})"},
        {"userInfo", with<GetUserInfoReq>([](GetUserInfoReq& r) { r.setFriendUserID(1234567); }),
         R"({"sid":"s-42","type":"getUserInfoReq","friendUserID":1234567})"},
        {"modifyProfileAll", with<ModifyProfileReq>([](ModifyProfileReq& r) {
             r.setGender(1);
             r.setNickName("Ann");
             r.setSign("hi \"all\"");
             r.setLocation("Oslo");
             r.setFaceID(3);
         }),
         R"({"sid":"s-42","type":"modifyProfileReq","gender":1,"nickname":"Ann","sign":"hi \"all\"","location":"Oslo","faceid":3})"},
        {"modifyProfileEmptyTexts", with<ModifyProfileReq>([](ModifyProfileReq& r) {
             r.setGender(0);
             r.setSign("new");
             r.setFaceID(2);
         }),
         R"({"sid":"s-42","type":"modifyProfileReq","gender":0,"sign":"new","faceid":2})"},
        {"speaker", with<SendSpeakerReq>([](SendSpeakerReq& r) {
             r.setContent("大家好");
             r.setPaid(1);
         }),
         R"({"sid":"s-42","type":"SendSpeakerMessageReq","content":"大家好","paid":1})"},
        {"userMessage", with<SendUserMessageReq>([](SendUserMessageReq& r) {
             r.setFriendUserId(9);
             r.setContent("a\nb");
         }),
         R"({"sid":"s-42","type":"sendUserMessageReq","friendUserId":9,"content":"a\nb"})"},
        {"friendList", plain<GetFriendListReq>(),
         R"({"sid":"s-42","pageSize":0,"pageNo":0,"type":"getFriendListReq"})"},
        {"giftList", plain<GetGiftGivingListReq>(),
         R"({"sid":"s-42","pageSize":0,"pageNo":0,"type":"getGiftingListReq"})"},
        {"sendOrAccept", with<SendOrAcceptReq>([](SendOrAcceptReq& r) { r.setFriendId(5); }),
         R"({"sid":"s-42","type":"sendOrAcceptReq","friendId":5})"},
        {"addFriend", with<AddFriendReq>([](AddFriendReq& r) { r.setFriendUserId(11); }),
         R"({"sid":"s-42","type":"addFriendReq","friendUserId":11})"},
        {"removeFriend", with<RemoveFriendReq>([](RemoveFriendReq& r) { r.setFriendUserId(12); }),
         R"({"sid":"s-42","type":"removeFriendReq","friendUserId":12})"},
        {"reportUser", with<ReportUserReq>([](ReportUserReq& r) { r.setTargetId(13); }),
         R"({"sid":"s-42","type":"reportUserReq","targetId":13})"},
        {"goldPackages", plain<GetGoldPackageReq>(),
         R"({"sid":"s-42","pageSize":0,"pageNo":0,"type":"getGoldPackageReq"})"},
        {"buyGoldPackage", with<BuyGoldPackageReq>([](BuyGoldPackageReq& r) { r.setPackId(4); }),
         R"({"sid":"s-42","type":"buyGoldPackageReq","packId":4})"},
        {"commodity", plain<GetCommodityReq>(), R"({"sid":"s-42","pageSize":0,"pageNo":0,"type":"getCommodityReq"})"},
        {"buyCommodity", with<BuyCommodityReq>([](BuyCommodityReq& r) { r.setPackId(2); }),
         R"({"sid":"s-42","type":"buyCommodityReq","packId":2})"},
        {"exchangeGoods", with<ExchangeGoodsReq>([](ExchangeGoodsReq& r) {
             r.setGoodsId(8);
             r.setConsignee("Bo");
             r.setPhone("555");
             r.setChargeNo("777");
             r.setAddress("Main St 1");
         }),
         R"({"sid":"s-42","type":"exchangeGoodsReq","goodsId":8,"consignee":"Bo","phone":"555","chargeNo":"777","address":"Main St 1"})"},
        {"gemPackages", plain<GetGemPackageReq>(), R"({"sid":"s-42","type":"getGemPackageReq"})"},
        {"gemPackagesChannel", with<GetGemPackageReq>([](GetGemPackageReq& r) { r.setChannel("mm"); }),
         R"({"sid":"s-42","type":"getGemPackageReq","channel":"mm"})"},
        {"newHandOver", plain<NewHandTeachOverReq>(), R"({"sid":"s-42","type":"updateNewTagReq"})"},
        {"vipInfo", plain<GetVIPAwardInfoReq>(),
         R"({"sid":"s-42","pageSize":0,"pageNo":0,"type":"getVIPAwardInfoReq"})"},
        {"vipAward", plain<GetVIPAwardReq>(), R"({"sid":"s-42","type":"getVIPAwardReq"})"},
        {"hvipInfo", plain<GetHVIPAwardInfoReq>(),
         R"({"sid":"s-42","pageSize":0,"pageNo":0,"type":"getHVIPAwardInfoReq"})"},
        {"hvipAward", plain<GetHVIPAwardReq>(), R"({"sid":"s-42","type":"getHVIPAwardReq"})"},
        {"taskInfo", plain<GetTaskInfoReq>(), R"({"sid":"s-42","pageSize":0,"pageNo":0,"type":"getTaskInfoReq"})"},
        {"taskAward", with<ReceiveTaskAwardReq>([](ReceiveTaskAwardReq& r) { r.setTaskId(21); }),
         R"({"sid":"s-42","type":"receiveTaskAwardReq","taskId":21})"},
        {"taskDone", with<SubmitTaskDoneReq>([](SubmitTaskDoneReq& r) { r.setTaskId(37); }),
         R"({"sid":"s-42","type":"submitTaskDoneReq","taskId":37})"},
        {"activityInfo", plain<GetActivityInfoReq>(),
         R"({"sid":"s-42","pageSize":0,"pageNo":0,"type":"getActivityInfoReq"})"},
        {"activityDetail", with<GetActivityDetailReq>([](GetActivityDetailReq& r) { r.setActivityId(6); }),
         R"({"sid":"s-42","type":"getActivityDetailReq","activityId":6})"},
        {"activityAwardPlain", with<ReceiveActivityAwardReq>([](ReceiveActivityAwardReq& r) { r.setActivityId(6); }),
         R"({"sid":"s-42","type":"receiveActivityAwardReq","activityId":6})"},
        {"activityAwardCharge", with<ReceiveActivityAwardReq>([](ReceiveActivityAwardReq& r) {
             r.setActivityId(6);
             r.setChargeNo("123");
             r.setChargeNoAgain("123");
         }),
         R"({"sid":"s-42","type":"receiveActivityAwardReq","activityId":6,"chargeNo":"123","chargeNoAgain":"123"})"},
        {"activityAwardPost", with<ReceiveActivityAwardReq>([](ReceiveActivityAwardReq& r) {
             r.setActivityId(6);
             r.setPhone("555");
             r.setConsignee("Bo");
             r.setAddress("Main St 1");
         }),
         R"({"sid":"s-42","type":"receiveActivityAwardReq","activityId":6,"phone":"555","consignee":"Bo","address":"Main St 1"})"},
        {"cupInfo", plain<GetCupInfoReq>(), R"({"sid":"s-42","pageSize":0,"pageNo":0,"type":"getCupInfoReq"})"},
        {"cupAward", plain<ReceiveCupAwardReq>(), R"({"sid":"s-42","type":"receiveCupAwardReq"})"},
        {"topList", with<GetTopListReq>([](GetTopListReq& r) { r.setTopId(3); }),
         R"({"sid":"s-42","pageSize":0,"pageNo":0,"type":"getTopListReq","topId":3})"},
        {"topListPaged", with<GetTopListReq>([](GetTopListReq& r) {
             r.setPageSize(20);
             r.setPageNo(2);
             r.setTopId(1);
         }),
         R"({"sid":"s-42","pageSize":20,"pageNo":2,"type":"getTopListReq","topId":1})"},
        {"hasOnlineReward", with<HasOnlineRewardReq>([](HasOnlineRewardReq& r) { r.setWhat(1); }),
         R"({"sid":"s-42","pageSize":0,"pageNo":0,"type":"hasOnlineRewardReq","what":1})"},
        {"onlineReward", plain<GetOnlineRewardReq>(),
         R"({"sid":"s-42","pageSize":0,"pageNo":0,"type":"getOnlineRewardReq"})"},
        {"wheelList", plain<GetWheelListReq>(), R"({"sid":"s-42","pageSize":0,"pageNo":0,"type":"LotteryInitReq"})"},
        {"wheelRun", with<GetWheelRunReq>([](GetWheelRunReq& r) { r.setLevel(3); }),
         R"({"sid":"s-42","pageSize":0,"pageNo":0,"type":"LotteryRunReq","level":3})"},
        {"wheelLeave", plain<GetWheelLeaveReq>(), R"({"sid":"s-42","type":"LotteryLeaveReq"})"},
        {"winGold", with<WinGoldReq>([](WinGoldReq& r) {
             r.setWhere(101);
             r.setGold(2);
         }),
         R"({"sid":"s-42","type":"WinGoldReq","where":101,"gold":2})"},
        {"slotsInit", plain<SlotsInitReq>(), R"({"sid":"s-42","type":"SlotsInitReq"})"},
        {"slotsStart", with<SlotsStartReq>([](SlotsStartReq& r) { r.setWager(500); }),
         R"({"sid":"s-42","type":"SlotsStartReq","wager":500})"},
        {"slotsChange", with<SlotsChangeReq>([](SlotsChangeReq& r) { r.setIndex(4); }),
         R"({"sid":"s-42","type":"SlotsChangeReq","index":4})"},
        {"slotsEnd", plain<SlotsEndReq>(), R"({"sid":"s-42","type":"SlotsEndReq"})"},
        {"slotsGrade", plain<SlotsGradeReq>(), R"({"sid":"s-42","type":"SlotsGradeReq"})"},
        {"joinOnlineGold", plain<JoinOnlineGoldReq>(), R"({"sid":"s-42","type":"joinOnlineGoldReq"})"},
        {"leaveOnlineGold", plain<LeaveOnlineGoldReq>(), R"({"sid":"s-42","type":"leaveOnlineGoldReq"})"},
    };
}

class RequestTest : public LobbyTest {};

TEST_F(RequestTest, EveryRequestEncodesItsKeysInOrder) {
    for (const RequestCase& c : requestCases()) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.encode(), c.expected);
    }
}

TEST_F(RequestTest, TheSessionHandedLastIsTheOneEncoded) {
    GetQuitMsgReq request;
    EXPECT_EQ(request.encode(), R"({"sid":"","type":"getQuitMsgReq","uid":0})");
    request.setSession("s-1", 1);
    request.setSession("later \"one\"", 3000000000u);  // above the signed 32-bit range
    EXPECT_EQ(request.getSid(), "later \"one\"");
    EXPECT_EQ(request.getUid(), 3000000000u);
    EXPECT_EQ(request.encode(), R"({"sid":"later \"one\"","type":"getQuitMsgReq","uid":3000000000})");
}

TEST_F(RequestTest, NegativeAndExtremeNumbersTravelAsIntegers) {
    GetTopListReq request;
    request.setPageNo(-1);
    request.setTopId(-2147483647 - 1);
    EXPECT_EQ(sent(request), R"({"sid":"s-42","pageSize":0,"pageNo":-1,"type":"getTopListReq","topId":-2147483648})");
}

TEST_F(RequestTest, TheBaseRequestEncodesNothingAndDecodesNothing) {
    AAuthReqMsg base;
    base.decode(nullptr);
    EXPECT_EQ(base.encode(), "");
    AListReqMsg list;
    EXPECT_EQ(list.getPageSize(), 0);
    EXPECT_EQ(list.getPageNo(), 0);
    EXPECT_EQ(list.encode(), "");
}

}  // namespace
