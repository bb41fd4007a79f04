/*
 * Finds game files by trying a relative path under each folder of one ordered, program-wide list,
 * which starts with the install folder, and reads the first match whole.
 */
#include "engine/files.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace files {
namespace {

std::vector<std::filesystem::path>& searchFolders() {
    static std::vector<std::filesystem::path> folders{installFolder()};
    return folders;
}

} // namespace

void addSearchFolder(const std::string& folder) {
    // Erasing first makes a repeated folder move to the front instead of being listed twice.
    std::erase(searchFolders(), folder);
    searchFolders().emplace(searchFolders().begin(), folder);
}

void addFallbackFolder(const std::string& folder) {
    searchFolders().emplace_back(folder);
}

std::string fullPath(const std::string& path) {
    for (const auto& folder : searchFolders()) {
        std::error_code ignored;
        if (const auto candidate = folder / path; std::filesystem::is_regular_file(candidate, ignored))
            return candidate;
    }
    return {};
}

bool exists(const std::string& path) {
    return !fullPath(path).empty();
}

std::optional<std::string> read(const std::string& path) {
    // A file found nowhere gives an empty path, which fails to open and ends as nullopt.
    const std::ifstream file(fullPath(path), std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

std::string installFolder() {
    std::error_code ignored;
    // Dropping the program's name and then its folder turns /opt/game/bin/run into /opt/game.
    return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path().parent_path();
}

} // namespace files
