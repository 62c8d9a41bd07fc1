#include "protocol/ReceiveTaskAwardRsp.h"

ReceiveTaskAwardRsp::ReceiveTaskAwardRsp() = default;

ReceiveTaskAwardRsp::~ReceiveTaskAwardRsp() = default;
