#include "engine/sql.h"

#include <sqlite3.h>

#include <cerrno>

namespace sql {
namespace {

constexpr int BusyMilliseconds = 2000;

// The parameters outlive the statement, so their texts need no copy.
int bindValue(sqlite3_stmt* statement, int index, const Value& value) {
    if (const auto* number = std::get_if<std::int64_t>(&value))
        return sqlite3_bind_int64(statement, index, *number);
    if (const auto* number = std::get_if<double>(&value))
        return sqlite3_bind_double(statement, index, *number);
    return sqlite3_bind_text64(statement, index, text(value).data(), text(value).size(), SQLITE_STATIC, SQLITE_UTF8);
}

Value column(sqlite3_stmt* statement, int index) {
    switch (sqlite3_column_type(statement, index)) {
    case SQLITE_FLOAT: return sqlite3_column_double(statement, index);
    case SQLITE_TEXT:
    case SQLITE_BLOB: {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, index));
        return bytes ? std::string(bytes, sqlite3_column_bytes(statement, index)) : std::string();
    }
    default: return std::int64_t{sqlite3_column_int64(statement, index)};
    }
}

} // namespace

Database::Database(const std::string& path) : m_connection(nullptr, sqlite3_close) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(path.c_str(), &connection);
    m_connection.reset(connection);
    if (result != SQLITE_OK)
        fail();
    sqlite3_busy_timeout(connection, BusyMilliseconds);
}

std::vector<Row> Database::run(const char* statement, std::initializer_list<Value> parameters) {
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(m_connection.get(), statement, -1, &prepared, nullptr) != SQLITE_OK)
        fail();
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(prepared, sqlite3_finalize);

    for (int index = 1; const Value& parameter : parameters)
        if (bindValue(prepared, index++, parameter) != SQLITE_OK)
            fail();

    std::vector<Row> rows;
    int result;
    while ((result = sqlite3_step(prepared)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int index = 0; index < sqlite3_column_count(prepared); ++index)
            row.push_back(column(prepared, index));
    }
    if (result != SQLITE_DONE)
        fail();
    return rows;
}

void Database::transaction(const std::function<void()>& changes) {
    run("BEGIN IMMEDIATE");
    try {
        changes();
        run("COMMIT");
    } catch (...) {
        sqlite3_exec(m_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::fail() const {
    const int code = sqlite3_errcode(m_connection.get());
    // SQLite calls a used-up quota or file size limit a mere "disk I/O error".
    const int cause = code == SQLITE_IOERR || code == SQLITE_CANTOPEN ? sqlite3_system_errno(m_connection.get()) : 0;
    if (code == SQLITE_FULL || cause == ENOSPC || cause == EDQUOT || cause == EFBIG)
        throw Error("the disk is full", false, true);
    throw Error(sqlite3_errmsg(m_connection.get()), code == SQLITE_CORRUPT || code == SQLITE_NOTADB);
}

} // namespace sql
