// A loudspeaker push of 200 messages stored from the main thread, as the store does it (one
// transaction), beside the same 200 rows each in its own transaction (autocommit, full sync).
// Goal: the push costs the frame under 2 ms.
#include <benchmark/benchmark.h>

#include <sqlite3.h>
#include <stdlib.h>

#include <cstdlib>
#include <string>

#include "core/ResourceLoader.h"
#include "lm/Files.h"
#include "lm/ReleasePool.h"
#include "net/CCProtocol.h"
#include "net/DBMsgLogic.h"
#include "net/MsgControl.h"

namespace {

constexpr int kMessages = 200;

// The comma goes before each entry but the first, and sender runs from 1 to 200, so no two entries
// are alike.
std::string speakerPush() {
    std::string json = "{\"type\":\"SpeakerMessagePush\",\"succ\":0,\"list\":[";
    for (int i = 1; i <= kMessages; ++i) {
        json += (i > 1 ? "," : "");
        json += "{\"senderName\":\"Ann\",\"sender\":" + std::to_string(i) +
                ",\"faceid\":3,\"class\":1,\"content\":\"hello all, line " + std::to_string(i) +
                "\",\"senderCountryId\":\"7\",\"datetime\":\"2026-01-02 10:00:00\"}";
    }
    return json + "]}";
}

std::string tempDir() {
    // mkdtemp writes the unique name over the X's, so this must be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/dravo_bench_store_XXXXXX";
    // The trailing slash lets callers append a file name directly; a failed mkdtemp gives an empty
    // string.
    return mkdtemp(pattern) ? std::string(pattern) + "/" : std::string();
}

void BM_StorePushOf200InOneTransaction(benchmark::State& state) {
    const std::string dir = tempDir();
    lm::ReleasePool::instance().setMainThread();
    // The writable path must point at the temporary directory before initDBMsgLogic opens the
    // store below.
    lm::Files::instance().setWritablePath(dir);
    MsgControl* control = MsgControl::getInstance();
    DBMsgLogic* store = DBMsgLogic::getInstance();
    store->initDBMsgLogic();
    if (!store->isOpen()) state.SkipWithError("the store did not open");
    const std::string json = speakerPush();
    for (auto _ : state) {
        CCProtocol* push =
            new CCProtocol(CCProtocol::kJson, "SpeakerMessagePush", json.data(), static_cast<unsigned>(json.size()));
        store->msgNotify(push);
        // Only building the push and msgNotify are timed. Releasing it, emptying the queue and
        // draining the pool stay outside, and doing them on each pass keeps one push's leftovers
        // from slowing the next.
        state.PauseTiming();
        push->release();
        // The notices are handed out on later ticks; here they are dropped unheard.
        while (control->queuedJson() > 0) control->controlDispatcher(0.1f);
        lm::ReleasePool::instance().drain();
        state.ResumeTiming();
    }
    // The store goes before its directory is deleted, so no database is open on files being
    // removed.
    DBMsgLogic::desInstance();
    MsgControl::desInstance();
    std::system(("rm -rf '" + dir + "'").c_str());
}

void BM_Store200RowsInAutocommit(benchmark::State& state) {
    const std::string dir = tempDir();
    sqlite3* db = nullptr;
    if (sqlite3_open((dir + "autocommit.db").c_str(), &db) != SQLITE_OK) state.SkipWithError("no database");
    sqlite3_exec(db,
                 "CREATE TABLE speaker_message (_id integer, content text, class integer, datetime text, "
                 "status integer, sender text, faceid integer, contry text)",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* stmt = nullptr;
    // Prepared once and rebound per row, so the loop measures inserts and commits rather than SQL
    // parsing.
    sqlite3_prepare_v2(db, "INSERT INTO speaker_message VALUES (?, ?, 1, '2026-01-02 10:00:00', 0, 'Ann', 3, '7')", -1,
                       &stmt, nullptr);
    for (auto _ : state) {
        for (int i = 1; i <= kMessages; ++i) {
            const std::string content = "hello all, line " + std::to_string(i);
            sqlite3_bind_int(stmt, 1, i);
            // SQLITE_TRANSIENT makes SQLite take its own copy, so the binding never depends on the
            // life of content, a local of this pass.
            sqlite3_bind_text(stmt, 2, content.c_str(), -1, SQLITE_TRANSIENT);
            // No BEGIN was issued, so this step commits its row before it returns.
            sqlite3_step(stmt);
            // A stepped statement must be reset before it can be bound again; otherwise the next
            // binds fail with SQLITE_MISUSE.
            sqlite3_reset(stmt);
        }
    }
    // Finalized first, because sqlite3_close refuses with SQLITE_BUSY while a statement is still
    // alive.
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    std::system(("rm -rf '" + dir + "'").c_str());
}

}  // namespace

BENCHMARK(BM_StorePushOf200InOneTransaction)->Unit(benchmark::kMillisecond);
// Fixed at 3 passes, which is already 600 separate commits, instead of letting the library pick a
// count.
BENCHMARK(BM_Store200RowsInAutocommit)->Unit(benchmark::kMillisecond)->Iterations(3);
