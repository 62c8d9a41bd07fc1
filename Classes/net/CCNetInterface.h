#pragma once

#include "net/CCNetDefine.h"

// What the application sees of a connection.
class CCNetInterface {
public:
    // Frame sends: true when the frame was queued.
    virtual bool Send(const char* body, unsigned n, bool des, bool crc) = 0;
    virtual bool Send(unsigned type, unsigned command, const char* data, unsigned n, bool des, bool crc) = 0;
    virtual bool Send(unsigned type, unsigned command, bool des, bool crc) = 0;
    // Raw send: the bytes go out unchanged.
    virtual bool Send(char* data, unsigned n) = 0;
    virtual void Close() = 0;
    virtual unsigned short GetPort() = 0;
    virtual const char* GetIP() = 0;
    virtual void SetKey(const char* keyText) = 0;
    virtual const char* GetKey() = 0;
    virtual int GetState() = 0;
    virtual void SetTranModle(TranModel model) = 0;
    virtual TranModel GetTranModle() = 0;

protected:
    virtual ~CCNetInterface() = default;
};
