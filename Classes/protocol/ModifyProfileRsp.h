#pragma once

#include "protocol/ProfileFields.h"
#include "protocol/StatusRspMsg.h"

// Reply "modifyProfileRsp": the profile as the server stored it.
class ModifyProfileRsp : public StatusRspMsg, public ProfileFields {
public:
    static constexpr const char* kType = "modifyProfileRsp";

    ModifyProfileRsp();
    ~ModifyProfileRsp() override;
    ModifyProfileRsp(const ModifyProfileRsp&) = delete;
    ModifyProfileRsp& operator=(const ModifyProfileRsp&) = delete;

    void decode(const cJSON* root);
};
