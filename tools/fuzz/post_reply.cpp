// The reply that fills the post box: every post is read and taken, and the goods are then looked at.
#include "core/data_common.h"
#include "fuzz/fuzz.h"
#include "fuzz/visit.h"
#include "hub/view_menu_ready.h"
#include "playtest/players.h"

std::string fuzz::sample(unsigned) {
    return Server().answer("/api/LoadPostData");
}

void fuzz::test(std::string_view input) {
    // The reply is first parsed on its own, so an input that yields no posts ends here without the
    // cost of launching the game.
    DataCommon parsed;
    parsed.parsingPostBox(input);
    if (parsed.m_intPostCount == 0)
        return;

    Visit visit(input);
    playtest::Driver& driver = visit.driver;
    playtest::storeMember(Server::Member, {});
    // The reply has to be forged before the walk, because the first visit to the hub fetches the
    // post.
    visit.forgeReplies({{"/api/LoadPostData", std::string(input)}});
    playtest::walkToHub(driver);
    driver.tap("menuMessageN.png");
    driver.wait(0.5);
    require(playtest::showsFrame("f_postBg.png"), "the post box opens");

    constexpr Point LowerTrack{1310, 250};
    for (int page = 0; page < 2; ++page) {
        // The sprites are a snapshot from before the first tap of this pass, so the taps go by the
        // places the buttons had then.
        for (const playtest::Shown& sprite : playtest::lookAtScreen().sprites) {
            if (sprite.name != localFrame("postOkNor.png"))
                continue;
            driver.tap(sprite.box.centre());
            // A box with this button is closed before the next post is touched.
            if (const auto refusal = playtest::findSprite(localFrame("gOk0.png")))
                driver.tap(refusal->centre());
        }
        driver.layOut();
        driver.tap(LowerTrack);
    }
    for (const int scene : {G_MENU_ITEMKEEP, G_MENU_MAMAINFO, G_MENU_REG, G_MENU_READY})
        visit.look(scene, 5);
}
