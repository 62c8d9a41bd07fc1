#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "lm/Stage.h"
#include "platform/JavaSide.h"

using platform::JavaSide;
using platform::SdkLoginResult;

namespace {

// Runs the engine's clock in frames of 1/60 s.
void advance(float seconds) {
    // The step is fixed whatever the real time, so 0.4 s is about 24 frames; float rounding can
    // shift the count by one, and tests on delays leave a wider margin than that.
    for (float t = 0; t < seconds; t += 1.f / 60) lm::Stage::instance().advance(1.f / 60);
}

// Keeps what arrives through the native entry points, in order.
struct Recording : platform::NativeListener {
    // Each callback adds one line of text, its name and then its value, so a test compares order
    // and content in a single vector comparison.
    std::vector<std::string> events;
    SdkLoginResult login;
    std::thread::id finishedOn;
    void onLoginResult(const SdkLoginResult& r) override {
        login = r;
        events.push_back("loginResult " + std::to_string(r.status));
    }
    void onLoginFinished() override {
        // Notes the thread that delivers the answer, which need not be the one that made the call.
        finishedOn = std::this_thread::get_id();
        events.push_back("loginFinished");
    }
    void onPictureUploaded(bool ok) override { events.push_back(std::string("pictureUploaded ") + (ok ? "1" : "0")); }
    void onUpdateState(int s) override { events.push_back("updateState " + std::to_string(s)); }
    void onSocialProfile(const platform::SocialProfile& p) override { events.push_back("socialProfile " + p.name); }
    void onInvitedFriends(int n) override { events.push_back("invitedFriends " + std::to_string(n)); }
};

// JavaSide outlives every test, so it is reset on both sides of each one. The listener is a member
// of the fixture and is destroyed after TearDown; the reset there drops waiting answers before the
// object they would reach is gone.
class JavaSideTest : public ::testing::Test {
protected:
    void SetUp() override {
        java().reset();
        java().entry().setListener(&listener);
    }
    void TearDown() override { java().reset(); }
    static JavaSide& java() { return JavaSide::instance(); }

    Recording listener;
};

// One row of the table of default answers: the name the call must leave in the log, the call
// itself, and its result as text. Numbers and booleans go through std::to_string, so true reads
// "1".
struct TextAnswer {
    const char* call;
    std::function<std::string()> ask;
    std::string expected;
};

}  // namespace

TEST_F(JavaSideTest, DefaultAnswersMakeANormalSession) {
    auto& a = java().activity();
    // The rows run from top to bottom and share state: recorder.stop answers "1" only because
    // recorder.start ran in the row above.
    const TextAnswer cases[] = {
        {"getDeviceId", [&] { return a.getDeviceId(); }, "dravo-device-0001"},
        {"getDeviceName", [&] { return a.getDeviceName(); }, "dravo-host"},
        {"getReleaseMode", [&] { return std::to_string(a.getReleaseMode()); }, "0"},
        {"getPlatformId", [&] { return std::to_string(a.getPlatformId()); }, "1"},
        {"getProjectId", [&] { return std::to_string(a.getProjectId()); }, "1"},
        {"getVersionName", [&] { return a.getVersionName(); }, "1.0.0"},
        {"getVersionCode", [&] { return std::to_string(a.getVersionCode()); }, "1"},
        {"filterWords", [&] { return a.filterWords("hello table"); }, "hello table"},
        {"recorder.start", [&] { return std::to_string(java().recorder().start()); }, "1"},
        {"recorder.stop", [&] { return std::to_string(java().recorder().stop()); }, "1"},
        {"startUpdate", [&] { return std::to_string(java().updater().startUpdate("http://u/p.apk")); }, "1"},
    };
    for (const TextAnswer& c : cases) {
        EXPECT_EQ(c.ask(), c.expected) << c.call;
        // No frame runs inside the loop, so a delayed answer cannot slip in behind the call, and
        // the newest log entry must be the call just made.
        EXPECT_EQ(java().log().calls().back().name, c.call);
    }
    EXPECT_FALSE(a.exitRequested());
}

TEST_F(JavaSideTest, RecordsEveryCallInOrderWithItsArguments) {
    auto& sdk = java().sdk();
    java().activity().getDeviceId();
    sdk.googlePlayPurchase(7, "gem_100", "Ann", -1);
    sdk.xsollaPayment(7);
    sdk.fortumoPayment("7-1700000000", "svc9", "inapp3", 1);
    sdk.trackRevenue("abc123", 4.99);
    sdk.publish(1, 12);
    java().activity().sendSms("5550101", "join me");
    java().activity().exitApp();

    const std::vector<platform::JavaCall> calls = java().log().calls();
    // Arguments are logged as text. The price must read "4.99", not the "4.990000" that
    // std::to_string would give, and the negative last argument of the purchase keeps its sign.
    const std::vector<std::pair<std::string, std::vector<std::string>>> expected = {
        {"getDeviceId", {}},
        {"googlePlayPurchase", {"7", "gem_100", "Ann", "-1"}},
        {"xsollaPayment", {"7"}},
        {"fortumoPayment", {"7-1700000000", "svc9", "inapp3", "1"}},
        {"trackRevenue", {"abc123", "4.99"}},
        {"publish", {"1", "12"}},
        {"sendSms", {"5550101", "join me"}},
        {"exitApp", {}},
    };
    // Stops the test on a length mismatch, because the loop below indexes both lists with the same
    // i.
    ASSERT_EQ(calls.size(), expected.size());
    for (std::size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i].name, expected[i].first) << i;
        EXPECT_EQ(calls[i].args, expected[i].second) << i;
    }
    EXPECT_TRUE(java().activity().exitRequested());
    // Positions start at zero: five calls come before publish, so it is at 5.
    EXPECT_EQ(java().log().indexOf("publish"), 5);
    EXPECT_EQ(java().log().count("xsollaPayment"), 1u);
}

TEST_F(JavaSideTest, SdkLoginAnswersThroughTheEntryPointsOnALaterFrame) {
    java().sdk().loginView();
    EXPECT_TRUE(listener.events.empty());  // never inside the call
    advance(1.f);
    // The result must come before the finish notice, and both fit well within the one second that
    // was run.
    ASSERT_EQ(listener.events, (std::vector<std::string>{"loginResult 0", "loginFinished"}));
    EXPECT_EQ(listener.login.userId, 100001);
    EXPECT_EQ(listener.login.userName, "dravo_player");
    // Answers are logged with the prefix "native.", so the log shows both directions in one
    // sequence.
    EXPECT_EQ(java().log().names(),
              (std::vector<std::string>{"loginView", "native.loginResult", "native.loginFinished"}));
}

// A failed login still ends with loginFinished; the status carries the scripted 3 and the user
// fields stay at their empty values.
TEST_F(JavaSideTest, ScriptedLoginFailureArrivesThroughTheEntryPoint) {
    java().sdk().failLogin(3);
    java().sdk().loginView();
    advance(1.f);
    ASSERT_EQ(listener.events, (std::vector<std::string>{"loginResult 3", "loginFinished"}));
    EXPECT_EQ(listener.login.userId, 0);
    EXPECT_TRUE(listener.login.userName.empty());
    EXPECT_TRUE(listener.login.sign.empty());
}

// The checks stand at 0.4 s and 0.6 s, about six frames on either side of the 0.5 s delay, so
// frame rounding cannot decide the outcome.
TEST_F(JavaSideTest, LoginAnswerComesAfterTheScriptedDelayNotBefore) {
    java().sdk().script().answerDelay = 0.5f;
    java().sdk().loginView();
    advance(0.4f);
    EXPECT_TRUE(listener.events.empty());
    advance(0.2f);
    EXPECT_EQ(listener.events.size(), 2u);
}

TEST_F(JavaSideTest, AnswersToCallsFromOtherThreadsArriveOnTheMainThread) {
    std::thread worker([] { JavaSide::instance().sdk().loginView(); });
    // Joining first makes sure the answer is already queued when this thread starts to run frames.
    worker.join();
    advance(1.f);
    ASSERT_EQ(listener.events.size(), 2u);
    EXPECT_EQ(listener.finishedOn, std::this_thread::get_id());
}

TEST_F(JavaSideTest, LoginThatNeverAnswers) {
    java().sdk().script().loginAnswers = false;
    java().sdk().loginView();
    advance(3.f);
    EXPECT_TRUE(listener.events.empty());
    // An empty courier shows that no answer was queued at all, rather than one due later than the
    // three seconds run here.
    EXPECT_EQ(java().courier().pending(), 0u);
}

TEST_F(JavaSideTest, ResetDropsAnswersStillOnTheirWay) {
    java().sdk().loginView();
    java().activity().openCamera();
    EXPECT_EQ(java().courier().pending(), 2u);
    java().reset();
    // The listener is set again after the reset, so the silence that follows proves the answers
    // were dropped and not that nobody was listening.
    java().entry().setListener(&listener);
    advance(1.f);
    EXPECT_TRUE(listener.events.empty());
    EXPECT_TRUE(java().log().calls().empty());
}

// Four calls give six events, because the single startUpdate reports each scripted state in turn.
// Answers keep the order of the calls even though three different objects made them.
TEST_F(JavaSideTest, OtherAnswersArriveInOrder) {
    java().activity().script().pictureUploadOk = false;
    java().updater().script().states = {1, 50, 100};
    java().activity().openCamera();
    java().sdk().fetchSocialProfile();
    java().sdk().inviteFriends();
    java().updater().startUpdate("http://u/p.apk");
    advance(2.f);
    EXPECT_EQ(listener.events,
              (std::vector<std::string>{"pictureUploaded 0", "socialProfile Dravo Player", "invitedFriends 1",
                                        "updateState 1", "updateState 50", "updateState 100"}));
}

TEST_F(JavaSideTest, AFailedUpdateStartReportsNothing) {
    java().updater().script().startOk = false;
    // A state is scripted on purpose: without one, silence would not show that the failed start
    // held the reports back.
    java().updater().script().states = {1};
    EXPECT_FALSE(java().updater().startUpdate("http://u/p.apk"));
    advance(2.f);
    EXPECT_TRUE(listener.events.empty());
}

// Follows a clip through its life: sendData has something to give only after a start and stop, and
// play looks a clip up by its time stamp, which works only once save has kept it.
TEST_F(JavaSideTest, RecorderMakesSavesAndPlaysClips) {
    auto& rec = java().recorder();
    EXPECT_FALSE(rec.stop());  // nothing running
    EXPECT_EQ(rec.sendData(), "");
    ASSERT_TRUE(rec.start());
    ASSERT_TRUE(rec.stop());
    const std::string clip = rec.sendData();
    EXPECT_EQ(clip, "data:audio/amr;timestamp:1700000000001,base64,IyFBTVIK");
    EXPECT_EQ(platform::Recorder::timeStamp(clip), "1700000000001");
    EXPECT_FALSE(rec.play("1700000000001"));  // not kept yet
    EXPECT_TRUE(rec.save(clip));
    EXPECT_TRUE(rec.play("1700000000001"));
    rec.start();
    rec.stop();
    // The stamp goes up by one for each clip, from ...001 to ...002, so two clips made in the same
    // run do not share a key.
    EXPECT_EQ(platform::Recorder::timeStamp(rec.sendData()), "1700000000002");
}

TEST_F(JavaSideTest, RecorderScriptedFailures) {
    auto& rec = java().recorder();
    rec.script().startOk = false;
    EXPECT_FALSE(rec.start());
    EXPECT_FALSE(rec.stop());
    rec.script().startOk = true;
    // Now the start works and the stop fails: the clip is lost, but the recorder must not stay in
    // its recording state.
    rec.script().stopOk = false;
    EXPECT_TRUE(rec.start());
    EXPECT_FALSE(rec.stop());
    EXPECT_EQ(rec.sendData(), "");
    EXPECT_FALSE(rec.isRecording());
}

// The stamp is the text between "timestamp:" and ",base64,". Both marks must be there, so the
// third row, which has digits but no second mark, gives nothing.
TEST(RecorderTimeStamp, ReadsOnlyWellFormedClips) {
    const std::pair<const char*, const char*> cases[] = {
        {"data:audio/amr;timestamp:42,base64,AAAA", "42"},
        {"timestamp:,base64,", ""},
        {"data:audio/amr;timestamp:42", ""},
        {"data:audio/amr;,base64,AAAA", ""},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(platform::Recorder::timeStamp(c.first), c.second) << c.first;
}

// Masking puts one star per character, not per byte: "坏" takes three bytes in UTF-8 but becomes a
// single star. Repeats are masked as well, so "badbad" gives six stars.
TEST_F(JavaSideTest, WordFilterMasksScriptedWords) {
    java().activity().script().filteredWords = {"bad", "坏", ""};
    const std::pair<const char*, const char*> cases[] = {
        {"a bad word", "a *** word"}, {"badbad", "******"}, {"好坏", "好*"}, {"clean", "clean"}, {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(java().activity().filterWords(c.first), c.second) << c.first;
}

TEST_F(JavaSideTest, FileTimesComeFromTheFileSystem) {
    // A writable array is needed, since mkstemp puts the real name over the X's.
    char path[] = "/tmp/dravo-platform-XXXXXX";
    const int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    close(fd);
    struct stat st {};
    ASSERT_EQ(stat(path, &st), 0);
    EXPECT_EQ(java().activity().getFileLastModified(path), static_cast<std::int64_t>(st.st_mtime));
    std::remove(path);
    // A path that cannot be looked up gives 0 instead of an error.
    EXPECT_EQ(java().activity().getFileLastModified(path), 0);
    EXPECT_EQ(java().activity().getFileLastModified(""), 0);
}

namespace {

// A long run (a fuzzer, the host) keeps only the last calls; counts and
// positions still cover every call.
TEST(CallLogTest, KeepsTheLastCallsAndCountsTheWholeRun) {
    platform::CallLog log;
    const std::size_t n = platform::CallLog::kKept + 300;
    // The argument is the call's own position, so later checks can tell which calls were kept.
    // Even positions are named "even" and odd ones "odd".
    for (std::size_t i = 0; i < n; ++i) log.record(i % 2 ? "odd" : "even", {std::to_string(i)});
    EXPECT_EQ(log.calls().size(), platform::CallLog::kKept);
    // With 300 calls more than the log holds, positions 0 to 299 are dropped and the oldest one
    // kept is 300.
    EXPECT_EQ(log.calls().front().args.front(), std::to_string(n - platform::CallLog::kKept));
    EXPECT_EQ(log.total(), n);
    // Both names come to exactly n / 2 only while n is even, so this relies on kKept being even.
    EXPECT_EQ(log.count("odd"), n / 2);
    EXPECT_EQ(log.count("even"), n / 2);
    EXPECT_EQ(log.last("odd").args.front(), std::to_string(n - 1));
    // Positions count the dropped calls too.
    EXPECT_EQ(log.indexOf("even"), static_cast<long>(n - platform::CallLog::kKept));
    // The search starts at n - 2, an even position, and so finds the next one, n - 1.
    EXPECT_EQ(log.indexOf("odd", n - 2), static_cast<long>(n - 1));
    // callsSince returns the calls from this position on and moves it to the end: n - 3 gives
    // three calls and becomes n.
    std::size_t from = n - 3;
    EXPECT_EQ(log.callsSince(from).size(), 3u);
    EXPECT_EQ(from, n);
    log.record("new");
    // A reader that has fallen behind the kept range gets what is left, not the whole run.
    std::size_t old = 0;
    EXPECT_EQ(log.callsSince(old).size(), platform::CallLog::kKept);
    // The order matters: the first callsSince returns the one new call and moves the position past
    // it, so the second finds nothing.
    EXPECT_TRUE(log.callsSince(from).size() == 1 && log.callsSince(from).empty());
    log.clear();
    EXPECT_EQ(log.total(), 0u);
    EXPECT_EQ(log.count("odd"), 0u);
}

}  // namespace
