#include "platform/Deployment.h"

namespace platform {

namespace {
Deployment& currentDeployment() {
    static Deployment d;
    return d;
}

std::string endpoint(const std::string& host, int port) {
    return (host.empty() ? std::string("-") : host) + ":" + std::to_string(port);
}
}  // namespace

const Deployment& Deployment::current() { return currentDeployment(); }

void Deployment::setCurrent(const Deployment& d) { currentDeployment() = d; }

std::string Deployment::describe() const {
    return "game " + endpoint(gameHost_, gamePort_) + ", lobby " + endpoint(lobbyHost_, lobbyPort_) + ", web " +
           endpoint(webHost_, webPort_) + ", pay " + endpoint(getPayHost(), getPayPort()) + ", " +
           (key_.empty() ? "no key" : "key set");
}

}  // namespace platform
