#pragma once

// Small value types that travel between native code and the phone's Java side.

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// One call across the bridge, in either direction, as the call log keeps it.
struct JavaCall {
    std::string name;               // e.g. "getDeviceId", or "native.loginResult" for a call back
    std::vector<std::string> args;  // every argument as text, in order
};

// What the platform SDK's login gives back.
struct SdkLoginResult {
    int status = 0;  // 0 signed in; anything else: failed or cancelled (the other fields are empty)
    int userId = 0;
    std::string userName;
    std::string desc;
    std::string timestamp;
    std::string sign;
    std::string amounts;
};

// The social-network profile of the signed-in user.
struct SocialProfile {
    std::string id;
    std::string name;
    std::string userName;
    std::string city;
};

}  // namespace platform
