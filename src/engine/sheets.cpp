/*
 * Turns sheet indexes and loose picture files into shared frames that are looked up by name.
 * Loading a sheet pushes its frames onto a stack for each name, so a lookup gives the latest
 * loaded and unloading uncovers the one before. Language variants are settled while reading, so
 * callers use plain names. Frames on one page share a Picture, and the calls that hurry or keep
 * act on that. Given a sheet that is not loaded, they do nothing.
 */
#include "engine/sheets.h"

#include "engine/files.h"
#include "engine/missing.h"
#include "engine/picture.h"
#include "engine/text.h"

#include <pugixml.hpp>

#include <array>
#include <fstream>

namespace {

constexpr char VariantMark = '@'; // "title.png@ko" is the Korean variant of "title.png".

// A property list's dict holds each key and its value as neighbouring elements.
pugi::xml_node valueOf(const pugi::xml_node& dict, std::string_view key) {
    for (const pugi::xml_node& entry : dict.children("key"))
        if (key == entry.child_value())
            return entry.next_sibling();
    // Reads on an empty node give defaults, so callers need no check for a missing key.
    return {};
}

float numberOf(const pugi::xml_node& dict, std::string_view key, float otherwise = 0) {
    return valueOf(dict, key).text().as_float(otherwise);
}

// The entries of the frames as they are shown in the current language, by frame name.
std::map<std::string, pugi::xml_node> entriesOf(const pugi::xml_node& frames) {
    std::map<std::string, pugi::xml_node> entries;
    for (const pugi::xml_node& key : frames.children("key")) {
        const std::string name = key.child_value();
        const auto mark = name.find(VariantMark);
        // The order in the file does not matter: a plain entry never displaces a variant, and a
        // matching variant overwrites a plain entry. Variants for other languages are skipped.
        if (mark == std::string::npos)
            entries.try_emplace(name, key.next_sibling());
        else if (name.substr(mark + 1) == displayLanguage())
            entries[name.substr(0, mark)] = key.next_sibling();
    }
    return entries;
}

std::vector<FramePtr> readSheet(const std::string& path) {
    // The nodes below are handles into this document, so it must outlive them.
    pugi::xml_document document;
    const bool parsed = document.load_file(files::fullPath(path).c_str());
    const pugi::xml_node root = document.child("plist").child("dict");
    if (!parsed || !root) {
        reportMissing(Missing::Sheet, path);
        return {};
    }
    const auto pageRange = valueOf(root, "pages").children("dict");
    const std::vector<pugi::xml_node> pages(pageRange.begin(), pageRange.end());
    // Without a slash, npos + 1 wraps to 0 and the folder is empty.
    const std::string folder = path.substr(0, path.rfind('/') + 1);

    std::vector<FramePtr> frames;
    std::map<std::size_t, std::shared_ptr<Picture>> pictures;
    for (const auto& [name, entry] : entriesOf(valueOf(root, "frames"))) {
        const Size size{numberOf(entry, "sourceWidth"), numberOf(entry, "sourceHeight")};
        const Size trimmed{numberOf(entry, "width"), numberOf(entry, "height")};
        // A frame of one colour lies on its page as a small swatch, which drawing stretches.
        const Size packed{numberOf(entry, "packedWidth", trimmed.width), numberOf(entry, "packedHeight", trimmed.height)};
        // The offset counts down from the top, but drawn counts up from the bottom: a height of
        // 100, an offset of 10 and a trimmed height of 60 give y = 30.
        Frame frame{.name = name,
                    .size = size,
                    .drawn = {{numberOf(entry, "offsetX"), size.height - numberOf(entry, "offsetY") - trimmed.height}, trimmed},
                    .source = {{numberOf(entry, "x"), numberOf(entry, "y")}, packed},
                    .picture = nullptr};
        // A missing page number reads as 0, the first page. A frame with no trimmed width, or with
        // an index past the last page, has no picture but keeps its size.
        if (const std::size_t index = valueOf(entry, "page").text().as_uint(); trimmed.width > 0 && index < pages.size()) {
            const pugi::xml_node& page = pages[index];
            if (!pictures.contains(index))
                pictures[index] = Picture::ofFile(folder + valueOf(page, "file").child_value(),
                                                  {numberOf(page, "width"), numberOf(page, "height")});
            frame.picture = pictures[index];
        }
        frames.push_back(std::make_shared<const Frame>(std::move(frame)));
    }
    return frames;
}

// Reads the size from the header, leaving the decoding to the workers.
std::optional<Size> pngSize(const std::string& path) {
    std::array<char, 24> header{};
    std::ifstream file(files::fullPath(path), std::ios::binary);
    // A PNG's first chunk has its type at byte 12, its width at 16 and its height at 20. An absent
    // or shorter file fails the read.
    if (!file.read(header.data(), header.size()) || std::string_view(&header[12], 4) != "IHDR")
        return std::nullopt;
    const auto sideAt = [&](std::size_t at) {
        // Sides are big-endian, and their lower two bytes reach 65535: 4 and 0 give 1024.
        return static_cast<unsigned char>(header[at + 2]) << 8 | static_cast<unsigned char>(header[at + 3]);
    };
    return Size{sideAt(16), sideAt(20)};
}

FramePtr frameOfFile(const std::string& path) {
    const std::string variant = path.substr(0, path.rfind('.')) + VariantMark + displayLanguage() + ".png";
    for (const std::string& file : {variant, path})
        if (const auto size = pngSize(file))
            return std::make_shared<const Frame>(Frame{path, *size, {{}, *size}, {{}, *size}, Picture::ofFile(file, *size)});
    return nullptr;
}

} // namespace

Sheets& sheets() {
    static Sheets instance;
    return instance;
}

void Sheets::load(const std::string& path) {
    const auto [sheet, isNew] = m_sheets.try_emplace(path);
    // A sheet that could not be read also has an entry, so it is not tried or reported again until
    // it is unloaded.
    if (!isNew)
        return;
    sheet->second.frames = readSheet(path);
    for (const FramePtr& frame : sheet->second.frames)
        m_frames[frame->name].push_back(frame);
}

void Sheets::loadForGood(const std::string& path) {
    load(path);
    m_sheets[path].forGood = true;
    // The room for working ahead belongs to the running scene's own sheets.
    for (const FramePtr& frame : m_sheets[path].frames)
        if (frame->picture)
            frame->picture->setFetch(Picture::Fetch::IfThereIsRoomLast);
}

void Sheets::unload(const std::string& path) {
    const auto sheet = m_sheets.find(path);
    if (sheet == m_sheets.end() || sheet->second.forGood)
        return;
    for (const FramePtr& frame : sheet->second.frames) {
        // Someone may still hold the frame, and with it the picture, so the keeping is ended
        // explicitly.
        if (frame->picture)
            frame->picture->keep(false);
        // This compares pointers, so frames of the same name from other sheets stay.
        std::erase(m_frames[frame->name], frame);
        // No empty stack may remain: has looks only for the name, and lookups call back()
        // unchecked.
        if (m_frames[frame->name].empty())
            m_frames.erase(frame->name);
    }
    m_sheets.erase(sheet);
}

void Sheets::hurry(const std::string& path) {
    if (const auto sheet = m_sheets.find(path); sheet != m_sheets.end())
        for (const FramePtr& frame : sheet->second.frames)
            if (frame->picture)
                frame->picture->setFetch(Picture::Fetch::Now);
}

void Sheets::keep(const std::string& path) {
    if (const auto sheet = m_sheets.find(path); sheet != m_sheets.end())
        for (const FramePtr& frame : sheet->second.frames)
            if (frame->picture)
                frame->picture->keep(true);
}

void Sheets::keepFile(const std::string& path) {
    // frame never returns null, so only the picture needs a test.
    if (const FramePtr file = frame(path); file->picture)
        file->picture->keep(true);
}

void Sheets::hurryFrames(std::string_view namePrefix) {
    for (const auto& [name, frames] : m_frames)
        if (name.starts_with(namePrefix) && frames.back()->picture)
            frames.back()->picture->setFetch(Picture::Fetch::Now);
}

void Sheets::keepFrames(std::string_view namePrefix) {
    for (const auto& [name, frames] : m_frames)
        if (name.starts_with(namePrefix) && frames.back()->picture)
            frames.back()->picture->keep(true);
}

FramePtr Sheets::frame(const std::string& name) {
    // Sheets come before loose files. A file that fails to load is not remembered, so the next
    // request tries the disk again.
    if (const auto found = m_frames.find(name); found != m_frames.end())
        return found->second.back();
    if (const auto known = m_files.find(name); known != m_files.end())
        return known->second;
    if (FramePtr loose = name.starts_with("res/") ? frameOfFile(name) : nullptr)
        return m_files[name] = loose;
    // An empty name is a valid way to ask for no picture, so it goes unreported.
    if (!name.empty())
        reportMissing(Missing::Frame, name);
    return std::make_shared<const Frame>(Frame{name, {}, {}, {}, nullptr});
}
