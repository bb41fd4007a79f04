/*
 * Launches the game with options drawn from the input, then touches its scenes at random. Forged
 * replies are installed before signIn, which launches the game and walks from the title to the
 * hub; the scenes are looked at after that.
 */
#include "fuzz/visit.h"

#include "core/data_common.h"
#include "engine/http.h"
#include "playtest/players.h"

namespace fuzz {
namespace {

playtest::Options optionsFor(std::string_view input) {
    // The seed is a hash of the input, so the same bytes lead to the same choices.
    const auto seed = static_cast<unsigned>(std::hash<std::string_view>()(input));
    return {.seed = seed, .language = seed % 2 ? "en" : "ko"};
}

} // namespace

Visit::Visit(std::string_view input) : driver(optionsFor(input)) {}

void Visit::forgeReplies(std::map<std::string, std::string> replies) {
    // The transport outlives this call, so it owns the replies and passes other paths on to the
    // usual network transport.
    http().setTransport([replies = std::move(replies), network = networkTransport()](const auto& request, const auto& abandoned) {
        const auto forged = replies.find(std::string(request.path()));
        return forged == replies.end() ? network(request, abandoned) : HttpResponse{.status = 200, .body = forged->second};
    });
}

bool Visit::signIn() {
    driver.launch();
    driver.enterScene(G_TITLE_MENU);
    DataCommon::getInstance()->m_intMenuReady = 0; // Only the first visit to the hub fetches the post.
    driver.tap("f_titleMTouchT1.png");
    driver.wait(0.5);
    return driver.scene() == G_MENU_READY;
}

void Visit::look(int scene, int inputs) {
    driver.enterScene(scene);
    driver.wait(1);
    poke(inputs);
}

void Visit::poke(int inputs) {
    for (int input = 0; input < inputs; ++input)
        m_monkey.act();
    driver.layOut();
}

void Visit::lookAtEveryScene() {
    const unsigned seed = driver.options().seed;
    // Each choice uses another part of the seed: % 2 for the language, / 2 % 3 here, / 6 % 5 for
    // the day's length. Seed 30 gives "ko", 1 here and 400 seconds of the day.
    DataCommon::getInstance()->m_intCollection = seed / 2 % 3 == 0;
    look(G_MENU_READY, 30);
    for (const int scene :
         {G_MENU_MAMAINFO, G_MENU_RANKING, G_MENU_REG, G_MENU_ITEMSHOP, G_MENU_ITEMKEEP, G_MENU_MISSION, G_CAT_GAME})
        look(scene);

    // A whole day takes as long as everything else, so most inputs get only its beginning.
    driver.enterScene(G_BUSINESS_GAME);
    playtest::keepStall(driver, seed / 6 % 5 == 0 ? 400 : 15);
    driver.wait(7);
    poke(10);
    look(G_MENU_READY);
}

} // namespace fuzz
