#pragma once

class CCNetInterface;

// The application's receiver of network events; every call runs on the task
// thread. Data passed to OnNetEventRead is valid only during the call.
class CNetMsgBack {
public:
    virtual void OnNetEventOpen(CCNetInterface* handle) = 0;
    virtual void OnNetEventRead(CCNetInterface* handle, char* data, unsigned length) = 0;
    virtual void OnNetEventClose(CCNetInterface* handle) = 0;
    // The outcome of a connect request; handle is null when the connect failed.
    virtual void OnNetSockCreateBack(unsigned connectId, CCNetInterface* handle) = 0;
    virtual ~CNetMsgBack() = default;
};
