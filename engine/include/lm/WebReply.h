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
    explicit WebReply(WebRequest* request = nullptr) : m_request(request) {}

    WebRequest* getRequest() const { return m_request; }
    bool succeeded() const { return m_succeeded; }
    long getStatus() const { return m_code; }  // 0 when no HTTP reply arrived
    const std::vector<char>& getBody() const { return m_data; }
    std::string getBodyText() const { return std::string(m_data.begin(), m_data.end()); }
    const std::vector<char>& getHeaderBytes() const { return m_header; }  // raw header lines
    const std::string& getError() const { return m_error; }

    void setRequest(WebRequest* r) { m_request = r; }
    void setSucceeded(bool v) { m_succeeded = v; }
    void setStatus(long v) { m_code = v; }
    std::vector<char>& data() { return m_data; }
    std::vector<char>& header() { return m_header; }
    void setError(std::string v) { m_error = std::move(v); }

private:
    WebRequest* m_request;
    bool m_succeeded = false;
    long m_code = 0;
    std::vector<char> m_data;
    std::vector<char> m_header;
    std::string m_error;
};

}  // namespace lm
