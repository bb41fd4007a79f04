#pragma once

#include "engine/draw_list.h"
#include "engine/picture.h"
#include "engine/worker.h"

struct SDL_Renderer;

// Keeps the textures of the pictures in use within a memory budget. Files are only ever decoded by its workers.
class Textures {
public:
    Textures(std::shared_ptr<SDL_Renderer> renderer, std::size_t budgetBytes);

    // Makes sure that every picture of a frame has its texture, waiting for the workers if it must.
    void prepare(const DrawList& list);
    // Null for a damaged picture.
    static SDL_Texture* of(const Picture& picture) { return picture.m_texture.get(); }
    // Between frames: works ahead on loaded sheets while there is room, and evicts what was drawn longest ago when there is not.
    void tidy();
    // Waits for the pictures being decoded, so that a stepped clock sees the same frames however slow the machine.
    void finishDecoding();

private:
    using Pictures = std::vector<std::shared_ptr<Picture>>;

    static bool decoded(const Picture& picture);
    static std::size_t bytesHeld(const Pictures& pictures);
    void fetchAhead(const Pictures& pictures);
    void evict(Pictures pictures) const;
    void fetch(Picture& picture);
    void upload(Picture& picture);

    std::shared_ptr<SDL_Renderer> m_renderer;
    std::size_t m_budgetBytes;
    std::uint64_t m_frame = 0;
    Workers m_workers;
};
