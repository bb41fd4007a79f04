/*
 * Shares one picture per file path through a list of weak pointers, which keeps no picture alive
 * by itself. New pictures go to the end, so the list runs from oldest to newest.
 */
#include "engine/picture.h"

#include <SDL_surface.h>

namespace {

std::vector<std::weak_ptr<Picture>>& filePictures() {
    static std::vector<std::weak_ptr<Picture>> pictures;
    return pictures;
}

} // namespace

std::shared_ptr<Picture> Picture::ofFile(const std::string& path, Size size) {
    // A picture found here keeps the size it was first made with.
    for (auto& picture : allOfFiles())
        if (picture->m_path == path)
            return picture;
    auto picture = std::make_shared<Picture>(path, size);
    filePictures().push_back(picture);
    return picture;
}

std::vector<std::shared_ptr<Picture>> Picture::allOfFiles() {
    // Making a shared_ptr from an expired weak_ptr throws, so dead entries must go first.
    std::erase_if(filePictures(), [](const auto& picture) { return picture.expired(); });
    return {filePictures().begin(), filePictures().end()};
}

Picture::Picture(std::string path, Size size) : m_path(std::move(path)), m_size(size) {}

Picture::Picture(SurfacePtr pixels) : m_size(pixels->w, pixels->h), m_painted(std::move(pixels)) {}
