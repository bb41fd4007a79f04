// A file in the data folder that cannot be used is kept under another name, the player is told once, and she plays on.
#include "core/languages.h"
#include "engine/label.h"
#include "engine/sql.h"
#include "engine/store.h"
#include "platform/host/accounts.h"
#include "platform/host/data_folder.h"
#include "platform/host/notices.h"
#include "play/play_test.h"
#include "playtest/commands.h"
#include "playtest/screen.h"
#include "server/members.h"
#include "services/lala.h"
#include "support/disasters.h"
#include "support/temp_folder.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// Each of the files as the game really leaves it.
struct KeptFile {
    const char* name;
    const char* table; // the one that holds what the file is for
    void (*make)(const std::string& path);
    const char* told; // what its notice says was damaged
};

constexpr KeptFile Files[] = {
    {"save.db", "entries",
     [](const std::string& path) {
         Store saved;
         saved.open(path);
         saved.setString("GDATA_SNAME", std::string(5000, 'x'));
         EXPECT_TRUE(saved.commit());
     },
     "Your saved game is damaged. It has been kept as"},
    {"server.db", "members", [](const std::string& path) { server::Members(path).create("mom", {}); },
     "The records of signed-in players on the game's own server are damaged. They have been kept as"},
    {"accounts.db", "accounts", [](const std::string& path) { signInByEmail(path, "mom@example.org", "tteokbokki"); },
     "The sign-in accounts on this computer are damaged. They have been kept as"},
};

enum class Damage { Truncated, OtherLayout, Folder, DanglingLink };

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
    case Damage::DanglingLink: fs::create_symlink("gone/" + fs::path(path).filename().string(), path); break;
    }
}

std::string contents(const std::string& path) {
    if (fs::is_symlink(path))
        return "link to " + fs::read_symlink(path).string();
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

// A guest's, where the file is not the save.
void launchOnDamaged(const KeptFile& file, Damage how) {
    const TempFolder folder;
    const std::string path = folder / file.name;
    const bool besideTheSave = std::string_view(file.name) != "save.db";
    if (besideTheSave) {
        Store guest;
        guest.open(folder / "save.db");
        guest.setInt("GDATA_LOGIN", 1);
        EXPECT_TRUE(guest.commit());
    }
    damage(file, how, path);
    const std::string before = contents(path);
    // Nothing says that the guest's save is damaged, and it is still hers.
    const std::string guestsSave = besideTheSave ? "expect no text \"saved game\"\nexpect store GDATA_LOGIN 1" : "";
    {
        playtest::Driver driver({.dataDir = folder.path()});
        play(driver, fmt::format(R"(launch
                                    expect text "{}"
                                    expect text "{}.damaged"
                                    {}
                                    wait 1
                                    expect scene 1
                                    tap 960 540
                                    until scene 2
                                    expect no text "damaged")",
                                 file.told, path, guestsSave));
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
                                          {Damage::Folder, "a folder"},
                                          {Damage::DanglingLink, "a link to nothing"}}) {
            SCOPED_TRACE(fmt::format("{} {}", file.name, called));
            try {
                launchOnDamaged(file, how);
            } catch (const std::exception& failure) {
                ADD_FAILURE() << failure.what();
            }
        }
}

TEST(DamagedFile, SettingALinkAsideLeavesWhatItPointsToAsItWas) {
    const TempFolder folder;
    folder.write("elsewhere/save.db", std::string(4096, 'x'));
    fs::permissions(folder / "elsewhere/save.db", fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
    fs::create_symlink(folder / "elsewhere/save.db", folder / "save.db");
    {
        playtest::Driver driver({.dataDir = folder.path()});
        play(driver, "launch\nexpect text \"save.db.damaged\"");
    }
    EXPECT_TRUE(fs::is_symlink(folder / "save.db.damaged"));
    EXPECT_EQ(fs::status(folder / "elsewhere/save.db").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
}

enum class Cause {
    None,
    ReadOnly,
    ReadOnlyAbove, // the folder that would hold it
    FullDisk,
    InUse,           // by another copy of the game
    InUseByReadLock, // by another copy, and its lock may only be read
};

std::unique_ptr<playtest::Driver> startOn(const std::string& folder, Cause cause, const std::string& language = "en") {
    const std::optional<ReadOnlyFolder> readOnly =
        cause == Cause::ReadOnly || cause == Cause::ReadOnlyAbove
            ? std::make_optional<ReadOnlyFolder>(cause == Cause::ReadOnly ? folder : fs::path(folder).parent_path().string())
            : std::nullopt;
    const std::optional<FullDisk> full = cause == Cause::FullDisk ? std::make_optional<FullDisk>(0) : std::nullopt;
    if (cause == Cause::InUseByReadLock) {
        fs::create_directories(folder);
        // Its owner under root must reach it.
        fs::permissions(fs::path(folder).parent_path(), fs::perms::group_exec | fs::perms::others_exec, fs::perm_options::add);
        std::ofstream(folder + "/lock").flush();
        fs::permissions(folder + "/lock", fs::perms::owner_read);
    }
    const std::optional<OthersFolder> others =
        cause == Cause::InUseByReadLock ? std::make_optional<OthersFolder>(folder, fs::perms::owner_all) : std::nullopt;
    const std::optional<DataFolder> otherCopy =
        cause == Cause::InUse || cause == Cause::InUseByReadLock ? std::make_optional<DataFolder>(folder) : std::nullopt;
    return std::make_unique<playtest::Driver>(playtest::Options{.dataDir = folder, .language = language});
}

// Where nothing can be set aside nor written, she is told in the window what is wrong, with which file and what to
// do, and nothing is deleted. A click ends the game.
TEST(DamagedFile, WhereNothingCanBeWrittenThePlayerIsToldWhatToDo) {
    struct Case {
        const char* called;
        Cause cause;
        bool damagedSave;
        const char* told;
        bool damagedAccounts = false; // which are not told of when the game cannot start
    };
    constexpr Case Cases[] = {
        {"a damaged save in a read-only folder", Cause::ReadOnly, true, "is damaged and cannot be set aside"},
        {"a read-only folder without a save", Cause::ReadOnly, false, "The game may not write"},
        {"a read-only folder without a save, beside damaged accounts", Cause::ReadOnly, false, "The game may not write", true},
        {"a full disk", Cause::FullDisk, false, "The disk is full, so the game cannot write"},
        {"a damaged save on a full disk", Cause::FullDisk, true, "The disk is full, so the game cannot write"},
    };
    for (const Case& start : Cases) {
        SCOPED_TRACE(start.called);
        const TempFolder folder;
        if (start.damagedSave)
            folder.write("save.db", std::string(4096, 'x'));
        if (start.damagedAccounts)
            folder.write("accounts.db", std::string(4096, 'x'));
        const std::unique_ptr<playtest::Driver> driver = startOn(folder.path(), start.cause);
        EXPECT_THROW(play(*driver, fmt::format("launch\nexpect text \"{}\"\nexpect text \"{}/save.db\"\nwait 5\ntap 960 540",
                                               start.told, folder.path())),
                     playtest::GameEnded);
        const std::string kept = fs::exists(folder / "save.db.damaged") ? "save.db.damaged" : "save.db";
        if (start.damagedSave) {
            EXPECT_EQ(contents(folder / kept), std::string(4096, 'x'));
        }
    }
}

// A second copy of the game stays refused, and a folder that cannot be made is not made elsewhere: she is told in the
// window which folder, what is wrong and what to do. A click ends the game.
TEST(DamagedFile, ADataFolderThatCannotBeUsedIsToldOfInTheWindow) {
    struct Case {
        const char* called;
        Cause cause;
        const char* folder; // in a fresh one that holds a file
        const char* told;
    };
    constexpr Case Cases[] = {
        {"a folder that another copy uses", Cause::InUse, "data", "The game is already running with the data folder"},
        {"a folder that another copy uses, whose lock may only be read", Cause::InUseByReadLock, "data",
         "The game is already running with the data folder"},
        {"a new folder in a read-only one", Cause::ReadOnlyAbove, "data", "The game could not make its data folder"},
        {"a new folder in a file", Cause::None, "file/data", "The game could not make its data folder"},
    };
    for (const Case& start : Cases) {
        SCOPED_TRACE(start.called);
        const TempFolder scratch;
        scratch.write("file", "mine");
        const std::string data = scratch / start.folder;
        const std::unique_ptr<playtest::Driver> driver = startOn(data, start.cause);
        EXPECT_THROW(
            play(*driver, fmt::format("launch\nexpect text \"{}\"\nexpect text \"{}\"\nwait 5\ntap 960 540", start.told, data)),
            playtest::GameEnded);
        std::set<std::string> left;
        for (const fs::directory_entry& entry : fs::directory_iterator(scratch.path()))
            left.insert(entry.path().filename());
        const bool inUse = start.cause == Cause::InUse || start.cause == Cause::InUseByReadLock;
        EXPECT_EQ(left, (inUse ? std::set<std::string>{"data", "file"} : std::set<std::string>{"file"}));
        if (inUse) {
            EXPECT_FALSE(fs::exists(data + "/save.db")) << "the other copy's to make";
        }
    }
}

// A guest never needs the server's file; a member's sign-in then says that the server cannot be reached, and stops
// waiting for it.
TEST(DamagedFile, AServerFileThatCannotBeSetAsideLeavesTheGamePlayable) {
    constexpr std::pair<const char*, const char*> Players[] = {
        {"a guest", R"(tap f_tmGuestNor1.png
                       tap f_gOk0.png
                       until frame tutoCatb1.png)"},
        {"a member", R"(until text "Could not connect. Please try again in a moment."
                        expect no frame gFadeBg.png # the network spinner's veil)"},
    };
    for (const auto& [who, signsIn] : Players) {
        SCOPED_TRACE(who);
        const TempFolder folder;
        Store().open(folder / "save.db");
        folder.write("server.db", std::string(4096, 'x'));
        const std::unique_ptr<playtest::Driver> driver = startOn(folder.path(), Cause::ReadOnly);
        play(*driver, fmt::format(R"(launch
                                     expect text "{}/server.db"
                                     expect text "is damaged and cannot be set aside"
                                     tap 960 540
                                     until scene 2
                                     tap 960 180
                                     until frame tmLoginT.png
                                     {}
                                     {})",
                                  folder.path(), std::string_view(who) == "a member" ? signUpTouches() : "", signsIn));
        EXPECT_EQ(contents(folder / "server.db"), std::string(4096, 'x'));
    }
}

// Accounts that can be neither used nor set aside are told of in the window and kept as they were: a guest plays on,
// and a member's sign-in is told, in her language and at its full size, that the accounts cannot be written, not to
// check her password. So is a new member's where there are none and none can be made. Nothing is made: no accounts
// file, and no game on the server. The save is in WAL mode with its files open, as a crash leaves it, so that it may
// still be written in the read-only folder.
TEST(DamagedFile, AccountsThatCannotBeWrittenLeaveTheGamePlayable) {
    struct Case {
        std::string called;
        bool damaged;
        std::string language;
        bool member;
        std::string told{}; // in the sign-in's message; empty for the whole of the language's own
    };
    std::vector<Case> cases = {
        {"a guest beside damaged accounts", true, "en", false},
        {"a member beside damaged accounts", true, "en", true, "the data folder is read-only."},
        {"a new member without accounts", false, "ko", true, "데이터 폴더에 쓸 수 없어요."},
    };
    for (const std::string_view language : LANGUAGES)
        cases.push_back({fmt::format("a new member without accounts in {}", language), false, std::string(language), true});
    for (const Case& start : cases) {
        SCOPED_TRACE(start.called);
        const TempFolder folder;
        Store().open(folder / "save.db");
        sql::Database crashed(folder / "save.db");
        crashed.run("PRAGMA journal_mode=WAL");
        crashed.run("CREATE TABLE IF NOT EXISTS touched (x)");
        server::Members(folder / "server.db").create("dad", {});
        if (start.damaged)
            folder.write("accounts.db", std::string(4096, 'x'));
        const std::string server = contents(folder / "server.db");
        std::vector<playtest::Journal::Request> requests;
        {
            const ReadOnlyFolder readOnly(folder.path());
            playtest::Driver driver({.dataDir = folder.path(), .language = start.language});
            play(driver, "launch");
            if (start.damaged)
                play(driver, fmt::format("expect text \"{}/accounts.db\"\nexpect text \"cannot be set aside\"\ntap 960 540",
                                         folder.path()));
            play(driver, "until scene 2\ntap 960 180\nuntil frame tmLoginT.png");
            if (!start.member) {
                play(driver, "tap f_tmGuestNor1.png\ntap f_gOk0.png\nuntil frame tutoCatb1.png");
            } else {
                const std::string message = lala::getString("HOST_ACCOUNTS_NOT_WRITTEN");
                const char* pictures = start.language == "ko" ? "" : "f_"; // Korean has its own buttons
                play(driver, fmt::format(R"({}
                                            until text "{}"
                                            expect no frame gFadeBg.png # the network spinner's veil)",
                                         signUpTouches(pictures),
                                         start.told.empty() ? message.substr(message.find('\n') + 1) : start.told));
                const playtest::Screen screen = playtest::lookAtScreen();
                const auto shown = std::ranges::find(screen.labels, message, &playtest::Shown::name);
                ASSERT_NE(shown, screen.labels.end()) << message;
                const auto& words = dynamic_cast<const Label&>(*shown->node);
                EXPECT_EQ(fitText(words.text(), words.style()).fontSize, words.style().size) << message;
            }
            requests = driver.journal().requests;
        }
        if (start.damaged) {
            EXPECT_EQ(contents(folder / "accounts.db"), std::string(4096, 'x'));
        } else {
            EXPECT_FALSE(fs::exists(folder / "accounts.db"));
        }
        EXPECT_FALSE(fs::exists(folder / "accounts.db.damaged"));
        EXPECT_EQ(contents(folder / "server.db"), server);
        EXPECT_FALSE(std::ranges::any_of(requests, [](const auto& request) { return request.path.ends_with("loginFirst"); }));
    }
}

const Label* labelIn(const Node& node) {
    if (const auto* label = dynamic_cast<const Label*>(&node))
        return label;
    for (const NodePtr& child : node.children())
        if (const Label* found = labelIn(*child))
            return found;
    return nullptr;
}

// Whether Pango, which lays out the game's texts, sets the last character of a line at its left end.
bool endsAtTheLeft(const std::string& line) {
    const std::unique_ptr<PangoContext, decltype(&g_object_unref)> context(
        pango_font_map_create_context(pango_cairo_font_map_get_default()), g_object_unref);
    const std::unique_ptr<PangoLayout, decltype(&g_object_unref)> layout(pango_layout_new(context.get()), g_object_unref);
    pango_layout_set_text(layout.get(), line.c_str(), -1);
    const char* last = g_utf8_find_prev_char(line.c_str(), line.c_str() + line.size());
    PangoRectangle at;
    pango_layout_index_to_pos(layout.get(), static_cast<int>(last - line.c_str()), &at);
    int width = 0;
    pango_layout_get_size(layout.get(), &width, nullptr);
    return 2 * at.x + at.width < width; // at.width is negative where the character reads right to left
}

// Its folders end in slashes but for the last, the data folder, and the game's files are named "*.db".
bool holdsThePath(std::string_view line, const std::string& dataFolder) {
    return line.find('/') != std::string_view::npos || line.find(".db") != std::string_view::npos ||
           line.find(fs::path(dataFolder).filename().string()) != std::string_view::npos;
}

bool endsWithAStop(std::string_view line) {
    constexpr std::string_view Stops[] = {".", ",", ":", "\u3002", "\uff0c", "\uff1a", "\u3001"};
    return std::ranges::any_of(Stops, [line](std::string_view stop) { return line.ends_with(stop); });
}

// A path is one word, which Korean never breaks and the others break anywhere: it stands on lines of its own, broken
// after its slashes, each of which fits the notice as it is. A stop after it ends the sentence at the end where its
// language ends one, the left in Arabic.
TEST(DamagedFile, TheNoticeOfALongPathReadsAtItsFullSizeInEveryLanguage) {
    struct Start {
        const char* called;
        Cause cause;
        const char* damaged; // the file, if any
    };
    constexpr Start Starts[] = {
        {"a damaged save", Cause::None, "save.db"},
        {"a damaged save in a read-only folder", Cause::ReadOnly, "save.db"},
        {"a full disk", Cause::FullDisk, nullptr},
        {"a folder that another copy uses", Cause::InUse, nullptr},
        {"a new folder in a read-only one", Cause::ReadOnlyAbove, nullptr},
        {"a damaged file of the server's", Cause::None, "server.db"},
        {"damaged accounts", Cause::None, "accounts.db"},
        {"damaged accounts in a read-only folder", Cause::ReadOnly, "accounts.db"},
    };
    // As long as a data folder's path may well be.
    constexpr std::size_t PathLength = 98;
    const TempFolder scratch;
    const std::string above = scratch / "Saved games of the stall/Street food and more/";
    const std::string data =
        above + std::string("Tabbernook on this machine of ours").substr(0, PathLength - std::min(above.size(), PathLength));
    ASSERT_EQ(data.size(), PathLength);
    // The folder's owner under root must reach it.
    fs::permissions(scratch.path(), fs::perms::group_exec | fs::perms::others_exec, fs::perm_options::add);
    for (const auto& [called, cause, damaged] : Starts)
        for (const std::string_view language : LANGUAGES) {
            SCOPED_TRACE(fmt::format("{} in {}", called, language));
            fs::create_directories(cause == Cause::ReadOnlyAbove ? fs::path(data).parent_path() : fs::path(data));
            if (damaged)
                std::ofstream(data + "/" + damaged) << std::string(4096, 'x');
            if (damaged && std::string_view(damaged) != "save.db")
                Store().open(data + "/save.db");
            {
                const std::unique_ptr<playtest::Driver> driver = startOn(data, cause, std::string(language));
                play(*driver, "launch");
                ASSERT_TRUE(notices().shown());
                const Label* words = labelIn(notices().shown()->root());
                ASSERT_TRUE(words);
                EXPECT_EQ(fitText(words->text(), words->style()).fontSize, words->style().size) << words->text();
                TextStyle unbroken = words->style();
                unbroken.box = {};
                std::istringstream lines(words->text());
                for (std::string line; std::getline(lines, line);)
                    if (holdsThePath(line, data)) {
                        EXPECT_LE(fitText(line, unbroken).size.width, words->style().box.width) << line;
                        if (endsWithAStop(line)) {
                            EXPECT_EQ(endsAtTheLeft(line), language == "ar") << line;
                        }
                    }
            }
            fs::remove_all(data);
        }
}

} // namespace
