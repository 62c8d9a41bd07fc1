#pragma once

// Where this installation's servers are, the built-in key text and the fallback gem package
// of the relief's charge offer. The host fills it in before the app launches; the app's
// server configuration reads it. Host names, the key and the package ids never come from
// the code.
//
// The key and the package's in-app secret are secrets: describe() leaves them and the
// package out, and nothing here logs them.

#include <string>

namespace platform {

class Deployment {
public:
    static constexpr int kGamePort = 45678;
    static constexpr int kLobbyPort = 59002;
    static constexpr int kWebPort = 58082;

    // The settings the app reads (empty hosts and key until the host sets them).
    static const Deployment& current();
    static void setCurrent(const Deployment& d);

    const std::string& getGameHost() const { return m_gameHost; }
    int getGamePort() const { return m_gamePort; }
    void setGame(const std::string& host, int port = kGamePort) {
        m_gameHost = host;
        m_gamePort = port;
    }

    const std::string& getLobbyHost() const { return m_lobbyHost; }
    int getLobbyPort() const { return m_lobbyPort; }
    void setLobby(const std::string& host, int port = kLobbyPort) {
        m_lobbyHost = host;
        m_lobbyPort = port;
    }

    const std::string& getWebHost() const { return m_webHost; }
    int getWebPort() const { return m_webPort; }
    void setWeb(const std::string& host, int port = kWebPort) {
        m_webHost = host;
        m_webPort = port;
    }

    // The payment server is the web server unless set apart.
    const std::string& getPayHost() const { return m_hasPay ? m_payHost : m_webHost; }
    int getPayPort() const { return m_hasPay ? m_payPort : m_webPort; }
    bool hasOwnPay() const { return m_hasPay; }
    void setPay(const std::string& host, int port = kWebPort) {
        m_payHost = host;
        m_payPort = port;
        m_hasPay = true;
    }
    void clearPay() {
        m_payHost.clear();
        m_payPort = kWebPort;
        m_hasPay = false;
    }

    const std::string& getKey() const { return m_key; }
    void setKey(const std::string& key) { m_key = key; }

    // The store product id (eight decimal digits), the payment provider's service id and
    // its in-app secret (32 lowercase hexadecimal digits each) of the package offered when
    // the gem list has none of the relief's level. Empty until the host sets them.
    const std::string& getFallbackProduct() const { return m_fallbackProduct; }
    const std::string& getFallbackService() const { return m_fallbackService; }
    const std::string& getFallbackInapps() const { return m_fallbackInapps; }
    void setFallbackPackage(const std::string& product, const std::string& service, const std::string& inapps) {
        m_fallbackProduct = product;
        m_fallbackService = service;
        m_fallbackInapps = inapps;
    }

    // "game H:P, lobby H:P, web H:P, pay H:P, key set|no key": safe to log.
    std::string describe() const;

private:
    std::string m_gameHost;
    int m_gamePort = kGamePort;
    std::string m_lobbyHost;
    int m_lobbyPort = kLobbyPort;
    std::string m_webHost;
    int m_webPort = kWebPort;
    std::string m_payHost;
    int m_payPort = kWebPort;
    bool m_hasPay = false;
    std::string m_key;
    std::string m_fallbackProduct;
    std::string m_fallbackService;
    std::string m_fallbackInapps;
};

}  // namespace platform
