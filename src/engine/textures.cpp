#include "engine/textures.h"

#include "engine/files.h"
#include "engine/missing.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <utility>

namespace {

constexpr int DecoderThreads = 4;
// Few enough that a picture needed right now never queues behind many that are not.
constexpr int DecodesAhead = 3;

SurfacePtr decode(const std::string& file) {
    const SurfacePtr loaded(IMG_Load(file.c_str()), SDL_FreeSurface);
    SDL_TLSCleanup(); // SDL keeps an error text for each thread, and frees it only for threads of its own.
    // Converted here to what textures hold, so that the main thread only copies.
    return {loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0) : nullptr, SDL_FreeSurface};
}

} // namespace

Textures::Textures(std::shared_ptr<SDL_Renderer> renderer, std::size_t budgetBytes)
    : m_renderer(std::move(renderer)), m_budgetBytes(budgetBytes), m_workers(DecoderThreads) {
    IMG_Init(IMG_INIT_PNG);
}

void Textures::prepare(const DrawList& list) {
    ++m_frame;
    const auto absent = [](const Picture& picture) { return !picture.m_texture && !picture.m_damaged; };
    for (const Quad& quad : list.quads()) {
        quad.picture->m_lastDrawn = m_frame;
        if (absent(*quad.picture) && !quad.picture->m_painted && !quad.picture->m_decoding.valid())
            startDecoding(*quad.picture);
    }
    for (const Quad& quad : list.quads())
        if (absent(*quad.picture))
            upload(*quad.picture);
}

void Textures::tidy() {
    auto pictures = Picture::allOfFiles();
    std::size_t bytes = 0;
    int decoding = 0;
    bool uploaded = false;
    for (const auto& picture : pictures) {
        if (std::exchange(picture->m_hurried, false)) {
            picture->m_lastDrawn = m_frame;
            if (!picture->m_texture && !picture->m_damaged && !picture->m_decoding.valid())
                startDecoding(*picture);
        }
        if (picture->m_decoding.valid()) {
            ++decoding;
            // One upload a frame keeps the frames even.
            if (!uploaded && picture->m_decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
                upload(*picture);
                uploaded = true;
            }
        }
        if (picture->m_texture || picture->m_decoding.valid())
            bytes += picture->bytes();
    }

    for (const auto& picture : pictures) {
        if (!picture->m_fetched && decoding < DecodesAhead && bytes + picture->bytes() <= m_budgetBytes) {
            startDecoding(*picture);
            bytes += picture->bytes();
            ++decoding;
        }
    }

    if (bytes <= m_budgetBytes)
        return;
    std::ranges::sort(pictures, {}, &Picture::m_lastDrawn);
    for (const auto& picture : pictures) {
        if (bytes > m_budgetBytes && picture->m_texture && picture->m_lastDrawn < m_frame) {
            picture->m_texture.reset();
            bytes -= picture->bytes();
        }
    }
}

void Textures::startDecoding(Picture& picture) {
    const auto task =
        std::make_shared<std::packaged_task<SurfacePtr()>>([file = files::fullPath(picture.m_path)] { return decode(file); });
    picture.m_decoding = task->get_future();
    picture.m_fetched = true;
    m_workers.add([task] { (*task)(); });
}

void Textures::upload(Picture& picture) {
    const SurfacePtr pixels = picture.m_painted ? std::move(picture.m_painted) : picture.m_decoding.get();
    SDL_Texture* texture = pixels ? SDL_CreateTextureFromSurface(m_renderer.get(), pixels.get()) : nullptr;
    if (!texture) {
        picture.m_damaged = true;
        reportMissing(Missing::Frame, picture.m_path);
        return;
    }
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    // Pictures may outlive the renderer, which takes its textures with it.
    picture.m_texture = {texture, [renderer = std::weak_ptr(m_renderer)](SDL_Texture* doomed) {
                             if (!renderer.expired())
                                 SDL_DestroyTexture(doomed);
                         }};
}
