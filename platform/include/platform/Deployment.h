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

    const std::string& getGameHost() const { return gameHost_; }
    int getGamePort() const { return gamePort_; }
    void setGame(const std::string& host, int port = kGamePort) {
        gameHost_ = host;
        gamePort_ = port;
    }

    const std::string& getLobbyHost() const { return lobbyHost_; }
    int getLobbyPort() const { return lobbyPort_; }
    void setLobby(const std::string& host, int port = kLobbyPort) {
        lobbyHost_ = host;
        lobbyPort_ = port;
    }

    const std::string& getWebHost() const { return webHost_; }
    int getWebPort() const { return webPort_; }
    void setWeb(const std::string& host, int port = kWebPort) {
        webHost_ = host;
        webPort_ = port;
    }

    // The payment server is the web server unless set apart.
    const std::string& getPayHost() const { return hasPay_ ? payHost_ : webHost_; }
    int getPayPort() const { return hasPay_ ? payPort_ : webPort_; }
    bool hasOwnPay() const { return hasPay_; }
    void setPay(const std::string& host, int port = kWebPort) {
        payHost_ = host;
        payPort_ = port;
        hasPay_ = true;
    }
    void clearPay() {
        payHost_.clear();
        payPort_ = kWebPort;
        hasPay_ = false;
    }

    const std::string& getKey() const { return key_; }
    void setKey(const std::string& key) { key_ = key; }

    // The store product id (eight decimal digits), the payment provider's service id and
    // its in-app secret (32 lowercase hexadecimal digits each) of the package offered when
    // the gem list has none of the relief's level. Empty until the host sets them.
    const std::string& getFallbackProduct() const { return fallbackProduct_; }
    const std::string& getFallbackService() const { return fallbackService_; }
    const std::string& getFallbackInapps() const { return fallbackInapps_; }
    void setFallbackPackage(const std::string& product, const std::string& service, const std::string& inapps) {
        fallbackProduct_ = product;
        fallbackService_ = service;
        fallbackInapps_ = inapps;
    }

    // "game H:P, lobby H:P, web H:P, pay H:P, key set|no key": safe to log.
    std::string describe() const;

private:
    std::string gameHost_;
    int gamePort_ = kGamePort;
    std::string lobbyHost_;
    int lobbyPort_ = kLobbyPort;
    std::string webHost_;
    int webPort_ = kWebPort;
    std::string payHost_;
    int payPort_ = kWebPort;
    bool hasPay_ = false;
    std::string key_;
    std::string fallbackProduct_;
    std::string fallbackService_;
    std::string fallbackInapps_;
};

}  // namespace platform
