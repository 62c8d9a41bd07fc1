#pragma once

#include <string>
#include <utility>
#include <vector>

namespace lm {

class HttpRequest;

// Result of one transfer, handed to the request's callback on the main thread and
// valid only during that call. Succeeded means the transfer completed with an HTTP
// status of 2xx; anything else (refused, timed out, too large, 404...) is a failure
// with error text.
class HttpResponse {
public:
    explicit HttpResponse(HttpRequest* request = nullptr) : request_(request) {}

    HttpRequest* getHttpRequest() const { return request_; }
    bool isSucceed() const { return succeeded_; }
    long getResponseCode() const { return code_; }  // 0 when no HTTP reply arrived
    const std::vector<char>& getResponseData() const { return data_; }
    std::string getResponseDataString() const { return std::string(data_.begin(), data_.end()); }
    const std::vector<char>& getResponseHeader() const { return header_; }  // raw header lines
    const std::string& getErrorBuffer() const { return error_; }

    void setHttpRequest(HttpRequest* r) { request_ = r; }
    void setSucceed(bool v) { succeeded_ = v; }
    void setResponseCode(long v) { code_ = v; }
    std::vector<char>& data() { return data_; }
    std::vector<char>& header() { return header_; }
    void setErrorBuffer(std::string v) { error_ = std::move(v); }

private:
    HttpRequest* request_;
    bool succeeded_ = false;
    long code_ = 0;
    std::vector<char> data_;
    std::vector<char> header_;
    std::string error_;
};

}  // namespace lm
