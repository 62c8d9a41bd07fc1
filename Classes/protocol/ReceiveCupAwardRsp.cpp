#include "protocol/ReceiveCupAwardRsp.h"

ReceiveCupAwardRsp::ReceiveCupAwardRsp() = default;

ReceiveCupAwardRsp::~ReceiveCupAwardRsp() = default;
