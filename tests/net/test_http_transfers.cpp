/*
 * Runs HttpDownLoad and its HTTP client for real against a web server on the loopback address, and
 * checks both the requests that arrive and the files and notices that result. Transfers finish in
 * real time, but their results reach the observer only while frames are run, so the tests wait in
 * loops that advance the stage. The loader, configuration, user and client are shared instances:
 * SetUp points them at a temporary folder and the server's port, and TearDown takes them down
 * again.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/time.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/CppCallJava.h"
#include "core/DravoConfig.h"
#include "lm/Files.h"
#include "lm/Journal.h"
#include "lm/MainQueue.h"
#include "lm/ReleasePool.h"
#include "lm/Stage.h"
#include "lm/WebClient.h"
#include "net/CCProtocol.h"
#include "net/DataStatistics.h"
#include "net/HttpDownLoad.h"
#include "net/MsgControl.h"
#include "peer/web/WebPeer.h"
#include "platform/JavaSide.h"
#include "state/UserData.h"
#include "support/TestPictures.h"

namespace {

// The picture notices handed out: the number, or the text for a social picture.
class PictureObserver : public lm::Node {
public:
    // Sorts notices by whether they carry data. The number is cast back to int because a failed
    // picture is announced as -1 in an unsigned field.
    void onPicture(lm::Object* o) {
        const CCProtocol* p = static_cast<const CCProtocol*>(o);
        if (p->getData())
            texts.emplace_back(p->getData(), p->getDataLength());
        else
            ids.push_back(static_cast<int>(p->getCommand()));
    }
    std::vector<int> ids;
    std::vector<std::string> texts;
};

// HttpDownLoad through the engine's HTTP client against the test peer's web server.
class HttpTransferTest : public ::testing::Test {
protected:
    static constexpr int kOwnId = 123456;  // folder 1 on the server

    void SetUp() override {
        // mkdtemp writes the folder's name over the X characters, so this has to be a writable
        // array and not a pointer to a literal.
        char pattern[] = "/tmp/dravo_http_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        lm::ReleasePool::instance().setMainThread();
        lm::Stage::instance().reset();
        lm::Files::instance().setWritablePath(dir + "/");
        lm::Journal::instance().clear();
        platform::JavaSide::instance().reset();
        // The server has to be running before the addresses are built, since they contain the port
        // it listens on.
        ASSERT_TRUE(web.Start());
        const std::string base = "http://127.0.0.1:" + std::to_string(web.port());
        DravoConfig* config = DravoConfig::getInstance();
        config->setDownPicUrl(base + "/static/");
        config->setUpPicUrl(base + "/dravo-img-up/fm/");
        config->setStatisticsIP(base + "/kestrum-server/ttrace");
        config->setSocialPictureUrl(base + "/social");
        UserData::getInstance()->setId(kOwnId);
        loader = HttpDownLoad::getInstance();
        loader->regImageCallback(&observer, protocol_selector(PictureObserver::onPicture));
    }
    void TearDown() override {
        // The observer is a member of the fixture and leaves the loader first, while the loader
        // still exists, so no notice can reach it during the rest of the teardown.
        loader->clearImageCallback(&observer, protocol_selector(PictureObserver::onPicture));
        web.Stop();
        HttpDownLoad::desInstance();
        DataStatistics::cleanup();
        MsgControl::desInstance();
        UserData::desInstance();
        if (DravoConfig* c = DravoConfig::peekInstance()) c->cleanup();
        CppCallJava::desInstance();
        lm::MainQueue::instance().clear();
        lm::Stage::instance().reset();
        lm::ReleasePool::instance().drain();
        std::system(("rm -rf '" + dir + "'").c_str());
    }
    // Frames in real time until the observer has that many notices in all.
    bool waitNotices(size_t n, int timeoutMs = 5000) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        // Counts both kinds of notice since the start of the test, so a test with several requests
        // passes the running total and not the number it still expects.
        while (observer.ids.size() + observer.texts.size() < n) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            lm::Stage::instance().advance(0.02f);
            // Calls the dispatcher directly, so notices are handed out whether or not the control
            // timer is running.
            MsgControl::getInstance()->controlDispatcher(0.1f);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    // Frames for a while, for what must not happen.
    void settle(int ms = 300) {
        // Runs for the full time with no early return, because a request that should not have been
        // sent needs a while to show up at the server.
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < until) {
            lm::Stage::instance().advance(0.02f);
            MsgControl::getInstance()->controlDispatcher(0.1f);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    // A file that cannot be opened reads as an empty text, so comparing with known bytes also
    // proves that the file is there.
    static std::string readFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static void writeFile(const std::string& path, const std::string& bytes, int64_t modified) {
        // The stream is a temporary, closed at the end of this statement. The time has to be set
        // after that, since a later flush would change it again.
        std::ofstream(path, std::ios::binary) << bytes;
        struct timeval times[2] = {{static_cast<time_t>(modified), 0}, {static_cast<time_t>(modified), 0}};
        ::utimes(path.c_str(), times);
    }
    static int64_t modifiedOf(const std::string& path) {
        struct stat st {};
        // The -1 for a file that does not exist is also used to show that no temporary file
        // remains.
        return ::stat(path.c_str(), &st) == 0 ? static_cast<int64_t>(st.st_mtime) : -1;
    }
    // Polls in real time, running frames, until pred holds.
    bool waitFor(const std::function<bool()>& pred, int timeoutMs = 5000) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        // The condition is tested before the deadline, so one that already holds succeeds without
        // running a frame.
        while (!pred()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            lm::Stage::instance().advance(0.02f);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    std::vector<std::string> paths() const {
        std::vector<std::string> out;
        for (const peer::WebPeer::Request& r : web.Received()) out.push_back(r.method + " " + r.path);
        return out;
    }

    std::string dir;
    peer::WebPeer web;
    HttpDownLoad* loader = nullptr;
    PictureObserver observer;
};

const int64_t kServerTime = 1767200000;  // 2025-12-31 17:33:20 GMT

TEST_F(HttpTransferTest, PictureIsCachedWithItsLastModifiedTimeAndAnnounced) {
    web.SetPicture("avatar/1/123456.jpg", testpictures::Jpeg(), kServerTime);
    loader->httpUserImageReq(kOwnId);
    ASSERT_TRUE(waitNotices(1));
    // The notice carries the user's id. Together with the file's bytes and time it shows that the
    // picture was stored, not merely answered.
    EXPECT_EQ(observer.ids, std::vector<int>{kOwnId});
    const std::string file = DravoConfig::getLocalUserImagePath(kOwnId);
    EXPECT_EQ(readFile(file), testpictures::Jpeg());
    EXPECT_EQ(modifiedOf(file), kServerTime);
    EXPECT_EQ(paths(), std::vector<std::string>{"GET /static/avatar/1/123456.jpg"});
    // No cached picture: nothing to compare with.
    EXPECT_EQ(web.Received()[0].headers.count("If-Modified-Since"), 0u);
    // Cached: asked again only when forced.
    loader->httpUserImageReq(kOwnId);
    // The picture is now cached and the request is not forced, so the server's count has to stay
    // at 1 for the whole wait.
    settle(100);
    EXPECT_EQ(web.Received().size(), 1u);
}

TEST_F(HttpTransferTest, NotModifiedMissingAndEmptyRepliesKeepTheCache) {
    const std::string file = DravoConfig::getLocalUserImagePath(kOwnId);
    struct Case {
        const char* name;
        int status;  // 0: the real picture, not newer than the cached one
        std::string body;
    };
    const std::string jpeg = testpictures::Jpeg();
    const std::string png = testpictures::Png();
    // The pictures are cut so that they still begin correctly: the JPEG loses its end marker and
    // the PNG its 12-byte closing chunk. The last case has the end marker but stops before any
    // size, so looking at the two ends of the data is not enough to accept a picture.
    const Case cases[] = {{"304", 0, ""},
                          {"404", 404, ""},
                          {"empty 200", 200, ""},
                          {"HTML page 200", 200, "<html><body>Welcome to our portal</body></html>"},
                          {"cut JPEG", 200, jpeg.substr(0, jpeg.size() - 4)},
                          {"cut PNG", 200, png.substr(0, png.size() - 12)},
                          {"JPEG without a size", 200, jpeg.substr(0, 20) + std::string("\xff\xd9", 2)}};
    size_t n = 0;
    for (const Case& c : cases) {
        // Puts the old picture and its time back for each case, so a case that damaged the cache
        // cannot affect the next one.
        writeFile(file, "OLD PICTURE", kServerTime);
        // Status 0 offers a picture 60 seconds older than the cached file. The request names the
        // cached file's time, so the server has nothing newer to send.
        if (c.status == 0)
            web.SetPicture("avatar/1/123456.jpg", jpeg, kServerTime - 60);
        else
            web.SetReply("avatar/1/123456.jpg", c.status, c.body);
        loader->httpUserImageReq(kOwnId, true);
        ASSERT_TRUE(waitNotices(++n)) << c.name;
        // Each failure still gives one notice, with -1 in place of the id, so a caller waiting for
        // the picture gets an answer.
        EXPECT_EQ(observer.ids.back(), -1) << c.name;
        EXPECT_EQ(readFile(file), "OLD PICTURE") << c.name;
        EXPECT_EQ(modifiedOf(file), kServerTime) << c.name;
        const peer::WebPeer::Request r = web.Received().back();
        // The header is looked up with count first, because at() throws when it is absent; an
        // empty text then fails the comparison with a readable message.
        EXPECT_EQ(r.headers.count("If-Modified-Since") ? r.headers.at("If-Modified-Since") : "",
                  peer::WebPeer::HttpDate(kServerTime))
            << c.name;
    }
    // No temporary file is left beside the picture.
    EXPECT_EQ(modifiedOf(file + ".part"), -1);
}

TEST_F(HttpTransferTest, BuiltInAndNegativeIdsAreNeverAskedForZeroIs) {
    // These ids are asked for with force and must still send nothing and announce nothing. The
    // exact lists below prove both, as they hold just the entries for 0 and 1000.
    for (int id : {1, 500, 999, -1, -100000}) loader->httpUserImageReq(id, true);
    loader->httpUserImageReq(0);
    loader->httpUserImageReq(1000);
    ASSERT_TRUE(waitNotices(2));
    EXPECT_EQ(paths(), (std::vector<std::string>{"GET /static/avatar/0/0.jpg", "GET /static/avatar/0/1000.jpg"}));
    EXPECT_EQ(observer.ids, (std::vector<int>{-1, -1}));  // the peer has neither
}

TEST_F(HttpTransferTest, OwnPictureArrivesWholeWithItsHeadersAndIsNeverCut) {
    const std::string file = DravoConfig::getLocalUserImagePath(kOwnId);
    std::string bytes(HttpDownLoad::kMaxUpload, '\0');
    // Seven is odd, so the pattern runs through all 256 byte values, zero included. A body handled
    // as zero-terminated text would arrive short.
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7 + 3);
    writeFile(file, bytes, kServerTime);
    const int64_t before = std::time(nullptr);
    ASSERT_TRUE(loader->httpUploadUserImageReq(kOwnId));
    ASSERT_TRUE(waitFor([&] { return web.Received().size() == 1; }));
    const peer::WebPeer::Request r = web.Received()[0];
    EXPECT_EQ(r.method + " " + r.path, "POST /dravo-img-up/fm/avatar/1/123456.jpg");
    EXPECT_EQ(r.body, bytes);
    EXPECT_EQ(r.headers.at("Content-Type"), "application/octet-stream");
    EXPECT_EQ(r.headers.at("User-Agent"), "Dravo/2.0");
    EXPECT_EQ(r.headers.at("x-fl"), "51200");
    // x-lm must lie between clock readings taken before and after the upload, so it is the time of
    // sending, while x-fl is the body's length.
    const int64_t stamp = std::atoll(r.headers.at("x-lm").c_str());
    EXPECT_GE(stamp, before);
    EXPECT_LE(stamp, std::time(nullptr));

    // One byte more would be cut: nothing goes out.
    writeFile(file, bytes + "x", kServerTime);
    EXPECT_FALSE(loader->httpUploadUserImageReq(kOwnId));
    // The id after the user's own has no file in the fresh folder, so the upload is refused before
    // any request is made.
    EXPECT_FALSE(loader->httpUploadUserImageReq(kOwnId + 1));  // no picture at all
    settle(200);
    EXPECT_EQ(web.Received().size(), 1u);
}

TEST_F(HttpTransferTest, StatisticsAreGzipPostedAndReadBackAsTheArray) {
    EXPECT_FALSE(loader->httpPostStatisticsData());  // none counted
    UserData* user = UserData::getInstance();
    // Above the 32-bit range, so a narrower type anywhere on the way to the posted text would
    // change the digits.
    user->setGold(9000000000123LL);
    user->setGem(12);
    user->setGameCount(7);
    DataStatistics* stats = DataStatistics::getInstance();
    stats->addLobBtnCount(4);
    stats->addPayTypeCount(2, 3);
    // A type of 3 and a button of 0 must be dropped. Counting either would add a row to the array
    // and break the exact comparison below.
    stats->addPayTypeCount(3, 3);  // no such type
    stats->addPayTypeCount(0, 8);  // no such button
    stats->addBuyGoldCount(1);
    stats->addPayEnterCount(6);
    ASSERT_TRUE(loader->httpPostStatisticsData());
    ASSERT_TRUE(waitFor([&] { return web.Statistics().size() == 1; }));
    const std::string row = "\"userid\":123456,\"name\":\"%s\",\"gcount\":7,\"coins\":9000000000123,\"gem\":12";
    // Builds the expected object by replacing the %s in the row, so the four rows differ in their
    // name alone.
    auto item = [&](const std::string& name) {
        std::string r = row;
        r.replace(r.find("%s"), 2, name);
        return "{" + r + "}";
    };
    // The rows come in a fixed order and not in the order counted: the lobby button was counted
    // first and is last. The name joins the kind and the button, so type 2 on button 3 gives
    // gpay_3 and button 6 gives epay_6.
    EXPECT_EQ(web.Statistics()[0],
              "[" + item("gpay_3") + "," + item("epay_6") + "," + item("bgold_1") + "," + item("lbtn_4") + "]");
    const peer::WebPeer::Request r = web.Received()[0];
    EXPECT_EQ(r.headers.at("Content-Type"), "application/octet-stream");
    // The length header has to match the body as sent, in its compressed form, not the length of
    // the array's text.
    EXPECT_EQ(r.headers.at("x-fl"), std::to_string(r.body.size()));
    // The quit dialog empties them after posting: nothing more goes out.
    stats->cleanAllDataStatistics();
    EXPECT_FALSE(loader->httpPostStatisticsData());
    settle(100);
    EXPECT_EQ(web.Received().size(), 1u);
}

TEST_F(HttpTransferTest, SocialAndActivityPicturesGoToTheirFiles) {
    const std::string social = testpictures::Jpeg(), act = testpictures::Png();
    const std::string detail = testpictures::Png();
    web.SetPicture("social/fb77/picture", social, kServerTime);
    web.SetPicture("activity/31.png", act, kServerTime);
    web.SetPicture("detail/31_b.png", detail, kServerTime);
    loader->httpRequestFBAvatar("fb77");
    // Waits after each request, so the order of the notices and of the received paths is certain.
    ASSERT_TRUE(waitNotices(1));
    loader->httpActImageReq(31);
    ASSERT_TRUE(waitNotices(2));
    // The same activity id with another kind goes to another file, so the small picture stored
    // before must still be intact below.
    loader->httpActImageReq(31, "detail/31_b.png", HttpDownLoad::kActDetailPicture);
    ASSERT_TRUE(waitNotices(3));
    loader->httpActImageReq(31, "detail/31_b.png", HttpDownLoad::kUserPicture);  // not an activity kind
    settle(100);
    // The social picture is announced by its text id, yet it is stored as the logged-in user's own
    // picture, so it replaces whatever was cached there.
    EXPECT_EQ(observer.texts, std::vector<std::string>{"fb77"});
    EXPECT_EQ(observer.ids, (std::vector<int>{31, 31}));
    EXPECT_EQ(readFile(DravoConfig::getLocalUserImagePath(kOwnId)), social);
    EXPECT_EQ(readFile(DravoConfig::getLocalActImagePath(31)), act);
    EXPECT_EQ(readFile(DravoConfig::getLocalActDetailImagePath(31)), detail);
    // Just three requests: the one with the user picture kind was dropped without reaching the
    // server.
    EXPECT_EQ(paths(), (std::vector<std::string>{"GET /social/fb77/picture?width=144&height=144",
                                                 "GET /static/activity/31.png", "GET /static/detail/31_b.png"}));
}

// A server that stalls on one picture holds the queue only for the stall limit: the next
// picture comes after it gives up (the limit shortened here; the loader's own is 10 s).
TEST_F(HttpTransferTest, AStalledPictureGivesUpAndTheNextOneComes) {
    EXPECT_EQ(lm::WebClient::instance().getStallLimit(), HttpDownLoad::kStallSeconds);
    lm::WebClient::instance().setStallLimit(1);
    // Sends the first 10 bytes and then nothing, so the transfer has begun and only the stall
    // limit can end it early.
    web.SetStalled("avatar/0/1777.jpg", testpictures::Jpeg().substr(0, 10));
    web.SetPicture("avatar/1/123456.jpg", testpictures::Jpeg(), kServerTime);
    loader->httpUserImageReq(1777, true);
    loader->httpUserImageReq(kOwnId, true);
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(waitNotices(2, 15000));
    // Far sooner than the whole-transfer limit of 60 s.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(15));
    // The failed picture is announced first although it gave up late, which shows that the second
    // request waited for its turn.
    EXPECT_EQ(observer.ids, (std::vector<int>{-1, kOwnId}));
    EXPECT_EQ(readFile(DravoConfig::getLocalUserImagePath(kOwnId)), testpictures::Jpeg());
    // The client is shared by all tests in the run, so the loader's own limit has to be put back
    // for those that follow.
    lm::WebClient::instance().setStallLimit(HttpDownLoad::kStallSeconds);
}

// A test run's switch: a host that is not a loopback address is refused before any lookup.
TEST_F(HttpTransferTest, LoopbackOnlyRefusesOtherHostsUnresolved) {
    lm::WebClient::instance().setLoopbackOnly(true);
    DravoConfig::getInstance()->setDownPicUrl("http://avatar/static/");
    loader->httpUserImageReq(kOwnId, true);
    ASSERT_TRUE(waitNotices(1));
    // A refused host ends like any other failed download, with a -1 notice, so nobody is left
    // waiting for it.
    EXPECT_EQ(observer.ids, std::vector<int>{-1});
    EXPECT_TRUE(web.Received().empty());
    // The switch belongs to the shared client, so it is turned off again for whatever runs next.
    lm::WebClient::instance().setLoopbackOnly(false);
}

}  // namespace
