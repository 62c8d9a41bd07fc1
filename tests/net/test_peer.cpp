#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "NetEventRecorder.h"
#include "net/CCNetHandle.h"
#include "net/CNetModule.h"
#include "peer/frame/FrameDecoder.h"
#include "peer/frame/FramePeer.h"
#include "protocol/ByteCursor.h"

namespace {

using Bytes = std::vector<uint8_t>;

const char kKey[] = "PeerTestKeyText-0123456789abc";

Bytes Data(const std::string& s) { return Bytes(s.begin(), s.end()); }

// The client side, started against whatever port a test gives it.
class Client {
public:
    Client() {
        module.InitNet(kKey);
        module.SetNetMsgBack(&recorder);
        module.RunNet();
    }
    ~Client() { module.StopNet(); }
    CCNetHandle* Connect(unsigned short port) {
        int id = module.CreateNetSocket("127.0.0.1", port);
        CCNetInterface* handle = nullptr;
        if (!recorder.WaitCreated(static_cast<unsigned>(id), &handle) || handle == nullptr) return nullptr;
        if (!recorder.WaitCount(handle, NetEventRecorder::OPEN, 1)) return nullptr;
        return static_cast<CCNetHandle*>(handle);
    }
    CNetModule& module = CNetModule::getSingleton();
    NetEventRecorder recorder;
};

uint32_t CommandOf(const Bytes& body) {
    ByteCursor cur(body.data(), body.size());
    uint32_t type = 0, command = 0;
    cur.readU32(type);
    cur.readU32(command);
    return command;
}

}  // namespace

TEST(FrameDecoder, ReportsWhatIsWrongAndStays) {
    struct Case {
        const char* name;
        size_t offset;
        uint8_t value;
        peer::FrameDecoder::Result expected;
    } cases[] = {
        {"magic", 0, 'x', peer::FrameDecoder::BAD_MAGIC},
        {"body length", 8, 0x19, peer::FrameDecoder::BAD_LENGTH},
        {"reserved", 30, 1, peer::FrameDecoder::BAD_LENGTH},
        {"crc", 20, 0, peer::FrameDecoder::CRC_MISMATCH},
    };
    for (const Case& c : cases) {
        Bytes frame = peer::FrameCodec::Encode(1, 2, Data("abc"), true, true, kKey);
        frame[c.offset] = c.value;
        peer::FrameDecoder decoder;
        decoder.Feed(frame.data(), frame.size());
        peer::Frame out;
        EXPECT_EQ(decoder.Next(out, kKey), c.expected) << c.name;
        EXPECT_EQ(decoder.Next(out, kKey), c.expected) << c.name;
    }
}

TEST(FrameDecoder, CutsWholeFramesOnly) {
    Bytes frame = peer::FrameCodec::Encode(1, 2, Data("abc"), true, true, kKey);
    peer::FrameDecoder decoder;
    peer::Frame out;
    decoder.Feed(frame.data(), frame.size() - 1);
    EXPECT_EQ(decoder.Next(out, kKey), peer::FrameDecoder::NEED_MORE);
    decoder.Feed(frame.data() + frame.size() - 1, 1);
    ASSERT_EQ(decoder.Next(out, kKey), peer::FrameDecoder::FRAME);
    EXPECT_EQ(out.command, 2u);
    EXPECT_EQ(out.data, Data("abc"));
}

TEST(FramePeer, HandlerRepliesPerCommand) {
    peer::FramePeer server(kKey);
    std::atomic<int> connects{0};
    server.OnConnect([&](peer::PeerConnection&) { ++connects; });
    server.On(1000, [](peer::PeerConnection& conn, const peer::Frame& frame) {
        conn.SendFrame(frame.type, 1105, Data("welcome"));
    });
    server.On(1001, [](peer::PeerConnection& conn, const peer::Frame&) { conn.Close(); });
    ASSERT_TRUE(server.Start());
    ASSERT_GT(server.port(), 1024);
    Client client;
    CCNetHandle* handle = client.Connect(server.port());
    ASSERT_NE(handle, nullptr);
    ASSERT_TRUE(handle->Send(1, 1000, "login", 5, true, true));
    ASSERT_TRUE(client.recorder.WaitCount(handle, NetEventRecorder::READ, 1));
    EXPECT_EQ(CommandOf(client.recorder.ReadsOf(handle)[0]), 1105u);
    ASSERT_TRUE(handle->Send(1, 1001, true, true));
    ASSERT_TRUE(client.recorder.WaitCount(handle, NetEventRecorder::CLOSE, 1));
    EXPECT_EQ(connects, 1);
    EXPECT_EQ(server.FramesReceived(), 2u);
    EXPECT_EQ(server.LastError(), "");
    server.Stop();
}

#ifdef DRAVO_PEER_PROGRAM
TEST(PeerProgram, PrintsItsPortsAndServes) {
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        setenv("DRAVO_PEER_KEY", kKey, 1);
        execl(DRAVO_PEER_PROGRAM, DRAVO_PEER_PROGRAM, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    FILE* in = fdopen(out[0], "r");
    ASSERT_NE(in, nullptr);
    char line[256] = {};
    ASSERT_NE(fgets(line, sizeof(line), in), nullptr);
    unsigned port = 0;
    ASSERT_EQ(sscanf(line, "{\"game\":%u}", &port), 1) << line;
    EXPECT_GT(port, 1024u);
    {
        Client client;
        CCNetHandle* handle = client.Connect(static_cast<unsigned short>(port));
        ASSERT_NE(handle, nullptr);
        EXPECT_TRUE(handle->Send(1, 1000, "hello", 5, true, true));
        handle->Close();
        EXPECT_TRUE(client.recorder.WaitCount(handle, NetEventRecorder::CLOSE, 1));
    }
    kill(pid, SIGTERM);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    fclose(in);
}
#endif
