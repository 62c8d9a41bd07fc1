#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "TableTestClient.h"
#include "peer/frame/FramePeer.h"

namespace {

const char kKey[] = "SidesKey-builtin-for-tests";

bool WaitFor(const std::function<bool()>& pred, int timeoutMs = 3000) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!pred()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// Both games keep alive with 100: each connection's 100 goes to the side whose
// login it sent last, and to the shared handler before any login.
TEST(FramePeerSides, ACommandOfTwoSidesGoesToTheConnectionsSide) {
    peer::FramePeer frames(kKey);
    std::atomic<int> table{0}, hall{0}, shared{0};
    frames.Login(3001, "table");
    frames.Login(300, "hall");
    frames.On("table", 100, [&](peer::PeerConnection&, const peer::Frame&) { ++table; });
    frames.On("hall", 100, [&](peer::PeerConnection&, const peer::Frame&) { ++hall; });
    frames.On(100, [&](peer::PeerConnection&, const peer::Frame&) { ++shared; });
    ASSERT_TRUE(frames.Start());

    TableTestClient a(kKey, "unused"), b(kKey, "unused");
    ASSERT_TRUE(a.Connect(frames.port()));
    ASSERT_TRUE(b.Connect(frames.port()));
    ASSERT_TRUE(a.Send(1, 100, {}));
    ASSERT_TRUE(WaitFor([&] { return shared == 1; }));
    ASSERT_TRUE(a.Send(0, 300, peer::Bytes(61, 0)));
    ASSERT_TRUE(b.Send(0, 3001, peer::Bytes(61, 0)));
    ASSERT_TRUE(a.Send(1, 100, {}));
    ASSERT_TRUE(b.Send(1, 100, {}));
    ASSERT_TRUE(b.Send(1, 100, {}));
    ASSERT_TRUE(WaitFor([&] { return hall == 1 && table == 2; }));
    // A table login on the hall's connection takes it over.
    ASSERT_TRUE(a.Send(0, 3001, peer::Bytes(61, 0)));
    ASSERT_TRUE(a.Send(1, 100, {}));
    ASSERT_TRUE(WaitFor([&] { return table == 3; }));
    EXPECT_EQ(hall, 1);
    EXPECT_EQ(shared, 1);
    frames.Stop();
}

}  // namespace
