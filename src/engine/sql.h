#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

/// Just enough of SQLite for the store, the accounts and the server. Values are always bound, never spliced in.
namespace sql {

using Value = std::variant<std::int64_t, double, std::string>;
using Row = std::vector<Value>;

struct Error : std::runtime_error {
    Error(const std::string& message, bool damaged, bool full = false)
        : std::runtime_error(message), damaged(damaged), full(full) {}
    bool damaged; // the file is at fault, rather than the disk or the permissions
    bool full;    // there is no room left on the disk, which the player can put right
};

/// Every operation throws Error. For one thread at a time.
class Database {
public:
    /// Creates the file when there is none.
    explicit Database(const std::string& path);

    /// Runs one statement and returns its rows. NULL reads as 0.
    std::vector<Row> run(const char* statement, std::initializer_list<Value> parameters = {});

    /// Keeps all of the changes, or none when they throw.
    void transaction(const std::function<void()>& changes);

private:
    [[noreturn]] void fail() const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_connection;
};

/// A file that the game keeps.
struct Kept {
    Database database;
    std::string setAsideAs; // the name now of the file that was there and could not be used; empty when there was none
};

/// Opens a file of the given layout (its CREATE ... IF NOT EXISTS statements), making what it lacks; a new file is its
/// owner's alone, and so are its journals. A file that cannot be used, being damaged, no file at all, or holding other
/// tables under these names, is set aside under another name, never overwritten, and a fresh one is started.
/// An Error that is `damaged` means the file could not be set aside, and is still there as it was.
Kept openKept(const std::string& path, std::span<const char* const> layout);

inline std::int64_t integer(const Value& value) {
    return std::get<std::int64_t>(value);
}
inline const std::string& text(const Value& value) {
    return std::get<std::string>(value);
}

} // namespace sql
