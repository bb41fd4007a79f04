#pragma once

#include "services/host.h"

namespace hub {

// The point shop's offers pay 1, 2 and 3 courage pieces, and then begin again.
struct VideoOffer {
    enum Stage { Open, Playing, Paid }; // Paid: the host has yet to close the video

    int pieces = 1;
    Stage stage = Open;

    bool operator==(const VideoOffer&) const = default;
};

enum class VideoMessage { None, Paid, NotReady, Failed };

struct VideoOutcome {
    VideoOffer offer;
    VideoMessage message = VideoMessage::None;
    int piecesPaid = 0;
};

// What a REWARD_* result of the host does to an offer.
VideoOutcome settleVideo(VideoOffer offer, int result);

} // namespace hub
