#pragma once

#include <optional>
#include <string>

// The game names its files "res/..."; they are looked for under each search folder, the newest first.
namespace files {

void addSearchFolder(const std::string& folder);
// Searched only for what no other folder has.
void addFallbackFolder(const std::string& folder);
// Empty when the file is nowhere.
std::string fullPath(const std::string& path);
bool exists(const std::string& path);
std::optional<std::string> read(const std::string& path);

// The folder above the running program's own, where a build keeps res/.
std::string installFolder();

} // namespace files
