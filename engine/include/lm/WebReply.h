#pragma once

#include <string>
#include <utility>
#include <vector>

namespace lm {

class WebRequest;

// Result of one transfer, handed to the request's callback on the main thread and
// valid only during that call. Succeeded means the transfer completed with an HTTP
// status of 2xx; anything else (refused, timed out, too large, 404...) is a failure
// with error text.
class WebReply {
public:
    explicit WebReply(WebRequest* request = nullptr) : request_(request) {}

    WebRequest* getRequest() const { return request_; }
    bool succeeded() const { return succeeded_; }
    long getStatus() const { return code_; }  // 0 when no HTTP reply arrived
    const std::vector<char>& getBody() const { return data_; }
    std::string getBodyText() const { return std::string(data_.begin(), data_.end()); }
    const std::vector<char>& getHeaderBytes() const { return header_; }  // raw header lines
    const std::string& getError() const { return error_; }

    void setRequest(WebRequest* r) { request_ = r; }
    void setSucceeded(bool v) { succeeded_ = v; }
    void setStatus(long v) { code_ = v; }
    std::vector<char>& data() { return data_; }
    std::vector<char>& header() { return header_; }
    void setError(std::string v) { error_ = std::move(v); }

private:
    WebRequest* request_;
    bool succeeded_ = false;
    long code_ = 0;
    std::vector<char> data_;
    std::vector<char> header_;
    std::string error_;
};

}  // namespace lm
