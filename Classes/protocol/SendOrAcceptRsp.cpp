#include "protocol/SendOrAcceptRsp.h"

SendOrAcceptRsp::SendOrAcceptRsp() = default;

SendOrAcceptRsp::~SendOrAcceptRsp() = default;
