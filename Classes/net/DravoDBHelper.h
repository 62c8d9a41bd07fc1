#pragma once

#include <functional>
#include <string>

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

    // Opens the file and creates the three tables (an existing table stays as it is).
    // False when the file cannot be opened.
    bool initDravoDB();
    void closeDravoDB();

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
    sqlite3* m_db = nullptr;
};
