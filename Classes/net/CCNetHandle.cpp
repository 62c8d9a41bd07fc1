/*
 * Implements one TCP connection shared by application threads and the network thread. Connect
 * opens the socket, resets the state and registers with the engine, which then drives OnEventRead,
 * OnEventSend and OnEventClose. A send packs a frame, or takes raw bytes, and queues a block; the
 * engine brings it back through PutOutputStream into m_output, and OnEventSend writes it to the
 * socket. Received bytes are cut by m_input in frame mode or posted as they come in raw mode. The
 * recursive m_mutex guards the state, while the in-flight counters are atomic and are changed
 * without it.
 */
#include "net/CCNetHandle.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "net/CCAutoMutex.h"
#include "net/CCCrc32.h"
#include "net/CCMemPool.h"
#include "net/CCMesBlock.h"
#include "net/CCNetEngine.h"
#include "net/CNetModule.h"

namespace {

// Writes the lowest byte first on any host: 0x130 becomes 30 01 00 00 in hexadecimal.
void PutU32(char* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<char>((v >> (8 * i)) & 0xFFu);
}

bool SetBlocking(int fd, bool blocking) {
    // The current flags are read first so that only O_NONBLOCK changes.
    int fl = fcntl(fd, F_GETFL, 0);
    if (fl < 0) return false;
    fl = blocking ? (fl & ~O_NONBLOCK) : (fl | O_NONBLOCK);
    return fcntl(fd, F_SETFL, fl) == 0;
}

void SetTimeout(int fd, int option, int ms) {
    timeval tv;
    // 2500 ms becomes 2 seconds and 500000 microseconds, which keeps tv_usec below one million.
    tv.tv_sec = ms / 1000;
    tv.tv_usec = (ms % 1000) * 1000;
    setsockopt(fd, SOL_SOCKET, option, &tv, sizeof(tv));
}

}  // namespace

// m_input gets this handle so that it can post packets and request a close. The schedule is
// derived from m_szKey here and again in SetKey, which keeps the two in step.
CCNetHandle::CCNetHandle() : m_input(this) { CCDes::MakeSchedule(m_szKey, m_schedule); }

CCNetHandle::~CCNetHandle() {
    if (m_nSocket >= 0) ::close(m_nSocket);
}

// ---- connection -----------------------------------------------------------

bool CCNetHandle::Connect(const char* host, unsigned short port) {
    CCAutoMutex lock(&m_mutex);
    if (host == nullptr || m_nState == 1 || m_nSocket >= 0) return false;
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return false;
    std::memset(&m_addr, 0, sizeof(m_addr));
    m_addr.sin_family = AF_INET;
    m_addr.sin_port = htons(port);
    if (inet_pton(AF_INET, host, &m_addr.sin_addr) != 1) {
        ::close(fd);
        return false;
    }
    SetBlocking(fd, true);
    int size = NET_STREAM_SIZE;
    // The buffer sizes are set before connect because TCP agrees on window scaling during the
    // handshake.
    setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &size, sizeof(size));
    setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &size, sizeof(size));
    SetTimeout(fd, SO_RCVTIMEO, 500);
    int on = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
    // Linux applies the send timeout to connect as well, so the blocking connect below gives up
    // after about two seconds.
    SetTimeout(fd, SO_SNDTIMEO, 2000);
    SetTimeout(fd, SO_RCVTIMEO, 2000);
    m_nState = 0;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&m_addr), sizeof(m_addr)) != 0) {
        ::close(fd);
        return false;
    }
    // From here on the socket must not block, or one slow connection would hold up the network
    // thread for all the others.
    SetBlocking(fd, false);
    linger lg{0, 0};
    setsockopt(fd, SOL_SOCKET, SO_LINGER, &lg, sizeof(lg));
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
    Init();
    // Init leaves the state at 1. It goes back to 0 until registration has succeeded, so the
    // failure path below leaves a closed handle.
    m_nState = 0;
    CCNetEngine* engine = CCNetEngine::getSingletonPtr();
    // Set before the engine can see the handle, so that IsReusable stays false while the flag is
    // up, even after the socket has been closed.
    m_bClosePending = true;
    // A descriptor the select sets cannot hold is refused here, cleanly.
    if (engine == nullptr || !engine->InsertHandle(fd, this)) {
        m_bClosePending = false;
        ::close(fd);
        return false;
    }
    m_nSocket = fd;
    m_nState = 1;
    PostEvent(NET_EVENT_CONNECTED, nullptr, 0);
    return true;
}

// Clears what an earlier connection left in the streams and flags. The transfer mode is not
// touched, so a mode chosen before Connect survives.
void CCNetHandle::Init() {
    CCAutoMutex lock(&m_mutex);
    m_input.Reset();
    m_output.Reset();
    m_nFlags = 0;
    m_nState = 1;
    m_nCounter = 0;
    m_lastTime = time(nullptr);
    CNetModule* module = CNetModule::getSingletonPtr();
    char key[NET_KEY_SIZE] = {};
    if (module) module->GetBuiltinKey(key, sizeof(key));
    SetKey(key);
    std::memset(key, 0, sizeof(key));
}

bool CCNetHandle::SetSndTimeO() {
    CCAutoMutex lock(&m_mutex);
    if (m_nSocket < 0) return false;
    SetTimeout(m_nSocket, SO_SNDTIMEO, 10000);
    return true;
}

bool CCNetHandle::SetRcvTimeO() {
    CCAutoMutex lock(&m_mutex);
    if (m_nSocket < 0) return false;
    SetTimeout(m_nSocket, SO_RCVTIMEO, 10000);
    return true;
}

void CCNetHandle::SetKey(const char* keyText) {
    CCAutoMutex lock(&m_mutex);
    std::memset(m_szKey, 0, sizeof(m_szKey));
    if (keyText) {
        // At most 31 characters are taken, so the last byte of the 32-byte buffer remains the
        // terminator.
        size_t n = strnlen(keyText, NET_KEY_SIZE - 1);
        std::memcpy(m_szKey, keyText, n);
    }
    // Frames are ciphered with the schedule and not the text, so a key change has no effect until
    // it is rebuilt.
    CCDes::MakeSchedule(m_szKey, m_schedule);
}

const char* CCNetHandle::GetKey() {
    CCAutoMutex lock(&m_mutex);
    return m_szKey;
}

int CCNetHandle::GetState() {
    CCAutoMutex lock(&m_mutex);
    return m_nState;
}

void CCNetHandle::SetTranModle(TranModel model) {
    CCAutoMutex lock(&m_mutex);
    m_tranModel = model;
}

TranModel CCNetHandle::GetTranModle() {
    CCAutoMutex lock(&m_mutex);
    return m_tranModel;
}

unsigned short CCNetHandle::GetPort() {
    CCAutoMutex lock(&m_mutex);
    return ntohs(m_addr.sin_port);
}

// The text lives in the handle, and the next call writes over it.
const char* CCNetHandle::GetIP() {
    CCAutoMutex lock(&m_mutex);
    if (inet_ntop(AF_INET, &m_addr.sin_addr, m_szIP, sizeof(m_szIP)) == nullptr) m_szIP[0] = '\0';
    return m_szIP;
}

bool CCNetHandle::IsOpenOn(int fd) {
    CCAutoMutex lock(&m_mutex);
    // The descriptor is compared too: after a close and a reconnect, a result polled for the old
    // descriptor must not be applied to the new one.
    return m_nState == 1 && m_nSocket == fd && fd >= 0;
}

int CCNetHandle::GetSocket() {
    CCAutoMutex lock(&m_mutex);
    return m_nSocket;
}

unsigned CCNetHandle::GetFlags() {
    CCAutoMutex lock(&m_mutex);
    return m_nFlags;
}

bool CCNetHandle::IsReusable() {
    CCAutoMutex lock(&m_mutex);
    return m_nState == 0 && m_nSocket < 0 && !m_bClosePending;
}

// ---- sending (any thread) -------------------------------------------------

unsigned CCNetHandle::PackFrame(char* frame, unsigned total, bool des, bool crc) {
    CCAutoMutex lock(&m_mutex);
    // Accepts totals from 48 to 61440. The caller has already placed the body behind the space for
    // the head.
    if (frame == nullptr || total < NET_HEAD_SIZE + NET_MIN_BODY || total > NET_STREAM_SIZE) return 0;
    std::memset(frame, 0, NET_HEAD_SIZE);
    std::memcpy(frame + MES_NET_Head::OFF_MAGIC, NET_FRAME_MAGIC, sizeof(NET_FRAME_MAGIC));
    char* body = frame + NET_HEAD_SIZE;
    unsigned L = total - NET_HEAD_SIZE;
    uint32_t flags = 0;
    if (des) {
        CCDes* cipher = CCDes::getSingletonPtr();
        int n = cipher ? cipher->Encrypt(body, L, body, L, m_schedule)
                       : CCDes::des_min_do(body, L, body, L, &m_schedule, true);
        if (n > 0) {
            flags |= NET_FLAG_DES;
            L = static_cast<unsigned>(n);
        }
    }
    if (crc) {
        CCCrc32* sum = CCCrc32::getSingletonPtr();
        // Computed after encryption, matching the receiver, which verifies the sum before it
        // deciphers.
        PutU32(frame + MES_NET_Head::OFF_CRC, sum ? sum->GetCrc32(body, L) : CCCrc32::Compute(body, L));
        flags |= NET_FLAG_CRC;
    }
    PutU32(frame + MES_NET_Head::OFF_FLAGS, flags);
    PutU32(frame + MES_NET_Head::OFF_BODY_LEN, L);
    PutU32(frame + MES_NET_Head::OFF_FRAME_LEN, L + NET_HEAD_SIZE);
    return L + NET_HEAD_SIZE;
}

bool CCNetHandle::MakeData(char* frame, unsigned total, bool des, bool crc) {
    CCAutoMutex lock(&m_mutex);
    unsigned n = PackFrame(frame, total, des, crc);
    return n != 0 && PutOutputQueue(frame, n);
}

bool CCNetHandle::SendBody(unsigned type, unsigned command, const char* data, unsigned n, bool des, bool crc) {
    CCAutoMutex lock(&m_mutex);
    if (m_tranModel != TRAN_FRAME || m_nState != 1) return false;
    if (n > 0 && data == nullptr) return false;
    // A frame that can never fit the output stream is refused outright.
    if (n > NET_MAX_BODY - NET_BODY_HEAD_SIZE || NET_HEAD_SIZE + BodySize(n) > NET_STREAM_SIZE) return false;
    CCMemPool* pool = CCMemPool::getSingletonPtr();
    if (pool == nullptr) return false;
    unsigned total = NET_HEAD_SIZE + BodySize(n);
    char* frame = static_cast<char*>(pool->Allocate(total));
    if (frame == nullptr) {
        // Running out of memory for a frame ends the connection, besides failing this one send.
        Close();
        return false;
    }
    std::memset(frame, 0, total);
    char* body = frame + NET_HEAD_SIZE;
    PutU32(body + 0, type);
    PutU32(body + 4, command);
    // The length stored at offset 8 is the unpadded one, so the receiver can tell the data from
    // the zero bytes that fill up the body.
    PutU32(body + 8, n);
    if (n) std::memcpy(body + NET_BODY_HEAD_SIZE, data, n);
    bool ok = MakeData(frame, total, des, crc);
    // MakeData has copied the frame into a block by now, so the buffer can go back, with the size
    // it was allocated with.
    pool->Deallocate(frame, total);
    return ok;
}

bool CCNetHandle::Send(unsigned type, unsigned command, const char* data, unsigned n, bool des, bool crc) {
    return SendBody(type, command, data, n, des, crc);
}

bool CCNetHandle::Send(unsigned type, unsigned command, bool des, bool crc) {
    return SendBody(type, command, nullptr, 0, des, crc);
}

bool CCNetHandle::Send(const char* body, unsigned n, bool des, bool crc) {
    CCAutoMutex lock(&m_mutex);
    if (m_tranModel != TRAN_FRAME || m_nState != 1 || body == nullptr || n == 0) return false;
    // Limiting n before the rounding keeps n + 7 from wrapping.
    if (n > NET_MAX_BODY) return false;
    // Rounds up to the 8-byte cipher block: 20 becomes 24, while 3 becomes 8 and is then raised to
    // the minimum of 16.
    unsigned padded = (n + 7) / 8 * 8;
    if (padded < NET_MIN_BODY) padded = NET_MIN_BODY;
    if (padded > NET_MAX_BODY) return false;
    CCMemPool* pool = CCMemPool::getSingletonPtr();
    if (pool == nullptr) return false;
    unsigned total = NET_HEAD_SIZE + padded;
    char* frame = static_cast<char*>(pool->Allocate(total));
    if (frame == nullptr) {
        Close();
        return false;
    }
    std::memset(frame, 0, total);
    std::memcpy(frame + NET_HEAD_SIZE, body, n);
    bool ok = MakeData(frame, total, des, crc);
    pool->Deallocate(frame, total);
    return ok;
}

bool CCNetHandle::Send(char* data, unsigned n) {
    CCAutoMutex lock(&m_mutex);
    if (m_tranModel != TRAN_RAW || m_nState != 1 || data == nullptr || n == 0) return false;
    // PutOutputStream drops payloads larger than the stream, so they are refused here, where the
    // caller still gets an answer.
    if (n > NET_STREAM_SIZE) return false;
    return PutOutputQueue(data, n);
}

bool CCNetHandle::PostEvent(uint32_t event, const char* data, unsigned n) {
    CCNetEngine* engine = CCNetEngine::getSingletonPtr();
    if (engine == nullptr) return false;
    CCMesBlock* block = CCMesBlock::MakeNetEvent(this, event, data, n);
    if (block == nullptr) return false;
    if (event == NET_EVENT_DATA) {
        // Counted before the block is queued. Otherwise the delivery could be reported first, the
        // subtraction would stop at zero, and the later addition would stay on the count.
        m_nInFlightBytes += n;
        ++m_nInFlightBlocks;
    }
    engine->WriteInputMesBlock(block);
    return true;
}

// May run while the network thread adds to the counters. A failed exchange reloads the value and
// tries again, and the result stops at zero: 100 in flight minus 150 gives 0, not a huge unsigned
// number.
void CCNetHandle::OnDataDelivered(unsigned n) {
    unsigned bytes = m_nInFlightBytes.load();
    while (!m_nInFlightBytes.compare_exchange_weak(bytes, bytes > n ? bytes - n : 0)) {}
    unsigned blocks = m_nInFlightBlocks.load();
    while (!m_nInFlightBlocks.compare_exchange_weak(blocks, blocks > 0 ? blocks - 1 : 0)) {}
}

bool CCNetHandle::IsInputBacklogged() const {
    // Either bound is enough: 245760 bytes, or 1024 blocks for the case of many tiny ones.
    return m_nInFlightBytes.load() >= NET_MAX_IN_FLIGHT_BYTES || m_nInFlightBlocks.load() >= NET_MAX_IN_FLIGHT_BLOCKS;
}

bool CCNetHandle::PutOutputQueue(const char* data, unsigned n) {
    CCAutoMutex lock(&m_mutex);
    CCNetEngine* engine = CCNetEngine::getSingletonPtr();
    if (engine == nullptr) return false;
    CCMesBlock* block = CCMesBlock::MakeNetEvent(this, NET_EVENT_DATA, data, n);
    if (block == nullptr) {
        Close();
        return false;
    }
    engine->WriteOutputMesBlock(block);
    return true;
}

void CCNetHandle::Close() {
    CCAutoMutex lock(&m_mutex);
    if (m_nState != 1) return;
    CCNetEngine* engine = CCNetEngine::getSingletonPtr();
    CCMesBlock* block = engine ? CCMesBlock::MakeNetEvent(this, NET_EVENT_CLOSE) : nullptr;
    if (block == nullptr) {
        // No block for the request: mark it, the network thread closes once the stream is sent.
        m_nFlags |= NET_HANDLE_CLOSING;
        return;
    }
    // The request takes the same queue as the data, so sends queued earlier still go out first.
    // The state stays 1 until the network thread closes the socket.
    engine->WriteOutputMesBlock(block);
}

// The body is valid only during the call from m_input; the event block takes a copy of it.
void CCNetHandle::PostData(const char* body, unsigned n) { PostEvent(NET_EVENT_DATA, body, n); }

// ---- network thread -------------------------------------------------------

bool CCNetHandle::PutOutputStream(CCMesBlock* block) {
    CCAutoMutex lock(&m_mutex);
    if (block == nullptr) return true;
    // The event values double as flag bits: NET_EVENT_CLOSE and NET_HANDLE_CLOSING are both 2,
    // NET_EVENT_DATA and NET_HANDLE_QUEUED both 4. Changing one set of values without the other
    // would break closing.
    m_nFlags |= block->GetSysCommand().event & (NET_HANDLE_CLOSING | NET_HANDLE_QUEUED);
    NetInfo info;
    block->GetData(info);
    if (info.data == nullptr || info.length == 0) return true;
    if (block->GetSysCommand().event != NET_EVENT_DATA) return true;
    // Output queued after the close request is dropped; so is a payload larger
    // than the stream can ever hold, rather than retried for ever.
    if (m_nFlags & NET_HANDLE_CLOSING) return true;
    if (info.length > NET_STREAM_SIZE) return true;
    // False means no room at present, and the engine keeps the block for a later pass. The other
    // paths return true, which lets the engine delete it.
    return m_output.Append(info.data, info.length);
}

int CCNetHandle::SendData(const char* data, unsigned n) {
    ssize_t r = ::send(m_nSocket, data, n, MSG_NOSIGNAL);
    if (r > 0) return static_cast<int>(r);
    // 0 means try again later and -1 means the connection is broken. OnEventSend depends on this
    // difference.
    if (r < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)) return 0;
    return -1;
}

bool CCNetHandle::OnEventSend() {
    CCAutoMutex lock(&m_mutex);
    if (m_nSocket < 0) return true;
    while (m_output.Size() > 0) {
        int sent = SendData(m_output.Data(), m_output.Size());
        if (sent < 0) return false;
        // The socket takes no more for now; the rest stays in m_output until select reports it
        // writable again.
        if (sent == 0) break;
        m_output.Consume(static_cast<unsigned>(sent));
    }
    // False makes the engine close the handle, but only once the stream is empty. This is reached
    // with nothing to send as well, so a close request on an idle connection is also noticed.
    if ((m_nFlags & NET_HANDLE_CLOSING) && m_output.Size() == 0) return false;
    return true;
}

bool CCNetHandle::OnEventRead() {
    CCAutoMutex lock(&m_mutex);
    if (m_nFlags & NET_HANDLE_CLOSING) return true;
    if (m_nSocket < 0) return true;
    m_lastTime = time(nullptr);
    // At most one stream's worth per pass, and nothing while the application
    // is behind: the bytes wait in the socket and TCP slows the server.
    for (unsigned chunk = 0; chunk < NET_READ_CHUNKS_PER_PASS && !IsInputBacklogged(); ++chunk) {
        if (m_tranModel == TRAN_FRAME) {
            unsigned want = m_input.Free();
            if (want > NET_READ_CHUNK) want = NET_READ_CHUNK;
            // Full: no frame can complete any more.
            if (want == 0) return false;
            ssize_t r = ::recv(m_nSocket, m_input.WritePtr(), want, 0);
            if (r == 0) return false;
            // A read that was interrupted or found nothing keeps the connection open; any other
            // error makes the engine close it.
            if (r < 0) return errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK;
            m_input.Commit(static_cast<unsigned>(r));
            // A CRC error has asked for the close; the rest is not parsed.
            if (!m_input.AnalyseData(m_schedule)) return true;
            // A short read means the socket is drained for now, so another recv is spared.
            if (static_cast<unsigned>(r) < want) return true;
        } else {
            char buffer[NET_READ_CHUNK];
            ssize_t r = ::recv(m_nSocket, buffer, sizeof(buffer), 0);
            if (r == 0) return false;
            if (r < 0) return errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK;
            // Raw mode posts each chunk as its own data event, so event boundaries say nothing
            // about message boundaries.
            PostEvent(NET_EVENT_DATA, buffer, static_cast<unsigned>(r));
            if (static_cast<unsigned>(r) < sizeof(buffer)) return true;
        }
    }
    return true;
}

void CCNetHandle::OnEventClose() {
    CCAutoMutex lock(&m_mutex);
    // A second call finds no socket and returns, so one connection does not post two close events
    // from here.
    if (m_nSocket < 0) return;
    // If the close event cannot be queued, nobody will receive it, so the flag is cleared at once;
    // left set, it would keep IsReusable false.
    if (!PostEvent(NET_EVENT_CLOSE, nullptr, 0)) m_bClosePending = false;
    m_nFlags |= NET_HANDLE_CLOSING;
    CloseSocket(0);
}

void CCNetHandle::CloseSocket(int keepRegistered) {
    CCAutoMutex lock(&m_mutex);
    if (m_nSocket >= 0) {
        if (!keepRegistered) {
            CCNetEngine* engine = CCNetEngine::getSingletonPtr();
            // Deregistered before the descriptor is closed, because the system may give the same
            // number to a new socket at once and this call would then remove the new registration.
            if (engine) engine->RemoveHandle(m_nSocket);
        }
        ::close(m_nSocket);
    }
    m_nSocket = -1;
    m_nState = 0;
}
