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
    // Keeps a file or folder that has opened, and holds it where it can be held; false when another copy has it.
    bool hold(int opened);
    // Lets go of every hold, and keeps the places open until the folder is given up.
    void giveWay();

    std::string m_path;
    Store::Trouble m_refusal;
    struct Place {
        int opened;
        bool held; // locked, as it may not be
    };
    // Every place that opened. None is closed before the folder is given up: closing any descriptor of a file drops
    // every lock that this process has on it, SQLite's own among them.
    std::vector<Place> m_places;
};
