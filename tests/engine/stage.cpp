/*
 * Builds the small world each Stage test runs in: a temporary folder with a generated picture and
 * the sheet that cuts it into named frames, then a running scene that uses them. SetUp ends by
 * emptying the log and the list of missing things, so a test sees only what it caused itself.
 * TearDown resets the director and the language, which outlive a single test, and deletes the
 * folder.
 */
#include "engine/stage.h"

#include "engine/missing.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>

#include <filesystem>
#include <fstream>

namespace {

std::string entry(const char* name, int x, int width, int height) {
    std::string fields;
    // Only the first element spells out std::pair; the others take their type from it.
    for (const auto& [key, value] : {std::pair{"page", 0},
                                     {"x", x},
                                     {"y", 0},
                                     {"width", width},
                                     {"height", height},
                                     {"offsetX", 0},
                                     {"offsetY", 0},
                                     {"sourceWidth", 100},
                                     {"sourceHeight", 50}})
        fields += fmt::format("<key>{}</key><integer>{}</integer>", key, value);
    return fmt::format("<key>{}</key><dict>{}</dict>", name, fields);
}

void writePage(const std::string& file) {
    SDL_Surface* page = SDL_CreateRGBSurfaceWithFormat(0, 300, 50, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int i = 0; i < 3; ++i) {
        const SDL_Rect third{100 * i, 0, 100, 50};
        // The shift binds before the or, so the thirds come out as opaque red, green and blue.
        SDL_FillRect(page, &third, 0xFF000000 | 0xFF0000 >> (8 * i));
    }
    IMG_SavePNG(page, file.c_str());
    SDL_FreeSurface(page);
}

} // namespace

void Stage::SetUp() {
    m_folder = testing::TempDir() + "stage-XXXXXX";
    // mkdtemp writes the final name over the X's in place, so m_folder is the real path from here
    // on.
    ASSERT_TRUE(mkdtemp(m_folder.data()));
    std::filesystem::create_directory(m_folder + "/res");
    files::addSearchFolder(m_folder);
    writePage(m_folder + "/res/colours.png");
    // Both trimmed.png and red.png@ko start at x = 200, in the blue third, so the @ko frame
    // differs from plain red.png by colour.
    writeFile(Sheet, "<plist><dict><key>pages</key><array><dict><key>file</key><string>colours.png</string>"
                     "<key>width</key><integer>300</integer><key>height</key><integer>50</integer></dict></array>"
                     "<key>frames</key><dict>" +
                         entry("red.png", 0, 100, 50) + entry("green.png", 100, 100, 50) + entry("trimmed.png", 200, 20, 10) +
                         entry("red.png@ko", 200, 100, 50) + "</dict></dict></plist>");
    scene->loadSheets({Sheet});
    director().switchTo(scene);
    frames(2);
    log.clear();
    takeMissing();
}

void Stage::TearDown() {
    director().reset();
    setDisplayLanguage("en");
    std::filesystem::remove_all(m_folder);
}

void Stage::writeFile(const std::string& path, const std::string& content) const {
    std::ofstream(m_folder + "/" + path) << content;
}
