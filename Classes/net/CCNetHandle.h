#pragma once

#include <netinet/in.h>

#include <atomic>
#include <ctime>

#include "net/CCDes.h"
#include "net/CCMutex.h"
#include "net/CCNETInputStream.h"
#include "net/CCNETOutputStream.h"
#include "net/CCNetInterface.h"

class CCMesBlock;

// One TCP connection of the socket framework. Every operation runs under the
// handle's own lock, on whichever thread calls it.
class CCNetHandle : public CCNetInterface {
public:
    CCNetHandle();
    ~CCNetHandle() override;
    CCNetHandle(const CCNetHandle&) = delete;
    CCNetHandle& operator=(const CCNetHandle&) = delete;

    // CCNetInterface
    bool Send(const char* body, unsigned n, bool des, bool crc) override;
    bool Send(unsigned type, unsigned command, const char* data, unsigned n, bool des, bool crc) override;
    bool Send(unsigned type, unsigned command, bool des, bool crc) override;
    bool Send(char* data, unsigned n) override;
    void Close() override;
    unsigned short GetPort() override;
    const char* GetIP() override;
    void SetKey(const char* keyText) override;
    const char* GetKey() override;
    int GetState() override;
    void SetTranModle(TranModel model) override;
    TranModel GetTranModle() override;

    // Network thread.
    virtual bool OnEventSend();
    virtual void OnEventClose();
    virtual bool OnEventRead();
    bool PutOutputStream(CCMesBlock* block);
    void CloseSocket(int keepRegistered);

    // Task thread: a blocking connect to a dotted IPv4 address.
    bool Connect(const char* host, unsigned short port);
    void Init();
    bool SetSndTimeO();
    bool SetRcvTimeO();

    // Writes the head of frame (total bytes: 32 + body), enciphers and checks
    // the body as asked; returns the frame length to send, 0 when refused.
    unsigned PackFrame(char* frame, unsigned total, bool des, bool crc);
    // PackFrame, then the frame is queued for sending.
    bool MakeData(char* frame, unsigned total, bool des, bool crc);
    // Copies n bytes into a block for the engine's output queue.
    bool PutOutputQueue(const char* data, unsigned n);

    // Called by the input stream with one deciphered body.
    void PostData(const char* body, unsigned n);

    // True while the descriptor fd belongs to this open connection.
    bool IsOpenOn(int fd);
    int GetSocket();
    unsigned GetFlags();
    // A closed handle whose closed event has reached the application may
    // connect again; the handle manager asks this before reusing it.
    bool IsReusable();
    void OnCloseDelivered() { m_bClosePending = false; }
    // Data read and posted but not yet handed to the application (task thread
    // after each data event). Past NET_MAX_IN_FLIGHT_* the socket is not read.
    void OnDataDelivered(unsigned n);
    unsigned InFlightBytes() const { return m_nInFlightBytes.load(); }
    unsigned InFlightBlocks() const { return m_nInFlightBlocks.load(); }
    bool IsInputBacklogged() const;

    // Body size for n data bytes: 12 + n rounded up to a multiple of 8.
    static unsigned BodySize(unsigned n) { return (n + 19) / 8 * 8; }

private:
    bool PostEvent(uint32_t event, const char* data, unsigned n);
    int SendData(const char* data, unsigned n);
    bool SendBody(unsigned type, unsigned command, const char* data, unsigned n, bool des, bool crc);

    CCMutex m_mutex;
    unsigned m_nFlags = 0;
    sockaddr_in m_addr{};
    char m_szKey[NET_KEY_SIZE] = {};
    int m_nSocket = -1;
    int m_nState = 0;
    TranModel m_tranModel = TRAN_FRAME;
    CCNETInputStream m_input;
    CCNETOutputStream m_output;
    unsigned m_nCounter = 0;
    time_t m_lastTime = 0;
    CCDes::Schedule m_schedule{};
    std::atomic<bool> m_bClosePending{false};
    std::atomic<unsigned> m_nInFlightBytes{0};
    std::atomic<unsigned> m_nInFlightBlocks{0};
    char m_szIP[INET_ADDRSTRLEN] = {};
};
