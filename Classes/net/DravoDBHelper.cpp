/*
 * Owns the one SQLite connection of the message store and a cache of prepared statements that
 * lives exactly as long as that connection. initDravoDB must succeed before run, begin or commit
 * can do anything; without a connection they return false. Opening probes the file for reading and
 * writing first, so a damaged or read-only file is found at start and not at the first message.
 * Callers pass SQL text with a binder and a row reader, and run takes care of preparing, stepping
 * and resetting.
 */
#include "net/DravoDBHelper.h"

#include <sqlite3.h>

#include <cstdio>

#include "lm/Files.h"
#include "lm/Journal.h"

namespace {

DravoDBHelper* s_helper = nullptr;

const char* const kCreate[] = {
    "CREATE TABLE speaker_message (_id integer, content text, class integer, datetime text, status integer, "
    "sender text, faceid integer, contry text)",
    "CREATE TABLE user_message (_id integer, content text, receiver integer, sender integer, isread integer, "
    "datetime text, isaudio integer, audiotime text, faceid integer)",
    "CREATE TABLE system_message (_id integer, title text, content text, datetime text)",
};

}  // namespace

DravoDBHelper* DravoDBHelper::getInstance() {
    if (!s_helper) s_helper = new DravoDBHelper();
    return s_helper;
}

DravoDBHelper* DravoDBHelper::peekInstance() { return s_helper; }

void DravoDBHelper::desInstance() {
    delete s_helper;
    s_helper = nullptr;
}

DravoDBHelper::~DravoDBHelper() { closeDravoDB(); }

// Opens the file and tries a write in a transaction that is rolled back: null, with the
// reason, when the file is no database or cannot be written. A lock held elsewhere for
// longer than the busy timeout is no fault of the file.
sqlite3* DravoDBHelper::openUsable(const std::string& path, std::string& problem) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        // SQLite usually hands out a handle even when opening fails. Its message must be read
        // before the close, and closing a null handle does nothing.
        problem = db ? sqlite3_errmsg(db) : "cannot open";
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    // Opening alone does not read the file. This first query makes SQLite read the header, so a
    // file that is no database fails here.
    int rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    // IMMEDIATE takes the write lock at once instead of at the first write.
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_exec(db, "CREATE TABLE dravo_write_probe (x integer)", nullptr, nullptr, nullptr);
        // The result is left out of rc, so the outcome of the probe table decides and not that of
        // the rollback.
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    if (rc != SQLITE_OK && rc != SQLITE_BUSY) {
        problem = sqlite3_errmsg(db);
        sqlite3_close(db);
        return nullptr;
    }
    return db;
}

bool DravoDBHelper::initDravoDB() {
    // Closing first makes a repeated call a clean restart, since cached statements belong to the
    // old connection.
    closeDravoDB();
    const std::string path = lm::Files::instance().getWritablePath() + kFileName;
    std::string problem;
    sqlite3* db = openUsable(path, problem);
    if (!db) {
        // The old file and its journals go aside, so the messages of this run are kept.
        const std::string aside = path + ".bad";
        const bool moved = std::rename(path.c_str(), aside.c_str()) == 0;
        // SQLite finds a journal by the database's file name, so one left behind after the move
        // could be taken for the fresh file's own.
        for (const char* side : {"-wal", "-shm", "-journal"}) {
            if (moved) std::rename((path + side).c_str(), (aside + side).c_str());
            std::remove((path + side).c_str());
        }
        std::string again;
        if (moved) db = openUsable(path, again);
        lm::Journal::instance().record(
            "store",
            {{"event", db ? "moved aside" : "not opened"}, {"reason", problem}, {"file", moved ? aside : path}});
        if (!db) return false;
    }
    // A crash loses at most the last push; the store needs no more than that.
    sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    setDravoDB(db);
    // Made at every start: creating a table that exists fails, and that is fine.
    for (const char* sql : kCreate) sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    return true;
}

bool DravoDBHelper::begin() {
    return m_db && sqlite3_exec(m_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool DravoDBHelper::commit() {
    if (!m_db) return false;
    if (sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    // A failed COMMIT can leave the transaction open, and the next BEGIN would then fail.
    sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

void DravoDBHelper::closeDravoDB() {
    // Statements go before the connection: sqlite3_close refuses to close while one is still
    // unfinalized.
    for (auto& entry : m_statements) sqlite3_finalize(entry.second);
    m_statements.clear();
    if (!m_db) return;
    sqlite3_close(m_db);
    m_db = nullptr;
}

bool DravoDBHelper::run(const char* sql, const Binder& bind, const RowReader& row) {
    if (!m_db) return false;
    // A reference to the map's slot, null on first use, which the prepare below fills. A row
    // reader may run other SQL, since growth of the map keeps the reference valid, but not the
    // same text: that would step this very statement.
    sqlite3_stmt*& stmt = m_statements[sql];
    if (!stmt && sqlite3_prepare_v3(m_db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) != SQLITE_OK) {
        sqlite3_finalize(stmt);
        // Without the erase, a null entry would stay in the cache for SQL that never compiled.
        m_statements.erase(sql);
        return false;
    }
    if (bind) bind(stmt);
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
        if (row) row(stmt);
    // rc already holds the result. The reset ends the read and readies the cached statement for
    // its next use; clearing the bindings keeps old values out of it.
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    return rc == SQLITE_DONE;
}

std::string DravoDBHelper::columnText(sqlite3_stmt* stmt, int column) {
    const unsigned char* text = sqlite3_column_text(stmt, column);
    if (!text) return std::string();
    // The byte count is asked after the text, so it is the length of the UTF-8 form, and zero
    // bytes inside the text survive.
    return std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(sqlite3_column_bytes(stmt, column)));
}

void DravoDBHelper::bindText(sqlite3_stmt* stmt, int index, const std::string& text) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the string may be gone before the statement
    // is stepped. Parameters count from 1, while the columns in columnText count from 0.
    sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}
