#pragma once

#include "engine/store.h"

#include <string>
#include <vector>

// The folder of the saves, held against a second copy of the game for as long as this lives.
class DataFolder {
public:
    // An empty path is the user's default. Throws std::runtime_error with a sentence for the player when she has no
    // home folder; what she can put right in a folder that is named is told in the window.
    explicit DataFolder(const std::string& path);
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder();

    const std::string& path() const { return m_path; }
    // Why the game may not use it: a second copy holds it, or it cannot be made. Kind::None when it may.
    const Store::Trouble& refusal() const { return m_refusal; }
    // Holds the save that the game has just opened, which may be new or may have replaced a damaged one. False, and
    // a refusal, when another copy holds it.
    bool holdSave();

private:
    // Takes the hold on a file or folder that is open; false when another copy has it.
    bool hold(int opened);
    void giveWay();

    std::string m_path;
    Store::Trouble m_refusal;
    std::vector<int> m_holds; // every place that opened, each locked
};
