#pragma once

#include "support/environment.h"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <set>
#include <thread>

// Root may open any file: while this lives, the folder and what it holds are nobody's, and so is this process. The
// folder takes the mode given.
class OthersFolder {
public:
    OthersFolder(const std::string& folder, std::filesystem::perms mode) : m_folder(folder) {
        if (geteuid() == 0) {
            const passwd* nobody = getpwnam("nobody");
            m_other = nobody ? nobody->pw_uid : 65534;
            for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
                EXPECT_EQ(lchown(entry.path().c_str(), *m_other, static_cast<gid_t>(-1)), 0);
            EXPECT_EQ(chown(folder.c_str(), *m_other, static_cast<gid_t>(-1)), 0);
        }
        std::filesystem::permissions(folder, mode);
        if (m_other) {
            EXPECT_EQ(seteuid(*m_other), 0);
        }
    }
    ~OthersFolder() {
        if (m_other) {
            EXPECT_EQ(seteuid(0), 0);
        }
        std::filesystem::permissions(m_folder, std::filesystem::perms::owner_all);
    }
    OthersFolder(const OthersFolder&) = delete;
    OthersFolder& operator=(const OthersFolder&) = delete;

private:
    std::string m_folder;
    std::optional<uid_t> m_other; // the user who owns the folder while this lives, when the test runs as root
};

// Nothing can be made in it, nor changed, though a file it holds may still be written.
class ReadOnlyFolder : public OthersFolder {
public:
    explicit ReadOnlyFolder(const std::string& folder)
        : OthersFolder(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec) {}
};

/// While it lives, no file of this process can be written beyond so many bytes.
class FullDisk {
public:
    explicit FullDisk(std::size_t room) : m_handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &m_usual);
        const rlimit limit{room, m_usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &m_usual);
        std::signal(SIGXFSZ, m_handler);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    sighandler_t m_handler;
    rlimit m_usual{};
};

/// Writes a save in which every value is this number; true once it is safe.
using SaveNumber = std::function<bool(int)>;

/// Again and again: a process calls `start` and saves 1, 2, 3... until it is killed at a random moment.
/// `load` must then find a single number in the save: the last that was called safe, or the next.
inline void killWhileSaving(const std::string& database, const std::function<SaveNumber()>& start,
                            const std::function<std::set<std::int64_t>()>& load) {
    using Clock = std::chrono::steady_clock;
    const int kills = numberFromEnvironment("TABBERNOOK_KILLS", 20);
    std::mt19937 random;
    int safe = 0, inMidWrite = 0, foundNew = 0;
    for (int round = 0; round < kills; ++round) {
        int reports[2];
        ASSERT_EQ(pipe(reports), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            const SaveNumber save = start();
            while (save(++safe) && write(reports[1], &safe, sizeof safe) > 0) {
            }
            _exit(1);
        }
        close(reports[1]);
        const auto nextReport = [&] { return read(reports[0], &safe, sizeof safe) > 0; };

        // The second save shows how long one takes here; the kill falls anywhere in the two after it.
        ASSERT_TRUE(nextReport());
        const auto before = Clock::now();
        ASSERT_TRUE(nextReport());
        std::this_thread::sleep_for((Clock::now() - before) * std::uniform_real_distribution(0.0, 2.0)(random));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        while (nextReport()) {
        }
        close(reports[0]);

        inMidWrite += std::filesystem::exists(database + "-journal");
        const std::set<std::int64_t> found = load();
        ASSERT_EQ(found.size(), 1) << "a mixture of saves";
        if (*found.begin() != safe) {
            ASSERT_EQ(*found.begin(), ++safe);
            ++foundNew;
        }
    }
    fmt::print("{} kills, {} inside a transaction; {} left the old save and {} the new\n", kills, inMidWrite, kills - foundNew,
               foundNew);
}
