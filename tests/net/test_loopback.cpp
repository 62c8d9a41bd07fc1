/*
 * Runs the client network module against a peer server in the same process, over real loopback TCP
 * sockets. Requests and sends go in through the module and its handles; what comes of them is seen
 * on two sides, as events the recorder collects from the module's callback and as frames the test
 * reads from the server's end. The module is a singleton: the fixture starts it before a test and
 * stops it after, and a test that stops it itself must initialise it again before RunNet. Results
 * come from other threads, so a test waits on the recorder or the peer before it checks them.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <pthread.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "NetEventRecorder.h"
#include "net/CCNetEngine.h"
#include "net/CCNetHandle.h"
#include "net/CClientSockMgr.h"
#include "net/CNetModule.h"
#include "peer/frame/FrameCodec.h"
#include "peer/frame/PeerServer.h"
#include "protocol/ByteCursor.h"

namespace {

using Bytes = std::vector<uint8_t>;

const char kBuiltinKey[] = "LoopbackBuiltinKeyText-0123456";  // a test setting, not a deployment value

Bytes Data(const std::string& s) { return Bytes(s.begin(), s.end()); }

// A port nobody listens on (bound, read, released).
int RefusedPort() {
    // With sin_port left at 0 the kernel picks a free port, and getsockname tells which one. Ports
    // up to 1024 are tried again because CreateNetSocket refuses them before it attempts a
    // connect. After 16 tries the result is 0, which CreateNetSocket would refuse as well.
    for (int attempt = 0; attempt < 16; ++attempt) {
        int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof(addr);
        ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr));
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
        ::close(fd);
        int port = ntohs(addr.sin_port);
        if (port > 1024) return port;
    }
    return 0;
}

// Reads the body fields of a received frame.
struct Body {
    uint32_t type = 0, command = 0, n = 0;
    Bytes data;
    bool ok = false;
};

// Reads three 32-bit fields, then the data whose length the third one gives. The && chain stops at
// the first short read, and has(n) is checked before the resize, so a length larger than the frame
// leaves ok false and data empty. Padding after the data stays unread: a 16-byte body with n = 3
// holds 12 bytes of fields, 3 of data and 1 of padding.
Body Parse(const Bytes& body) {
    Body b;
    ByteCursor cur(body.data(), body.size());
    b.ok = cur.readU32(b.type) && cur.readU32(b.command) && cur.readU32(b.n) && cur.has(b.n);
    if (b.ok) {
        b.data.resize(b.n);
        cur.readBytes(b.data.data(), b.n);
    }
    return b;
}

// Brings up server, recorder and module for a test. The module outlives the fixture object, while
// the recorder it calls back into is a member of it, so the module has to be stopped before the
// fixture goes away.
class Loopback : public ::testing::Test {
protected:
    void SetUp() override {
        // The server comes first because the tests need its port, and both ends get the same key
        // or neither could read the other's frames. The callback is installed before RunNet, so no
        // event of the test can come before the recorder is there.
        server.SetKey(kBuiltinKey);
        ASSERT_TRUE(server.Start());
        ASSERT_GT(server.port(), 1024);
        module.InitNet(kBuiltinKey);
        module.SetNetMsgBack(&recorder);
        ASSERT_TRUE(module.RunNet());
    }
    // TearDown runs before the fixture's members are destroyed, so the network threads are joined
    // while the recorder still exists. A test may have stopped the module already; a second
    // StopNet just returns 0.
    void TearDown() override { module.StopNet(); }

    // Connects a client; the server's end in *conn.
    CCNetHandle* Connect(std::unique_ptr<peer::PeerConnection>* conn) {
        // Goes through the whole handshake: request an id, wait for the module to answer that id
        // with a handle, accept the server's end, then wait for the OPEN event. After that the
        // handle can send, and OPEN is already in its event list. EXPECT is used since ASSERT
        // cannot return from a function with a result, so callers must check the handle for null
        // themselves.
        int id = module.CreateNetSocket("127.0.0.1", server.port());
        EXPECT_GT(id, 0);
        CCNetInterface* handle = nullptr;
        EXPECT_TRUE(recorder.WaitCreated(static_cast<unsigned>(id), &handle));
        EXPECT_NE(handle, nullptr);
        *conn = server.Accept();
        EXPECT_NE(*conn, nullptr);
        EXPECT_TRUE(recorder.WaitCount(handle, NetEventRecorder::OPEN, 1));
        return static_cast<CCNetHandle*>(handle);
    }

    CNetModule& module = CNetModule::getSingleton();
    NetEventRecorder recorder;
    peer::PeerServer server;
};

// An id is handed out when the request is made, before the connect is tried, so a port that
// refuses still uses one up. The count begins again with each start of the module, which is why
// more than one test can expect the id 1.
TEST_F(Loopback, ConnectIdsStartAtOne) {
    int port = RefusedPort();
    EXPECT_EQ(module.CreateNetSocket("127.0.0.1", port), 1);
    EXPECT_EQ(module.CreateNetSocket("127.0.0.1", port), 2);
}

// A refused call returns -1 and uses up no id: after four refusals the next request still gets 1.
// The two port values mark the limit, 1024 being refused and 1025 taken.
TEST_F(Loopback, CreateNetSocketRefusesNullHostAndLowPorts) {
    EXPECT_EQ(module.CreateNetSocket(nullptr, server.port()), -1);
    EXPECT_EQ(module.CreateNetSocket("127.0.0.1", 1024), -1);
    EXPECT_EQ(module.CreateNetSocketDomain(nullptr, server.port()), -1);
    EXPECT_EQ(module.CreateNetSocketDomain("localhost", 80), -1);
    EXPECT_EQ(module.CreateNetSocket("127.0.0.1", 1025), 1);  // the first id handed out
}

TEST_F(Loopback, RefusedConnectHandsANullConnection) {
    int id = module.CreateNetSocket("127.0.0.1", RefusedPort());
    // The pointer starts as a value that is not null, so the check below passes only if the
    // recorder really wrote a null into it.
    CCNetInterface* handle = reinterpret_cast<CCNetInterface*>(1);
    ASSERT_TRUE(recorder.WaitCreated(static_cast<unsigned>(id), &handle));
    EXPECT_EQ(handle, nullptr);
}

// The handle reports the address the name was resolved to, not the name it was given.
TEST_F(Loopback, HostNameIsLookedUp) {
    std::unique_ptr<peer::PeerConnection> conn;
    int id = module.CreateNetSocketDomain("localhost", server.port());
    CCNetInterface* handle = nullptr;
    ASSERT_TRUE(recorder.WaitCreated(static_cast<unsigned>(id), &handle));
    ASSERT_NE(handle, nullptr);
    EXPECT_STREQ(handle->GetIP(), "127.0.0.1");
    EXPECT_EQ(handle->GetPort(), server.port());
}

// Both flags of Send show up in the frame, DES and CRC together giving 3. The second send has no
// data, so its body is the 12 bytes of fields padded to 16, the next multiple of the 8-byte DES
// block.
TEST_F(Loopback, SendIsFramedWithCrcAndDes) {
    std::unique_ptr<peer::PeerConnection> conn;
    CCNetHandle* handle = Connect(&conn);
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(handle->GetState(), 1);
    EXPECT_STREQ(handle->GetKey(), kBuiltinKey);
    ASSERT_TRUE(handle->Send(1, 1000, "login record", 12, true, true));
    ASSERT_TRUE(handle->Send(2, 1001, true, true));
    auto first = conn->ExpectCommand(1000);
    ASSERT_TRUE(first) << conn->LastError();
    EXPECT_EQ(first->flags, 3u);
    EXPECT_EQ(first->type, 1u);
    EXPECT_EQ(first->data, Data("login record"));
    auto second = conn->ExpectCommand(1001);
    ASSERT_TRUE(second) << conn->LastError();
    EXPECT_EQ(second->body.size(), 16u);
    EXPECT_TRUE(second->data.empty());
}

// Compares raw bytes, not a decoded frame, so a mistake that encoder and decoder share cannot
// hide. The body is 12 bytes of fields plus 5 of data, 17, padded to 24; with the 32-byte header
// that makes the 56 bytes read here.
TEST_F(Loopback, MakeDataProducesTheHandWrittenFrame) {
    std::unique_ptr<peer::PeerConnection> conn;
    CCNetHandle* handle = Connect(&conn);
    ASSERT_NE(handle, nullptr);
    // The last 24 bytes and the CRC in the expected frame depend on this key and on the type,
    // command and data sent below. Change one of them and both have to be worked out anew. The
    // server's key plays no part because its end is read as plain bytes.
    handle->SetKey("TestKeyText-for-loopback-only");
    ASSERT_TRUE(handle->Send(1, 1000, "ABCDE", 5, true, true));
    auto bytes = conn->ReadBytes(56);
    ASSERT_TRUE(bytes);
    const uint8_t golden[56] = {
        0x7B, 0x33, 0x26, 0x51, 0x31, 0x76, 0x58, 0x39,  // magic
        0x18, 0x00, 0x00, 0x00,                          // body length 24
        0x38, 0x00, 0x00, 0x00,                          // frame length 56
        0x03, 0x00, 0x00, 0x00,                          // DES and CRC
        0x37, 0xA4, 0x40, 0xCA,                          // CRC-32 of the cipher text
        0,    0,    0,    0,    0,    0,    0,    0,     // reserved
        0xF0, 0x41, 0x88, 0x81, 0x0B, 0x6F, 0xB1, 0x8A, 0x6A, 0x68, 0x4E, 0xDA,
        0xF9, 0xFA, 0x12, 0xF1, 0xC7, 0x31, 0x41, 0xAB, 0xBB, 0x8E, 0x33, 0x9F,
    };
    EXPECT_EQ(*bytes, Bytes(golden, golden + 56));
}

TEST_F(Loopback, ReceivesFramesWholeSplitAndAfterGarbage) {
    std::unique_ptr<peer::PeerConnection> conn;
    CCNetHandle* handle = Connect(&conn);
    ASSERT_NE(handle, nullptr);
    ASSERT_TRUE(conn->SendFrame(7, 1101, Data("xyz")));
    Bytes split = peer::FrameCodec::Encode(7, 1102, Data("split across three writes"), true, true, kBuiltinKey);
    // Cuts after 1 and after 21 bytes, both inside the 32-byte header, so the receiver has to keep
    // a part of the magic and later a part of the header until the rest comes.
    ASSERT_TRUE(conn->SendSplit(split, {1, 20}));
    Bytes garbage = Data("not a frame at all, just some bytes on the wire");
    Bytes after = peer::FrameCodec::Encode(7, 1103, Data("after garbage"), true, true, kBuiltinKey);
    // Garbage and frame go out as one block. The receiver must skip forward to the magic and keep
    // what follows it, not throw away the whole chunk it read.
    garbage.insert(garbage.end(), after.begin(), after.end());
    ASSERT_TRUE(conn->SendBytes(garbage));
    ASSERT_TRUE(recorder.WaitCount(handle, NetEventRecorder::READ, 3));
    auto reads = recorder.ReadsOf(handle);
    ASSERT_EQ(reads.size(), 3u);
    Body a = Parse(reads[0]), b = Parse(reads[1]), c = Parse(reads[2]);
    EXPECT_EQ(reads[0].size(), 16u);  // padding included
    EXPECT_EQ(a.command, 1101u);
    EXPECT_EQ(a.data, Data("xyz"));
    EXPECT_EQ(b.command, 1102u);
    EXPECT_EQ(b.data, Data("split across three writes"));
    EXPECT_EQ(c.command, 1103u);
    EXPECT_EQ(c.data, Data("after garbage"));
}

TEST_F(Loopback, LargestFrameArrivesInPieces) {
    std::unique_ptr<peer::PeerConnection> conn;
    CCNetHandle* handle = Connect(&conn);
    ASSERT_NE(handle, nullptr);
    // This data size fills the limit exactly: 12 + 61396 = 61408 is already a multiple of 8 and
    // takes no padding, and the 32-byte header brings it to 61440.
    Bytes big = peer::FrameCodec::Encode(1, 5, Bytes(61396, 0x77), true, true, kBuiltinKey);
    ASSERT_EQ(big.size(), 61440u);
    // The three pieces add up to 61400 bytes, so the last 40 follow on their own. The frame may be
    // delivered only when those are in, and the connection must stay open while it is incomplete.
    ASSERT_TRUE(conn->SendSplit(big, {30000, 31000, 400}, 30));
    ASSERT_TRUE(recorder.WaitCount(handle, NetEventRecorder::READ, 1));
    EXPECT_EQ(Parse(recorder.ReadsOf(handle)[0]).n, 61396u);
    EXPECT_EQ(handle->GetState(), 1);
}

TEST_F(Loopback, CrcMismatchClosesTheConnection) {
    std::unique_ptr<peer::PeerConnection> conn;
    CCNetHandle* handle = Connect(&conn);
    ASSERT_NE(handle, nullptr);
    Bytes bad = peer::FrameCodec::Encode(1, 9, Data("tampered"), true, true, kBuiltinKey);
    // Byte 40 is the ninth byte of the cipher text behind the 32-byte header. The header itself
    // stays valid, so it is the CRC that fails and not the search for a frame.
    bad[40] ^= 0x80;
    Bytes good = peer::FrameCodec::Encode(1, 10, Data("never seen"), true, true, kBuiltinKey);
    // A sound frame follows in the same block. It must not be delivered either: a CRC failure ends
    // the connection, where garbage before a magic is merely skipped.
    bad.insert(bad.end(), good.begin(), good.end());
    ASSERT_TRUE(conn->SendBytes(bad));
    EXPECT_TRUE(conn->WaitClosed());
    ASSERT_TRUE(recorder.WaitCount(handle, NetEventRecorder::CLOSE, 1));
    EXPECT_TRUE(recorder.ReadsOf(handle).empty());
    EXPECT_EQ(handle->GetState(), 0);
}

TEST_F(Loopback, PeerCloseReachesTheApplication) {
    std::unique_ptr<peer::PeerConnection> conn;
    CCNetHandle* handle = Connect(&conn);
    ASSERT_NE(handle, nullptr);
    ASSERT_TRUE(conn->SendFrame(1, 1105, Data("last words")));
    conn->Close();
    // Once the close has been recorded nothing more is due for this handle, so the list taken next
    // is complete and its exact size can be checked.
    ASSERT_TRUE(recorder.WaitCount(handle, NetEventRecorder::CLOSE, 1));
    auto events = recorder.EventsOf(handle);
    ASSERT_EQ(events.size(), 3u);  // open, the frame, close: the data is not lost to the close
    EXPECT_EQ(events[0].kind, NetEventRecorder::OPEN);
    EXPECT_EQ(events[1].kind, NetEventRecorder::READ);
    EXPECT_EQ(events[2].kind, NetEventRecorder::CLOSE);
    EXPECT_EQ(handle->GetState(), 0);
    EXPECT_FALSE(handle->Send(1, 1, true, true));  // a closed handle sends nothing
}

// Close takes its place behind the sends made before it. The three frames have to reach the server
// first, and only then does its end see the connection close.
TEST_F(Loopback, ClientCloseWaitsForQueuedOutput) {
    std::unique_ptr<peer::PeerConnection> conn;
    CCNetHandle* handle = Connect(&conn);
    ASSERT_NE(handle, nullptr);
    for (unsigned i = 0; i < 3; ++i) ASSERT_TRUE(handle->Send(1, 2000 + i, "queued", 6, true, true));
    handle->Close();
    for (unsigned i = 0; i < 3; ++i) ASSERT_TRUE(conn->ExpectCommand(2000 + i)) << conn->LastError();
    EXPECT_TRUE(conn->WaitClosed());
    ASSERT_TRUE(recorder.WaitCount(handle, NetEventRecorder::CLOSE, 1));
}

TEST_F(Loopback, OrderIsKeptWhenOutputWaitsForRoom) {
    std::unique_ptr<peer::PeerConnection> conn;
    CCNetHandle* handle = Connect(&conn);
    ASSERT_NE(handle, nullptr);
    // Far more than the socket buffers and the output stream hold while the
    // server is not reading: blocks wait in the retry queue. Small frames
    // between the large ones must not overtake them, nor the close request.
    const unsigned count = 60;
    // A large frame takes 20000 + 12 bytes, padded to 20016, plus 32, so 20048; a small one takes
    // 56. Thirty of each make 603,120 bytes, nearly ten times the 61,440 of the largest frame.
    // Send must still return true for them, as a full stream means waiting and not failure.
    for (unsigned i = 0; i < count; ++i) {
        std::string data(i % 2 == 0 ? 20000 : 10, static_cast<char>('a' + i % 26));
        ASSERT_TRUE(handle->Send(1, 3000 + i, data.data(), static_cast<unsigned>(data.size()), true, true));
    }
    handle->Close();
    for (unsigned i = 0; i < count; ++i) {
        // ExpectFrame takes no command number, so it is the comparison with 3000 + i that proves
        // the order. The large and small sizes are checked too, which would show blocks mixed up
        // within a frame.
        auto frame = conn->ExpectFrame(5000);
        ASSERT_TRUE(frame) << i << ": " << conn->LastError();
        ASSERT_EQ(frame->command, 3000 + i);
        ASSERT_EQ(frame->data.size(), i % 2 == 0 ? 20000u : 10u);
    }
    EXPECT_TRUE(conn->WaitClosed());
}

TEST_F(Loopback, FrameLargerThanTheStreamIsRefused) {
    std::unique_ptr<peer::PeerConnection> conn;
    CCNetHandle* handle = Connect(&conn);
    ASSERT_NE(handle, nullptr);
    // One byte more than fits: 12 + 61397 = 61409 is padded to 61416, and the header makes it
    // 61448. The refusal has to leave the connection usable, as the next send, one byte smaller,
    // goes through.
    std::vector<char> data(61397, 'q');
    EXPECT_FALSE(handle->Send(1, 1, data.data(), 61397, true, true));  // 61,448 bytes framed
    EXPECT_TRUE(handle->Send(1, 2, data.data(), 61396, true, true));   // exactly 61,440
    auto frame = conn->ExpectCommand(2, 5000);
    ASSERT_TRUE(frame) << conn->LastError();
    EXPECT_EQ(frame->data.size(), 61396u);
    EXPECT_EQ(handle->GetState(), 1);
}

TEST_F(Loopback, RawModePassesBytesUnchanged) {
    std::unique_ptr<peer::PeerConnection> conn;
    CCNetHandle* handle = Connect(&conn);
    ASSERT_NE(handle, nullptr);
    handle->SetTranModle(TRAN_RAW);
    EXPECT_EQ(handle->GetTranModle(), TRAN_RAW);
    // Frame sends do nothing on a raw handle.
    EXPECT_FALSE(handle->Send(1, 1, "x", 1, true, true));
    EXPECT_FALSE(handle->Send(1, 1, true, true));
    char out[] = "raw bytes out";
    // The length leaves out the terminating zero that sizeof counts.
    ASSERT_TRUE(handle->Send(out, sizeof(out) - 1));
    auto got = conn->ReadBytes(sizeof(out) - 1);
    ASSERT_TRUE(got);
    EXPECT_EQ(*got, Data("raw bytes out"));
    // One data event per chunk read, bytes untouched: each piece is sent once
    // the one before it has been delivered, so each is a read of its own.
    const std::vector<std::string> pieces = {"{3&Q1vX9", " looks like a head,", " stays raw"};
    // The first piece is the text of the eight magic bytes that open a frame. A handle that still
    // looked for frames would hold it back and wait for a header, so its prompt delivery shows
    // that raw mode skips the frame search.
    for (size_t i = 0; i < pieces.size(); ++i) {
        ASSERT_TRUE(conn->SendBytes(Data(pieces[i])));
        ASSERT_TRUE(recorder.WaitCount(handle, NetEventRecorder::READ, i + 1));
    }
    auto reads = recorder.ReadsOf(handle);
    ASSERT_EQ(reads.size(), pieces.size());
    for (size_t i = 0; i < pieces.size(); ++i) EXPECT_EQ(reads[i], Data(pieces[i]));
}

TEST_F(Loopback, RawSendOnAFrameHandleDoesNothing) {
    std::unique_ptr<peer::PeerConnection> conn;
    CCNetHandle* handle = Connect(&conn);
    ASSERT_NE(handle, nullptr);
    char out[] = "raw";
    // The refused call must not leave its bytes queued. Had they been sent, they would stand in
    // front of the next frame, so the first frame the server gets is the proof.
    EXPECT_FALSE(handle->Send(out, 3));
    ASSERT_TRUE(handle->Send(1, 77, true, true));
    auto frame = conn->ExpectFrame();
    ASSERT_TRUE(frame) << conn->LastError();
    EXPECT_EQ(frame->command, 77u);  // the raw bytes never went out before it
}

TEST_F(Loopback, SessionKeySwitchAndRestoreOnConnect) {
    std::unique_ptr<peer::PeerConnection> conn;
    CCNetHandle* handle = Connect(&conn);
    ASSERT_NE(handle, nullptr);
    // Both ends switch while nothing is in flight. A frame encoded with one key and read with the
    // other would not decode to the data expected below.
    handle->SetKey("session-key-from-the-login");
    conn->SetKey("session-key-from-the-login");
    ASSERT_TRUE(handle->Send(1, 4000, "secret", 6, true, true));
    auto frame = conn->ExpectCommand(4000);
    ASSERT_TRUE(frame) << conn->LastError();
    EXPECT_EQ(frame->data, Data("secret"));
    ASSERT_TRUE(conn->SendFrame(1, 4001, Data("reply")));
    ASSERT_TRUE(recorder.WaitCount(handle, NetEventRecorder::READ, 1));
    EXPECT_EQ(Parse(recorder.ReadsOf(handle)[0]).data, Data("reply"));
    // A new connection starts with the built-in key again.
    handle->Init();
    EXPECT_STREQ(handle->GetKey(), kBuiltinKey);
}

TEST_F(Loopback, InterruptedSelectDoesNotEndTheNetworkThread) {
    struct sigaction sa {};
    // The handler is empty but needed: the default action of SIGUSR1 would end the process, and an
    // ignored signal would not interrupt select at all.
    sa.sa_handler = [](int) {};
    sa.sa_flags = 0;  // no restart: select returns EINTR
    struct sigaction old {};
    ASSERT_EQ(sigaction(SIGUSR1, &sa, &old), 0);
    std::unique_ptr<peer::PeerConnection> conn;
    CCNetHandle* handle = Connect(&conn);
    ASSERT_NE(handle, nullptr);
    CCNetEngine* engine = CCNetEngine::getSingletonPtr();
    ASSERT_NE(engine, nullptr);
    // Fifty signals 2 ms apart, about 100 ms in all. The pause lets them arrive one by one, since
    // a further signal of the same kind merges with one that is still pending.
    for (int i = 0; i < 50; ++i) {
        pthread_kill(engine->GetThreadId(), SIGUSR1);
        usleep(2000);
    }
    // Traffic in both directions afterwards shows that the thread still runs its loop, for writing
    // as well as for reading.
    ASSERT_TRUE(handle->Send(1, 5000, true, true));
    EXPECT_TRUE(conn->ExpectCommand(5000)) << conn->LastError();
    ASSERT_TRUE(conn->SendFrame(1, 5001));
    EXPECT_TRUE(recorder.WaitCount(handle, NetEventRecorder::READ, 1));
    sigaction(SIGUSR1, &old, nullptr);
}

TEST_F(Loopback, DescriptorBeyondTheSelectSetsIsRefusedCleanly) {
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &old), 0);
    if (old.rlim_max < FD_SETSIZE + 64) GTEST_SKIP() << "descriptor limit too low";
    rlimit raised = old;
    // An fd_set holds descriptors below FD_SETSIZE only. The limit leaves 64 numbers above that,
    // enough for the sockets of this test to be opened but too high for select.
    raised.rlim_cur = FD_SETSIZE + 64;
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &raised), 0);
    // Take every descriptor below FD_SETSIZE so the client's socket lands above.
    std::vector<int> fillers;
    // open returns the lowest free descriptor, so the first one at or above FD_SETSIZE means that
    // the numbers below it are all in use.
    for (;;) {
        int fd = ::open("/dev/null", O_RDONLY);
        ASSERT_GE(fd, 0);
        if (fd >= FD_SETSIZE) {
            ::close(fd);
            break;
        }
        fillers.push_back(fd);
    }
    int id = module.CreateNetSocket("127.0.0.1", server.port());
    CCNetInterface* handle = reinterpret_cast<CCNetInterface*>(1);
    // The answer is kept in a variable and checked only after the descriptors and the limit are
    // restored. An ASSERT at this point would leave the test process short of descriptors for the
    // tests after it.
    bool answered = recorder.WaitCreated(static_cast<unsigned>(id), &handle);
    auto conn = server.Accept();
    for (int fd : fillers) ::close(fd);
    setrlimit(RLIMIT_NOFILE, &old);
    ASSERT_TRUE(answered);
    EXPECT_EQ(handle, nullptr);
    // The server may or may not have seen a connection by the time the socket was refused. If it
    // did, the client must have closed its end, or the descriptor would leak.
    if (conn) {
        EXPECT_TRUE(conn->WaitClosed());
    }
}

TEST_F(Loopback, HandleStillConnectedIsNeverReused) {
    std::unique_ptr<peer::PeerConnection> conn;
    CCNetHandle* live = Connect(&conn);
    ASSERT_NE(live, nullptr);
    CClientSockMgr* manager = CClientSockMgr::getSingletonPtr();
    ASSERT_NE(manager, nullptr);
    // The manager starts empty with each run of the module, so one connection means one handle.
    // The counts below rest on this.
    ASSERT_EQ(manager->GetCount(), 1u);
    // No connect request is pending, so the task thread does not touch the manager.
    CCNetHandle* fresh = manager->GetHandle();  // the only one is live: a new one
    EXPECT_NE(fresh, live);
    EXPECT_EQ(manager->GetCount(), 2u);
    // Never connected, so free: handed out again rather than a third made.
    EXPECT_EQ(manager->GetHandle(), fresh);
    EXPECT_EQ(manager->GetCount(), 2u);
    // The live connection still works.
    ASSERT_TRUE(live->Send(1, 6000, true, true));
    EXPECT_TRUE(conn->ExpectCommand(6000)) << conn->LastError();
}

TEST_F(Loopback, ClosedHandleIsReusedOnlyAfterItsCloseIsDelivered) {
    std::unique_ptr<peer::PeerConnection> conn;
    CCNetHandle* handle = Connect(&conn);
    ASSERT_NE(handle, nullptr);
    CClientSockMgr* manager = CClientSockMgr::getSingletonPtr();
    ASSERT_EQ(manager->GetCount(), 1u);
    EXPECT_FALSE(handle->IsReusable());
    // The task thread is held inside the close until the test has looked.
    std::mutex m;
    std::condition_variable cv;
    bool inClose = false, release = false;
    // The callback runs on the task thread and blocks there, which stretches the short time
    // between closing the socket and finishing the delivery until the test can look at it. Both
    // waits give up after five seconds, so a failure does not hang the run.
    recorder.SetOnClose([&](CCNetInterface*) {
        std::unique_lock<std::mutex> lock(m);
        inClose = true;
        cv.notify_all();
        cv.wait_for(lock, std::chrono::seconds(5), [&] { return release; });
    });
    conn->Close();
    {
        std::unique_lock<std::mutex> lock(m);
        ASSERT_TRUE(cv.wait_for(lock, std::chrono::seconds(5), [&] { return inClose; }));
    }
    // Socket closed, close not yet delivered: not handed out.
    EXPECT_LT(handle->GetSocket(), 0);
    EXPECT_FALSE(handle->IsReusable());
    CCNetHandle* other = manager->GetHandle();
    EXPECT_NE(other, handle);
    EXPECT_EQ(manager->GetCount(), 2u);
    {
        std::lock_guard<std::mutex> lock(m);
        release = true;
    }
    cv.notify_all();
    // The handle becomes reusable some time after the callback returns, and no event tells when.
    // The loop polls once per millisecond, for about three seconds at most.
    for (int i = 0; i < 3000 && !handle->IsReusable(); ++i) usleep(1000);
    // The callback refers to locals of this test, so it is taken out before they go out of scope.
    recorder.SetOnClose(nullptr);
    ASSERT_TRUE(handle->IsReusable());
    // Delivered: the oldest free handle comes before the fresh one, and nothing new is made.
    EXPECT_EQ(manager->GetHandle(), handle);
    EXPECT_EQ(manager->GetCount(), 2u);
    // A connect now takes one of the two free handles.
    int id = module.CreateNetSocket("127.0.0.1", server.port());
    CCNetInterface* again = nullptr;
    ASSERT_TRUE(recorder.WaitCreated(static_cast<unsigned>(id), &again));
    EXPECT_TRUE(again == handle || again == other);
    EXPECT_EQ(manager->GetCount(), 2u);
}

// A handle whose connect was refused must go back to the free ones. Each answer is awaited before
// the next request, so fifty requests get by with at most two handles instead of fifty.
TEST_F(Loopback, RefusedConnectsLeaveAFewHandles) {
    const int port = RefusedPort();
    for (int i = 0; i < 50; ++i) {
        int id = module.CreateNetSocket("127.0.0.1", port);
        CCNetInterface* handle = reinterpret_cast<CCNetInterface*>(1);
        ASSERT_TRUE(recorder.WaitCreated(static_cast<unsigned>(id), &handle));
        EXPECT_EQ(handle, nullptr);
    }
    EXPECT_LE(CClientSockMgr::getSingletonPtr()->GetCount(), 2u);
}

TEST_F(Loopback, RequestWaitsForTheCallback) {
    // SetUp has already installed the recorder, so the module is stopped and started again to get
    // a run without a callback. The request made in that state must be kept and answered once the
    // callback is set, not dropped.
    module.StopNet();
    module.InitNet(kBuiltinKey);
    ASSERT_TRUE(module.RunNet());
    int id = module.CreateNetSocket("127.0.0.1", server.port());  // no callback installed yet
    module.SetNetMsgBack(&recorder);
    CCNetInterface* handle = nullptr;
    ASSERT_TRUE(recorder.WaitCreated(static_cast<unsigned>(id), &handle));
    EXPECT_NE(handle, nullptr);
}

TEST_F(Loopback, StopJoinsBothThreadsMidTraffic) {
    std::unique_ptr<peer::PeerConnection> conn;
    CCNetHandle* handle = Connect(&conn);
    ASSERT_NE(handle, nullptr);
    // Connects pending on the task thread, frames in flight both ways.
    for (int i = 0; i < 8; ++i) module.CreateNetSocket("127.0.0.1", server.port());
    // The results are ignored here, as the frames serve only to keep both threads busy when the
    // stop comes. The handle must not be used after StopNet.
    for (unsigned i = 0; i < 20; ++i) {
        conn->SendFrame(1, 7000 + i, Bytes(1000, 1));
        handle->Send(1, 7100 + i, "out", 3, true, true);
    }
    EXPECT_EQ(module.StopNet(), 1);  // nothing may touch freed objects after this
    EXPECT_EQ(CCNetEngine::getSingletonPtr(), nullptr);
    module.InitNet(kBuiltinKey);
    module.SetNetMsgBack(&recorder);
    ASSERT_TRUE(module.RunNet());
}

TEST_F(Loopback, RunNetReportsAThreadThatCannotStart) {
    module.StopNet();
    module.InitNet(kBuiltinKey);
    // Threads that ask for an impossible stack cannot be created.
    pthread_attr_t saved;
    ASSERT_EQ(pthread_getattr_default_np(&saved), 0);
    pthread_attr_t huge;
    pthread_attr_init(&huge);
    // A stack of 2 to the power of 46 bytes is 64 TiB. The default attributes hold for the whole
    // process, so threads created without attributes of their own ask for it too.
    pthread_attr_setstacksize(&huge, static_cast<size_t>(1) << 46);
    ASSERT_EQ(pthread_setattr_default_np(&huge), 0);
    bool started = module.RunNet();
    // Put back before the result is checked, so a failed check cannot leave later tests unable to
    // create threads.
    pthread_setattr_default_np(&saved);
    pthread_attr_destroy(&huge);
    pthread_attr_destroy(&saved);
    EXPECT_FALSE(started);
    EXPECT_FALSE(module.IsRunning());
    // Once threads can be made again, the same module starts.
    module.SetNetMsgBack(&recorder);
    // RunNet works here without another InitNet: the failed start has to keep the module
    // initialised and leave no half of it running.
    EXPECT_TRUE(module.RunNet());
}

// RunNet returns false in two opposite states, when the module already runs and when it has not
// been initialised. InitNet on a running module returns 1 and does not stop it, which the StopNet
// after it shows by returning 1.
TEST_F(Loopback, StartAndStopReportWhatHappened) {
    EXPECT_FALSE(module.RunNet());  // already running
    EXPECT_EQ(module.InitNet(kBuiltinKey), 1);
    EXPECT_EQ(module.StopNet(), 1);
    EXPECT_EQ(module.StopNet(), 0);                                     // already stopped
    EXPECT_FALSE(module.RunNet());                                      // nothing initialised
    EXPECT_EQ(module.CreateNetSocket("127.0.0.1", server.port()), -1);  // no task thread
    // Started again for TearDown.
    module.InitNet(kBuiltinKey);
    module.SetNetMsgBack(&recorder);
    EXPECT_TRUE(module.RunNet());
}

}  // namespace
