#include <gtest/gtest.h>

#include <httplib.h>

#include <string>

#include "peer/web/WebPeer.h"

namespace {

// A long run keeps only the last requests, so the peer's memory stays flat; the count
// still covers every request.
TEST(WebPeerTest, KeepsTheLastRequestsAndCountsAll) {
    peer::WebPeer web;
    ASSERT_TRUE(web.Start());
    httplib::Client client("127.0.0.1", web.port());
    const size_t total = peer::WebPeer::kKept + 8;
    for (size_t i = 0; i < total; ++i) {
        auto res = client.Get(("/static/avatar/0/" + std::to_string(i) + ".jpg").c_str());
        ASSERT_TRUE(res) << i;
        EXPECT_EQ(res->status, 404);
    }
    EXPECT_EQ(web.ReceivedCount(), total);
    const auto kept = web.Received();
    ASSERT_EQ(kept.size(), peer::WebPeer::kKept);
    EXPECT_EQ(kept.front().path, "/static/avatar/0/8.jpg");
    EXPECT_EQ(kept.back().path, "/static/avatar/0/" + std::to_string(total - 1) + ".jpg");
}

}  // namespace
