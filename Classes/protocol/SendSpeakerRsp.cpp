#include "protocol/SendSpeakerRsp.h"

SendSpeakerRsp::SendSpeakerRsp() = default;

SendSpeakerRsp::~SendSpeakerRsp() = default;
