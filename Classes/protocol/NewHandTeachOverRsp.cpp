/*
 * Defines only construction and destruction; the class adds no decoding here.
 */
#include "protocol/NewHandTeachOverRsp.h"

NewHandTeachOverRsp::NewHandTeachOverRsp() = default;

NewHandTeachOverRsp::~NewHandTeachOverRsp() = default;
