/*
 * Drives SnapshotRecorder through the global Stage and Journal: journal entries ask for pictures,
 * advancing the stage takes them, and the saved files are logged as "snapshot" entries. The
 * fixture ties the journal to the stage clock, so the times in the file names follow the amounts
 * passed to advance(). A recording runs from start() to finish(), which takes the pictures still
 * pending and adds one named "end". Two tests without the fixture cover the file names and the
 * command-line option.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "HostOptions.h"
#include "SnapshotRecorder.h"
#include "lm/Journal.h"
#include "lm/Scene.h"
#include "lm/Stage.h"

namespace {
namespace fs = std::filesystem;

class SnapshotRecorderTest : public ::testing::Test {
protected:
    void SetUp() override {
        lm::Stage::instance().reset();
        // Entries get their time from the manual stage clock and not from the wall clock, which
        // lets the tests expect exact file names.
        lm::Journal::instance().setClock([] { return lm::Stage::instance().getClock().now(); });
        lm::Journal::instance().clear();
        // The process id keeps test processes that run side by side from deleting each other's
        // folder. The removal below clears what an earlier run with the same id may have left.
        dir = ::testing::TempDir() + "dravo-snapshots-" + std::to_string(::getpid());
        fs::remove_all(dir);
    }
    void TearDown() override {
        lm::Stage::instance().reset();
        fs::remove_all(dir);
    }
    bool has(const std::string& name) const { return fs::exists(dir + "/" + name); }
    // The files named by "snapshot" entries, in order.
    static std::vector<std::string> logged() {
        // Folders are cut off, so the expected lists hold bare file names.
        std::vector<std::string> files;
        for (const auto& e : lm::Journal::instance().entries())
            if (e.kind == "snapshot")
                for (const auto& f : e.fields)
                    if (f.key == "file") files.push_back(fs::path(f.value.s).filename().string());
        return files;
    }
    std::string dir;
};
}  // namespace

TEST(SnapshotRecorderNames, ClockTimeThenEvent) {
    // The seconds are padded to four digits and rounded to two decimals: 12.4 gives 0012.40. A
    // larger number keeps its digits, as 12345.678 gives 12345.68. Negative times and NaN count as
    // 0.
    EXPECT_EQ(SnapshotRecorder::fileName(12.4, "toast"), "0012.40-toast.png");
    EXPECT_EQ(SnapshotRecorder::fileName(0, "scene"), "0000.00-scene.png");
    EXPECT_EQ(SnapshotRecorder::fileName(12345.678, "end"), "12345.68-end.png");
    EXPECT_EQ(SnapshotRecorder::fileName(-3, "dialog"), "0000.00-dialog.png");
    EXPECT_EQ(SnapshotRecorder::fileName(std::nan(""), "dialog"), "0000.00-dialog.png");
}

TEST(SnapshotRecorderNames, OptionTakesAFolder) {
    HostOptions options;
    std::string error;
    const char* argv[] = {"dravo", "--snapshots", "pics"};
    ASSERT_TRUE(options.parse(3, argv, error)) << error;
    EXPECT_EQ(options.snapshotsDir, "pics");
    HostOptions missing;
    // The option comes last with no value after it, which must be an error and not an empty folder
    // name.
    const char* bare[] = {"dravo", "--snapshots"};
    EXPECT_FALSE(missing.parse(2, bare, error));
}

TEST_F(SnapshotRecorderTest, PicturesFollowSceneDialogAndToastEntries) {
    SnapshotRecorder recorder;
    std::string error;
    ASSERT_TRUE(recorder.start(dir, error)) << error;
    lm::Stage& stage = lm::Stage::instance();
    stage.startWithScene(lm::Scene::create());
    lm::Journal& journal = lm::Journal::instance();
    journal.record("scene", {{"name", "Login"}});
    journal.record("send", {{"conn", "lobby"}});  // no picture
    EXPECT_FALSE(has("0000.00-scene.png"));       // taken once the frame begins
    // The picture is taken during this advance, yet its name carries 0.00, the time at which the
    // entry was recorded.
    stage.advance(0.5f);
    EXPECT_TRUE(has("0000.00-scene.png"));

    // All four entries are recorded at 0.50. The dialog's picture is there at 0.75, while the
    // toast's is still missing at 1.00 and present at 1.50.
    journal.record("dialog", {{"text", "Sure?"}});
    journal.record("tip", {{"text", "Tap call"}});  // the dealer girl's bubble
    journal.record("toast", {{"text", "Hi"}});
    journal.record("toast", {{"text", "Hi again"}});
    stage.advance(0.25f);
    EXPECT_TRUE(has("0000.50-dialog.png"));
    stage.advance(0.25f);
    EXPECT_FALSE(has("0000.50-toast.png")) << "a toast is pictured once it has faded in";
    stage.advance(0.5f);
    EXPECT_TRUE(has("0000.50-toast.png"));
    recorder.finish();
    // Two toasts at the same time would share a name, so the second gets "-2". The end picture
    // carries the clock at finish(): 0.5 + 0.25 + 0.25 + 0.5 = 1.50.
    EXPECT_EQ(logged(), (std::vector<std::string>{"0000.00-scene.png", "0000.50-dialog.png", "0000.50-tip.png",
                                                  "0000.50-toast.png", "0000.50-toast-2.png", "0001.50-end.png"}));
    for (const std::string& name : logged()) EXPECT_TRUE(has(name)) << name;
    EXPECT_FALSE(recorder.isRecording());

    // A finished recorder no longer reacts to the journal, so the count stays at the six files
    // above.
    journal.record("toast", {{"text", "after the end"}});
    stage.advance(0.25f);
    EXPECT_EQ(logged().size(), 6u);
}

TEST_F(SnapshotRecorderTest, TheLobbysDialogsArePicturedItsOtherEntriesNot) {
    SnapshotRecorder recorder;
    std::string error;
    ASSERT_TRUE(recorder.start(dir, error)) << error;
    lm::Stage& stage = lm::Stage::instance();
    stage.startWithScene(lm::Scene::create());
    lm::Journal& journal = lm::Journal::instance();
    // The "event" field decides for "lobby" entries: this one leaves no file, while the two
    // "dialog" entries below do.
    journal.record("lobby", {{"event", "entered"}, {"gold", "1,000"}});
    stage.advance(0.5f);
    journal.record("lobby", {{"event", "dialog"}, {"name", "ShopLayer"}, {"tag", 1005}});
    journal.record("lobby", {{"event", "dialog"}, {"name", "SettingLayer"}, {"tag", 1030}});
    stage.advance(0.25f);
    EXPECT_TRUE(has("0000.50-lobby.png"));
    EXPECT_TRUE(has("0000.50-lobby-2.png"));
    recorder.finish();
    EXPECT_EQ(logged(), (std::vector<std::string>{"0000.50-lobby.png", "0000.50-lobby-2.png", "0000.75-end.png"}));
}

TEST_F(SnapshotRecorderTest, EventsOfTheLastFrameStillGetTheirPicture) {
    SnapshotRecorder recorder;
    std::string error;
    // SetUp removed the parent folder as well, so start() has to create both levels, and it must
    // cope with the trailing slash.
    ASSERT_TRUE(recorder.start(dir + "/deeper/", error)) << error;
    lm::Journal::instance().record("toast", {{"text", "bye"}});
    recorder.finish();  // no frame in between
    // finish() does not wait for the toast to fade in. It takes the pending picture before the end
    // one, and both carry 0.00 because the clock has not moved.
    EXPECT_EQ(logged(), (std::vector<std::string>{"0000.00-toast.png", "0000.00-end.png"}));
}

TEST_F(SnapshotRecorderTest, AFolderThatCannotBeMadeIsAnError) {
    SnapshotRecorder recorder;
    std::string error;
    // Linux does not let folders be created under /proc, so this fails whatever rights the test
    // runs with.
    EXPECT_FALSE(recorder.start("/proc/no-such/folder", error));
    EXPECT_NE(error.find("/proc/no-such/folder"), std::string::npos);
    EXPECT_FALSE(recorder.isRecording());
    recorder.finish();  // harmless
}

TEST_F(SnapshotRecorderTest, TheHallsRoundStepsThreeFourEightAndNineAndEveryPopUp) {
    SnapshotRecorder recorder;
    std::string error;
    ASSERT_TRUE(recorder.start(dir, error)) << error;
    lm::Stage& stage = lm::Stage::instance();
    stage.startWithScene(lm::Scene::create());
    lm::Journal& journal = lm::Journal::instance();
    // Eleven steps are recorded at one clock time, but four round pictures are expected in the
    // list at the end.
    for (int step = 1; step <= 11; ++step) journal.record("round", {{"round", 1}, {"step", step}, {"event", "x"}});
    journal.record("round", {{"round", 1}, {"event", "start"}});  // the session's own line: no step
    journal.record("popup", {{"tag", 100}, {"name", "WrcChatLayer"}});
    stage.advance(0.25f);
    EXPECT_TRUE(has("0000.00-popup.png"));
    EXPECT_FALSE(has("0000.00-round.png")) << "the winner mark settles first";
    stage.advance(0.25f);
    recorder.finish();
    // The list follows the order in which pictures were taken, not recorded: the pop-up was
    // recorded last but comes first, since the round pictures wait longer than 0.25 s.
    EXPECT_EQ(logged(), (std::vector<std::string>{"0000.00-popup.png", "0000.00-round.png", "0000.00-round-2.png",
                                                  "0000.00-round-3.png", "0000.00-round-4.png", "0000.50-end.png"}));
}
