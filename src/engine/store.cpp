/*
 * Keeps a map of keys and values in memory and mirrors its changes to one SQLite table. Opening
 * loads every row into the map, and reads are then answered from the map alone. Setting a value
 * changes the map and queues the entry, and committing writes the queue in one transaction.
 */
#include "engine/store.h"

#include "engine/log.h"
#include "engine/sql.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

// The value's column has no type, so that each value keeps its own.
constexpr const char* Layout[] = {"CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value) WITHOUT ROWID"};

// Converting a double outside the range of the integer is undefined, so NaN becomes 0 and the rest
// is clamped; 2.9 gives 2 and -2.9 gives -2.
std::int64_t truncated(double number) {
    using Limits = std::numeric_limits<std::int64_t>;
    if (std::isnan(number))
        return 0;
    // The largest int64 rounds up to 2^63 as a double, which no longer fits, so equality must be
    // caught here too.
    if (std::abs(number) >= static_cast<double>(Limits::max()))
        return number > 0 ? Limits::max() : Limits::min();
    return static_cast<std::int64_t>(number);
}

// Null both for a missing key and for a value of another type. The pointer leads into the map, so
// it must not outlive the entry.
template <typename T>
const T* find(const Store::Entries& entries, std::string_view key) {
    const auto found = entries.find(key);
    return found == entries.end() ? nullptr : std::get_if<T>(&found->second);
}

} // namespace

Store::Store() = default;
// Defined here, where sql::Database is complete, as the unique_ptr needs that to delete it.
Store::~Store() = default;

Store::Opened Store::open(const std::string& path) {
    close();
    // Set before anything can throw, so that after a failed open a commit with changes reports
    // false.
    m_wantsFile = true;
    try {
        sql::Kept kept = sql::openKept(path, Layout);
        auto file = std::make_unique<sql::Database>(std::move(kept.database));
        for (sql::Row& row : file->run("SELECT key, value FROM entries"))
            m_entries[toText(row[0])] = std::move(row[1]);
        // Taken over only once every row has been read; a failure on the way leaves no file to
        // write to.
        m_file = std::move(file);
        if (kept.setAsideAs.empty())
            return Opened::Ok;
        m_trouble = {Trouble::Kind::SetAside, std::move(kept.setAsideAs)};
        m_error = fmt::format("The saved game is damaged. It has been kept as {}.", m_trouble.detail);
        return Opened::SetAside;
    } catch (const std::runtime_error& error) {
        m_entries.clear();
        m_trouble = cannotOpen(path, error);
        m_error = fmt::format("The saved game {} cannot be opened: {}.", path, error.what());
        logWarning("{}", m_error);
        return Opened::Failed;
    }
}

Store::Trouble Store::cannotOpen(const std::string& path, const std::exception& error) {
    const auto* failure = dynamic_cast<const sql::Error*>(&error);
    if (failure && failure->damaged)
        return {Trouble::Kind::CannotSetAside, path};
    // An exception that is no sql::Error also ends up as CannotWrite.
    return {failure && failure->full ? Trouble::Kind::FullAtStart : Trouble::Kind::CannotWrite, path};
}

void Store::close() {
    m_file.reset();
    m_entries.clear();
    m_unwritten.clear();
    m_wantsFile = m_commitDue = false;
    m_trouble = {};
    m_error.clear();
}

int Store::getInt(std::string_view key) const {
    using Limits = std::numeric_limits<int>;
    // Clamped rather than cut: with a 32-bit int, 3000000000 reads as 2147483647.
    return static_cast<int>(std::clamp<std::int64_t>(getInt64(key), Limits::min(), Limits::max()));
}

std::int64_t Store::getInt64(std::string_view key) const {
    const auto* whole = find<std::int64_t>(m_entries, key);
    return whole ? *whole : truncated(getDouble(key));
}

double Store::getDouble(std::string_view key) const {
    if (const auto* whole = find<std::int64_t>(m_entries, key))
        return static_cast<double>(*whole);
    const auto* number = find<double>(m_entries, key);
    return number ? *number : 0;
}

std::string Store::getString(std::string_view key) const {
    const auto* text = find<std::string>(m_entries, key);
    return text ? *text : "";
}

void Store::set(std::string_view key, Value value) {
    const auto found = m_entries.find(key);
    // An equal value that is still queued goes on, so that setting it again after a failed commit
    // makes another attempt due.
    if (found != m_entries.end() && found->second == value && !m_unwritten.contains(key))
        return;
    m_entries[std::string(key)] = value;
    m_unwritten[std::string(key)] = std::move(value);
    m_commitDue = true;
}

bool Store::commit() {
    // The flag is cleared even if the write then fails, so the failure is reported once and the
    // next attempt waits for a set.
    if (!std::exchange(m_commitDue, false) || !m_wantsFile)
        return true;
    if (!m_file)
        return false;
    try {
        m_file->transaction([this] {
            for (const auto& [key, value] : m_unwritten)
                m_file->run("INSERT OR REPLACE INTO entries VALUES (?, ?)", {key, value});
        });
    } catch (const sql::Error& error) {
        m_trouble = {error.full ? Trouble::Kind::DiskFull : Trouble::Kind::NotSaved, error.what()};
        m_error = fmt::format("The game could not be saved: {}. The previous save is kept.", m_trouble.detail);
        logWarning("{}", m_error);
        return false;
    }
    // Reached only after success; a failed transaction leaves the queue whole for the next write.
    m_unwritten.clear();
    return true;
}

Store& store() {
    static Store instance;
    return instance;
}

std::string toText(const Store::Value& value) {
    return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}
