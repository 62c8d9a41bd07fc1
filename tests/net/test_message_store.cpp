/*
 * Follows pushed messages from their JSON text into the SQLite file and back out. A push goes to
 * MsgControl, whose dispatcher ticks hand it to DBMsgLogic; that stores a row per list item and
 * sends a notice for it, which reaches the observer on a later tick. The tests compare what the
 * observer was told with what the three helpers find in the tables afterwards. These objects are
 * singletons, so the fixture gives a test a new folder and database and tears the instances down
 * again after it.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "core/CppCallJava.h"
#include "core/ResourceLoader.h"
#include "lm/Files.h"
#include "lm/Journal.h"
#include "lm/ReleasePool.h"
#include "lm/Stage.h"
#include "net/CCProtocol.h"
#include "net/DBMsgLogic.h"
#include "net/DravoDBHelper.h"
#include "net/MsgControl.h"
#include "net/SpeakerMsg.h"
#include "net/SpeakerMsgHelper.h"
#include "net/SystemMsg.h"
#include "net/SystemMsgHelper.h"
#include "net/UserMsg.h"
#include "net/UserMsgHelper.h"
#include "platform/JavaSide.h"
#include "state/UserData.h"
#include "support/TestAssets.h"

namespace {

// What an observer was handed: the notice name, the record's kind and its fields as text.
class StoreObserver : public lm::Node {
public:
    // Holds copies of the text, so an entry can be read after the notice and its record are gone.
    struct Got {
        std::string key;
        int classType;
        std::string sender;  // SpeakerMsg: name; UserMsg: sender id
        std::string content;
        int audio;
    };
    void onNotice(lm::Object* o) {
        const CCProtocol* p = static_cast<const CCProtocol*>(o);
        Got g{p->getKey(), p->getClassType(), "", "", 0};
        // The kind of record is found from its runtime type, while classType keeps what the notice
        // claims to carry, so a test can compare the two. Fields a kind does not fill keep their
        // defaults: a system message has an empty sender, and audio is set for user messages
        // alone.
        if (auto* s = dynamic_cast<SpeakerMsg*>(p->getMessage())) {
            g.sender = s->getSenderName();
            g.content = s->getMsgContent();
        } else if (auto* u = dynamic_cast<UserMsg*>(p->getMessage())) {
            g.sender = std::to_string(u->getMsgSender());
            g.content = u->getMsgContent();
            g.audio = u->getMsgIsAudio();
        } else if (auto* m = dynamic_cast<SystemMsg*>(p->getMessage())) {
            g.content = m->getMsgContent();
        }
        got.push_back(g);
    }
    std::vector<Got> got;
};

class MessageStoreTest : public ::testing::Test {
protected:
    // The id of the signed-in user. Pushed user messages carry it as receiver, and the user's own
    // messages as sender.
    static constexpr int kOwnId = 42;

    void SetUp() override {
        // mkdtemp writes the final name over the X characters, so this has to be a writable array
        // and not a string literal.
        char pattern[] = "/tmp/dravo_store_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        lm::ReleasePool::instance().setMainThread();
        lm::Stage::instance().reset();
        lm::Files::instance().setResourceRoot(testAssetsDir());
        lm::Files::instance().setSearchPaths({});
        // Has to come before initDBMsgLogic, which opens the database file in this folder.
        lm::Files::instance().setWritablePath(dir + "/");
        platform::JavaSide::instance().reset();
        ResourceLoader::getInstance()->loadStringResource("strings.xml");
        UserData::getInstance()->setId(kOwnId);
        control = MsgControl::getInstance();
        store = DBMsgLogic::getInstance();
        store->initDBMsgLogic();
        store->setObserveSpeaker(&observer, protocol_selector(StoreObserver::onNotice));
        store->setObserveSysMsg(&observer, protocol_selector(StoreObserver::onNotice));
        store->setObserveUserMsg(&observer, protocol_selector(StoreObserver::onNotice));
    }
    void TearDown() override {
        // The store goes first, while the MsgControl it registered its callbacks with still
        // exists. The folder is removed last, when the database in it has been closed.
        DBMsgLogic::desInstance();
        MsgControl::desInstance();
        UserData::desInstance();
        ResourceLoader::cleanup();
        CppCallJava::desInstance();
        lm::Stage::instance().reset();
        lm::ReleasePool::instance().drain();
        std::system(("rm -rf '" + dir + "'").c_str());
    }
    // A push as the task thread queues it; the dispatcher hands out one per tick, the
    // notices it makes on later ticks.
    void push(const std::string& json, int ticks = 20) {
        // Takes the type from the first string value in the text, so "type" must be the first
        // member of the JSON. For {"type":"UserMessagePush",... the search stops at the :" after
        // type, and the text up to the next quote is UserMessagePush.
        std::string type = json.substr(json.find(":\"") + 2);
        type = type.substr(0, type.find('"'));
        control->dispatchProtocol(
            new CCProtocol(CCProtocol::kJson, type, json.c_str(), static_cast<unsigned>(json.size())));
        // One tick takes the push itself and one more is needed for each notice. The default of 20
        // is enough for the twelve items of the largest push that uses it, 1 + 12 = 13; a longer
        // list has to pass its own number.
        for (int i = 0; i < ticks; ++i) control->controlDispatcher(0.1f);
    }
    static std::string speakerItem(int sender, const std::string& content, const std::string& when) {
        // The content is put in without escaping, so it must hold no double quote or backslash.
        // Single quotes are fine in JSON, which the SQL test makes use of.
        return "{\"senderName\":\"Ann\",\"sender\":" + std::to_string(sender) +
               ",\"faceid\":3,\"class\":1,\"content\":\"" + content + "\",\"senderCountryId\":\"7\",\"datetime\":\"" +
               when + "\"}";
    }
    static std::string userPush(int sender, int receiver, const std::string& content) {
        // The item has no datetime, so the stored time does not come from the push.
        return "{\"type\":\"UserMessagePush\",\"succ\":0,\"list\":[{\"id\":9,\"content\":\"" + content +
               "\",\"receiver\":" + std::to_string(receiver) + ",\"sender\":" + std::to_string(sender) +
               ",\"faceid\":2}]}";
    }
    static int rows(const char* table) {
        // Stays -1 if the query yields no row, for instance when the table does not exist, which
        // sets a missing table apart from an empty one.
        int n = -1;
        const std::string sql = std::string("SELECT COUNT(*) FROM ") + table;
        DravoDBHelper::getInstance()->run(sql.c_str(), nullptr, [&](sqlite3_stmt* s) { n = sqlite3_column_int(s, 0); });
        return n;
    }

    // A loudspeaker push of n items, sender ids 1..n.
    static std::string speakerPush(int n) {
        std::string json = "{\"type\":\"SpeakerMessagePush\",\"succ\":0,\"list\":[";
        for (int i = 1; i <= n; ++i)
            json += (i > 1 ? "," : "") + speakerItem(i, "line " + std::to_string(i), "2026-01-02 10:00:00");
        return json + "]}";
    }
    // The store's log lines of one event.
    static size_t logged(const std::string& event) {
        size_t n = 0;
        for (const lm::Journal::Entry& e : lm::Journal::instance().entries()) {
            if (e.kind != "store") continue;
            // The comparison adds 1 or 0, so an entry counts once for a matching event field and
            // its other fields add nothing.
            for (const lm::Journal::Field& f : e.fields) n += f.key == "event" && f.value.s == event;
        }
        return n;
    }
    // The store opened again on a file that holds the given bytes.
    void reopenOn(const std::string& bytes) {
        // The old instance is closed before the file is overwritten, so it cannot write to the new
        // content. The journal is cleared in between, which leaves in it only what the next
        // opening logs.
        DBMsgLogic::desInstance();
        std::ofstream(dir + "/" + DravoDBHelper::kFileName, std::ios::binary | std::ios::trunc) << bytes;
        lm::Journal::instance().clear();
        store = DBMsgLogic::getInstance();
        store->initDBMsgLogic();
    }
    std::string path() const { return dir + "/" + DravoDBHelper::kFileName; }

    std::string dir;
    MsgControl* control = nullptr;
    DBMsgLogic* store = nullptr;
    StoreObserver observer;
};

TEST_F(MessageStoreTest, RowsSurviveARestart) {
    push("{\"type\":\"SpeakerMessagePush\",\"succ\":0,\"list\":[" + speakerItem(7, "hello all", "2026-01-02 10:00:00") +
         "]}");
    push(
        "{\"type\":\"SystemMessagePush\",\"succ\":0,\"list\":[{\"id\":4,\"title\":\"T\",\"content\":\"maintenance\"}]"
        "}");
    push(userPush(7, kOwnId, "hi there"));
    // Shutdown and a new start open the same file.
    DBMsgLogic::desInstance();
    EXPECT_EQ(DravoDBHelper::peekInstance(), nullptr);
    store = DBMsgLogic::getInstance();
    store->initDBMsgLogic();
    SpeakerMsgHelper::getInstance()->searchMessage();
    const std::vector<SpeakerMsg*> speakers = SpeakerMsgHelper::getInstance()->getSpeakerMsgs();
    ASSERT_EQ(speakers.size(), 1u);
    // The push carries no separate id for a loudspeaker message; the sender's id, 7, comes back as
    // the message id.
    EXPECT_EQ(speakers[0]->getMsgId(), 7);
    EXPECT_EQ(speakers[0]->getMsgContent(), "hello all");
    EXPECT_EQ(speakers[0]->getMsgClass(), 1);
    EXPECT_EQ(speakers[0]->getMsgTimeStamp(), "2026-01-02 10:00:00");
    EXPECT_EQ(speakers[0]->getSenderName(), "Ann");
    EXPECT_EQ(speakers[0]->getMsgFaceId(), 3);
    EXPECT_EQ(speakers[0]->getMsgContry(), "7");
    SystemMsgHelper::getInstance()->searchMessage();
    ASSERT_EQ(SystemMsgHelper::getInstance()->getSystemMsgs().size(), 1u);
    EXPECT_EQ(SystemMsgHelper::getInstance()->getSystemMsgs()[0]->getMsgTitle(), "T");
    EXPECT_EQ(SystemMsgHelper::getInstance()->getSystemMsgs()[0]->getMsgContent(), "maintenance");
    // The search is by the other person, here sender 7, and gives the messages received from that
    // id.
    UserMsgHelper::getInstance()->searchMessage(7, true);
    const std::vector<UserMsg*> users = UserMsgHelper::getInstance()->getUserMsgs();
    ASSERT_EQ(users.size(), 1u);
    EXPECT_EQ(users[0]->getMsgContent(), "hi there");
    EXPECT_EQ(users[0]->getMsgSender(), 7);
    EXPECT_EQ(users[0]->getMsgReceiver(), kOwnId);
    EXPECT_EQ(users[0]->getMsgIsReaded(), 0);
    EXPECT_EQ(users[0]->getMsgFaceId(), 2);
    // Each was announced once, with its record.
    ASSERT_EQ(observer.got.size(), 3u);
    // Three entries in the order of the pushes. Opening the file again and searching it add none,
    // so a notice comes from storing a push and not from reading a row.
    EXPECT_EQ(observer.got[0].key, "SpeakerMessageNotice");
    EXPECT_EQ(observer.got[0].classType, CCProtocol::kSpeakerMsg);
    EXPECT_EQ(observer.got[1].key, "SystemMessageNotice");
    EXPECT_EQ(observer.got[1].classType, CCProtocol::kSystemMsg);
    EXPECT_EQ(observer.got[2].key, "UserMessageNotice");
    EXPECT_EQ(observer.got[2].classType, CCProtocol::kUserMsg);
}

// Rows are sorted by time first and by order of storing second, newest first, and cut to ten. The
// twelve rows share one second, so m12 comes first and m3 is the tenth. The row "old" was stored
// last but is one second earlier, so it falls outside; sorting by storing order alone would put it
// on top.
TEST_F(MessageStoreTest, TwelveLoudspeakerRowsInOneSecondGiveTheTenNewestInOrder) {
    std::string list;
    for (int i = 1; i <= 12; ++i)
        list += (i > 1 ? "," : "") + speakerItem(100 + i, "m" + std::to_string(i), "2026-01-02 10:00:00");
    // One older row stored last is not among the newest.
    push("{\"type\":\"SpeakerMessagePush\",\"succ\":0,\"list\":[" + list + "]}");
    push("{\"type\":\"SpeakerMessagePush\",\"succ\":0,\"list\":[" + speakerItem(5, "old", "2026-01-02 09:59:59") +
         "]}");
    SpeakerMsgHelper::getInstance()->searchMessage();
    std::vector<std::string> shown;
    for (SpeakerMsg* m : SpeakerMsgHelper::getInstance()->getSpeakerMsgs()) shown.push_back(m->getMsgContent());
    EXPECT_EQ(shown, (std::vector<std::string>{"m12", "m11", "m10", "m9", "m8", "m7", "m6", "m5", "m4", "m3"}));
    // The limit of ten holds for the search only: 12 + 1 rows were stored and announced.
    EXPECT_EQ(observer.got.size(), 13u);
}

// The push names the sender "Ann", but the id 0 overrides that name both in the notice and in the
// stored row.
TEST_F(MessageStoreTest, SenderZeroReadsSystemSpeakerAndAnEmptyTimeIsNow) {
    push("{\"type\":\"SpeakerMessagePush\",\"succ\":0,\"list\":[" + speakerItem(0, "server news", "") + "]}");
    ASSERT_EQ(observer.got.size(), 1u);
    EXPECT_EQ(observer.got[0].sender, "System");
    SpeakerMsgHelper::getInstance()->searchMessage();
    ASSERT_EQ(SpeakerMsgHelper::getInstance()->getSpeakerMsgs().size(), 1u);
    SpeakerMsg* m = SpeakerMsgHelper::getInstance()->getSpeakerMsgs()[0];
    EXPECT_EQ(m->getSenderName(), "System");
    // The time is the current one and differs from run to run, so only its length, 19 characters,
    // is checked.
    EXPECT_EQ(m->getMsgTimeStamp().size(), std::string("YYYY-MM-DD hh:mm:ss").size());
}

// Content counts as a voice message when digits stand between the timestamp marker and the base64
// part. The first case then keeps the text up to the digits, cuts off the sound data and passes
// one recording to the Java side. A stamp of other characters, or an empty one, leaves the whole
// text as an ordinary message and saves nothing.
TEST_F(MessageStoreTest, VoiceMarkerSetsTheAudioFlagOnlyForADigitTimeStamp) {
    struct Case {
        const char* content;
        int audio;
        const char* stored;
        const char* stamp;
        size_t saved;
    };
    const Case cases[] = {
        {"data:audio/amr;timestamp:1767200000123,base64,QUJDRA==", 1, "data:audio/amr;timestamp:1767200000123",
         "1767200000123", 1},
        {"data:audio/amr;timestamp:../../x,base64,QUJDRA==", 0, "data:audio/amr;timestamp:../../x,base64,QUJDRA==", "",
         0},
        {"data:audio/amr;timestamp:,base64,QUJDRA==", 0, "data:audio/amr;timestamp:,base64,QUJDRA==", "", 0},
        {"just text", 0, "just text", "", 0},
    };
    int sender = 200;
    for (const Case& c : cases) {
        // The log is cleared so that the count of saves belongs to this case alone. A new sender
        // id per case does the same for the search, which can then expect exactly one message.
        platform::JavaSide::instance().log().clear();
        push(userPush(++sender, kOwnId, c.content));
        UserMsgHelper::getInstance()->searchMessage(sender, true);
        ASSERT_EQ(UserMsgHelper::getInstance()->getUserMsgs().size(), 1u) << c.content;
        UserMsg* m = UserMsgHelper::getInstance()->getUserMsgs()[0];
        EXPECT_EQ(m->getMsgIsAudio(), c.audio) << c.content;
        EXPECT_EQ(m->getMsgContent(), c.stored) << c.content;
        EXPECT_EQ(m->getAudioTimeStamp(), c.stamp) << c.content;
        EXPECT_EQ(platform::JavaSide::instance().log().count("recorder.save"), c.saved) << c.content;
        EXPECT_EQ(observer.got.back().audio, c.audio) << c.content;
    }
}

TEST_F(MessageStoreTest, QuotesAndSqlAreStoredAsTheyAre) {
    // The first quote would end an SQL string literal if the text were pasted into a statement,
    // and the rest would run as a command.
    const std::string nasty = "it's'); DROP TABLE user_message; --";
    push(userPush(7, kOwnId, nasty));
    push("{\"type\":\"SpeakerMessagePush\",\"succ\":0,\"list\":[" +
         speakerItem(7, "'); DROP TABLE speaker_message; --", "2026-01-02 10:00:00") + "]}");
    push(
        "{\"type\":\"SystemMessagePush\",\"succ\":0,\"list\":[{\"id\":1,\"title\":\"x'); DROP TABLE "
        "system_message; --\",\"content\":\"c\"}]}");
    // A count of 1 means both that the row was stored and that the table is still there; rows
    // would give -1 for a dropped one.
    EXPECT_EQ(rows("user_message"), 1);
    EXPECT_EQ(rows("speaker_message"), 1);
    EXPECT_EQ(rows("system_message"), 1);
    UserMsgHelper::getInstance()->searchMessage(7, true);
    ASSERT_EQ(UserMsgHelper::getInstance()->getUserMsgs().size(), 1u);
    // The text must come back exactly as it was sent. Doubled quotes, as changestring makes them,
    // would show here if they had been stored as part of the value.
    EXPECT_EQ(UserMsgHelper::getInstance()->getUserMsgs()[0]->getMsgContent(), nasty);
    SpeakerMsgHelper::getInstance()->searchMessage();
    ASSERT_EQ(SpeakerMsgHelper::getInstance()->getSpeakerMsgs().size(), 1u);
    EXPECT_EQ(SpeakerMsgHelper::getInstance()->getSpeakerMsgs()[0]->getMsgContent(),
              "'); DROP TABLE speaker_message; --");
    SystemMsgHelper::getInstance()->searchMessage();
    EXPECT_EQ(SystemMsgHelper::getInstance()->getSystemMsgs()[0]->getMsgTitle(), "x'); DROP TABLE system_message; --");
    EXPECT_EQ(UserMsgHelper::changestring("it's"), "it''s");
}

TEST_F(MessageStoreTest, ConversationsReadMarksAndUnreadSenders) {
    push(userPush(7, kOwnId, "a"));
    push(userPush(8, kOwnId, "b"));
    push(userPush(7, kOwnId, "c"));
    // What the user sent to 7, stored by the chat.
    UserMsg mine;
    mine.setMsgSender(kOwnId);
    mine.setMsgReceiver(7);
    mine.setMsgContent("d");
    // An early time on the row stored last: it must come at the end of the conversation, so the
    // order follows the time and not just the storing.
    mine.setMsgTimeStamp("2000-01-01 00:00:00");
    ASSERT_TRUE(UserMsgHelper::getInstance()->insertMessage(mine));

    UserMsgHelper::getInstance()->searchUnreadId();
    // Sender 7 wrote twice but is listed once, and the user's own message does not bring the id 42
    // into the list.
    EXPECT_EQ(UserMsgHelper::getInstance()->getUnreadIds(), (std::vector<int>{7, 8}));
    auto contents = [] {
        std::vector<std::string> out;
        for (UserMsg* m : UserMsgHelper::getInstance()->getUserMsgs()) out.push_back(m->getMsgContent());
        return out;
    };
    // With true the search gives just what 7 sent to the user; with false it also includes what
    // the user sent to 7. Both lists run from newest to oldest.
    UserMsgHelper::getInstance()->searchMessage(7, true);
    EXPECT_EQ(contents(), (std::vector<std::string>{"c", "a"}));
    UserMsgHelper::getInstance()->searchMessage(7, false);
    EXPECT_EQ(contents(), (std::vector<std::string>{"c", "a", "d"}));
    // Marks the messages from 7 as read, so only 8 is left among the unread senders.
    ASSERT_TRUE(UserMsgHelper::getInstance()->updateMessage(7));
    UserMsgHelper::getInstance()->searchUnreadId();
    EXPECT_EQ(UserMsgHelper::getInstance()->getUnreadIds(), (std::vector<int>{8}));
}

// Three ways for a push to be unusable: no list, a list that is an object instead of an array, and
// text that does not parse. None of them may store a row or send a notice.
TEST_F(MessageStoreTest, PushWithoutListOrNotJsonStoresNothing) {
    push("{\"type\":\"SpeakerMessagePush\",\"succ\":0}");
    push("{\"type\":\"UserMessagePush\",\"succ\":0,\"list\":{\"id\":1}}");
    // Built by hand because push reads the type out of the JSON, and this text has none. The 4 is
    // the length of the broken text.
    control->dispatchProtocol(new CCProtocol(CCProtocol::kJson, "UserMessagePush", "{bad", 4));
    for (int i = 0; i < 3; ++i) control->controlDispatcher(0.1f);
    EXPECT_EQ(rows("speaker_message"), 0);
    EXPECT_EQ(rows("user_message"), 0);
    EXPECT_TRUE(observer.got.empty());
}

TEST_F(MessageStoreTest, APushOfTwoHundredKeepsEveryRow) {
    // The push takes one tick and its 200 notices one each, 201 in all, so the default of 20 would
    // leave most of them undelivered.
    push(speakerPush(200), 210);
    EXPECT_EQ(rows("speaker_message"), 200);
    EXPECT_EQ(observer.got.size(), 200u);
    EXPECT_EQ(logged("not kept"), 0u);
}

// Another connection holds the write lock for 100 ms: the push waits for it instead of losing
// its rows.
TEST_F(MessageStoreTest, APushWhileAnotherConnectionHoldsTheLockKeepsItsRows) {
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path().c_str(), &other), SQLITE_OK);
    std::atomic<bool> locked{false};
    std::thread holder([&] {
        // BEGIN IMMEDIATE takes the write lock at once instead of at the first write. The flag is
        // set only after the insert, so the main thread starts its push while the lock is held.
        sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_exec(other, "INSERT INTO system_message VALUES (1, 't', 'c', 'd')", nullptr, nullptr, nullptr);
        locked = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    });
    while (!locked) std::this_thread::yield();
    push(speakerPush(3));
    // The thread uses the second connection until its COMMIT, so it is joined before that
    // connection is closed.
    holder.join();
    sqlite3_close(other);
    EXPECT_EQ(rows("speaker_message"), 3);
    // The row of the other connection. It shows that the lock was really held by a transaction
    // that wrote something, and that both writes came through.
    EXPECT_EQ(rows("system_message"), 1);
    EXPECT_EQ(logged("not kept"), 0u);
}

// A file that is no database, or one that says it may not be written, goes aside once; the
// fresh store keeps the next pushes.
TEST_F(MessageStoreTest, ABrokenOrReadOnlyFileIsMovedAsideAndAFreshStoreKeepsThePushes) {
    // A database whose header asks for a newer writer: SQLite reads it but will not write it.
    std::string readOnly;
    {
        // The store is closed first, so the file read here is complete and not in use.
        DBMsgLogic::desInstance();
        std::ifstream in(path(), std::ios::binary);
        readOnly.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        ASSERT_GT(readOnly.size(), 100u);
        // In the SQLite header, byte 18 is the write version and byte 19 the read version. A write
        // version above 2 with a read version SQLite knows makes it open the file read-only, so
        // the opening itself succeeds and the trouble lies in writing.
        readOnly[18] = 3;  // write version
        readOnly[19] = 1;  // read version
    }
    struct Case {
        const char* name;
        std::string bytes;
    };
    for (const Case& c : {Case{"garbage", std::string(4096, 'x')}, Case{"read-only", readOnly}}) {
        SCOPED_TRACE(c.name);
        reopenOn(c.bytes);
        EXPECT_TRUE(store->isOpen());
        EXPECT_EQ(logged("moved aside"), 1u);
        // The bad file is kept byte for byte under the same name with ".bad" added. The second
        // case finds the one from the first already there and must replace it, or the comparison
        // would see the garbage again.
        std::ifstream aside(path() + ".bad", std::ios::binary);
        const std::string kept((std::istreambuf_iterator<char>(aside)), std::istreambuf_iterator<char>());
        EXPECT_EQ(kept, c.bytes);
        observer.got.clear();
        push("{\"type\":\"SpeakerMessagePush\",\"succ\":0,\"list\":[" + speakerItem(7, "after", "2026-01-02 10:00:00") +
             "]}");
        SpeakerMsgHelper::getInstance()->searchMessage();
        ASSERT_EQ(SpeakerMsgHelper::getInstance()->getSpeakerMsgs().size(), 1u);
        EXPECT_EQ(SpeakerMsgHelper::getInstance()->getSpeakerMsgs()[0]->getMsgContent(), "after");
        EXPECT_EQ(logged("not kept"), 0u);
        // Opened again, the fresh file is a sound store: nothing more goes aside.
        DBMsgLogic::desInstance();
        lm::Journal::instance().clear();
        store = DBMsgLogic::getInstance();
        store->initDBMsgLogic();
        // The fresh file must not be taken for a broken one at the next start, or its row would be
        // lost; the count of 1 below shows it is still there.
        EXPECT_EQ(logged("moved aside"), 0u);
        EXPECT_EQ(rows("speaker_message"), 1);
    }
    store->setObserveSpeaker(&observer, protocol_selector(StoreObserver::onNotice));
}

TEST_F(MessageStoreTest, AStoreThatCannotOpenStillAnnouncesAndFindsNothing) {
    DBMsgLogic::desInstance();
    lm::Journal::instance().clear();
    // SQLite creates a missing file but not missing folders, so the database cannot be opened
    // under this path.
    lm::Files::instance().setWritablePath(dir + "/missing/folder/");
    store = DBMsgLogic::getInstance();
    store->initDBMsgLogic();
    EXPECT_FALSE(store->isOpen());
    push("{\"type\":\"SpeakerMessagePush\",\"succ\":0,\"list\":[" + speakerItem(7, "hello", "2026-01-02 10:00:00") +
         "]}");
    // The observer gets its notice although nothing was stored. It was registered in SetUp and not
    // again for the new store, so the registration is kept by MsgControl and outlives the
    // DBMsgLogic that made it.
    ASSERT_EQ(observer.got.size(), 1u);
    EXPECT_EQ(observer.got[0].content, "hello");
    SpeakerMsgHelper::getInstance()->searchMessage();
    EXPECT_TRUE(SpeakerMsgHelper::getInstance()->getSpeakerMsgs().empty());
    // Said once at the start, and for each push what it could not keep.
    EXPECT_EQ(logged("not opened"), 1u);
    EXPECT_EQ(logged("not kept"), 1u);
    UserMsg m;
    // With no database the insert reports false to its caller.
    EXPECT_FALSE(UserMsgHelper::getInstance()->insertMessage(m));
}

TEST_F(MessageStoreTest, UninitDropsTheRegistrations) {
    // Takes away the callbacks for the three pushes but leaves those of the observers, which have
    // to be cleared one by one. Clearing the loudspeaker observer must therefore leave the one for
    // user messages at 1.
    store->uninitDBMsgLogic();
    for (const char* key : {"SpeakerMessagePush", "SystemMessagePush", "UserMessagePush"})
        EXPECT_EQ(control->callbackCount(key), 0u) << key;
    store->clearObserveSpeaker(&observer, protocol_selector(StoreObserver::onNotice));
    EXPECT_EQ(control->callbackCount("SpeakerMessageNotice"), 0u);
    EXPECT_EQ(control->callbackCount("UserMessageNotice"), 1u);
}

}  // namespace
