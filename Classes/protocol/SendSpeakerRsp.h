#pragma once

#include "protocol/GoldRsp.h"

// Reply "SendSpeakerMessageRsp": the gold left after a paid line.
class SendSpeakerRsp : public GoldRsp {
public:
    static constexpr const char* kType = "SendSpeakerMessageRsp";

    SendSpeakerRsp();
    ~SendSpeakerRsp() override;
};
