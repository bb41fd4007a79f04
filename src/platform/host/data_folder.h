#pragma once

#include <string>

// The folder of the saves, held against a second copy of the game for as long as this lives.
class DataFolder {
public:
    // An empty path is the user's default. Throws std::runtime_error with a sentence for the player.
    explicit DataFolder(const std::string& path);
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder();

    const std::string& path() const { return m_path; }

private:
    std::string m_path;
    int m_lock = -1;
};
