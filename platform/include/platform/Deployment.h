#pragma once

// Where this installation's servers are, and the built-in key text. The host fills it in
// before the app launches; the app's server configuration reads it. Host names and the key
// never come from the code.
//
// The key is a secret: describe() leaves it out, and nothing here logs it.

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
};

}  // namespace platform
