/*
 * Adds no decoding or state of its own to AwardClaimRsp.
 */
#include "protocol/GetHVIPAwardRsp.h"

GetHVIPAwardRsp::GetHVIPAwardRsp() = default;

GetHVIPAwardRsp::~GetHVIPAwardRsp() = default;
