/*
 * Reads a JSON deployment file into a platform::Deployment in three layers: load gathers the
 * bytes, parse checks the structure, and parseEndpoint with the small digit helpers checks single
 * values. The first problem stops the work, and its reason travels up through `error`, where load
 * puts the path in front. Results are built in locals and copied out at the end, so a failed call
 * leaves the caller's deployment as it was.
 */
#include "ServersFile.h"

#include <cjson/cJSON.h>

#include <fstream>
#include <memory>
#include <sstream>

namespace {
// Checked after each chunk is appended, so the text can pass the limit by at most one read buffer
// before load gives up. A file of exactly 65536 bytes is still accepted.
constexpr std::size_t kMaxFileSize = 64 * 1024;

// Frees the whole tree on every return path of parse. Item pointers and their valuestring belong
// to that tree, so they must not outlive the root.
struct JsonDeleter {
    void operator()(cJSON* j) const { cJSON_Delete(j); }
};

// The five-character cap comes first and keeps v at 99999 or less, so the sum cannot overflow an
// int. "00080" gives 80, "65536" fails the range check, and `port` is written only on success.
bool parsePort(const std::string& text, int& port) {
    if (text.empty() || text.size() > 5) return false;
    int v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    if (v < 1 || v > 65535) return false;
    port = v;
    return true;
}

// Exactly `length` characters, each a decimal digit, or (hex) a digit or a to f.
bool fixedDigits(const char* text, std::size_t length, bool hex) {
    std::size_t n = 0;
    for (; text[n] != '\0'; ++n) {
        const char c = text[n];
        const bool digit = c >= '0' && c <= '9';
        if (!digit && !(hex && c >= 'a' && c <= 'f')) return false;
    }
    // Catches both too short and too long a text, since the loop runs to the terminator.
    return n == length;
}

// The optional "fallback" object: the relief's package ids. Errors name the field, never
// its text (the in-app id is a secret).
bool parseFallback(const cJSON* root, platform::Deployment& d, std::string& error) {
    const cJSON* fallback = cJSON_GetObjectItemCaseSensitive(root, "fallback");
    if (!fallback) return true;
    if (!cJSON_IsObject(fallback)) {
        error = "\"fallback\" must be an object {\"product\", \"service\", \"inapps\"}";
        return false;
    }
    struct Field {
        const char* name;
        std::size_t length;
        bool hex;
        const char* shape;
    };
    // The order matters: values[0] to values[2] go to setFallbackPackage by position. Once
    // "fallback" is present, all three fields are required.
    const Field fields[] = {{"product", 8, false, "eight decimal digits"},
                            {"service", 32, true, "32 lowercase hexadecimal digits"},
                            {"inapps", 32, true, "32 lowercase hexadecimal digits"}};
    std::string values[3];
    for (int i = 0; i < 3; ++i) {
        const cJSON* item = cJSON_GetObjectItemCaseSensitive(fallback, fields[i].name);
        // cJSON_IsString is false for a null item, so a missing field gets the same message as a
        // malformed one.
        if (!cJSON_IsString(item) || !item->valuestring ||
            !fixedDigits(item->valuestring, fields[i].length, fields[i].hex)) {
            error = std::string("\"fallback\".\"") + fields[i].name + "\" must be " + fields[i].shape;
            return false;
        }
        values[i] = item->valuestring;
    }
    d.setFallbackPackage(values[0], values[1], values[2]);
    return true;
}
}  // namespace

// Splits the text into host and port text, then checks both. "[::1]:9000" has its bracket closing
// at index 4, giving host "::1" and port 9000; "[::1]" alone takes defaultPort. A colon with
// nothing after it is refused instead of falling back to the default.
bool ServersFile::parseEndpoint(const std::string& text, int defaultPort, std::string& host, int& port) {
    std::string h;
    std::string p;
    if (!text.empty() && text[0] == '[') {
        const std::size_t close = text.find(']');
        if (close == std::string::npos) return false;
        h = text.substr(1, close - 1);
        const std::string rest = text.substr(close + 1);
        if (!rest.empty()) {
            if (rest[0] != ':') return false;
            p = rest.substr(1);
            if (p.empty()) return false;
        }
    } else {
        const std::size_t colon = text.find(':');
        if (colon != std::string::npos) {
            if (text.find(':', colon + 1) != std::string::npos) return false;  // bare v6 needs brackets
            h = text.substr(0, colon);
            p = text.substr(colon + 1);
            if (p.empty()) return false;
        } else {
            h = text;
        }
    }
    // Reached by texts such as "", ":80" and "[]:80".
    if (h.empty()) return false;
    for (char c : h)
        if (c == ' ' || c == '/' || static_cast<unsigned char>(c) < 0x21) return false;
    int v = defaultPort;
    if (!p.empty() && !parsePort(p, v)) return false;
    host = h;
    port = v;
    return true;
}

bool ServersFile::parse(const std::string& text, platform::Deployment& out, std::string& error) {
    // Trailing text after the object is an error too.
    std::unique_ptr<cJSON, JsonDeleter> root(
        text.find('\0') == std::string::npos ? cJSON_ParseWithOpts(text.c_str(), nullptr, 1) : nullptr);
    // The root is also null when the text holds a NUL byte: c_str() would end there for the parser
    // and hide whatever follows.
    if (!root) {
        error = "not valid JSON";
        return false;
    }
    if (!cJSON_IsObject(root.get())) {
        error = "the top level must be a JSON object";
        return false;
    }
    platform::Deployment d;
    struct Server {
        const char* name;
        int defaultPort;
        bool required;
    };
    // "pay" shares the web server's default port. When it is absent the loop skips it and setPay
    // is not called.
    const Server servers[] = {{"game", platform::Deployment::kGamePort, true},
                              {"lobby", platform::Deployment::kLobbyPort, true},
                              {"web", platform::Deployment::kWebPort, true},
                              {"pay", platform::Deployment::kWebPort, false}};
    for (const Server& s : servers) {
        const cJSON* item = cJSON_GetObjectItemCaseSensitive(root.get(), s.name);
        if (!item) {
            if (s.required) {
                error = std::string("\"") + s.name + "\" is missing";
                return false;
            }
            continue;
        }
        if (!cJSON_IsString(item) || !item->valuestring) {
            error = std::string("\"") + s.name + "\" must be a text \"HOST[:PORT]\"";
            return false;
        }
        std::string host;
        int port = 0;
        if (!parseEndpoint(item->valuestring, s.defaultPort, host, port)) {
            error = std::string("\"") + s.name + "\" is not HOST[:PORT] with a port from 1 to 65535: \"" +
                    item->valuestring + "\"";
            return false;
        }
        // A std::string makes the comparisons below compare characters, not pointers.
        const std::string name = s.name;
        if (name == "game")
            d.setGame(host, port);
        else if (name == "lobby")
            d.setLobby(host, port);
        else if (name == "web")
            d.setWeb(host, port);
        else
            d.setPay(host, port);
    }
    const cJSON* key = cJSON_GetObjectItemCaseSensitive(root.get(), "key");
    if (key) {
        if (!cJSON_IsString(key) || !key->valuestring) {
            error = "\"key\" must be a text";
            return false;
        }
        d.setKey(key->valuestring);
    }
    if (!parseFallback(root.get(), d, error)) return false;
    out = d;
    return true;
}

bool ServersFile::load(const std::string& path, platform::Deployment& out, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path;
        return false;
    }
    std::string text;
    char buf[4096];
    // The last, short read fails the stream but still delivers bytes, so gcount() keeps the loop
    // going for it. A 5000-byte file arrives as 4096 and then 904 bytes, and the next read yields
    // 0 and ends the loop.
    while (in.read(buf, sizeof buf) || in.gcount() > 0) {
        text.append(buf, static_cast<std::size_t>(in.gcount()));
        if (text.size() > kMaxFileSize) {
            error = path + ": too large for a deployment file";
            return false;
        }
    }
    if (!parse(text, out, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}
