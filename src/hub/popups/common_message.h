#pragma once

#include "hub/feature.h"
#include "ui/message_popup.h"

namespace hub {

// The yellow of a message's important line.
inline constexpr Color MessageYellow{255, 242, 92};

enum class Message { VideoNotReady = 20, VideoPaid = 21, VideoFailed = 22, ChallengeNotReached = 42 };

// The short answers of the point shop and the challenges.
struct CommonMessage : Feature<CommonMessage> {
    void showComPopup(Message kind, int piecesPaid = 0);
    void hideComPopup();
    bool messageShown() const { return m_sprComPopup != nullptr; }

private:
    SpritePtr m_sprComPopup;
};

} // namespace hub
