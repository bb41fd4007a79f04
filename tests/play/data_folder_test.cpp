// A member's user id is her only credential: nobody but her may read what the game keeps, nor see it listed.
#include "engine/sql.h"
#include "platform/host/data_folder.h"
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
        // Root is the other user of a test run as root, which plays as nobody; anyone else has a lock of no mode.
        const uid_t player = geteuid();
        if (getuid() == 0 && player != 0) {
            EXPECT_EQ(seteuid(0), 0);
            EXPECT_EQ(chown(path.c_str(), 0, 0), 0);
            EXPECT_EQ(seteuid(player), 0);
        } else {
            fs::permissions(path, none);
        }
    }
    fs::permissions(data.path(), mode);
}

// A save in WAL mode with its -wal and -shm files, as a game that was cut off leaves it.
void writeSaveInWalMode(const std::string& path) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        sql::Database save(path);
        save.run("PRAGMA journal_mode=WAL");
        save.run("CREATE TABLE entries (key TEXT PRIMARY KEY, value)");
        save.run("INSERT INTO entries VALUES ('GDATA_WEEK', 3)");
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    for (const char* journal : {"-wal", "-shm"})
        ASSERT_TRUE(fs::exists(path + journal)) << journal;
}

// Two copies never both write one folder's saves, whatever each found at its start: though no lock could be made at
// one start and could at the next, or the lock was taken away, or is a folder. A folder where nothing can be opened
// holds nothing to spoil, and both play there.
TEST_F(DataFolderModes, ASecondCopyIsRefusedWhateverTheFolderWasAtEachStart) {
    using enum fs::perms;
    constexpr fs::perms Writable = owner_all, ReadOnly = owner_read | owner_exec, WriteOnly = owner_write | owner_exec,
                        Unlisted = owner_exec;
    struct State {
        fs::perms folder;
        Lock lock;
    };
    struct Case {
        const char* called;
        bool save;          // a save is there at the first start; where none is, the first makes one if it can
        bool saveInWalMode; // and it was left in WAL mode
        State first;
        State second;
        bool refused = true;
    };
    const Case Cases[] = {
        {"a lock that may only be read", false, false, {Writable, Lock::ReadOnly}, {Writable, Lock::AsItStood}},
        {"another user's lock", true, false, {Writable, Lock::Others}, {Writable, Lock::AsItStood}},
        {"a lock that is a folder", false, false, {Writable, Lock::AFolder}, {Writable, Lock::AsItStood}},
        {"a read-only folder whose save is in WAL mode", true, true, {ReadOnly, Lock::Absent}, {ReadOnly, Lock::AsItStood}},
        {"a read-only folder that holds nothing", false, false, {ReadOnly, Lock::Absent}, {ReadOnly, Lock::AsItStood}},
        {"a folder that may not be listed, with a save", true, false, {Unlisted, Lock::Absent}, {Unlisted, Lock::AsItStood}},
        {"a folder that may not be listed, with nothing in it",
         false,
         false,
         {Unlisted, Lock::Absent},
         {Unlisted, Lock::AsItStood},
         false},
        {"read-only, then made writable", true, false, {ReadOnly, Lock::Absent}, {Writable, Lock::AsItStood}},
        {"read-only, then made writable, in WAL mode", true, true, {ReadOnly, Lock::Absent}, {Writable, Lock::AsItStood}},
        {"read-only, then a lock was made", true, false, {ReadOnly, Lock::Absent}, {ReadOnly, Lock::Writable}},
        {"read-only, then one that may not be listed", true, false, {ReadOnly, Lock::Absent}, {WriteOnly, Lock::AsItStood}},
        {"not to be listed, then writable", true, false, {Unlisted, Lock::Absent}, {Writable, Lock::AsItStood}},
        {"not to be listed, then to be written", true, false, {Unlisted, Lock::Absent}, {WriteOnly, Lock::AsItStood}},
        {"writable, then read-only", false, false, {Writable, Lock::Absent}, {ReadOnly, Lock::AsItStood}},
        {"writable, then its lock taken away and the folder not to be listed",
         false,
         false,
         {Writable, Lock::Absent},
         {WriteOnly, Lock::Absent}},
        {"writable, then its lock another user's", false, false, {Writable, Lock::Absent}, {Unlisted, Lock::Others}},
        {"to be written but not listed, then read-only", false, false, {WriteOnly, Lock::Absent}, {ReadOnly, Lock::AsItStood}},
        {"another user's lock, then none", true, false, {Unlisted, Lock::Others}, {WriteOnly, Lock::Absent}},
    };
    for (const Case& folder : Cases) {
        SCOPED_TRACE(folder.called);
        const TempFolder data;
        if (folder.saveInWalMode)
            writeSaveInWalMode(data / "save.db");
        else if (folder.save)
            sql::Database(data / "save.db").run("CREATE TABLE entries (key TEXT PRIMARY KEY, value)");
        const OthersFolder others(data.path(), Writable);
        setFolder(data, folder.first.folder, folder.first.lock);
        {
            DataFolder first(data.path());
            EXPECT_EQ(first.refusal().kind, Store::Trouble::Kind::None);
            if (first.refusal().kind != Store::Trouble::Kind::None)
                continue;
            // As the game opens its save, making it where it can.
            if (!fs::exists(data / "save.db"))
                std::ofstream(data / "save.db");
            EXPECT_TRUE(first.holdSave());

            setFolder(data, folder.second.folder, folder.second.lock);
            DataFolder second(data.path());
            const bool refused = second.refusal().kind == Store::Trouble::Kind::FolderInUse ||
                                 (second.refusal().kind == Store::Trouble::Kind::None && !second.holdSave());
            EXPECT_EQ(refused, folder.refused);
            EXPECT_EQ(second.refusal().kind, refused ? Store::Trouble::Kind::FolderInUse : Store::Trouble::Kind::None);
        }
        EXPECT_EQ(DataFolder(data.path()).refusal().kind, Store::Trouble::Kind::None) << "once the first has gone";
    }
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
