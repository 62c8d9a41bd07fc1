#include "protocol/ReceiveActivityAwardRsp.h"

ReceiveActivityAwardRsp::ReceiveActivityAwardRsp() = default;

ReceiveActivityAwardRsp::~ReceiveActivityAwardRsp() = default;
