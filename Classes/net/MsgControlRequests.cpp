// The lobby request functions of MsgControl: one per lobby request, each
// registering the screen's callback under the reply's type and queueing the
// encoded request on the lobby connection.
#include "net/MsgControl.h"

#include "core/CppCallJava.h"
#include "net/SocketWrapper.h"
#include "protocol/AddFriendReq.h"
#include "protocol/BuyCommodityReq.h"
#include "protocol/BuyCommodityRsp.h"
#include "protocol/BuyGoldPackageReq.h"
#include "protocol/BuyGoldPackageRsp.h"
#include "protocol/ExchangeGoodsReq.h"
#include "protocol/ExchangeGoodsRsp.h"
#include "protocol/GetActivityDetailReq.h"
#include "protocol/GetActivityDetailRsp.h"
#include "protocol/GetActivityInfoReq.h"
#include "protocol/GetActivityInfoRsp.h"
#include "protocol/GetCommodityReq.h"
#include "protocol/GetCommodityRsp.h"
#include "protocol/GetCupInfoReq.h"
#include "protocol/GetCupInfoRsp.h"
#include "protocol/GetEventNotifyReq.h"
#include "protocol/GetEventNotifyRsp.h"
#include "protocol/GetFriendListReq.h"
#include "protocol/GetFriendListRsp.h"
#include "protocol/GetGemPackageReq.h"
#include "protocol/GetGemPackageRsp.h"
#include "protocol/GetGiftGivingListReq.h"
#include "protocol/GetGiftGivingListRsp.h"
#include "protocol/GetGoldPackageReq.h"
#include "protocol/GetGoldPackageRsp.h"
#include "protocol/GetHVIPAwardInfoReq.h"
#include "protocol/GetHVIPAwardInfoRsp.h"
#include "protocol/GetHVIPAwardReq.h"
#include "protocol/GetHVIPAwardRsp.h"
#include "protocol/GetOnlineRewardReq.h"
#include "protocol/GetOnlineRewardRsp.h"
#include "protocol/GetQuitMsgReq.h"
#include "protocol/GetQuitMsgRsp.h"
#include "protocol/GetTaskInfoReq.h"
#include "protocol/GetTaskInfoRsp.h"
#include "protocol/GetTopListReq.h"
#include "protocol/GetTopListRsp.h"
#include "protocol/GetUserInfoReq.h"
#include "protocol/GetUserInfoRsp.h"
#include "protocol/GetVIPAwardInfoReq.h"
#include "protocol/GetVIPAwardInfoRsp.h"
#include "protocol/GetVIPAwardReq.h"
#include "protocol/GetVIPAwardRsp.h"
#include "protocol/GetWheelLeaveReq.h"
#include "protocol/GetWheelListReq.h"
#include "protocol/GetWheelListRsp.h"
#include "protocol/GetWheelRunReq.h"
#include "protocol/GetWheelRunRsp.h"
#include "protocol/HasOnlineRewardReq.h"
#include "protocol/HasOnlineRewardRsp.h"
#include "protocol/InitSessionReq.h"
#include "protocol/InviteReq.h"
#include "protocol/JoinOnlineGoldReq.h"
#include "protocol/LeaveOnlineGoldReq.h"
#include "protocol/ModifyProfileReq.h"
#include "protocol/ModifyProfileRsp.h"
#include "protocol/NewHandTeachOverReq.h"
#include "protocol/NewHandTeachOverRsp.h"
#include "protocol/ReceiveActivityAwardReq.h"
#include "protocol/ReceiveActivityAwardRsp.h"
#include "protocol/ReceiveCupAwardReq.h"
#include "protocol/ReceiveCupAwardRsp.h"
#include "protocol/ReceiveTaskAwardReq.h"
#include "protocol/ReceiveTaskAwardRsp.h"
#include "protocol/RemoveFriendReq.h"
#include "protocol/ReportUserReq.h"
#include "protocol/ReturnToTheLobbyReq.h"
#include "protocol/ReturnToTheLobbyRsp.h"
#include "protocol/SendOrAcceptReq.h"
#include "protocol/SendOrAcceptRsp.h"
#include "protocol/SendSpeakerReq.h"
#include "protocol/SendSpeakerRsp.h"
#include "protocol/SendUserMessageReq.h"
#include "protocol/SlotsChangeReq.h"
#include "protocol/SlotsEndReq.h"
#include "protocol/SlotsGradeReq.h"
#include "protocol/SlotsInitReq.h"
#include "protocol/SlotsStartReq.h"
#include "protocol/SmsShareInitReq.h"
#include "protocol/SmsShareInitRsp.h"
#include "protocol/SubmitTaskDoneReq.h"
#include "protocol/WinGoldReq.h"
#include "state/UserData.h"

namespace {

// Reply types that have no record of their own: the screens read them directly.
const char kAddFriendRsp[] = "addFriendRsp";
// The string is the key under which the callback is registered, and the request function and its
// cancel partner both use this one constant. A literal typed separately in either of them could
// drift apart and leave a registration that the cancel no longer finds.
const char kRemoveFriendRsp[] = "removeFriendRsp";
const char kReportUserRsp[] = "reportUserRsp";
const char kSendUserMessageRsp[] = "sendUserMessageRsp";
// The slot machine keys begin with a capital S, while the friend, report, message and online gold
// keys around them begin in lower case. The case is part of the key, so it must not be evened out
// for looks.
const char kSlotsInitRsp[] = "SlotsInitRsp";
const char kSlotsStartRsp[] = "SlotsStartRsp";
const char kSlotsChangeRsp[] = "SlotsChangeRsp";
const char kSlotsEndRsp[] = "SlotsEndRsp";
const char kSlotsGradeRsp[] = "SlotsGradeRsp";
const char kJoinOnlineGoldRsp[] = "joinOnlineGoldRsp";
const char kLeaveOnlineGoldRsp[] = "leaveOnlineGoldRsp";

// Removing first, then adding, leaves the pair once and last in its list,
// however often the request is made before its reply arrives.
void replace(MsgControl* control, const char* reply, lm::Node* target, SEL_ProtocolHandler handler) {
    // A missing node or handler means the caller wants no callback. Nothing is added or removed
    // then, but only this helper returns: the calling function goes on and still sends its
    // request. getFriendList(nullptr, nullptr), for instance, queues the request and leaves the
    // callback lists as they were.
    if (target == nullptr || handler == nullptr) return;
    control->unregMsgCallback(reply, target, handler);
    control->regMsgCallback(reply, target, handler);
}

// The request goes out in the session of the moment it is sent.
void queue(AAuthReqMsg& request) {
    // Session and id are read here rather than by the request functions, so a function that ends
    // in queue() need not set them, and a request can't carry values read before an earlier step
    // of the same call.
    const UserData* user = UserData::getInstance();
    // This has to come before encode(), which turns the request into the text that is sent; a
    // session set afterwards would not be in that text.
    request.setSession(user->getSession(), user->getId());
    // Only the encoded text is handed on, not the request object, which is why the callers can
    // build their requests as local variables. Nothing is returned to them either, so a screen
    // learns the outcome through its registered callback and not from the call.
    SocketWrapper::getInstance()->lobSendMessage(request.encode());
}

// A request without arguments of its own.
template <class Request>
void ask(MsgControl* control, const char* reply, lm::Node* target, SEL_ProtocolHandler handler) {
    // Registration comes before sending, so the handler is already in place when the reply comes
    // in. The functions that build their request by hand keep the same order; turning it round
    // would open a gap in which a reply finds no handler.
    replace(control, reply, target, handler);
    // Request must be default constructible and derive from AAuthReqMsg, since queue() takes that
    // base by reference. This overload is chosen by its four arguments; a setter and a value after
    // the handler select the other one.
    Request request;
    queue(request);
}

// A request with one argument, given through its setter. The request is
// named, not deduced from the setter, which may belong to a base.
template <class Request, class Setter, class Arg>
void ask(MsgControl* control, const char* reply, lm::Node* target, SEL_ProtocolHandler handler, Setter set,
         const Arg& value) {
    // Traced for getUserInfo(42, node, handler): Request is GetUserInfoReq, Setter the type of the
    // pointer to setFriendUserID, and Arg int. The pair is registered under GetUserInfoRsp::kType,
    // 42 is stored through the setter, and the request is queued.
    replace(control, reply, target, handler);
    Request request;
    (request.*set)(value);
    // The setter has run by now, as it must: queue() encodes at once, and a value set later would
    // miss the text.
    queue(request);
}

// The string that filterWord returns takes the place of the original, so what is sent can differ
// from what the player typed. A screen that shows the text right away should not assume that both
// are the same. It is applied to the profile texts and the speaker content.
std::string filtered(const std::string& text) { return CppCallJava::getInstance()->filterWord(text); }

}  // namespace

// ---- any key, already encoded text ----------------------------------------

void MsgControl::sendOperateMsg(const std::string& key, const std::string& text, lm::Node* target,
                                SEL_ProtocolHandler handler) {
    // This is a plain add without the removal that replace() does first. The null check is
    // repeated because regMsgCallback is called directly; without a node or handler the text is
    // still sent.
    if (target != nullptr && handler != nullptr) regMsgCallback(key, target, handler);
    // The text bypasses queue(), so no session or user id is put into it here. If the message
    // needs them, the caller must have encoded them already. Key and text are not compared: the
    // caller has to pass the reply type that belongs to the request in the text.
    SocketWrapper::getInstance()->lobSendMessage(text);
}

// Key, node and handler must be the ones given to sendOperateMsg. As the key is free, this can
// also take away a pair that one of the named request functions registered under the same reply
// type.
void MsgControl::unregOperateMsg(const std::string& key, lm::Node* target, SEL_ProtocolHandler handler) {
    unregMsgCallback(key, target, handler);
}

// ---- profile and friends --------------------------------------------------

void MsgControl::getUserInfo(int userId, lm::Node* target, SEL_ProtocolHandler handler) {
    // The id passed here is the user being asked about. The player's own id is a separate value,
    // which queue() adds along with the session.
    ask<GetUserInfoReq>(this, GetUserInfoRsp::kType, target, handler, &GetUserInfoReq::setFriendUserID, userId);
}
// Like the other cancel functions, this only removes the local registration. Nothing is sent, and
// a request already queued is not withdrawn: its reply may still come, but no longer to this pair.
// Node and handler must be the same two that were given to the request.
void MsgControl::cancelGetUserInfo(lm::Node* target, SEL_ProtocolHandler handler) {
    unregMsgCallback(GetUserInfoRsp::kType, target, handler);
}

// Texts left empty are not set on the request at all, while gender and face id are set on each
// call. With gender 1, nickname "Ann", empty sign and location and face 3, the setters run for 1,
// the filtered "Ann" and 3 only. The caller must therefore pass the current gender and face even
// when just a text has changed.
void MsgControl::modifyProfile(int gender, const std::string& nickname, const std::string& sign,
                               const std::string& location, int faceId, lm::Node* target, SEL_ProtocolHandler handler) {
    replace(this, ModifyProfileRsp::kType, target, handler);
    ModifyProfileReq request;
    request.setGender(gender);
    // The test looks at the text before filtering. A nickname that is not empty is set whatever
    // the filter returns for it, even an empty string.
    if (!nickname.empty()) request.setNickName(filtered(nickname));
    if (!sign.empty()) request.setSign(filtered(sign));
    if (!location.empty()) request.setLocation(filtered(location));
    request.setFaceID(faceId);
    queue(request);
}
void MsgControl::cancelModifyProfile(lm::Node* target, SEL_ProtocolHandler handler) {
    unregMsgCallback(ModifyProfileRsp::kType, target, handler);
}

// Unlike modifyProfile, this sets all three texts even when they are empty, and it registers no
// callback. The request class is the same, so the answer belongs to ModifyProfileRsp::kType as
// well, and a pair still registered there by modifyProfile is not removed by this call.
void MsgControl::modifyProfileDefault(int gender, const std::string& nickname, const std::string& sign,
                                      const std::string& location, int faceId) {
    ModifyProfileReq request;
    request.setGender(gender);
    request.setNickName(filtered(nickname));
    request.setSign(filtered(sign));
    request.setLocation(filtered(location));
    request.setFaceID(faceId);
    queue(request);
}

void MsgControl::sendSpeakerMsg(const std::string& content, int paid, lm::Node* target, SEL_ProtocolHandler handler) {
    replace(this, SendSpeakerRsp::kType, target, handler);
    SendSpeakerReq request;
    // Content is filtered whether or not it is empty, and an empty message is not held back here.
    // The paid value goes out as given, so its meaning is settled between the caller and the
    // server.
    request.setContent(filtered(content));
    request.setPaid(paid);
    queue(request);
}
void MsgControl::cancelSendSpeakerMsg(lm::Node* target, SEL_ProtocolHandler handler) {
    unregMsgCallback(SendSpeakerRsp::kType, target, handler);
}

// The request is built by hand because ask() passes on one argument at most, and this one needs
// both the receiver and the content.
void MsgControl::sendUserMessage(int friendUserId, const std::string& content, lm::Node* target,
                                 SEL_ProtocolHandler handler) {
    replace(this, kSendUserMessageRsp, target, handler);
    SendUserMessageReq request;
    request.setFriendUserId(friendUserId);
    request.setContent(content);
    queue(request);
}
void MsgControl::cancelSendUserMessage(lm::Node* target, SEL_ProtocolHandler handler) {
    unregMsgCallback(kSendUserMessageRsp, target, handler);
}

// The request names no user: whose list is wanted follows from the session and id that queue()
// adds.
void MsgControl::getFriendList(lm::Node* target, SEL_ProtocolHandler handler) {
    ask<GetFriendListReq>(this, GetFriendListRsp::kType, target, handler);
}
void MsgControl::cancelGetFriendList(lm::Node* target, SEL_ProtocolHandler handler) {
    unregMsgCallback(GetFriendListRsp::kType, target, handler);
}

void MsgControl::getGiftGivingList(lm::Node* target, SEL_ProtocolHandler handler) {
    ask<GetGiftGivingListReq>(this, GetGiftGivingListRsp::kType, target, handler);
}
void MsgControl::cancelGetGiftGivingList(lm::Node* target, SEL_ProtocolHandler handler) {
    unregMsgCallback(GetGiftGivingListRsp::kType, target, handler);
}

// The partner that removes this registration is cancelSendOrAccept, without the "get" of this
// name.
void MsgControl::getSendOrAccept(int friendId, lm::Node* target, SEL_ProtocolHandler handler) {
    ask<SendOrAcceptReq>(this, SendOrAcceptRsp::kType, target, handler, &SendOrAcceptReq::setFriendId, friendId);
}
void MsgControl::cancelSendOrAccept(lm::Node* target, SEL_ProtocolHandler handler) {
    unregMsgCallback(SendOrAcceptRsp::kType, target, handler);
}

// Adding and removing a friend have separate reply keys. A handler registered here is not listed
// for removeFriend, and a screen that offers both has to register and cancel each of them.
void MsgControl::addFriend(int userId, lm::Node* target, SEL_ProtocolHandler handler) {
    ask<AddFriendReq>(this, kAddFriendRsp, target, handler, &AddFriendReq::setFriendUserId, userId);
}
void MsgControl::cancelAddFriend(lm::Node* target, SEL_ProtocolHandler handler) {
    unregMsgCallback(kAddFriendRsp, target, handler);
}

void MsgControl::removeFriend(int userId, lm::Node* target, SEL_ProtocolHandler handler) {
    ask<RemoveFriendReq>(this, kRemoveFriendRsp, target, handler, &RemoveFriendReq::setFriendUserId, userId);
}
void MsgControl::cancelRemoveFriend(lm::Node* target, SEL_ProtocolHandler handler) {
    unregMsgCallback(kRemoveFriendRsp, target, handler);
}

// Just the id of the reported user is passed on; the request has no field set for a reason or a
// text.
void MsgControl::reportUserReq(int targetId, lm::Node* target, SEL_ProtocolHandler handler) {
    ask<ReportUserReq>(this, kReportUserRsp, target, handler, &ReportUserReq::setTargetId, targetId);
}
void MsgControl::cancelReportUser(lm::Node* target, SEL_ProtocolHandler handler) {
    unregMsgCallback(kReportUserRsp, target, handler);
}

// ---- shop -----------------------------------------------------------------

void MsgControl::getGoldPackages(lm::Node* target, SEL_ProtocolHandler handler) {
    ask<GetGoldPackageReq>(this, GetGoldPackageRsp::kType, target, handler);
}
void MsgControl::cancelGetGoldPackages(lm::Node* target, SEL_ProtocolHandler handler) {
    unregMsgCallback(GetGoldPackageRsp::kType, target, handler);
}

void MsgControl::getCommodity(lm::Node* target, SEL_ProtocolHandler handler) {
    ask<GetCommodityReq>(this, GetCommodityRsp::kType, target, handler);
}
void MsgControl::cancelGetCommodity(lm::Node* target, SEL_ProtocolHandler handler) {
    unregMsgCallback(GetCommodityRsp::kType, target, handler);
}

// The purchases only add: an existing registration keeps its place.
void MsgControl::buyGoldPackage(int packId, lm::Node* target, SEL_ProtocolHandler handler) {
    // replace() would move a pair that is already registered to the end of its list. With A and B
    // registered, a second request from A would give B, A; the plain add leaves A, B. The null
    // check stands here because replace() is not there to make it.
    if (target != nullptr && handler != nullptr) regMsgCallback(BuyGoldPackageRsp::kType, target, handler);
    BuyGoldPackageReq request;
    request.setPackId(packId);
    // Each call queues a purchase of its own, and nothing here compares it with one still waiting
    // for its reply. A button that should buy once has to be blocked by the screen until the
    // answer is in.
    queue(request);
}
void MsgControl::cancelBuyGoldPackage(lm::Node* target, SEL_ProtocolHandler handler) {
    unregMsgCallback(BuyGoldPackageRsp::kType, target, handler);
}

void MsgControl::buyCommodity(int packId, lm::Node* target, SEL_ProtocolHandler handler) {
    // The reply type differs from that of buyGoldPackage, so a screen that sells both kinds must
    // cancel both registrations.
    if (target != nullptr && handler != nullptr) regMsgCallback(BuyCommodityRsp::kType, target, handler);
    BuyCommodityReq request;
    request.setPackId(packId);
    queue(request);
}
void MsgControl::cancelBuyCommodity(lm::Node* target, SEL_ProtocolHandler handler) {
    unregMsgCallback(BuyCommodityRsp::kType, target, handler);
}

void MsgControl::exchangeGoods(int goodsId, const std::string& consignee, const std::string& phone,
                               const std::string& chargeNo, const std::string& address, lm::Node* target,
                               SEL_ProtocolHandler handler) {
    replace(this, ExchangeGoodsRsp::kType, target, handler);
    ExchangeGoodsReq request;
    request.setGoodsId(goodsId);
    // These four texts are set as they come, unfiltered and even when empty, unlike the optional
    // texts of modifyProfile. Which of them the goods call for is up to the caller.
    request.setConsignee(consignee);
    request.setPhone(phone);
    request.setChargeNo(chargeNo);
    request.setAddress(address);
    queue(request);
}
void MsgControl::cancelExchangeGoods(lm::Node* target, SEL_ProtocolHandler handler) {
    unregMsgCallback(ExchangeGoodsRsp::kType, target, handler);
}

// The version code goes in through the constructor and no callback is registered, so a screen
// interested in the answer has to register for it separately. The request passes through queue()
// like the others and carries whatever session UserData holds at that moment.
void MsgControl::initSession(int versionCode) {
    InitSessionReq request(versionCode);
    queue(request);
}

void MsgControl::getGemPackages() {
    // No channel is named for any project yet: the key is left out.
    GetGemPackageReq request;
    // No registration is made in this overload, so it suits a refresh whose reply goes to the
    // handlers already listed under GetGemPackageRsp::kType.
    queue(request);
}

// Registers, then leaves the sending to the overload without arguments, so that both send the same
// request and a change to it is made in one place. With a null node or handler the two behave
// alike.
void MsgControl::getGemPackages(lm::Node* target, SEL_ProtocolHandler handler) {
    replace(this, GetGemPackageRsp::kType, target, handler);
    getGemPackages();
}
void MsgControl::cancelGetGemPackages(lm::Node* target, SEL_ProtocolHandler handler) {
    unregMsgCallback(GetGemPackageRsp::kType, target, handler);
}

// ---- rewards, tasks, activities, cups, rankings ----------------------------

void MsgControl::sendNewHandTeachOverMsg(lm::Node* target, SEL_ProtocolHandler handler) {
    ask<NewHandTeachOverReq>(this, NewHandTeachOverRsp::kType, target, handler);
}
void MsgControl::cancelSendNewHandTeachOverMsg(lm::Node* target, SEL_ProtocolHandler handler) {
    unregMsgCallback(NewHandTeachOverRsp::kType, target, handler);
}

// Asking about the award and collecting it are two requests with two reply types. Cancelling this
// one leaves a registration made by getVIPAward in place, and the other way round.
void MsgControl::getVIPAwardInfo(lm::Node* target, SEL_ProtocolHandler handler) {
    ask<GetVIPAwardInfoReq>(this, GetVIPAwardInfoRsp::kType, target, handler);
}
void MsgControl::cancelGetVIPAwardInfo(lm::Node* target, SEL_ProtocolHandler handler) {
    unregMsgCallback(GetVIPAwardInfoRsp::kType, target, handler);
}

void MsgControl::getVIPAward(lm::Node* target, SEL_ProtocolHandler handler) {
    ask<GetVIPAwardReq>(this, GetVIPAwardRsp::kType, target, handler);
}
void MsgControl::cancelGetVIPAward(lm::Node* target, SEL_ProtocolHandler handler) {
    unregMsgCallback(GetVIPAwardRsp::kType, target, handler);
}

// The HVIP pair mirrors the VIP pair but shares neither request nor reply type with it, so its
// handlers are registered and cancelled on their own.
void MsgControl::getHVIPAwardInfo(lm::Node* target, SEL_ProtocolHandler handler) {
    ask<GetHVIPAwardInfoReq>(this, GetHVIPAwardInfoRsp::kType, target, handler);
}
void MsgControl::cancelGetHVIPAwardInfo(lm::Node* target, SEL_ProtocolHandler handler) {
    unregMsgCallback(GetHVIPAwardInfoRsp::kType, target, handler);
}

void MsgControl::getHVIPAward(lm::Node* target, SEL_ProtocolHandler handler) {
    ask<GetHVIPAwardReq>(this, GetHVIPAwardRsp::kType, target, handler);
}
void MsgControl::cancelGetHVIPAward(lm::Node* target, SEL_ProtocolHandler handler) {
    unregMsgCallback(GetHVIPAwardRsp::kType, target, handler);
}

void MsgControl::getTaskInfo(lm::Node* target, SEL_ProtocolHandler handler) {
    ask<GetTaskInfoReq>(this, GetTaskInfoRsp::kType, target, handler);
}
void MsgControl::cancelGetTaskInfo(lm::Node* target, SEL_ProtocolHandler handler) {
    unregMsgCallback(GetTaskInfoRsp::kType, target, handler);
}

// This asks for the award of a task; it does not report the task as done, which is what
// submitTaskDoneReq is for. Neither function calls the other.
void MsgControl::receiveTaskAward(int taskId, lm::Node* target, SEL_ProtocolHandler handler) {
    ask<ReceiveTaskAwardReq>(this, ReceiveTaskAwardRsp::kType, target, handler, &ReceiveTaskAwardReq::setTaskId,
                             taskId);
}
void MsgControl::cancelReceiveTaskAward(lm::Node* target, SEL_ProtocolHandler handler) {
    unregMsgCallback(ReceiveTaskAwardRsp::kType, target, handler);
}

void MsgControl::getActivityInfo(lm::Node* target, SEL_ProtocolHandler handler) {
    ask<GetActivityInfoReq>(this, GetActivityInfoRsp::kType, target, handler);
}
void MsgControl::cancelGetActivityInfo(lm::Node* target, SEL_ProtocolHandler handler) {
    unregMsgCallback(GetActivityInfoRsp::kType, target, handler);
}

// The activity id is not part of the registration key. Asking for activities 5 and 6 with the same
// pair sends two requests but leaves one registration, so the handler has to tell the replies
// apart by their content.
void MsgControl::getActivityDetail(int activityId, lm::Node* target, SEL_ProtocolHandler handler) {
    ask<GetActivityDetailReq>(this, GetActivityDetailRsp::kType, target, handler, &GetActivityDetailReq::setActivityId,
                              activityId);
}
void MsgControl::cancelGetActivityDetail(lm::Node* target, SEL_ProtocolHandler handler) {
    unregMsgCallback(GetActivityDetailRsp::kType, target, handler);
}

// The three receiveActivityAward functions send the same request class and wait on the same reply
// type; they differ only in the fields they fill. This one sets just the activity id. The same
// pair used with several of them stays registered once, and the handler can't see from the reply
// type which of them was called.
void MsgControl::receiveActivityAward1(int activityId, lm::Node* target, SEL_ProtocolHandler handler) {
    ask<ReceiveActivityAwardReq>(this, ReceiveActivityAwardRsp::kType, target, handler,
                                 &ReceiveActivityAwardReq::setActivityId, activityId);
}

void MsgControl::receiveActivityAward2(int activityId, const std::string& chargeNo, const std::string& chargeNoAgain,
                                       lm::Node* target, SEL_ProtocolHandler handler) {
    replace(this, ReceiveActivityAwardRsp::kType, target, handler);
    ReceiveActivityAwardReq request;
    request.setActivityId(activityId);
    request.setChargeNo(chargeNo);
    // Both numbers are sent as entered and are not compared here, so a screen that wants a
    // mismatch caught before sending must check it first.
    request.setChargeNoAgain(chargeNoAgain);
    queue(request);
}

// The order of the texts is phone, consignee, address, whereas exchangeGoods takes the consignee
// before the phone. All are plain strings, so the compiler won't notice a swap.
void MsgControl::receiveActivityAward3(int activityId, const std::string& phone, const std::string& consignee,
                                       const std::string& address, lm::Node* target, SEL_ProtocolHandler handler) {
    replace(this, ReceiveActivityAwardRsp::kType, target, handler);
    ReceiveActivityAwardReq request;
    request.setActivityId(activityId);
    request.setPhone(phone);
    request.setConsignee(consignee);
    request.setAddress(address);
    queue(request);
}
// One cancel serves all three variants, because they register under the same reply type.
void MsgControl::cancelReceiveActivityAward(lm::Node* target, SEL_ProtocolHandler handler) {
    unregMsgCallback(ReceiveActivityAwardRsp::kType, target, handler);
}

void MsgControl::getCupInfo(lm::Node* target, SEL_ProtocolHandler handler) {
    ask<GetCupInfoReq>(this, GetCupInfoRsp::kType, target, handler);
}
void MsgControl::cancelGetCupInfo(lm::Node* target, SEL_ProtocolHandler handler) {
    unregMsgCallback(GetCupInfoRsp::kType, target, handler);
}

// Takes no cup id, in contrast to the task and activity awards: the request holds nothing beyond
// what queue() adds.
void MsgControl::receiveCupAward(lm::Node* target, SEL_ProtocolHandler handler) {
    ask<ReceiveCupAwardReq>(this, ReceiveCupAwardRsp::kType, target, handler);
}
void MsgControl::cancelReceiveCupAward(lm::Node* target, SEL_ProtocolHandler handler) {
    unregMsgCallback(ReceiveCupAwardRsp::kType, target, handler);
}

// All rankings come back under one reply type. A screen that switches quickly from list 1 to list
// 2 may receive both answers through the same handler and must not assume that the latest reply
// fits the latest tab.
void MsgControl::getTopList(int topId, lm::Node* target, SEL_ProtocolHandler handler) {
    ask<GetTopListReq>(this, GetTopListRsp::kType, target, handler, &GetTopListReq::setTopId, topId);
}
void MsgControl::cancelGetTopList(lm::Node* target, SEL_ProtocolHandler handler) {
    unregMsgCallback(GetTopListRsp::kType, target, handler);
}

// Sends without registering anything, and there is no cancel partner. A caller that needs the
// award afterwards has to ask for it through receiveTaskAward.
void MsgControl::submitTaskDoneReq(int taskId) {
    SubmitTaskDoneReq request;
    request.setTaskId(taskId);
    queue(request);
}

// A one-way notice: both numbers are passed on without a range check and no callback is
// registered.
void MsgControl::noticeServerSendsLoudSpeakers(int where, int gold) {
    WinGoldReq request;
    request.setWhere(where);
    request.setGold(gold);
    queue(request);
}

// ---- session around the lobby ---------------------------------------------

void MsgControl::smsShareInitReq(lm::Node* target, SEL_ProtocolHandler handler) {
    ask<SmsShareInitReq>(this, SmsShareInitRsp::kType, target, handler);
}
void MsgControl::cancelSmsShareInit(lm::Node* target, SEL_ProtocolHandler handler) {
    unregMsgCallback(SmsShareInitRsp::kType, target, handler);
}

void MsgControl::getEventNotify(lm::Node* target, SEL_ProtocolHandler handler) {
    ask<GetEventNotifyReq>(this, GetEventNotifyRsp::kType, target, handler);
}
void MsgControl::cancelGetEventNotify(lm::Node* target, SEL_ProtocolHandler handler) {
    unregMsgCallback(GetEventNotifyRsp::kType, target, handler);
}

// This only registers the pair and sends the request. The change of screen is not made here, so it
// is left to the caller or its handler.
void MsgControl::returnToTheLobby(lm::Node* target, SEL_ProtocolHandler handler) {
    ask<ReturnToTheLobbyReq>(this, ReturnToTheLobbyRsp::kType, target, handler);
}
void MsgControl::cancelReturnToTheLobby(lm::Node* target, SEL_ProtocolHandler handler) {
    unregMsgCallback(ReturnToTheLobbyRsp::kType, target, handler);
}

void MsgControl::getQuitMsg(lm::Node* target, SEL_ProtocolHandler handler) {
    ask<GetQuitMsgReq>(this, GetQuitMsgRsp::kType, target, handler);
}
void MsgControl::cancelGetQuitMsg(lm::Node* target, SEL_ProtocolHandler handler) {
    unregMsgCallback(GetQuitMsgRsp::kType, target, handler);
}

// The same request as getEventNotify but without a registration. Its reply has the same type too,
// so it concerns the pairs that getEventNotify has listed and that are not yet cancelled.
void MsgControl::getEventNotifyCom() {
    GetEventNotifyReq request;
    queue(request);
}

// Both values go through the constructor and no callback is registered. The timeout is passed on
// unchanged, with no conversion of its unit.
void MsgControl::inviteLobbyReq(int friendId, int timeout) {
    InviteReq request(friendId, timeout);
    queue(request);
}

// ---- slot machine and online gold pool ------------------------------------

void MsgControl::slotsInitReq(lm::Node* target, SEL_ProtocolHandler handler) {
    ask<SlotsInitReq>(this, kSlotsInitRsp, target, handler);
}
void MsgControl::cancelSlotsInit(lm::Node* target, SEL_ProtocolHandler handler) {
    unregMsgCallback(kSlotsInitRsp, target, handler);
}

// The wager is not compared with the player's gold here, so a limit meant to show before the
// request goes out belongs in the screen.
void MsgControl::slotsStartReq(int wager, lm::Node* target, SEL_ProtocolHandler handler) {
    ask<SlotsStartReq>(this, kSlotsStartRsp, target, handler, &SlotsStartReq::setWager, wager);
}
void MsgControl::cancelSlotsStart(lm::Node* target, SEL_ProtocolHandler handler) {
    unregMsgCallback(kSlotsStartRsp, target, handler);
}

// The index is sent as it is, without a range check or a shift between counting from 0 and from 1.
void MsgControl::slotsChangeReq(int index, lm::Node* target, SEL_ProtocolHandler handler) {
    ask<SlotsChangeReq>(this, kSlotsChangeRsp, target, handler, &SlotsChangeReq::setIndex, index);
}
void MsgControl::cancelSlotsChange(lm::Node* target, SEL_ProtocolHandler handler) {
    unregMsgCallback(kSlotsChangeRsp, target, handler);
}

// Ending the game on the server doesn't touch the callbacks of the init, start, change and grade
// requests. Each has its own key and needs its own cancel when the screen closes.
void MsgControl::slotsEndReq(lm::Node* target, SEL_ProtocolHandler handler) {
    ask<SlotsEndReq>(this, kSlotsEndRsp, target, handler);
}
void MsgControl::cancelSlotsEnd(lm::Node* target, SEL_ProtocolHandler handler) {
    unregMsgCallback(kSlotsEndRsp, target, handler);
}

void MsgControl::slotsGradeReq(lm::Node* target, SEL_ProtocolHandler handler) {
    ask<SlotsGradeReq>(this, kSlotsGradeRsp, target, handler);
}
void MsgControl::cancelSlotsGrade(lm::Node* target, SEL_ProtocolHandler handler) {
    unregMsgCallback(kSlotsGradeRsp, target, handler);
}

void MsgControl::joinOnlineGoldReq(lm::Node* target, SEL_ProtocolHandler handler) {
    ask<JoinOnlineGoldReq>(this, kJoinOnlineGoldRsp, target, handler);
}
void MsgControl::cancelJoinOnlineGold(lm::Node* target, SEL_ProtocolHandler handler) {
    unregMsgCallback(kJoinOnlineGoldRsp, target, handler);
}

// Leaving the pool does not remove the handler that joinOnlineGoldReq registered; that takes
// cancelJoinOnlineGold. The handler given here needs cancelLeaveOnlineGold in turn.
void MsgControl::leaveOnlineGoldReq(lm::Node* target, SEL_ProtocolHandler handler) {
    ask<LeaveOnlineGoldReq>(this, kLeaveOnlineGoldRsp, target, handler);
}
void MsgControl::cancelLeaveOnlineGold(lm::Node* target, SEL_ProtocolHandler handler) {
    unregMsgCallback(kLeaveOnlineGoldRsp, target, handler);
}

// ---- online reward and wheel ----------------------------------------------

void MsgControl::hasOnlineReward(int what, lm::Node* target, SEL_ProtocolHandler handler) {
    ask<HasOnlineRewardReq>(this, HasOnlineRewardRsp::kType, target, handler, &HasOnlineRewardReq::setWhat, what);
}
void MsgControl::cancelHasOnlineReward(lm::Node* target, SEL_ProtocolHandler handler) {
    unregMsgCallback(HasOnlineRewardRsp::kType, target, handler);
}

// The same request with the number last. It forwards to the other overload, so both register under
// one key and cancelHasOnlineReward undoes either.
void MsgControl::hasOnlineReward(lm::Node* target, SEL_ProtocolHandler handler, int what) {
    hasOnlineReward(what, target, handler);
}

void MsgControl::getOnlineReward(lm::Node* target, SEL_ProtocolHandler handler) {
    ask<GetOnlineRewardReq>(this, GetOnlineRewardRsp::kType, target, handler);
}
void MsgControl::cancelGetOnlineReward(lm::Node* target, SEL_ProtocolHandler handler) {
    unregMsgCallback(GetOnlineRewardRsp::kType, target, handler);
}

void MsgControl::getWheelList(lm::Node* target, SEL_ProtocolHandler handler) {
    ask<GetWheelListReq>(this, GetWheelListRsp::kType, target, handler);
}
void MsgControl::cancelGetWheelList(lm::Node* target, SEL_ProtocolHandler handler) {
    unregMsgCallback(GetWheelListRsp::kType, target, handler);
}

// The level is not part of the key: runs at different levels share one registration and one
// cancel.
void MsgControl::getWheelRun(int level, lm::Node* target, SEL_ProtocolHandler handler) {
    ask<GetWheelRunReq>(this, GetWheelRunRsp::kType, target, handler, &GetWheelRunReq::setLevel, level);
}
void MsgControl::cancelGetWheelRun(lm::Node* target, SEL_ProtocolHandler handler) {
    unregMsgCallback(GetWheelRunRsp::kType, target, handler);
}

// Only reorders the arguments for the overload above, so that registering and sending stay in one
// place.
void MsgControl::getWheelRun(lm::Node* target, SEL_ProtocolHandler handler, int level) {
    getWheelRun(level, target, handler);
}

// Sends the notice and nothing more. Handlers from getWheelList and getWheelRun stay listed after
// this call, so a closing screen has to cancel them as well.
void MsgControl::reqWheelLeave() {
    GetWheelLeaveReq request;
    queue(request);
}
