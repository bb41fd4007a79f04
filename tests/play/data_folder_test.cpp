// A member's user id is her only credential: nobody but her may read what the game keeps, nor see it listed.
#include "engine/sql.h"
#include "platform/host/data_folder.h"
#include "platform/host/desktop_host.h"
#include "platform/host/game_start.h"
#include "platform/host/notices.h"
#include "play/play_test.h"
#include "playtest/commands.h"
#include "support/disasters.h"
#include "support/temp_folder.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

namespace {

namespace fs = std::filesystem;

// As ls would show it.
constexpr const char* OwnerFile = "600";
constexpr const char* OwnerFolder = "700";

const std::string SignsUp = fmt::format(R"(store TUTO 1
store BRIEF_WEEK 20
launch
until scene 2
tap 960 180
until frame tmLoginT.png
{}
until frame tmShop.png
tap 960 483
type "Our Cart"
tap f_gOk0.png
until scene 5)",
                                        signUpTouches());

void play(const std::string& folder, const std::string& script) {
    playtest::Driver driver({.dataDir = folder});
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);)
        playtest::execute(driver, line);
}

std::string modeOf(const std::string& path) {
    return fmt::format("{:o}", static_cast<unsigned>(fs::symlink_status(path).permissions()));
}

// Whatever the user's mask would allow.
class OpenMask : public testing::Test {
protected:
    OpenMask() : m_usual(umask(022)) {}
    ~OpenMask() override { umask(m_usual); }

private:
    mode_t m_usual;
};

using DataFolderModes = OpenMask;

TEST_F(DataFolderModes, EveryFileAndTheFolderAreTheOwnersAlone) {
    const TempFolder scratch;
    const std::string data = scratch / "games/data";
    {
        play(data, SignsUp);
        // A file of the game's that cannot be used, as any program might leave it.
        fs::remove(data + "/server.db");
        std::ofstream(data + "/server.db") << std::string(4096, 'x');
        play(data, "launch\ntap 960 540\nuntil scene 2");

        sql::Database writer(data + "/save.db");
        writer.run("BEGIN IMMEDIATE");
        writer.run("INSERT OR REPLACE INTO entries VALUES ('TUTO', 0)");
        EXPECT_EQ(modeOf(data + "/save.db-journal"), OwnerFile);
        writer.run("ROLLBACK");
    }

    std::map<std::string, std::string> modes{{"data", modeOf(data)}};
    for (const auto& entry : fs::recursive_directory_iterator(data))
        modes[entry.path().filename()] = modeOf(entry.path());
    EXPECT_EQ(modes, (std::map<std::string, std::string>{{"data", OwnerFolder},
                                                         {"accounts.db", OwnerFile},
                                                         {"lock", OwnerFile},
                                                         {"save.db", OwnerFile},
                                                         {"server.db", OwnerFile},
                                                         {"server.db.damaged", OwnerFile}}));
    EXPECT_EQ(modeOf(scratch / "games"), "755") << "not the game's";
}

TEST_F(DataFolderModes, FilesOfEarlierVersionsAreMadeTheOwnersAlone) {
    const TempFolder data;
    // A set-aside save holds the member's user id as well.
    constexpr const char* Kept[] = {"save.db", "server.db", "accounts.db", "lock", "save.db.damaged", "server.db.damaged2"};
    for (const char* name : Kept)
        data.write(name, "");
    data.write("other", "");
    fs::permissions(data / "save.db", fs::perms::others_read, fs::perm_options::add);
    fs::create_symlink("other", data / "accounts.db.damaged");
    const DataFolder folder(data.path());
    for (const char* name : Kept)
        EXPECT_EQ(modeOf(data / name), OwnerFile) << name;
    EXPECT_EQ(modeOf(data / "other"), "644") << "not the game's, though a link of its names points to it";
}

// Nothing in it can be spoilt by a second copy of the game, and what cannot be opened there is told of in the window.
TEST_F(DataFolderModes, AReadOnlyFolderIsUsedWithoutItsLock) {
    const TempFolder data;
    const ReadOnlyFolder readOnly(data.path());
    EXPECT_NO_THROW(DataFolder{data.path()});
    EXPECT_FALSE(fs::exists(data / "lock"));
}

// The lock as a start finds it.
enum class Lock {
    Absent,
    Writable,
    ReadOnly,  // 0400
    Others,    // another user's, which this one may neither read nor write
    AFolder,   // a folder called so
    AsItStood, // as the first copy left it
};

// Leaves the folder in that mode with such a lock, as its owner or as root would.
void setFolder(const TempFolder& data, fs::perms mode, Lock lock) {
    using enum fs::perms;
    const fs::path path = data / "lock";
    fs::permissions(data.path(), owner_all);
    if (lock != Lock::AsItStood)
        fs::remove_all(path);
    if (lock == Lock::AFolder)
        fs::create_directory(path);
    if (lock == Lock::Writable || lock == Lock::ReadOnly || lock == Lock::Others)
        data.write("lock", "");
    if (lock == Lock::ReadOnly)
        fs::permissions(path, owner_read);
    if (lock == Lock::Others) {
        fs::permissions(path, none);
        // Root is the other user of a test run as root, which plays as nobody.
        const uid_t player = geteuid();
        if (getuid() == 0 && player != 0) {
            EXPECT_EQ(seteuid(0), 0);
            EXPECT_EQ(chown(path.c_str(), 0, 0), 0);
            EXPECT_EQ(seteuid(player), 0);
        }
    }
    fs::permissions(data.path(), mode);
}

// A save in WAL mode with its -wal and -shm files, as a game that was cut off leaves it.
void writeSaveInWalMode(const std::string& path) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Store().open(path);
        sql::Database save(path);
        save.run("PRAGMA journal_mode=WAL");
        save.run("INSERT INTO entries VALUES ('GDATA_WEEK', 3)");
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    for (const char* journal : {"-wal", "-shm"})
        ASSERT_TRUE(fs::exists(path + journal)) << journal;
}

// What a start of the game came to.
struct Started {
    bool plays;
    Store::Trouble::Kind refusal; // of its data folder
    bool operator==(const Started&) const = default;
};

constexpr Started Plays = {true, Store::Trouble::Kind::None};
constexpr Started CannotWrite = {false, Store::Trouble::Kind::None}; // it tells of a save that it can neither open nor make
constexpr Started Refused = {false, Store::Trouble::Kind::FolderInUse};

void PrintTo(const Started& started, std::ostream* out) {
    *out << (started == Plays ? "plays" : started == Refused ? "refused" : started == CannotWrite ? "cannot write" : "other");
}

// The game's own start in this process, with its own server; it ends with the object.
class Start {
public:
    explicit Start(const std::string& folder) : m_start(folder), m_host({.dataDir = m_start.dataDir()}) {
        m_started = {m_start.open(m_host, ""), m_start.refusal().kind};
    }
    ~Start() { notices().clear(); }
    Start(const Start&) = delete;
    Start& operator=(const Start&) = delete;

    Started started() const { return m_started; }

private:
    GameStart m_start;
    DesktopHost m_host;
    Started m_started{};
};

// Another copy of the game, in a process of its own, that holds the folder until the object ends. It starts as the
// game does; or it stops short of opening its save, as a copy that started a moment before this one may still be.
class OtherCopy {
public:
    OtherCopy(const std::string& folder, bool opensItsSave) {
        int started[2] = {};
        int released[2] = {};
        EXPECT_EQ(pipe(started), 0);
        EXPECT_EQ(pipe(released), 0);
        m_process = fork();
        EXPECT_GE(m_process, 0);
        if (m_process == 0) {
            close(started[0]);
            close(released[1]);
            {
                GameStart start(folder);
                const DesktopHost host({.dataDir = start.dataDir()});
                const char said[] = {static_cast<char>(!opensItsSave || start.open(host, "")),
                                     static_cast<char>(start.refusal().kind)};
                char nothing = 0;
                if (write(started[1], said, sizeof said) == sizeof said)
                    (void)!read(released[0], &nothing, 1); // until the test lets go
            }
            _exit(0);
        }
        close(started[1]);
        close(released[0]);
        m_release = released[1];
        char said[2] = {};
        EXPECT_EQ(read(started[0], said, sizeof said), static_cast<ssize_t>(sizeof said));
        close(started[0]);
        m_started = {said[0] != 0, static_cast<Store::Trouble::Kind>(said[1])};
    }
    ~OtherCopy() {
        close(m_release);
        int status = 0;
        waitpid(m_process, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    OtherCopy(const OtherCopy&) = delete;
    OtherCopy& operator=(const OtherCopy&) = delete;

    Started started() const { return m_started; }

private:
    pid_t m_process = -1;
    int m_release = -1;
    Started m_started{};
};

// Two copies never both play on one folder's saves, whatever each found at its start: though no lock could be made at
// one start and could at the next, or the lock was taken away, or is a folder, or the first copy set its save aside and
// started afresh. Each copy starts as the game does, the first in a process of its own. A folder where no save can
// be opened nor made holds nothing to spoil.
TEST_F(DataFolderModes, ASecondCopyIsRefusedWhateverTheFolderWasAtEachStart) {
    using enum fs::perms;
    constexpr fs::perms Writable = owner_all, ReadOnly = owner_read | owner_exec, WriteOnly = owner_write | owner_exec,
                        Unlisted = owner_exec;
    enum class Save { None, Plain, InWalMode, Damaged }; // at the first start
    struct State {
        fs::perms folder;
        Lock lock;
    };
    struct Case {
        const char* called;
        Save save;
        State first;
        State second;
        Started firstStarted = Plays;
        Started secondStarted = Refused;
        bool firstOpensItsSave = true; // else the second starts while the first has only taken its folder
    };
    const Case Cases[] = {
        {"a lock that may only be read", Save::None, {Writable, Lock::ReadOnly}, {Writable, Lock::AsItStood}},
        {"another user's lock", Save::Plain, {Writable, Lock::Others}, {Writable, Lock::AsItStood}},
        {"a lock that is a folder", Save::None, {Writable, Lock::AFolder}, {Writable, Lock::AsItStood}},
        {"a lock that is a folder, where it alone can be held",
         Save::None,
         {WriteOnly, Lock::AFolder},
         {WriteOnly, Lock::AsItStood},
         Plays,
         Refused,
         false},
        {"a read-only folder whose save is in WAL mode", Save::InWalMode, {ReadOnly, Lock::Absent}, {ReadOnly, Lock::AsItStood}},
        {"a read-only folder that holds nothing", Save::None, {ReadOnly, Lock::Absent}, {ReadOnly, Lock::AsItStood}, CannotWrite},
        {"a folder that may not be listed, with a save", Save::Plain, {Unlisted, Lock::Absent}, {Unlisted, Lock::AsItStood}},
        {"a folder that may not be listed, with nothing in it",
         Save::None,
         {Unlisted, Lock::Absent},
         {Unlisted, Lock::AsItStood},
         CannotWrite,
         CannotWrite},
        {"read-only, then made writable", Save::Plain, {ReadOnly, Lock::Absent}, {Writable, Lock::AsItStood}},
        {"read-only, then made writable, in WAL mode", Save::InWalMode, {ReadOnly, Lock::Absent}, {Writable, Lock::AsItStood}},
        {"read-only, then a lock was made", Save::Plain, {ReadOnly, Lock::Absent}, {ReadOnly, Lock::Writable}},
        {"read-only, then one that may not be listed", Save::Plain, {ReadOnly, Lock::Absent}, {WriteOnly, Lock::AsItStood}},
        {"not to be listed, then writable", Save::Plain, {Unlisted, Lock::Absent}, {Writable, Lock::AsItStood}},
        {"not to be listed, then to be written", Save::Plain, {Unlisted, Lock::Absent}, {WriteOnly, Lock::AsItStood}},
        {"writable, then read-only", Save::None, {Writable, Lock::Absent}, {ReadOnly, Lock::AsItStood}},
        {"writable, then its lock taken away and the folder not to be listed",
         Save::None,
         {Writable, Lock::Absent},
         {WriteOnly, Lock::Absent}},
        {"writable, then its lock another user's", Save::None, {Writable, Lock::Absent}, {Unlisted, Lock::Others}},
        {"to be written but not listed, then read-only", Save::None, {WriteOnly, Lock::Absent}, {ReadOnly, Lock::AsItStood}},
        {"another user's lock, then none", Save::Plain, {Unlisted, Lock::Others}, {WriteOnly, Lock::Absent}},
        // Only the fresh save can be held: the lock may not be read, nor the folder listed, and the damaged save that
        // the first copy held is set aside.
        {"to be written but not listed, with another user's lock and a damaged save",
         Save::Damaged,
         {WriteOnly, Lock::Others},
         {WriteOnly, Lock::AsItStood}},
    };
    for (const Case& folder : Cases) {
        SCOPED_TRACE(folder.called);
        const TempFolder data;
        switch (folder.save) {
        case Save::None: break;
        case Save::Plain: Store().open(data / "save.db"); break;
        case Save::InWalMode: writeSaveInWalMode(data / "save.db"); break;
        case Save::Damaged: data.write("save.db", std::string(4096, 'x')); break;
        }
        const OthersFolder others(data.path(), Writable);
        setFolder(data, folder.first.folder, folder.first.lock);
        {
            const OtherCopy first(data.path(), folder.firstOpensItsSave);
            EXPECT_EQ(first.started(), folder.firstStarted);
            setFolder(data, folder.second.folder, folder.second.lock);
            EXPECT_EQ(Start(data.path()).started(), folder.secondStarted);
        }
        EXPECT_EQ(Start(data.path()).started().refusal, Store::Trouble::Kind::None) << "once the first has gone";
    }
}

// What another program makes of a save's journal mode when it asks for another at once: the mode the save has then,
// or "locked". Another program, since SQLite in a process forked from this one would know of this one's connections.
std::string journalModeAskedFromElsewhere(const std::string& save, const std::string& mode) {
    constexpr const char* Asks = R"(
import sqlite3, sys
try:
    print(sqlite3.connect(sys.argv[1], timeout=0).execute("PRAGMA journal_mode=" + sys.argv[2]).fetchone()[0], end="")
except sqlite3.OperationalError:
    print("locked", end=""))";
    int answer[2] = {};
    EXPECT_EQ(pipe(answer), 0);
    const pid_t child = fork();
    EXPECT_GE(child, 0);
    if (child == 0) {
        dup2(answer[1], STDOUT_FILENO);
        execl("/usr/bin/python3", "python3", "-c", Asks, save.c_str(), mode.c_str(), nullptr);
        _exit(127);
    }
    close(answer[1]);
    std::string said;
    char buffer[64];
    for (ssize_t got = 0; (got = read(answer[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, static_cast<std::size_t>(got));
    close(answer[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    return said;
}

// The game's hold on its save keeps SQLite's own lock on it: while the game has a save in WAL mode open, no other
// program may take it out of that mode under it. Once the game has gone, it may.
TEST_F(DataFolderModes, ASaveOpenInTheGameKeepsItsJournalMode) {
    const TempFolder data;
    writeSaveInWalMode(data / "save.db");
    {
        const Start game(data.path());
        ASSERT_EQ(game.started(), Plays);
        EXPECT_EQ(journalModeAskedFromElsewhere(data / "save.db", "DELETE"), "locked");
    }
    EXPECT_EQ(journalModeAskedFromElsewhere(data / "save.db", "DELETE"), "delete") << "once the game has gone";
}

TEST_F(DataFolderModes, TheDefaultFolderOfAnEarlierVersionIsMadeTheOwnersAlone) {
    const TempFolder home;
    home.write("tabbernook/save.db", "");
    fs::permissions(home / "tabbernook", fs::perms::group_read | fs::perms::others_read, fs::perm_options::add);
    const char* usual = std::getenv("XDG_DATA_HOME");
    const std::string kept = usual ? usual : "";
    setenv("XDG_DATA_HOME", home.path().c_str(), 1);
    {
        const DataFolder folder("");
        EXPECT_EQ(folder.path(), home / "tabbernook");
    }
    usual ? setenv("XDG_DATA_HOME", kept.c_str(), 1) : unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(modeOf(home / "tabbernook"), OwnerFolder);
    EXPECT_EQ(modeOf(home / "tabbernook/save.db"), OwnerFile);
}

} // namespace
