/*
 * Decodes an MP3 file into one chunk in the mixer's own format, and returns null when `replaced`
 * turns true, the setup fails or no samples come out.
 */
#include "engine/track_decoder.h"

#include <SDL_mixer.h>
#include <mpg123.h>

#include <vector>

Tune decodeTrack(const std::string& file, const std::function<bool()>& replaced) {
    constexpr std::size_t Block = 64 * 1024;
    int rate = 0, channels = 0;
    Uint16 format = 0;
    if (replaced() || Mix_QuerySpec(&rate, &format, &channels) == 0 || format != AUDIO_S16SYS)
        return nullptr;
    const std::unique_ptr<mpg123_handle, void (*)(mpg123_handle*)> decoder(mpg123_new(nullptr, nullptr), mpg123_delete);
    // Clearing the accepted formats and then allowing a single one matters because
    // Mix_QuickLoad_RAW converts nothing: samples at another rate would play at the wrong speed.
    if (!decoder || mpg123_param(decoder.get(), MPG123_ADD_FLAGS, MPG123_QUIET, 0) != MPG123_OK ||
        mpg123_format_none(decoder.get()) != MPG123_OK ||
        mpg123_format(decoder.get(), rate, channels == 1 ? MPG123_MONO : MPG123_STEREO, MPG123_ENC_SIGNED_16) != MPG123_OK ||
        mpg123_open(decoder.get(), file.c_str()) != MPG123_OK)
        return nullptr;
    auto samples = std::make_shared<std::vector<Uint8>>();
    // The loop grows the buffer by a whole block before each read, hence the extra one: 1000
    // stereo frames reserve 4000 + 65536 bytes, so even the last read moves nothing.
    if (const off_t frames = mpg123_length(decoder.get()); frames > 0)
        samples->reserve(static_cast<std::size_t>(frames) * channels * sizeof(Sint16) + Block);
    for (int result = MPG123_OK; result != MPG123_DONE;) {
        if (replaced())
            return nullptr;
        const std::size_t at = samples->size();
        samples->resize(at + Block);
        std::size_t done = 0;
        result = mpg123_read(decoder.get(), samples->data() + at, Block, &done);
        // A read may bring less than a block, or nothing; the unfilled rest is zeros and would
        // play as silence.
        samples->resize(at + done);
        if (result != MPG123_OK && result != MPG123_NEW_FORMAT && result != MPG123_DONE)
            return nullptr;
    }
    if (samples->empty())
        return nullptr;
    // The chunk plays the samples where they are, and lets them go with it.
    return {Mix_QuickLoad_RAW(samples->data(), static_cast<Uint32>(samples->size())),
            [samples](Mix_Chunk* chunk) { Mix_FreeChunk(chunk); }};
}
