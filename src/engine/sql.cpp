#include "engine/sql.h"

#include "engine/log.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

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

// SQLite gives a journal the permissions of its database, so the journals are the owner's alone too.
void createForOwner(const std::string& path) {
    if (const int file = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR); file >= 0)
        ::close(file);
}

/// Moves a file to a name that is not taken yet, and returns that name.
std::string setAside(const std::string& path) {
    namespace fs = std::filesystem;
    std::string name = path + ".damaged";
    for (int n = 2; fs::exists(fs::symlink_status(name)); ++n)
        name = fmt::format("{}.damaged{}", path, n);
    const fs::file_status status = fs::symlink_status(path);
    fs::rename(path, name);
    // A link is only a name: whatever it points to is not ours to change.
    if (!fs::is_symlink(status))
        fs::permissions(name, fs::is_directory(status) ? fs::perms::owner_all : fs::perms::owner_read | fs::perms::owner_write);
    return name;
}

// Tables and indexes of these names must be just as the layout makes them; others are no concern of ours.
void makeLayout(Database& file, std::span<const char* const> layout) {
    Database wanted(":memory:");
    for (const char* statement : layout)
        wanted.run(statement);
    for (const Row& object : wanted.run("SELECT name, type, sql FROM sqlite_schema")) {
        const auto found = file.run("SELECT type, sql FROM sqlite_schema WHERE name = ?", {object[0]});
        if (!found.empty() && (found[0][0] != object[1] || found[0][1] != object[2]))
            throw Error(fmt::format("its {} {} is not ours", text(object[1]), text(object[0])), true);
    }
    file.transaction([&] {
        for (const char* statement : layout)
            file.run(statement);
    });
}

Database openChecked(const std::string& path, std::span<const char* const> layout) {
    namespace fs = std::filesystem;
    const fs::file_status status = fs::status(path);
    if (fs::exists(status) && !fs::is_regular_file(status))
        throw Error("it is not a file", true);
    // Else SQLite would make the file it names, wherever that is, or fail at every start.
    if (!fs::exists(status) && fs::is_symlink(fs::symlink_status(path)))
        throw Error("it is a link to a file that is not there", true);
    createForOwner(path);
    Database file(path);
    const Value check = file.run("PRAGMA quick_check(1)").at(0).at(0);
    if (!std::holds_alternative<std::string>(check) || text(check) != "ok")
        throw Error("the integrity check failed", true);
    makeLayout(file, layout);
    return file;
}

} // namespace

Kept openKept(const std::string& path, std::span<const char* const> layout) {
    try {
        return {openChecked(path, layout), {}};
    } catch (const Error& error) {
        if (!error.damaged)
            throw;
        std::string name;
        try {
            name = setAside(path);
        } catch (const std::filesystem::filesystem_error& stuck) {
            throw Error(fmt::format("{}, and it cannot be set aside: {}", error.what(), stuck.code().message()), true);
        }
        logWarning("{} cannot be used: {}. It has been kept as {}, and a fresh one started.", path, error.what(), name);
        try {
            return {openChecked(path, layout), std::move(name)};
        } catch (const Error& fresh) {
            throw Error(fresh.what(), false, fresh.full); // the damaged one is safe under its new name
        }
    }
}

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
