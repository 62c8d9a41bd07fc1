#pragma once

#include "protocol/GoldRsp.h"

// Reply "updateNewTagRsp": the gold after the tutorial award.
class NewHandTeachOverRsp : public GoldRsp {
public:
    static constexpr const char* kType = "updateNewTagRsp";

    NewHandTeachOverRsp();
    ~NewHandTeachOverRsp() override;
};
