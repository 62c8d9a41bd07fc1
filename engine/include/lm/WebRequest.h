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

    void setUrl(const std::string& url) { url_ = url; }
    const std::string& getUrl() const { return url_; }
    void setMethod(Type t) { type_ = t; }
    Type getMethod() const { return type_; }
    // Whole header lines, e.g. "Content-Type: application/octet-stream".
    void setHeaders(const std::vector<std::string>& headers) { headers_ = headers; }
    const std::vector<std::string>& getHeaders() const { return headers_; }
    void setBody(const char* data, size_t size) { body_.assign(data, size); }
    void setBody(const std::string& body) { body_ = body; }
    const std::string& getBody() const { return body_; }
    void setTag(const std::string& tag) { tag_ = tag; }
    const std::string& getTag() const { return tag_; }
    // Runs on the main thread when the transfer is over, whatever its outcome.
    void setOnReply(Callback cb) { callback_ = std::move(cb); }
    const Callback& getOnReply() const { return callback_; }

private:
    std::string url_;
    Type type_ = Type::GET;
    std::vector<std::string> headers_;
    std::string body_;
    std::string tag_;
    Callback callback_;
};

}  // namespace lm
