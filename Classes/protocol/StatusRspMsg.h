#pragma once

#include <string>

struct cJSON;

// Base of every lobby reply and push: "type", "succ" (0 = success) and "emsg".
class StatusRspMsg {
public:
    // "succ" that is neither a number nor a string holding one (true, null, "ok"):
    // a failure, never read as success.
    static constexpr int kSuccUnreadable = -1;

    StatusRspMsg();
    virtual ~StatusRspMsg();

    virtual std::string getType() const;
    virtual void setType(std::string type);
    virtual std::string getEmsg() const;
    virtual void setEmsg(std::string emsg);
    virtual int getSucc() const;
    virtual void setSucc(int succ);

    // Reads the status keys. "emsg" is kept only when "succ" is present and not 0;
    // without "succ" the status and the message keep their values. A numeric
    // string "succ" reads as its number; any other kind as kSuccUnreadable.
    void decode(const cJSON* root);

private:
    std::string m_type;
    std::string m_emsg;
    int m_succ = 0;
};
