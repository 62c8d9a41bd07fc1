#pragma once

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

protected:
    // A new object holding "sid", the session of the login reply. The caller owns it.
    cJSON* getJsonObject() const;
    // Prints the object without formatting and frees it; empty text when it cannot.
    static std::string printAndFree(cJSON* object);
};
