#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "TableTestClient.h"
#include "peer/frame/FramePeer.h"
#include "peer/hall/HallPeer.h"

namespace {

const char kKey[] = "HallKeptKey-builtin-for-tests";

// A long run keeps only the last requests and frames; the counts cover them all.
TEST(HallPeerTest, KeepsTheLastRequestsAndFramesOnly) {
    peer::FramePeer frames(kKey);
    peer::HallPeer hall(frames);
    ASSERT_TRUE(frames.Start());
    TableTestClient client(kKey, "unused");
    ASSERT_TRUE(client.Connect(frames.port()));
    // A login the hall refuses makes the connection the hall's without a play.
    ASSERT_TRUE(client.Send(0, 300, peer::Bytes(61, 0)));
    const size_t n = peer::HallPeer::kKept + 200;
    for (size_t i = 0; i < n; ++i) ASSERT_TRUE(client.Send(1, 100, peer::Bytes(45, 0)));
    ASSERT_TRUE(hall.WaitRequests(100, n, 10000));
    EXPECT_EQ(hall.RequestCount(100), n);
    EXPECT_EQ(hall.RequestCount(300), 1u);
    EXPECT_EQ(hall.Requests().size(), peer::HallPeer::kKept);
    EXPECT_EQ(hall.Requests().back().command, 100u);
    EXPECT_TRUE(hall.Requests(300).empty()) << "the login is no longer kept";
    for (int i = 0; i < 500 && hall.SentCount() < n + 1; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(hall.SentCount(), n + 1) << "the refusal and an answer to each keep-alive";
    EXPECT_EQ(hall.SentFrames().size(), peer::HallPeer::kKept);
    hall.Stop();
    frames.Stop();
}

}  // namespace
