#include "net/DravoDBHelper.h"

#include <sqlite3.h>

#include "lm/Files.h"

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

bool DravoDBHelper::initDravoDB() {
    closeDravoDB();
    const std::string path = lm::Files::instance().getWritablePath() + kFileName;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return false;
    }
    setDravoDB(db);
    // Made at every start: creating a table that exists fails, and that is fine.
    for (const char* sql : kCreate) sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    return true;
}

void DravoDBHelper::closeDravoDB() {
    if (!m_db) return;
    sqlite3_close(m_db);
    m_db = nullptr;
}

bool DravoDBHelper::run(const char* sql, const Binder& bind, const RowReader& row) {
    if (!m_db) return false;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(m_db, sql, -1, &stmt, nullptr) != SQLITE_OK) {
        sqlite3_finalize(stmt);
        return false;
    }
    if (bind) bind(stmt);
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
        if (row) row(stmt);
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE;
}

std::string DravoDBHelper::columnText(sqlite3_stmt* stmt, int column) {
    const unsigned char* text = sqlite3_column_text(stmt, column);
    if (!text) return std::string();
    return std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(sqlite3_column_bytes(stmt, column)));
}

void DravoDBHelper::bindText(sqlite3_stmt* stmt, int index, const std::string& text) {
    sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}
