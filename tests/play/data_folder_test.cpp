// A member's user id is her only credential: nobody but her may read what the game keeps, nor see it listed.
#include "engine/sql.h"
#include "platform/host/data_folder.h"
#include "playtest/commands.h"
#include "support/disasters.h"
#include "support/temp_folder.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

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

constexpr const char* SignsUp = R"(store TUTO 1
store BRIEF_WEEK 20
launch
until scene 2
tap 960 180
until frame tmLoginT.png
tap f_tmGuestNor.png
tap 980 643
type "mom@example.org"
tap 980 544
type "tteokbokki"
tap 980 462
type "tteokbokki"
tap f_gOk0.png
until frame tmShop.png
tap 960 483
type "Our Cart"
tap f_gOk0.png
until scene 5)";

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

// Two copies never both write one folder's saves, though no lock can be made in it; a folder where nothing can be
// opened holds nothing to spoil, and both play there.
TEST_F(DataFolderModes, ASecondCopyIsRefusedThoughTheLockCannotBeMade) {
    using enum fs::perms;
    struct Case {
        const char* called;
        std::vector<const char*> files;
        fs::perms folderMode;
        bool refused;
    };
    const Case Cases[] = {
        {"a lock that may only be read", {"lock"}, owner_all, true},
        {"a read-only folder whose save is in WAL mode",
         {"save.db", "save.db-wal", "save.db-shm"},
         owner_read | owner_exec,
         true},
        {"a read-only folder that holds nothing", {}, owner_read | owner_exec, true},
        {"a folder that may not be listed, with a save", {"save.db"}, owner_exec, true},
        {"a folder that may not be listed, with nothing in it", {}, owner_exec, false},
    };
    for (const Case& folder : Cases) {
        SCOPED_TRACE(folder.called);
        const TempFolder data;
        for (const char* name : folder.files)
            data.write(name, "");
        if (fs::exists(data / "lock"))
            fs::permissions(data / "lock", owner_read);
        const OthersFolder others(data.path(), folder.folderMode);
        {
            const DataFolder first(data.path());
            ASSERT_EQ(first.refusal().kind, Store::Trouble::Kind::None);
            const DataFolder second(data.path());
            EXPECT_EQ(second.refusal().kind, folder.refused ? Store::Trouble::Kind::FolderInUse : Store::Trouble::Kind::None);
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
