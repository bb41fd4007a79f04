#pragma once

#include "engine/geometry.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class Picture;

// A named picture. Its transparent border is trimmed away, but still counts for its size.
struct Frame {
    std::string name;
    Size size;
    Rect drawn;  // The trimmed part within `size`.
    Rect source; // Where that part lies in the picture, in pixels from the top left; smaller, and stretched, for one colour.
    std::shared_ptr<Picture> picture;
};

using FramePtr = std::shared_ptr<const Frame>;

// The frames of the loaded sheets. Loads are not counted, and whoever holds a frame keeps it after an unload.
class Sheets {
public:
    // Reads the sheet's index; its pictures are decoded in the background.
    void load(const std::string& path);
    // Loads a sheet that every scene uses: unloading it does nothing.
    void loadForGood(const std::string& path);
    void unload(const std::string& path);
    // Has a loaded sheet decoded ahead of the others, for scenes that load more than the memory budget holds.
    void hurry(const std::string& path);
    // Keeps a loaded sheet decoded until it is unloaded, for what a scene shows at a moment's notice.
    void keep(const std::string& path);
    // Keeps a picture file ("res/...") decoded from now on, for the small pictures that come and go, such as digit strips.
    void keepFile(const std::string& path);
    // Has the frames whose names begin so decoded ahead, for something that is about to appear.
    void hurryFrames(std::string_view namePrefix);
    // Keeps the frames whose names begin so decoded while their sheet is loaded, for things shown at a moment's notice.
    void keepFrames(std::string_view namePrefix);

    // The current language's variant of a frame, or of a picture file ("res/..."). A picture file, once asked for, stays
    // known, so that what is shown now and then need not be decoded afresh each time. An unknown name is reported and gives
    // an empty frame.
    FramePtr frame(const std::string& name);
    bool has(const std::string& name) const { return m_frames.contains(name); }

private:
    struct Sheet {
        std::vector<FramePtr> frames;
        bool forGood = false;
    };

    std::map<std::string, Sheet> m_sheets;
    std::unordered_map<std::string, std::vector<FramePtr>> m_frames; // Several sheets may hold a name; the last wins.
    std::unordered_map<std::string, FramePtr> m_files;
};

Sheets& sheets();
