#include "platform/Updater.h"

namespace platform {

bool Updater::startUpdate(const std::string& url) {
    log_.record("startUpdate", {url});
    if (!script_.startOk) return false;
    float at = 0.f;
    for (int state : script_.states) {
        at += script_.stateInterval;
        courier_.send(at, [this, state] { entry_.updateState(state); });
    }
    return true;
}

}  // namespace platform
