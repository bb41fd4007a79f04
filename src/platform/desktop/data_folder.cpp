/*
 * Finds or creates the folder for the saves and holds a lock on it for as long as the object
 * lives. Any failure is thrown as a sentence for the player. The lock is what keeps two running
 * copies from writing to the same saves.
 */
#include "platform/desktop/data_folder.h"

#include <fmt/core.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace {

std::string defaultPath() {
    // A variable that is set but empty counts as not set.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome)
        return std::string(dataHome) + "/tabbernook";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/tabbernook";
    throw std::runtime_error("There is no home folder to save in; name a folder with --data-dir.");
}

} // namespace

DataFolder::DataFolder(std::string path) : m_path(path.empty() ? defaultPath() : std::move(path)) {
    std::error_code error;
    std::filesystem::create_directories(m_path, error);
    // Skipped if the folder could not be made, so the message below takes its reason from "error"
    // and only otherwise from errno. O_CLOEXEC keeps the lock from passing to a program started
    // with exec.
    if (!error)
        m_lock = open((m_path + "/lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (m_lock < 0)
        throw std::runtime_error(
            fmt::format("The data folder {} cannot be written to ({}).", m_path, error ? error.message() : std::strerror(errno)));
    // LOCK_NB makes a second copy fail at once instead of waiting for the first to end.
    if (flock(m_lock, LOCK_EX | LOCK_NB) != 0) {
        // The destructor does not run when the constructor throws, so the file is closed here.
        close(m_lock);
        throw std::runtime_error(fmt::format("Another copy of the game is already using the data folder {}.", m_path));
    }
}

DataFolder::~DataFolder() {
    close(m_lock);
}
