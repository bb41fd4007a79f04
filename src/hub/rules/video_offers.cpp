/*
 * Computes what a video result does to an offer without touching any state; the caller stores the
 * new offer and pays the pieces.
 */
#include "hub/rules/video_offers.h"

namespace hub {
namespace {
constexpr int BestOffer = 3;
} // namespace

VideoOutcome settleVideo(VideoOffer offer, int result) {
    const bool playing = offer.stage == VideoOffer::Playing;
    // 1 leads to 2 and 2 to 3, while 3 % 3 + 1 leads back to 1.
    const VideoOffer next{offer.pieces % BestOffer + 1};
    const VideoOffer again = playing ? VideoOffer{offer.pieces} : offer;

    // The pieces were paid at REWARD_SUCC, so closing moves on without paying twice.
    if (offer.stage == VideoOffer::Paid && (result == REWARD_CLOSE || result == REWARD_CLOSE_SUCC))
        return {next};
    if (result == REWARD_READY_FAIL)
        return {again, VideoMessage::NotReady};
    if (result == REWARD_LOAD_FAIL || result == REWARD_CLOSE_FAIL)
        return {again, VideoMessage::Failed};
    if (!playing)
        return {offer};

    switch (result) {
    case REWARD_SUCC: return {{offer.pieces, VideoOffer::Paid}, VideoMessage::Paid, offer.pieces};
    case REWARD_CLOSE_SUCC: return {next, VideoMessage::Paid, offer.pieces};
    case REWARD_CLOSE: return {offer.pieces == BestOffer ? next : again}; // Walking out on the best offer forfeits it.
    default: return {offer};
    }
}

} // namespace hub
