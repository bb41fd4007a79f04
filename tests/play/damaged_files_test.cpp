// A file in the data folder that cannot be used is kept under another name, the player is told once, and she plays on.
#include "engine/sql.h"
#include "engine/store.h"
#include "platform/host/accounts.h"
#include "playtest/commands.h"
#include "server/members.h"
#include "support/temp_folder.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// Each of the files as the game really leaves it.
struct KeptFile {
    const char* name;
    const char* table; // the one that holds what the file is for
    void (*make)(const std::string& path);
};

constexpr KeptFile Files[] = {
    {"save.db", "entries",
     [](const std::string& path) {
         Store saved;
         saved.open(path);
         saved.setString("GDATA_SNAME", std::string(5000, 'x'));
         EXPECT_TRUE(saved.commit());
     }},
    {"server.db", "members", [](const std::string& path) { server::Members(path).create("mom", {}); }},
    {"accounts.db", "accounts", [](const std::string& path) { signInByEmail(path, "mom@example.org", "tteokbokki"); }},
};

enum class Damage { Truncated, OtherLayout, Folder };

void damage(const KeptFile& file, Damage how, const std::string& path) {
    switch (how) {
    case Damage::Truncated:
        file.make(path);
        fs::resize_file(path, 1000);
        break;
    case Damage::OtherLayout: sql::Database(path).run(fmt::format("CREATE TABLE {} (a, b, c, d)", file.table).c_str()); break;
    case Damage::Folder:
        fs::create_directory(path);
        std::ofstream(path + "/note") << "mine";
        break;
    }
}

std::string contents(const std::string& path) {
    if (fs::is_directory(path))
        return "folder with " + contents(path + "/note");
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

void play(playtest::Driver& driver, const std::string& script) {
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);)
        try {
            playtest::execute(driver, line);
        } catch (const playtest::Failure& failure) {
            throw playtest::Failure(line + ": " + failure.what());
        }
}

void launchOnDamaged(const KeptFile& file, Damage how) {
    const TempFolder folder;
    const std::string path = folder / file.name;
    damage(file, how, path);
    const std::string before = contents(path);
    {
        playtest::Driver driver({.dataDir = folder.path()});
        play(driver, fmt::format(R"(launch
                                    expect text "Your saved game is damaged. It has been kept as"
                                    expect text "{}.damaged"
                                    wait 1
                                    expect scene 1
                                    tap 960 540
                                    until scene 2
                                    expect no text "damaged")",
                                 path));
    }
    EXPECT_EQ(contents(path + ".damaged"), before);
    EXPECT_TRUE(fs::is_regular_file(path));

    playtest::Driver again({.dataDir = folder.path()});
    play(again, "launch\nuntil scene 2\nexpect no text \"damaged\"");
    EXPECT_FALSE(fs::exists(path + ".damaged2"));
}

TEST(DamagedFile, IsSetAsideTheGameGoesOnAndTheNextLaunchIsQuiet) {
    for (const KeptFile& file : Files)
        for (const auto& [how, called] : {std::pair{Damage::Truncated, "truncated"},
                                          {Damage::OtherLayout, "of another layout"},
                                          {Damage::Folder, "a folder"}}) {
            SCOPED_TRACE(fmt::format("{} {}", file.name, called));
            try {
                launchOnDamaged(file, how);
            } catch (const std::exception& failure) {
                ADD_FAILURE() << failure.what();
            }
        }
}

} // namespace
