#include "engine/textures.h"

#include "engine/costs.h"
#include "engine/files.h"
#include "engine/missing.h"

#include <SDL.h>
#include <SDL_image.h>

#include <malloc.h>

#include <algorithm>
#include <utility>

namespace {

constexpr int DecoderThreads = 6;
// Few enough that a picture needed right now never queues behind many that are not.
constexpr int DecodesAhead = 3;
constexpr std::size_t UploadBytesPerFrame = 4 << 20;

SurfacePtr decode(const std::string& file) {
    SurfacePtr pixels(IMG_Load(file.c_str()), SDL_FreeSurface);
    SDL_TLSCleanup(); // SDL keeps an error text for each thread, and frees it only for threads of its own.
    return pixels;
}

} // namespace

Textures::Textures(std::shared_ptr<SDL_Renderer> renderer, std::size_t budgetBytes)
    : m_renderer(std::move(renderer)), m_budgetBytes(budgetBytes), m_workers(DecoderThreads) {
    IMG_Init(IMG_INIT_PNG);
#ifdef __GLIBC__
    // Left to itself, the allocator would keep the memory of evicted pictures in its heaps.
    mallopt(M_MMAP_THRESHOLD, 256 << 10);
#endif
}

void Textures::prepare(const DrawList& list) {
    ++m_frame;
    std::vector<Picture*> absent;
    for (const Quad& quad : list.quads())
        if (std::exchange(quad.picture->m_lastWanted, m_frame) != m_frame && !quad.picture->m_texture && !quad.picture->m_damaged)
            absent.push_back(quad.picture);
    bool waits = false;
    for (const Picture* picture : absent)
        if (!picture->m_painted && !decoded(*picture)) {
            waits = true;
            ++costs().picturesAwaited;
            costs().lastAwaited = picture->m_path;
        }

    // The largest are started first and awaited last, so that the others are uploaded meanwhile.
    std::ranges::sort(absent, std::greater(), &Picture::bytes);
    for (Picture* picture : absent)
        fetch(*picture);
    // While this frame waits, what is about to appear decodes beside it, and so does what is on the stage unseen, which may
    // fade in at any moment: a scene's first frame readies its second.
    if (waits) {
        int started = 0;
        for (const auto& picture : Picture::allOfFiles())
            if (picture->m_fetch == Picture::Fetch::Now && started++ < DecodesAhead) {
                picture->m_lastWanted = m_frame;
                fetch(*picture);
            }
        for (Picture* picture : list.unseen())
            if (std::exchange(picture->m_lastWanted, m_frame) != m_frame)
                fetch(*picture);
    }
    for (auto picture = absent.rbegin(); picture != absent.rend(); ++picture)
        upload(**picture);
}

void Textures::tidy() {
    Pictures pictures = Picture::allOfFiles();
    // A few megabytes of uploads a frame keep the frames even, and still let many small pictures through at once.
    std::size_t uploaded = 0;
    for (const auto& picture : pictures)
        if ((uploaded == 0 || uploaded + picture->bytes() <= UploadBytesPerFrame) && decoded(*picture)) {
            uploaded += picture->bytes();
            upload(*picture);
        }
    fetchAhead(pictures);
    evict(std::move(pictures));
}

void Textures::finishDecoding() {
    for (const auto& picture : Picture::allOfFiles())
        if (picture->m_decoding.valid())
            picture->m_decoding.wait();
}

bool Textures::decoded(const Picture& picture) {
    return picture.m_decoding.valid() && picture.m_decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::size_t Textures::bytesHeld(const Pictures& pictures) {
    std::size_t bytes = 0;
    for (const auto& picture : pictures)
        if (picture->m_texture || picture->m_decoding.valid())
            bytes += picture->bytes();
    return bytes;
}

void Textures::fetchAhead(const Pictures& pictures) {
    // Those decoded and waiting for their upload leave the workers free.
    auto decoding =
        std::ranges::count_if(pictures, [](const auto& picture) { return picture->m_decoding.valid() && !decoded(*picture); });
    const auto start = [&](Picture& picture) {
        const bool started = picture.m_decoding.valid();
        fetch(picture);
        decoding += !started && picture.m_decoding.valid() ? 1 : 0;
    };
    // What is about to appear goes first.
    for (const auto& picture : pictures)
        if (picture->m_fetch == Picture::Fetch::Now && decoding < DecodesAhead) {
            picture->m_lastWanted = m_frame;
            start(*picture);
        }
    // Kept pictures come back as soon as they are gone, as many as the budget holds.
    std::size_t keptBytes = 0;
    for (const auto& picture : pictures)
        if (picture->m_kept && (picture->m_texture || picture->m_decoding.valid()))
            keptBytes += picture->bytes();
    for (const auto& picture : pictures) {
        const bool keptAndGone = picture->m_kept && !picture->m_texture && !picture->m_decoding.valid() && !picture->m_damaged &&
                                 keptBytes + picture->bytes() <= m_budgetBytes;
        if (keptAndGone && decoding < DecodesAhead) {
            picture->m_lastWanted = m_frame;
            keptBytes += picture->bytes();
            start(*picture);
        }
    }
    // Then, in the order they were loaded, as many of the others as the room and the workers take.
    std::size_t held = bytesHeld(pictures);
    for (const Picture::Fetch fetching : {Picture::Fetch::IfThereIsRoom, Picture::Fetch::IfThereIsRoomLast})
        for (const auto& picture : pictures) {
            if (picture->m_fetch != fetching)
                continue;
            if (decoding >= DecodesAhead || held + picture->bytes() > m_budgetBytes)
                return;
            held += picture->m_texture ? 0 : picture->bytes();
            start(*picture);
        }
}

void Textures::evict(Pictures pictures) const {
    std::size_t bytes = bytesHeld(pictures);
    if (bytes <= m_budgetBytes)
        return;
    // Of those that were never drawn, the ones loaded last go first.
    std::ranges::reverse(pictures);
    std::ranges::stable_sort(pictures, {}, &Picture::m_lastWanted);
    for (const auto& picture : pictures) {
        if (bytes > m_budgetBytes && picture->m_texture && picture->m_lastWanted < m_frame && !picture->m_kept) {
            picture->m_texture.reset();
            bytes -= picture->bytes();
        }
    }
}

void Textures::fetch(Picture& picture) {
    picture.m_fetch = Picture::Fetch::Never;
    if (picture.m_texture || picture.m_painted || picture.m_decoding.valid() || picture.m_damaged)
        return;
    const auto task =
        std::make_shared<std::packaged_task<SurfacePtr()>>([file = files::fullPath(picture.m_path)] { return decode(file); });
    picture.m_decoding = task->get_future();
    m_workers.add([task] { (*task)(); });
}

void Textures::upload(Picture& picture) {
    if (!picture.m_painted) {
        const CostTimer timer(costs().awaitingMs);
        picture.m_decoding.wait();
    }
    const CostTimer timer(costs().uploadingMs);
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
