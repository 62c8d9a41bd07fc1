#pragma once

// The deployment file: {"game": "HOST[:PORT]", "lobby": "HOST[:PORT]", "web": "HOST[:PORT]",
// "pay": "HOST[:PORT]", "key": "TEXT", "fallback": {"product": "DIGITS", "service": "HEX",
// "inapps": "HEX"}}. "pay" defaults to the web server, every port to the server's fixed port;
// "fallback" (the relief's package when the gem list has none) is optional. Error messages
// never quote the key or the package ids.

#include <string>

#include "platform/Deployment.h"

class ServersFile {
public:
    static bool load(const std::string& path, platform::Deployment& out, std::string& error);
    static bool parse(const std::string& text, platform::Deployment& out, std::string& error);
    // "host", "host:port" or "[v6 address]:port"; false for an empty host or a bad port.
    static bool parseEndpoint(const std::string& text, int defaultPort, std::string& host, int& port);
};
