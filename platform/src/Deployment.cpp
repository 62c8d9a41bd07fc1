/*
 * Keeps one process-wide deployment that is replaced as a whole, and renders its four endpoints as
 * one line of text that tells whether a key is set but leaves the key out.
 */
#include "platform/Deployment.h"

namespace platform {

namespace {
Deployment& currentDeployment() {
    static Deployment d;
    return d;
}

// An empty host is shown as a dash, so no host with port 80 gives "-:80".
std::string endpoint(const std::string& host, int port) {
    return (host.empty() ? std::string("-") : host) + ":" + std::to_string(port);
}
}  // namespace

const Deployment& Deployment::current() { return currentDeployment(); }

void Deployment::setCurrent(const Deployment& d) { currentDeployment() = d; }

std::string Deployment::describe() const {
    return "game " + endpoint(m_gameHost, m_gamePort) + ", lobby " + endpoint(m_lobbyHost, m_lobbyPort) + ", web " +
           endpoint(m_webHost, m_webPort) + ", pay " + endpoint(getPayHost(), getPayPort()) + ", " +
           (m_key.empty() ? "no key" : "key set");
}

}  // namespace platform
