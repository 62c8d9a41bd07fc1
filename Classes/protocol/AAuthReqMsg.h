#pragma once

#include <cstdint>
#include <string>

struct cJSON;

// Base of every lobby request: the JSON object of a request starts with the session.
class AAuthReqMsg {
public:
    AAuthReqMsg();
    virtual ~AAuthReqMsg();
    AAuthReqMsg(const AAuthReqMsg&) = delete;
    AAuthReqMsg& operator=(const AAuthReqMsg&) = delete;

    // Requests are only sent; nothing is read into them.
    virtual void decode(const cJSON* root);
    // The request as unformatted JSON text; empty for the base.
    virtual std::string encode();

    // The session the request goes out in ("sid" of the login reply, and the user id some
    // requests carry as "uid"): the sender hands it just before encoding.
    void setSession(std::string sid, uint32_t uid);
    const std::string& getSid() const;
    uint32_t getUid() const;

protected:
    // A new object holding "sid", the session handed in. The caller owns it.
    cJSON* getJsonObject() const;
    // Prints the object without formatting and frees it; empty text when it cannot.
    static std::string printAndFree(cJSON* object);

private:
    std::string m_sid;
    uint32_t m_uid = 0;
};
