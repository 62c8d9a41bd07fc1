/*
 * Checks that launch, quit, pause and the calls to and from the Java side leave the process
 * services as expected. look() takes a picture of which services are up, and a step observer
 * stores one before each startup or release step. Comparing neighbouring pictures gives what a
 * step changed; the last step is compared with the picture taken at the closing journal entry. A
 * test that runs both sequences must clear the record between them. The final tests quit from a
 * touch, from a timer and from a delayed Java call.
 */
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "AppFixture.h"
#include "app/AppDelegate.h"
#include "app/GameResources.h"
#include "app/MainScene.h"
#include "lm/FrameCache.h"
#include "lm/Prefs.h"
#include "lm/Scene.h"
#include "lm/Scheduler.h"
#include "lm/TestKit.h"
#include "lm/TouchListener.h"
#include "utils/AnimatePacker.h"

namespace {

// What the process services look like at one moment, read from the services themselves.
struct World {
    // Service name to whether it is up. look() fills the same keys on each call, which changed()
    // depends on.
    std::map<std::string, bool> up;
    // Kept outside the map, so changed() does not report a difference in timers.
    size_t timers = 0;
};

// Set in memory by the quit test; finding it in the file proves that the settings were flushed.
const char kProbeKey[] = "release_probe";

// Services are reached through peekInstance, because getInstance would create what is being tested
// for and every later picture would show it as up.
World look(const std::string& prefsPath) {
    World w;
    ResourceLoader* strings = ResourceLoader::peekInstance();
    SocketWrapper* socket = SocketWrapper::peekInstance();
    MsgControl* control = MsgControl::peekInstance();
    EventController* ec = EventController::peekInstance();
    DBMsgLogic* store = DBMsgLogic::peekInstance();
    ComMsgReceiver* receiver = ComMsgReceiver::peekInstance();
    lm::Scheduler* scheduler = lm::Stage::instance().getScheduler();
    // Fetched with getInstance, so the picture reports only the animations it holds, not whether
    // the packer exists.
    AnimatePacker* packer = AnimatePacker::getInstance();
    // Up means that the strings are loaded, not merely that the object exists. The store, the push
    // receiver and the timers are judged by their working state in the same way.
    w.up["strings"] = strings && strings->hasKey("game_network_fail_tip");
    w.up["config"] = DravoConfig::peekInstance() != nullptr;
    w.up["settings"] = Settings::peekInstance() != nullptr;
    w.up["audio"] = Audio::peekInstance() != nullptr;
    w.up["socket"] = socket != nullptr;
    // The timer is looked up by name and owner; the null test comes first, so a released socket
    // layer reads as a stopped timer.
    w.up["send timer"] = socket && scheduler->isScheduled("SocketWrapper::sendMsgQueue", socket);
    w.up["message store"] = store && store->isOpen();
    w.up["event timer"] = ec && ec->isEventTimerRunning();
    w.up["control timer"] = control && control->isControlTimerRunning();
    w.up["push receiver"] = receiver && receiver->isReceiving();
    w.up["statistics"] = DataStatistics::peekInstance() != nullptr;
    w.up["game data"] = GameData::peekInstance() != nullptr;
    w.up["user data"] = UserData::peekInstance() != nullptr;
    w.up["notices"] = NotificationWrapper::peekInstance() != nullptr;
    // A value set in memory only reaches the file when the settings are flushed.
    w.up["flushed"] = lm::Prefs(prefsPath).getInt(kProbeKey) == 7;
    // Each flag is true while at least one item of its group remains, so it turns false only when
    // the whole group is gone. A release that leaves a single sheet behind shows no change.
    bool table = false, deal = false, sheets = false;
    // Stops before kDealAnimation, since that file is released in a step of its own and has its
    // own flag.
    for (size_t i = 0; i < GameResources::kDealAnimation; ++i)
        for (const std::string& name : packer->namesFrom(GameResources::kAnimations[i]))
            table = table || packer->hasAnimation(name);
    for (const std::string& name : packer->namesFrom(GameResources::kAnimations[GameResources::kDealAnimation]))
        deal = deal || packer->hasAnimation(name);
    for (const char* sheet : GameResources::kSheets) sheets = sheets || lm::FrameCache::instance().hasFramesFrom(sheet);
    w.up["table animations"] = table;
    w.up["deal animation"] = deal;
    w.up["sheets"] = sheets;
    w.timers = scheduler->timerCount();
    return w;
}

// The states that changed from one look to the next.
std::set<std::string> changed(const World& before, const World& after) {
    // Reports a change in either direction, so the same name stands for a start in the launch test
    // and for a stop in the quit test. at() throws if the earlier picture lacks a key, so both
    // pictures must come from look().
    std::set<std::string> out;
    for (const auto& kv : after.up)
        if (before.up.at(kv.first) != kv.second) out.insert(kv.first);
    return out;
}

// steps, worlds and timersBefore grow together, and one index describes the same step in all
// three. The observer runs before its step does its work, so the state after step i is the entry
// at i + 1.
struct StartupTest : AppTest {
    std::vector<std::string> steps;
    std::vector<World> worlds;         // the look before each step
    std::vector<size_t> timersBefore;  // live timers when each step began
    // Stands in for the missing next picture when the last step is judged.
    World end;                         // the look when the sequence ended
    // Handle needed to remove the journal listener, whose callback captures this fixture.
    int journalListener = 0;
    void SetUp() override {
        AppTest::SetUp();
        // The sequence's closing journal entry marks its end.
        journalListener = lm::Journal::instance().addListener([this](const lm::Journal::Entry& e) {
            // Each entry of this kind overwrites the picture, so the latest sequence wins.
            if (e.kind == "app") end = look(prefsPath());
        });
        VexoUtils::setStepObserver([this](const std::string& s) {
            steps.push_back(s);
            worlds.push_back(look(prefsPath()));
            timersBefore.push_back(timers());
        });
    }
    void TearDown() override {
        // Removed before the base teardown, so journal entries written there cannot trigger
        // another look or reach a fixture that is gone.
        lm::Journal::instance().removeListener(journalListener);
        AppTest::TearDown();
    }
    std::string prefsPath() const { return m_dir + "/prefs.txt"; }
    // The three lists are cleared together to keep their indexes matched. end stays as it is until
    // the next closing entry replaces it.
    void clearSteps() {
        steps.clear();
        worlds.clear();
        timersBefore.clear();
    }
    // Timers that the step of that name added (negative: removed).
    long timersAddedBy(const std::string& step) const {
        // Subtracts the timer count before the step from the count before the next one: 3 and then
        // 2 gives -1. The casts come first because an unsigned subtraction would wrap instead of
        // going negative. For the last step the live count at the time of the call is used. An
        // unknown name also gives 0, just like a step that added no timer.
        for (size_t i = 0; i < steps.size(); ++i)
            if (steps[i] == step)
                return static_cast<long>(i + 1 < steps.size() ? timersBefore[i + 1] : timers()) -
                       static_cast<long>(timersBefore[i]);
        return 0;
    }
    // The sheets and animations the login screen loads, and the state the login fills.
    static void loadWhatTheLoginLoads() {
        // A failed ASSERT leaves only this helper; the calling test carries on.
        for (const char* sheet : GameResources::kSheets)
            ASSERT_TRUE(lm::FrameCache::instance().addFramesFromFile(sheet));
        for (const char* file : GameResources::kAnimations)
            ASSERT_TRUE(AnimatePacker::getInstance()->loadAnimations(file));
        // These three are created so that their release steps have something to take down;
        // otherwise those steps would report no change.
        GameData::getInstance();
        UserData::getInstance();
        NotificationWrapper::getInstance();
    }
    // What each step changed, in the order the steps ran.
    std::vector<std::pair<std::string, std::set<std::string>>> effects() const {
        std::vector<std::pair<std::string, std::set<std::string>>> out;
        // If no closing entry was seen, end is an empty picture and the last step reports no
        // change, since changed() walks the keys of the later picture.
        for (size_t i = 0; i < steps.size(); ++i)
            out.push_back({steps[i], changed(worlds[i], i + 1 < steps.size() ? worlds[i + 1] : end)});
        return out;
    }
};

using Effects = std::vector<std::pair<std::string, std::set<std::string>>>;

TEST_F(StartupTest, DesignResolutionPolicyByScreenRatio) {
    struct Case {
        float w, h;
        lm::ResolutionPolicy policy;
    };
    // The ratio is height over width and the limit itself belongs to FixedWidth: 900/1600 is
    // 0.5625 and fits the width, while 900/1601 is about 0.5622 and falls to ExactFit.
    const Case cases[] = {{1000, 480, lm::ResolutionPolicy::ExactFit},    // 0.48
                          {800, 480, lm::ResolutionPolicy::FixedWidth},   // 0.6
                          {1600, 900, lm::ResolutionPolicy::FixedWidth},  // exactly 0.5625
                          {1601, 900, lm::ResolutionPolicy::ExactFit}};
    for (const Case& c : cases) {
        // The frame size must be set after the reset and before the launch, which picks the policy
        // from it.
        lm::Stage::instance().reset();
        lm::Stage::instance().setFrameSize(c.w, c.h);
        {
            // The inner block destroys the application object before the singletons are dropped,
            // so each case starts afresh.
            AppDelegate app;
            ASSERT_TRUE(app.onLaunch());
            EXPECT_EQ(lm::Stage::instance().getResolutionPolicy(), c.policy) << c.w << "x" << c.h;
            EXPECT_EQ(lm::Stage::instance().getDesignResolution().width, 800.f);
            EXPECT_EQ(lm::Stage::instance().getDesignResolution().height, 480.f);
            EXPECT_DOUBLE_EQ(lm::Stage::instance().getFrameInterval(), 1.0 / 60);
        }
        dropSingletons();
    }
}

TEST_F(StartupTest, LaunchRunsTheInitOrderAndShowsTheLogin) {
    AppDelegate app;
    ASSERT_TRUE(app.onLaunch());
    // Each step brings up its own service and nothing else, in the fixed order.
    const Effects expected = {{"ResourceLoader", {"strings"}},   {"DravoConfig", {"config"}},
                              {"Settings", {"settings"}},        {"Audio", {"audio"}},
                              {"SocketWrapper", {"socket"}},     {"lobby send timer", {"send timer"}},
                              {"DBMsgLogic", {"message store"}}, {"EventController", {"event timer"}},
                              {"MsgControl", {"control timer"}}, {"ComMsgReceiver", {"push receiver"}},
                              {"DataStatistics", {"statistics"}}};
    EXPECT_EQ(effects(), expected);
    // The configuration asked the Java side in its order.
    const platform::CallLog& log = platform::JavaSide::instance().log();
    // The first index is required to be non-negative and each later one must be larger, so a
    // negative result for any of the four calls breaks the chain.
    const long v = log.indexOf("getVersionName"), r = log.indexOf("getReleaseMode"), p = log.indexOf("getPlatformId"),
               j = log.indexOf("getProjectId");
    ASSERT_GE(v, 0);
    EXPECT_LT(v, r);
    EXPECT_LT(r, p);
    EXPECT_LT(p, j);
    EXPECT_TRUE(ResourceLoader::getInstance()->hasKey("game_network_fail_tip"));
    EXPECT_TRUE(EventController::getInstance()->isEventTimerRunning());
    ASSERT_NE(SocketWrapper::peekInstance(), nullptr);
    EXPECT_TRUE(MsgControl::getInstance()->isControlTimerRunning());
    // The three 0.1 s timers start in their steps.
    EXPECT_EQ(timersAddedBy("lobby send timer"), 1);
    EXPECT_EQ(timersAddedBy("EventController"), 1);
    EXPECT_EQ(timersAddedBy("MsgControl"), 1);
    // Search paths: actDetail, act, user, "480x800", then the rest.
    const std::vector<std::string> paths = lm::Files::instance().getSearchPaths();
    // ASSERT rather than EXPECT, because the next lines index up to 3.
    ASSERT_GE(paths.size(), 4u);
    EXPECT_NE(paths[0].find("actDetail/"), std::string::npos);
    // The closing slash matters: "act/" does not match inside "actDetail/".
    EXPECT_NE(paths[1].find("act/"), std::string::npos);
    EXPECT_NE(paths[2].find("user/"), std::string::npos);
    EXPECT_NE(paths[3].find("480x800/"), std::string::npos);

    // The scene set during launch becomes current only on a frame.
    lm::Stage::instance().advance(1.0f / 60);
    MainScene* main = dynamic_cast<MainScene*>(lm::Stage::instance().getCurrentScene());
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->getType(), 0);
}

TEST_F(StartupTest, QuitRunsTheReleaseOrderOnceAndEndsTheStage) {
    {
        AppDelegate app;
        ASSERT_TRUE(app.onLaunch());
        // Lets the login scene become current, so the quit starts from a running screen.
        lm::Stage::instance().advance(1.0f / 60);
        loadWhatTheLoginLoads();
        lm::Prefs::instance().setInt(kProbeKey, 7);  // in memory only, until the settings flush
        // Drops the steps recorded during launch, so effects() covers the release only.
        clearSteps();
        // Emptied so that the exitApp count belongs to this quit alone.
        platform::JavaSide::instance().log().clear();
        VexoUtils::quitGame();
        // Each step takes down its own service and nothing else, in the fixed order: the
        // settings are flushed before audio goes, the store after the strings.
        const Effects expected = {{"animations", {"table animations"}},
                                  {"sprite sheets", {"sheets"}},
                                  {"deal animation", {"deal animation"}},
                                  {"ComMsgReceiver", {"push receiver"}},
                                  {"SocketWrapper", {"socket", "send timer"}},
                                  {"GameData", {"game data"}},
                                  {"Settings", {"settings", "flushed"}},
                                  {"ResourceLoader", {"strings"}},
                                  {"Audio", {"audio"}},
                                  {"DBMsgLogic", {"message store"}},
                                  {"MsgControl", {"control timer"}},
                                  {"DravoConfig", {"config"}},
                                  {"UserData", {"user data"}},
                                  {"NotificationWrapper", {"notices"}},
                                  {"EventController", {"event timer"}},
                                  {"DataStatistics", {"statistics"}}};
        EXPECT_EQ(effects(), expected);
        // The send timer stops with the socket layer, before its owner is deleted; every
        // timer is gone at the end.
        EXPECT_EQ(timersAddedBy("SocketWrapper"), -1);
        EXPECT_EQ(timersAddedBy("MsgControl"), -1);
        EXPECT_EQ(timersAddedBy("EventController"), -1);
        // Null means the object is gone, while the event timer check below asks only whether the
        // timer has stopped.
        EXPECT_EQ(SocketWrapper::peekInstance(), nullptr);
        EXPECT_EQ(MsgControl::peekInstance(), nullptr);
        EXPECT_FALSE(EventController::getInstance()->isEventTimerRunning());
        EXPECT_EQ(timers(), 0u);
        EXPECT_EQ(DravoConfig::peekInstance(), nullptr);
        EXPECT_TRUE(lm::Stage::instance().hasEnded());
        EXPECT_EQ(platform::JavaSide::instance().log().count("exitApp"), 1u);
        EXPECT_TRUE(platform::JavaSide::instance().activity().exitRequested());

        // A second quit (another path, or the application object going) does nothing more.
        steps.clear();
        VexoUtils::quitGame();
        VexoUtils::exitGame();
    }
    // Checked after the block, so the destructor of the application object is covered as well as
    // the two explicit calls.
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(platform::JavaSide::instance().log().count("exitApp"), 1u);
}

// Every place of each sequence is taken by exactly one step, and a step with a place has a call.
TEST_F(StartupTest, TheStepTableGivesEachPlaceOnce) {
    std::vector<int> init, release;
    for (const AppStep& s : VexoUtils::appSteps()) {
        // A place of 0 means that the step takes no part in that sequence, so it must have no call
        // there either.
        EXPECT_EQ(s.initAt != 0, s.init != nullptr) << s.name;
        EXPECT_EQ(s.releaseAt != 0, s.release != nullptr) << s.name;
        if (s.init) init.push_back(s.initAt);
        if (s.release) release.push_back(s.releaseAt);
    }
    // After sorting, the places must read 1, 2, 3 and so on. A place used twice or left out shifts
    // the rest: 1, 2, 2, 4 fails at the third position. A new step therefore needs the later
    // places renumbered and the counts below raised.
    std::sort(init.begin(), init.end());
    std::sort(release.begin(), release.end());
    // Equal to the number of steps listed in the launch test; the 16 below matches the quit test.
    ASSERT_EQ(init.size(), 11u);
    ASSERT_EQ(release.size(), 16u);
    for (size_t i = 0; i < init.size(); ++i) EXPECT_EQ(init[i], static_cast<int>(i + 1));
    for (size_t i = 0; i < release.size(); ++i) EXPECT_EQ(release[i], static_cast<int>(i + 1));
}

TEST_F(StartupTest, ReleaseIsSafeToRepeat) {
    VexoUtils::getInstance()->dravoAppInit();
    VexoUtils::getInstance()->dravoAppRelease();
    // The second call finds the services already gone and must neither fail nor bring any back.
    VexoUtils::getInstance()->dravoAppRelease();
    EXPECT_EQ(SocketWrapper::peekInstance(), nullptr);
    EXPECT_EQ(timers(), 0u);
}

TEST_F(StartupTest, ReleaseFreesTheSheetsAndAnimationsTheLoginLoads) {
    VexoUtils::getInstance()->dravoAppInit();
    lm::FrameCache& frames = lm::FrameCache::instance();
    AnimatePacker* packer = AnimatePacker::getInstance();
    std::vector<std::string> animations;
    for (const char* sheet : GameResources::kSheets) ASSERT_TRUE(frames.addFramesFromFile(sheet)) << sheet;
    for (const char* file : GameResources::kAnimations) {
        ASSERT_TRUE(packer->loadAnimations(file)) << file;
        // The names are collected before the release, so the check afterwards does not depend on
        // what the packer still lists.
        for (const std::string& name : packer->namesFrom(file)) animations.push_back(name);
    }
    // With no names the last loop would pass without checking anything.
    ASSERT_FALSE(animations.empty());
    VexoUtils::getInstance()->dravoAppRelease();
    for (const char* sheet : GameResources::kSheets) EXPECT_FALSE(frames.hasFramesFrom(sheet)) << sheet;
    for (const std::string& name : animations) EXPECT_FALSE(packer->hasAnimation(name)) << name;
}

TEST_F(StartupTest, PauseAndResume) {
    AppDelegate app;
    ASSERT_TRUE(app.onLaunch());
    // Music has to be playing first, or the silence after the pause would prove nothing.
    Audio::getInstance()->playMusic("lobby_bg");
    app.onEnterBackground();
    EXPECT_TRUE(lm::Stage::instance().isClockStopped());
    EXPECT_FALSE(lm::SoundEngine::instance().isMusicPlaying());
    app.onEnterForeground();
    EXPECT_FALSE(lm::Stage::instance().isClockStopped());
    EXPECT_TRUE(lm::SoundEngine::instance().isMusicPlaying());
}

// The setters write off the main thread; a paused app may be ended without
// warning, so the pause leaves every setter on disk.
TEST_F(StartupTest, PauseLeavesEverySetterOnDisk) {
    AppDelegate app;
    ASSERT_TRUE(app.onLaunch());
    Settings* s = Settings::getInstance();
    // Fifty quick writes to one key: the file must hold the last value, 50, so a pause that left
    // later writes pending would show a smaller one.
    for (int i = 1; i <= 50; ++i) s->setSlotTipDayWinGold(i);
    app.onEnterBackground();
    {
        // A second Prefs object reads the file itself, so values that exist only in the shared
        // object's memory do not count.
        lm::Prefs other(lm::Prefs::instance().getPath());
        EXPECT_EQ(other.getInt(SLOTTIP_DAYWINGOLD), 50);
    }
    app.onEnterForeground();
}

TEST_F(StartupTest, JavaSideEntryPointsFillTheUserData) {
    AppDelegate app;
    ASSERT_TRUE(app.onLaunch());
    VexoUtils::getInstance()->loginSdkView();
    advance(2.0);  // the SDK answers on a later frame
    UserData* u = UserData::getInstance();
    EXPECT_EQ(u->getSdkLoginFinish(), 1);
    EXPECT_EQ(u->getSdkViewFinish(), 1);
    // Compared with the script's own default, so the test follows if that default changes.
    EXPECT_EQ(u->getSdkUserId(), platform::SdkHelper::Script::defaultLogin().userId);
    EXPECT_EQ(u->getSdkUserName(), platform::SdkHelper::Script::defaultLogin().userName);
    platform::JavaSide::instance().entry().updateState(3);
    EXPECT_EQ(u->getUpdateState(), 3);
    platform::JavaSide::instance().entry().socialProfile({"id1", "Ana", "ana", "Lisbon"});
    EXPECT_EQ(u->getFBName(), "Ana");
    EXPECT_TRUE(u->getisGetFBChange());
    // The Java side's exit runs the whole quit sequence.
    platform::JavaSide::instance().entry().exit();
    EXPECT_TRUE(lm::Stage::instance().hasEnded());
    // The exit has released the user data, so u must not be used from here on.
    EXPECT_EQ(UserData::peekInstance(), nullptr);
}

TEST_F(StartupTest, BridgeCalls) {
    VexoUtils* v = VexoUtils::getInstance();
    // The purchase call takes the user id and nickname from UserData, so both are set first. They
    // reach the Java side as text, in the order id, product, nickname, amount.
    UserData::getInstance()->setId(42);
    UserData::getInstance()->setNickname("Ana");
    v->fastCharge("gems_100", 100);
    const platform::JavaCall buy = platform::JavaSide::instance().log().last("googlePlayPurchase");
    EXPECT_EQ(buy.args, (std::vector<std::string>{"42", "gems_100", "Ana", "100"}));
    // The stamp is the text between "timestamp:" and the next comma. A string without the marker
    // gives an empty result, and so does one that ends right after its digits.
    EXPECT_EQ(VexoUtils::getAudioTimeStamp("data:audio/amr;timestamp:12345,base64,AAAA"), "12345");
    EXPECT_EQ(VexoUtils::getAudioTimeStamp("no stamp"), "");
    EXPECT_EQ(VexoUtils::getAudioTimeStamp("timestamp:1"), "");
    EXPECT_TRUE(v->startRecoder());
    EXPECT_TRUE(v->stopRecoder());
    const std::string clip = CppCallJava::getInstance()->getSendAudioData();
    // An empty clip would make the playback check meaningless.
    ASSERT_FALSE(clip.empty());
    v->saveAudioData(clip);
    // The Java side is given only the stamp of the clip, not its audio data.
    v->playRecoderData(clip);
    EXPECT_EQ(platform::JavaSide::instance().log().last("recorder.play").args,
              (std::vector<std::string>{VexoUtils::getAudioTimeStamp(clip)}));
}

}  // namespace

namespace {

// Quit paths run from a button press and from a timer callback inside a frame.
struct QuitFromCallbacks : StartupTest {};

TEST_F(QuitFromCallbacks, FromAButton) {
    AppDelegate app;
    ASSERT_TRUE(app.onLaunch());
    lm::Stage::instance().advance(1.0f / 60);
    lm::Scene* scene = lm::Stage::instance().getCurrentScene();
    ASSERT_NE(scene, nullptr);
    // An empty node covering the whole 800 by 480 design area, so the tap at (100, 100) falls
    // inside it.
    lm::Node* area = lm::Node::create();
    area->setContentSize(lm::Size(800, 480));
    scene->addChild(area, 5);
    lm::TouchListener* l = lm::TouchListener::create();
    // Returning true accepts the touch, so its end is reported to this listener, and the quit runs
    // there.
    l->onBegan = [](const lm::Touch&) { return true; };
    l->onEnded = [](const lm::Touch&) { VexoUtils::quitGame(); };
    l->setSwallow(true);
    area->addTouchListener(l);
    // The quit runs inside touch dispatch, while the listener and its scene are still in use.
    lm::TestKit::tap(lm::Vec2(100, 100));
    EXPECT_TRUE(lm::Stage::instance().hasEnded());
    // A frame after the end must still be harmless and must not bring any timer back.
    lm::Stage::instance().advance(1.0f / 60);
    EXPECT_EQ(timers(), 0u);
}

TEST_F(QuitFromCallbacks, FromATimerInsideAFrame) {
    AppDelegate app;
    ASSERT_TRUE(app.onLaunch());
    lm::Stage::instance().advance(1.0f / 60);
    lm::Scene* scene = lm::Stage::instance().getCurrentScene();
    ASSERT_NE(scene, nullptr);
    // Due at 0.05 s, within the 0.1 s advanced below, so the quit removes timers while the
    // scheduler is running one of them.
    scene->scheduleOnce([](float) { VexoUtils::quitGame(); }, 0.05f, "quit");
    advance(0.1);
    EXPECT_TRUE(lm::Stage::instance().hasEnded());
    EXPECT_EQ(platform::JavaSide::instance().log().count("exitApp"), 1u);
}

TEST_F(QuitFromCallbacks, FromTheJavaSidesExitOnALaterFrame) {
    AppDelegate app;
    ASSERT_TRUE(app.onLaunch());
    // The exit arrives through the Java entry point after 0.05 s, well inside the 0.2 s advanced,
    // and not from the call that sends it.
    platform::JavaSide::instance().courier().send(0.05f, [] { platform::JavaSide::instance().entry().exit(); });
    advance(0.2);
    EXPECT_TRUE(lm::Stage::instance().hasEnded());
}

}  // namespace
