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
#include <optional>
#include <span>
#include <stdexcept>
#include <utility>

namespace {

constexpr int Unwritable[] = {EACCES, EPERM, EROFS, ENOSPC, EDQUOT};

// Where the hold against a second copy is taken. A copy holds every one of these that opens, and gives way when
// another copy holds any: two copies that found the folder in different states, read-only at one start and writable
// at the next, still meet in one of them. Each save is one, because the saves open even in a folder that may not be
// listed; and once the game has opened its save it holds that too, so two copies that play always meet there.
struct HoldPlace {
    const char* name;
    int flags;
    std::optional<int> otherwise{}; // how it is opened when it may not be opened so (O_RDONLY is 0)
};
constexpr const char* SaveFile = "save.db";
constexpr HoldPlace HoldPlaces[] = {
    {"lock", O_RDWR | O_CREAT, O_RDONLY}, // made if need be, or as it stands: holding it needs no right to write
    {".", O_RDONLY | O_DIRECTORY},        // the folder itself
    {SaveFile, O_RDONLY},
    {"server.db", O_RDONLY},
    {"accounts.db", O_RDONLY},
};

bool unwritable(int error) {
    return std::ranges::find(Unwritable, error) != std::end(Unwritable);
}

// Whether a place that did not open is passed over: one that may not be opened, a file that is not there yet, or a
// folder where a file was looked for. Anything else, such as a data folder that is a file or that has gone, says that
// the folder cannot be used.
bool passable(int error, int flags) {
    return unwritable(error) || error == EISDIR || (error == ENOENT && (flags & O_CREAT) == 0);
}

// Never waits, not even on a pipe that stands under a save's name.
int openPlace(const std::string& folder, const char* name, int flags) {
    return open((folder + "/" + name).c_str(), flags | O_CLOEXEC | O_NONBLOCK, S_IRUSR | S_IWUSR);
}

// Whether another descriptor is of the same file as this one.
auto isFileOf(int opened) {
    struct stat file = {};
    const bool known = fstat(opened, &file) == 0;
    return [known, file](int other) {
        struct stat its = {};
        return known && fstat(other, &its) == 0 && its.st_dev == file.st_dev && its.st_ino == file.st_ino;
    };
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
    int unusable = 0; // why a place did not open, when that says that the folder cannot be used
    for (const HoldPlace& place : error ? std::span<const HoldPlace>() : HoldPlaces) {
        int flags = place.flags;
        int opened = openPlace(m_path, place.name, flags);
        if (opened < 0 && place.otherwise && passable(errno, flags))
            opened = openPlace(m_path, place.name, flags = *place.otherwise);
        if (opened < 0 && !passable(errno, flags))
            unusable = errno;
        if (opened >= 0 && !hold(opened)) {
            logWarning("Another copy of the game is already using the data folder {}.", m_path);
            giveWay();
            m_refusal = {Store::Trouble::Kind::FolderInUse, m_path};
            return;
        }
    }
    if (std::ranges::any_of(m_places, &Place::held))
        return;
    if (error || unusable) {
        logWarning("The data folder {} cannot be made or opened: {}", m_path, error ? error.message() : std::strerror(unusable));
        m_refusal = {Store::Trouble::Kind::CannotMakeFolder, m_path};
        return;
    }
    // Nothing in the folder can be opened, so nothing in it can be spoilt by a second copy. What cannot be opened is
    // told of in the window.
    logWarning("The data folder {} is not locked against a second copy: nothing in it may be opened", m_path);
}

DataFolder::~DataFolder() {
    for (const Place& place : m_places)
        close(place.opened);
}

bool DataFolder::holdSave() {
    const int opened = openPlace(m_path, SaveFile, O_RDONLY);
    if (opened < 0)
        return true;
    if (std::ranges::any_of(m_places, isFileOf(opened), &Place::opened)) { // held already, and now open twice
        m_places.push_back({opened, false});
        return true;
    }
    if (hold(opened))
        return true;
    logWarning("Another copy of the game is already using the save in {}.", m_path);
    giveWay();
    m_refusal = {Store::Trouble::Kind::FolderInUse, m_path};
    return false;
}

// A place that cannot be locked at all, as a file open only for reading may not be on some network folders, holds
// nothing and stands in nobody's way.
bool DataFolder::hold(int opened) {
    const bool held = flock(opened, LOCK_EX | LOCK_NB) == 0;
    const bool taken = !held && errno == EWOULDBLOCK;
    m_places.push_back({opened, held});
    return !taken;
}

void DataFolder::giveWay() {
    for (Place& place : m_places)
        if (std::exchange(place.held, false))
            flock(place.opened, LOCK_UN);
}
