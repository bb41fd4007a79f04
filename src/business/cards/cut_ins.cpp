/*
 * Plays the full-screen picture sequence of a regular's card and then hands control back.
 * loadCutIns fetches the sheets beforehand; playCutIn pauses the business, builds one backdrop
 * with the banner, line and figure as its children, and lets the figure's action time the end. The
 * last step removes the backdrop, resumes the business and calls `then`.
 */
#include "business/view_business_game.h"

#include <fmt/format.h>

namespace business {
namespace {

// A cut-in's pictures are numbered: 1 and 2 flash the customer's line; then come any extra picture, the backdrop and the
// customer, who slides in.
struct Recipe {
    struct {
        Point at;
        // The picture that stands until the flashing starts after `wait`.
        int first;
        double wait;
        std::vector<int> frames;
    } line;
    struct {
        Point at;
        double wait, slideSeconds;
        // The figure starts at `at` and takes slideSeconds for each stop, so repeated stops make
        // it shake.
        std::vector<Point> stops;
        double hold;
    } figure;
    // When set, the extra takes picture 3 and moves the backdrop and the figure up by one number.
    std::optional<Point> extraAt{};
};

// [kind - 1][star - 2]
const Recipe Recipes[REGULAR_KIND_COUNT][2] = {
    {{{{0, 438}, 1, 0, {1, 2, 2, 1}}, {{631, 0}, 0.4, 0.2, {{663, 0}, {631, 0}}, 0.2}},
     {{{0, 506}, 1, 0.4, {1, 2, 2, 1}}, {{699, 0}, 0, 0.2, {{584, 0}}, 0.8}, Point{67, 220}}},
    {{{{1159, 347}, 1, 0.4, {1, 2}}, {{24, -94}, 0, 0.2, {{24, 0}}, 0.8}},
     {{{1028, 356}, 2, 0.4, {1, 1, 2}}, {{27, -112}, 0, 0.2, {{27, 0}}, 0.8}}},
    {{{{35, 387}, 1, 0, {1, 2}}, {{655, 0}, 0.3, 0.2, {{681, 0}, {655, 0}, {681, 0}, {655, 0}}, 1}},
     {{{42, 387}, 2, 0, {1, 1, 2}}, {{533, -135}, 0, 0.6, {{533, 0}}, 1}}},
    {{{{12, 501}, 1, 0, {1, 2}}, {{780, 0}, 0.3, 0.2, {{686, 0}}, 1}},
     {{{1077, 443}, 1, 0.7, {1, 1, 2}}, {{-143, 0}, 0, 0.6, {{0, 0}}, 1}}},
    {{{{929, 559}, 1, 0, {1, 2}}, {{62, 0}, 0.3, 0.2, {{29, 0}, {62, 0}, {29, 0}, {62, 0}}, 1}},
     {{{0, 275}, 2, 0.7, {1, 1, 2}}, {{783, 0}, 0, 0.6, {{608, 0}}, 1}}},
    {{{{1044, 281}, 1, 0, {1, 2}}, {{-82, 0}, 0.3, 0.2, {{8, 0}}, 1}},
     {{{1156, 287}, 2, 0.7, {1, 1, 2}}, {{-102, 0}, 0, 0.6, {{0, 0}}, 1}}},
    {{{{0, 426}, 1, 0, {1, 2}}, {{636, -87}, 0.3, 0.2, {{636, 0}}, 1}, Point{133, 138}},
     {{{991, 433}, 2, 0.7, {1, 1, 2}}, {{-89, 0}, 0, 0.6, {{0, 0}}, 1}}},
};

SpriteSpec vipBanner(int kind) {
    switch (kind) {
    case CUSTOMER_TAEKWONDO:
    case CUSTOMER_SCHOOLGIRL: return {.frame = "busCardVip2.png", .at = {1200, 955}};
    case CUSTOMER_CAPTAIN: return {.frame = "busCardVip4.png", .at = {1210, 0}};
    default: return {.frame = "busCardVip1.png", .at = {0, 955}};
    }
}

} // namespace

void CutIns::loadCutIns() {
    scene().loadSheets({"res/New/vip/busCardSkill1.plist"});
    sheets().keep("res/New/vip/busCardSkill1.plist");
    for (int kind = 1; kind <= REGULAR_KIND_COUNT; ++kind)
        if (const int star = scene().m_infoVisitorN->reutrnRegular(kind); hasCutIn(star)) {
            // A card is played at any moment, and its cut-in opens with all its pictures.
            const std::string cutIn = fmt::format("res/New/vip/busCardIL{}_{}.plist", kind, star);
            scene().loadSheets({cutIn});
            sheets().keep(cutIn);
        }
}

// `then` runs exactly once per finished call: at once for a star without a cut-in, so callers need
// no test of their own, or else after the pictures. With a cut-in, `kind` must be 1 to
// REGULAR_KIND_COUNT and `star` 2 or 3, the bounds of Recipes.
void CutIns::playCutIn(int kind, int star, const std::function<void()>& then) {
    if (!hasCutIn(star))
        return then();
    scene().m_intView = VIEW_CUTIN;
    scene().pauseBussiness(PAUSE_CARD + kind);
    // Must follow the pause, which would otherwise hold this ring too. It does nothing for a kind
    // without a ring.
    scene().resumeBuffRing(kind);
    // The buff's ring follows the cut-in.
    sheets().hurryFrames(fmt::format("busCardBuff{}", kind));

    const auto& [line, figure, extraAt] = Recipes[kind - 1][star - 2];
    // Frames put star - 1 before the kind, while the sheets put the kind before the star: kind 1
    // with star 3 has busCardIL21_1.png in busCardIL1_3.plist.
    const std::string pattern = fmt::format("busCardIL{}{}_{{}}.png", star - 1, kind);
    const auto picture = [&](int number) { return fmt::format(fmt::runtime(pattern), number); };
    const int backdrop = extraAt ? 4 : 3;

    Sprite* const cutIn = scene().addSprite({.frame = picture(backdrop), .z = 27}).get();
    cutIn->addSprite(vipBanner(kind));
    cutIn->addSprite({.frame = picture(line.first), .at = line.at})
        ->run(sequence(delay(line.wait), animate(numbered(pattern, line.frames), 0.1)));
    if (extraAt)
        cutIn->addSprite({.frame = picture(3), .at = *extraAt});

    // Kind 3 with star 2 waits 0.3 seconds, makes four moves of 0.2 and holds for 1, so its cut-in
    // lasts 2.1 seconds.
    std::vector<Action> steps{delay(figure.wait)};
    for (const Point stop : figure.stops)
        steps.push_back(moveTo(figure.slideSeconds, stop));
    // `then` is copied, because the caller's function may be gone by this time. The business
    // resumes before it is called, so that effects which pause with the business can play.
    steps.push_back(after(figure.hold, [this, cutIn, then] {
        cutIn->removeFromParent();
        scene().backToWork();
        then();
    }));
    cutIn->addSprite({.frame = picture(backdrop + 1), .at = figure.at})->run(sequence(steps));
}

} // namespace business
