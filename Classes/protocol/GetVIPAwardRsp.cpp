/*
 * Defines only construction and destruction; the class adds no decoding here.
 */
#include "protocol/GetVIPAwardRsp.h"

GetVIPAwardRsp::GetVIPAwardRsp() = default;

GetVIPAwardRsp::~GetVIPAwardRsp() = default;
