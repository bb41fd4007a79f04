#include "platform/host/data_folder.h"

#include "engine/log.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace {

constexpr int Unwritable[] = {EACCES, EPERM, EROFS, ENOSPC, EDQUOT};

// Where the hold against a second copy is taken: the first of these that opens. Where none of them does, no save can
// be written either.
struct HoldPlace {
    const char* name;
    int flags;
};
constexpr HoldPlace HoldPlaces[] = {
    {"lock", O_RDWR | O_CREAT},    // made if need be
    {"lock", O_RDONLY},            // as it stands: holding it needs no right to write
    {".", O_RDONLY | O_DIRECTORY}, // the folder itself, where no lock can be made in it
    {"save.db", O_RDONLY},         // the saves, in a folder that may not even be listed
    {"server.db", O_RDONLY},
    {"accounts.db", O_RDONLY},
};

bool unwritable(int error) {
    return std::ranges::find(Unwritable, error) != std::end(Unwritable);
}

// The first of the places that opens. Only one that may not be opened, or is not there, gives way to the next; where
// none opens, errno says that nothing may be.
int openHold(const std::string& folder) {
    for (const HoldPlace& place : HoldPlaces) {
        const int opened = open((folder + "/" + place.name).c_str(), place.flags | O_CLOEXEC, S_IRUSR | S_IWUSR);
        const bool absent = errno == ENOENT && &place != std::begin(HoldPlaces); // the folder itself is there
        if (opened >= 0 || !(unwritable(errno) || absent))
            return opened;
    }
    errno = EACCES;
    return -1;
}

bool isGamesOwn(const std::string& name);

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
    // Those made by earlier versions of the game were readable by all. A folder that may not be changed is told of
    // by what cannot be written in it.
    std::error_code ignored;
    if (gamesOwn)
        fs::permissions(folder, fs::perms::owner_all, ignored);
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ignored))
        if (isGamesOwn(entry.path().filename().string()) && !entry.is_symlink(ignored))
            fs::permissions(entry.path(), fs::perms::group_all | fs::perms::others_all, fs::perm_options::remove, ignored);
}

// The databases, their set-aside copies (a saved game's holds the player's user id) and the lock. A link is left
// alone, and so is what it points to.
bool isGamesOwn(const std::string& name) {
    if (name == "lock")
        return true;
    for (const std::string kept : {"save.db", "server.db", "accounts.db"})
        if (name == kept || name.starts_with(kept + ".damaged"))
            return true;
    return false;
}

} // namespace

DataFolder::DataFolder(const std::string& path) : m_path(path.empty() ? defaultPath() : path) {
    std::error_code error;
    std::filesystem::path folder = std::filesystem::path(m_path).lexically_normal();
    makeOwnersAlone(folder.has_filename() ? folder : folder.parent_path(), path.empty(), error);
    if (!error)
        m_lock = openHold(m_path);
    // Nothing in the folder can be opened, so nothing in it can be spoilt by a second copy. What cannot be opened is
    // told of in the window.
    if (!error && m_lock < 0 && unwritable(errno)) {
        logWarning("The data folder {} is not locked against a second copy: {}", m_path, std::strerror(errno));
        return;
    }
    if (m_lock < 0) {
        logWarning("The data folder {} cannot be made or opened: {}", m_path, error ? error.message() : std::strerror(errno));
        m_refusal = {Store::Trouble::Kind::CannotMakeFolder, m_path};
    } else if (flock(m_lock, LOCK_EX | LOCK_NB) != 0) {
        logWarning("Another copy of the game is already using the data folder {}.", m_path);
        close(m_lock);
        m_lock = -1;
        m_refusal = {Store::Trouble::Kind::FolderInUse, m_path};
    }
}

DataFolder::~DataFolder() {
    if (m_lock >= 0)
        close(m_lock);
}
