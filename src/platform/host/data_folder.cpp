#include "platform/host/data_folder.h"

#include <fmt/core.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace {

std::string defaultPath() {
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome)
        return std::string(dataHome) + "/tabbernook";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/tabbernook";
    throw std::runtime_error("There is no home folder to save in; name a folder with --data-dir.");
}

// A member's user id is her only credential, so nobody else may read the saves, nor see what the folder holds.
// A folder that the player named may be one of hers, and keeps its mode; the default one is the game's own.
void makeOwnersAlone(const std::filesystem::path& folder, bool gamesOwn, std::error_code& error) {
    namespace fs = std::filesystem;
    const bool isNew = !fs::exists(folder, error);
    if (error)
        return;
    if (isNew) {
        if (folder.has_parent_path())
            fs::create_directories(folder.parent_path(), error);
        if (!error && mkdir(folder.c_str(), S_IRWXU) != 0 && errno != EEXIST)
            error = {errno, std::generic_category()};
        return;
    }
    // Those made by earlier versions of the game were readable by all.
    if (gamesOwn)
        fs::permissions(folder, fs::perms::owner_all, error);
    for (const char* name : {"save.db", "server.db", "accounts.db"})
        if (std::error_code ignored; fs::is_regular_file(folder / name, ignored))
            fs::permissions(folder / name, fs::perms::group_all | fs::perms::others_all, fs::perm_options::remove, ignored);
}

} // namespace

DataFolder::DataFolder(const std::string& path) : m_path(path.empty() ? defaultPath() : path) {
    std::error_code error;
    std::filesystem::path folder = std::filesystem::path(m_path).lexically_normal();
    makeOwnersAlone(folder.has_filename() ? folder : folder.parent_path(), path.empty(), error);
    if (!error)
        m_lock = open((m_path + "/lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (m_lock < 0)
        throw std::runtime_error(
            fmt::format("The data folder {} cannot be written to ({}).", m_path, error ? error.message() : std::strerror(errno)));
    if (flock(m_lock, LOCK_EX | LOCK_NB) != 0) {
        close(m_lock);
        throw std::runtime_error(fmt::format("Another copy of the game is already using the data folder {}.", m_path));
    }
}

DataFolder::~DataFolder() {
    close(m_lock);
}
