#pragma once

#include "engine/geometry.h"

#include <cstddef>
#include <future>
#include <memory>
#include <string>
#include <vector>

struct SDL_Surface;
struct SDL_Texture;

using SurfacePtr = std::shared_ptr<SDL_Surface>;

// Pixels that the renderer turns into a texture when it wants them: a PNG file, or a surface painted in memory.
class Picture {
public:
    // Everybody who asks for one file shares one picture, which lives for as long as somebody holds it.
    static std::shared_ptr<Picture> ofFile(const std::string& path, Size size);
    // The pictures of files that are alive, the oldest first.
    static std::vector<std::shared_ptr<Picture>> allOfFiles();

    Picture(std::string path, Size size);
    explicit Picture(SurfacePtr pixels);
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    // When to decode it ahead of its being drawn. Once decoded, it is back at Never.
    // The pictures of the sheets that every scene uses come after the running scene's own.
    enum class Fetch { Never, IfThereIsRoomLast, IfThereIsRoom, Now };
    void setFetch(Fetch fetch) { m_fetch = fetch; }
    // A kept picture is decoded ahead and never evicted, as long as the kept ones fit the memory budget.
    void keep(bool kept) { m_kept = kept; }

    Size size() const { return m_size; }
    std::size_t bytes() const { return static_cast<std::size_t>(m_size.width * m_size.height) * 4; }

private:
    friend class Textures;

    std::string m_path;
    Size m_size;
    SurfacePtr m_painted;
    std::future<SurfacePtr> m_decoding;
    std::shared_ptr<SDL_Texture> m_texture;
    std::uint64_t m_lastWanted = 0;
    Fetch m_fetch = Fetch::IfThereIsRoom;
    bool m_kept = false;
    bool m_damaged = false;
};
