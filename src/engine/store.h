#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace sql {
class Database;
}

/// The key-value store: read from memory, kept in one SQLite file. Main thread only.
/// Until it is opened it lives in memory alone, which is all that most tests need.
class Store {
public:
    using Value = std::variant<std::int64_t, double, std::string>;
    using Entry = std::pair<std::string, Value>;
    using Entries = std::map<std::string, Value, std::less<>>;

    enum class Opened {
        Ok,
        SetAside, // the file could not be used: it now has another name, and the store is empty
        Failed,   // it cannot be read or created: nothing will be kept
    };

    Store();
    ~Store();

    /// Replaces the entries by those of the file, which is created when there is none.
    Opened open(const std::string& path);
    /// Forgets the file and every entry, without committing.
    void close();

    // A missing key, or a text read as a number or the reverse, gives 0 or the empty text.
    int getInt(std::string_view key) const;
    std::int64_t getInt64(std::string_view key) const;
    double getDouble(std::string_view key) const;
    std::string getString(std::string_view key) const;
    const Entries& entries() const { return m_entries; }

    void set(std::string_view key, Value value);
    void setInt(std::string_view key, std::int64_t value) { set(key, value); }
    void setDouble(std::string_view key, double value) { set(key, value); }
    void setString(std::string_view key, std::string value) { set(key, std::move(value)); }

    /// Writes everything set since the last commit as one transaction; costs nothing when nothing was.
    /// False, once, when that fails: the entries then go out with the next write.
    [[nodiscard]] bool commit();

    /// What the player is to be told after the last open or commit. The game words it in her language.
    struct Trouble {
        enum class Kind {
            None,
            SetAside,
            DiskFull,
            NotSaved,
            // A file that could not be opened at the start, nor a fresh one made in its place. Nothing was deleted.
            CannotSetAside, // it cannot be used, and the folder will not take another name for it
            CannotWrite,    // the folder or the file may not be written
            FullAtStart,    // there is no room on the disk for it
            // The data folder, which the game may not use.
            FolderInUse,      // another copy of the game holds it
            CannotMakeFolder, // it is not there and cannot be made, or it cannot be opened
            // Files beside the save that could not be used, and now have another name.
            ServerSetAside,   // what the game's own server keeps of its members
            AccountsSetAside, // the accounts that members sign in with on this machine
        };
        Kind kind = Kind::None;
        // SetAside and the two beside the save: the name the damaged file now has. The three at the start: the file. The data
        // folder's two: the folder. Otherwise: why, in the engine's words.
        std::string detail;
    };
    /// What to tell of a file that `sql::openKept` could not open.
    static Trouble cannotOpen(const std::string& path, const std::exception& error);
    const Trouble& trouble() const { return m_trouble; }
    /// Why the last open or commit did not go well, in a sentence for the log.
    const std::string& error() const { return m_error; }

private:
    std::unique_ptr<sql::Database> m_file;
    Entries m_entries;
    Entries m_unwritten;
    bool m_wantsFile = false;
    bool m_commitDue = false;
    Trouble m_trouble;
    std::string m_error;
};

Store& store();

/// A value as one would type it: whole numbers have no fraction.
std::string toText(const Store::Value& value);
