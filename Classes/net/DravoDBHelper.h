#pragma once

#include <functional>
#include <string>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

// The message store's database "vexo_qx_dravo.db" in the writable folder, and the one way
// the table helpers reach it: a statement whose every value is bound, never pasted into
// the SQL text. Main thread only.
class DravoDBHelper {
public:
    static constexpr const char* kFileName = "vexo_qx_dravo.db";

    static DravoDBHelper* getInstance();
    static DravoDBHelper* peekInstance();
    static void desInstance();

    virtual sqlite3* getDravoDB() const { return m_db; }
    virtual void setDravoDB(sqlite3* db) { m_db = db; }

    // How long a statement waits for another connection's lock before it gives up.
    static constexpr int kBusyTimeoutMs = 300;

    // Opens the file and creates the three tables (an existing table stays as it is). A file
    // that is not a database or cannot be written is moved aside (".bad") and a fresh store
    // made in its place, logged once. False when no usable store could be opened.
    bool initDravoDB();
    void closeDravoDB();
    bool isOpen() const { return m_db != nullptr; }

    // One transaction around a push's rows, so the whole list costs one disk sync. False
    // when it cannot start (the rows then go one by one) or cannot be committed.
    bool begin();
    bool commit();

    using Binder = std::function<void(sqlite3_stmt*)>;
    using RowReader = std::function<void(sqlite3_stmt*)>;
    // Prepares the SQL, lets bind fill its parameters, steps it and hands each row to
    // the reader. False on any error (the store's errors are otherwise ignored).
    bool run(const char* sql, const Binder& bind, const RowReader& row = nullptr);

    // Column text by position, "" for NULL.
    static std::string columnText(sqlite3_stmt* stmt, int column);
    static void bindText(sqlite3_stmt* stmt, int index, const std::string& text);

    virtual ~DravoDBHelper();

private:
    DravoDBHelper() = default;
    static sqlite3* openUsable(const std::string& path, std::string& problem);
    sqlite3* m_db = nullptr;
    // Statements prepared once per open database, by their SQL text.
    std::unordered_map<std::string, sqlite3_stmt*> m_statements;
};
