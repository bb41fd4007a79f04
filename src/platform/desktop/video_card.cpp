/*
 * Stands in for a rewarded video with a five-second card that has its own clock and input. The
 * owner calls advance each frame until finished is true. Running out the time reports success, the
 * close button reports failure, and both go through finish, which reports once.
 */
#include "platform/desktop/video_card.h"

#include "services/host.h"
#include "services/lala.h"

#include <fmt/core.h>

#include <utility>

namespace {

constexpr const char* Sheet = "res/desktop/video.plist";
constexpr double VideoSeconds = 5;
constexpr double SecondsPerPicture = 0.3;
constexpr int Pictures = 4;

// A button that needs no running scene.
class CloseButton : public Sprite {
public:
    explicit CloseButton(std::function<void()> onPress)
        : Sprite({.frame = "videoClose.png", .at = {1500, 900}, .anchor = Centre}), m_onPress(std::move(onPress)) {}

    bool onTouchBegan(Point point) override { return hit(point); }
    // The release must be on the button too, so a press can be taken back by sliding off it.
    void onTouchEnded(Point point) override {
        if (hit(point))
            m_onPress();
    }

private:
    std::function<void()> m_onPress;
};

} // namespace

// The sheet is loaded before the sprites that take their frames from it. It is unloaded in
// advance, once the card has finished.
VideoCard::VideoCard(std::function<void(int)> done) : m_done(std::move(done)) {
    sheets().load(Sheet);
    m_root->addSprite({.frame = "MMDark.png"});
    m_root->addSprite({.frame = "videoCard.png", .at = {400, 140}});
    m_picture = m_root->addSprite({.frame = "videoCat0.png", .at = {960, 372}, .anchor = BottomCentre});
    m_root->addLabel(
        {.text = lala::getString("HOST_VIDEO"), .size = 38, .box = {980, 96}, .color = {58, 33, 24}, .at = {470, 262}});
    m_bar = m_root->addProgress({.frame = "videoBar.png", .at = {560, 204}});
    m_root->addChild(std::make_shared<CloseButton>([this] { finish(REWARD_CLOSE_FAIL); }));
    m_input.listen(m_root);
}

void VideoCard::advance(double seconds) {
    // Touches come before the clock, so a close handled in the frame that reaches five seconds
    // counts as a close; the finish below then finds nothing left to call.
    m_input.deliver();
    m_elapsed += seconds;
    m_bar->setPercent(static_cast<float>(100 * m_elapsed / VideoSeconds));
    // Changes the picture every 0.3 seconds and starts over after four: at 1.0 seconds it is
    // number 3, at 1.3 it is 0 again.
    m_picture->setFrame(fmt::format("videoCat{}.png", static_cast<int>(m_elapsed / SecondsPerPicture) % Pictures));
    if (m_elapsed >= VideoSeconds)
        finish(REWARD_CLOSE_SUCC);
    // Outside the time check, because the close button may have ended the card early.
    if (finished())
        sheets().unload(Sheet);
}

// m_done is emptied before the call, so the result is given only once and finished is already true
// while the callback runs.
void VideoCard::finish(int code) {
    if (const auto done = std::exchange(m_done, nullptr))
        done(code);
}
