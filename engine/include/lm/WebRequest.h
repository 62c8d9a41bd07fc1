#pragma once

#include "lm/Object.h"

#include <functional>
#include <string>
#include <vector>

namespace lm {

class WebReply;

// One HTTP request. Filled on the main thread and given to WebClient::send, which
// copies what the transfer needs, so changing the request afterwards is harmless.
class WebRequest : public Object {
public:
    enum class Type { GET, POST };
    using Callback = std::function<void(WebReply*)>;

    static WebRequest* create();  // autoreleased

    void setUrl(const std::string& url) { m_url = url; }
    const std::string& getUrl() const { return m_url; }
    void setMethod(Type t) { m_type = t; }
    Type getMethod() const { return m_type; }
    // Whole header lines, e.g. "Content-Type: application/octet-stream".
    void setHeaders(const std::vector<std::string>& headers) { m_headers = headers; }
    const std::vector<std::string>& getHeaders() const { return m_headers; }
    void setBody(const char* data, size_t size) { m_body.assign(data, size); }
    void setBody(const std::string& body) { m_body = body; }
    const std::string& getBody() const { return m_body; }
    void setTag(const std::string& tag) { m_tag = tag; }
    const std::string& getTag() const { return m_tag; }
    // Runs on the main thread when the transfer is over, whatever its outcome.
    void setOnReply(Callback cb) { m_callback = std::move(cb); }
    const Callback& getOnReply() const { return m_callback; }

private:
    std::string m_url;
    Type m_type = Type::GET;
    std::vector<std::string> m_headers;
    std::string m_body;
    std::string m_tag;
    Callback m_callback;
};

}  // namespace lm
