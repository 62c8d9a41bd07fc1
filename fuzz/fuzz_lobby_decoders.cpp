// Every lobby reply and push decoder over arbitrary bytes taken as JSON text:
// each gets a fresh record and decodes it twice in place, as the push
// receiver does. Nothing may crash, leak, hang or read past the text.
#include <cjson/cJSON.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "core/Settings.h"
#include "lm/Prefs.h"
#include "lm/Stage.h"
#include "protocol/BuyCommodityRsp.h"
#include "protocol/BuyGoldPackageRsp.h"
#include "protocol/ExchangeGoodsRsp.h"
#include "protocol/FeePush.h"
#include "protocol/GetActivityDetailRsp.h"
#include "protocol/GetActivityInfoRsp.h"
#include "protocol/GetCommodityRsp.h"
#include "protocol/GetCupInfoRsp.h"
#include "protocol/GetEventNotifyRsp.h"
#include "protocol/GetFriendListRsp.h"
#include "protocol/GetGemPackageRsp.h"
#include "protocol/GetGiftGivingListRsp.h"
#include "protocol/GetGoldPackageRsp.h"
#include "protocol/GetHVIPAwardInfoRsp.h"
#include "protocol/GetHVIPAwardRsp.h"
#include "protocol/GetOnlineRewardRsp.h"
#include "protocol/GetQuitMsgRsp.h"
#include "protocol/GetTaskInfoRsp.h"
#include "protocol/GetTopListRsp.h"
#include "protocol/GetUserInfoRsp.h"
#include "protocol/GetVIPAwardInfoRsp.h"
#include "protocol/GetVIPAwardRsp.h"
#include "protocol/GetWheelListRsp.h"
#include "protocol/GetWheelRunRsp.h"
#include "protocol/HasOnlineRewardRsp.h"
#include "protocol/InvitePush.h"
#include "protocol/ModifyProfileRsp.h"
#include "protocol/NewHandTeachOverRsp.h"
#include "protocol/OtherMessagePush.h"
#include "protocol/ReceiveActivityAwardRsp.h"
#include "protocol/ReceiveCupAwardRsp.h"
#include "protocol/ReceiveTaskAwardRsp.h"
#include "protocol/ReturnToTheLobbyRsp.h"
#include "protocol/SendOrAcceptRsp.h"
#include "protocol/SendSpeakerRsp.h"
#include "protocol/SmsShareInitRsp.h"
#include "protocol/SystemPostPush.h"

namespace {

// Gives unrelated reply types one common signature. The record is local to the call, so it starts
// fresh for each input, while the second decode() meets fields the first has already filled;
// memory mishandled when a field is replaced shows up there.
template <class Reply>
std::function<void(const cJSON*)> into() {
    return [](const cJSON* root) {
        Reply reply;
        reply.decode(root);
        reply.decode(root);
    };
}

// Built on the first call and kept for the life of the process. A message type is exercised only
// if it is listed here, so a new decoder needs its header above and a line in this table.
const std::vector<std::function<void(const cJSON*)>>& decoders() {
    static const std::vector<std::function<void(const cJSON*)>> all = {
        into<BuyCommodityRsp>(),
        into<BuyGoldPackageRsp>(),
        into<ExchangeGoodsRsp>(),
        into<GetActivityDetailRsp>(),
        into<GetActivityInfoRsp>(),
        into<GetCommodityRsp>(),
        into<GetCupInfoRsp>(),
        into<GetEventNotifyRsp>(),
        into<GetFriendListRsp>(),
        into<GetGemPackageRsp>(),
        into<GetGiftGivingListRsp>(),
        into<GetGoldPackageRsp>(),
        into<GetHVIPAwardInfoRsp>(),
        into<GetHVIPAwardRsp>(),
        into<GetOnlineRewardRsp>(),
        into<GetQuitMsgRsp>(),
        into<GetTaskInfoRsp>(),
        into<GetTopListRsp>(),
        into<GetUserInfoRsp>(),
        into<GetVIPAwardInfoRsp>(),
        into<GetVIPAwardRsp>(),
        into<GetWheelListRsp>(),
        into<GetWheelRunRsp>(),
        into<HasOnlineRewardRsp>(),
        into<InvitePush>(),
        into<ModifyProfileRsp>(),
        into<NewHandTeachOverRsp>(),
        into<OtherMessagePush>(),
        into<ReceiveActivityAwardRsp>(),
        into<ReceiveCupAwardRsp>(),
        into<ReceiveTaskAwardRsp>(),
        into<ReturnToTheLobbyRsp>(),
        into<SendOrAcceptRsp>(),
        into<SendSpeakerRsp>(),
        into<SmsShareInitRsp>(),
        into<SystemPostPush>(),
        into<StatusRspMsg>(),
        into<FeePush>(),
    };
    return all;
}

}  // namespace

// Runs once, before the first input. The preferences path is set ahead of Settings::init(), so the
// settings start out with the new directory already in place.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Some replies set red-point flags, which the settings store writes out.
    char dir[] = "/tmp/dravo_fuzz_decoders_XXXXXX";
    // mkdtemp() writes the chosen name over the X's, so dir must be a writable array. Each process
    // gets its own directory, and parallel runs do not share a file.
    if (mkdtemp(dir) == nullptr) abort();
    lm::Prefs::instance().setPath(std::string(dir) + "/UserDefault.txt");
    Settings::getInstance()->init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The text is not zero-terminated: the parser must stop at its length.
    std::vector<char> text(data, data + size);
    // Null when the bytes are empty or not JSON, and the decoders run all the same, so each must
    // accept a null root as well as one that is an array, a number or a string. Parsing a heap
    // copy of the input's own size lets a memory checker notice a read past the end.
    cJSON* root = cJSON_ParseWithLength(text.data(), text.size());
    for (const auto& decode : decoders()) decode(root);
    // Every record is already destroyed here, so none is left that could point into the tree.
    // cJSON_Delete() accepts null.
    cJSON_Delete(root);
    // One frame: the pushed settings' countdown timers that were cancelled are let go.
    lm::Stage::instance().advance(0.0f);
    // Zero lets libFuzzer keep the input in its corpus.
    return 0;
}
