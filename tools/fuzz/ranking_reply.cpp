// The two replies of the ranking screen. The first line is the member's own place, the rest the top list.
#include "core/data_common.h"
#include "fuzz/fuzz.h"
#include "fuzz/visit.h"
#include "playtest/players.h"

std::string fuzz::sample(unsigned choice) {
    Server server;
    // Three choices in four give the member 700 points, the fourth gives none.
    const std::string own = server.answer("/api/rankingMy", choice % 4 ? "uid=mom&rankPoint=700" : "uid=mom&rankPoint=0");
    return own + "\n" + server.answer("/api/rankingTop");
}

void fuzz::test(std::string_view input) {
    const std::string own(input.substr(0, input.find('\n')));
    Visit visit(input);
    // The seed's lowest bit already picks the language, so it is dropped here. Seed 15 gives 7 % 6
    // = 1, hence 60,000 points.
    const unsigned tier = visit.driver.options().seed / 2 % 6;
    playtest::storeMember(Server::Member, {{"GDATA_LEVEL", 50}, {"GDATA_RANK_MARK", tier}, {"GDATA_RANKPOINT", tier * 60'000}});
    // The top list keeps the line break at its start. An input without a line break is all the
    // member's own reply, and the top list is then empty.
    visit.forgeReplies({{"/api/rankingMy", own}, {"/api/rankingTop", std::string(input.substr(own.size()))}});
    require(visit.signIn(), "the member gets in");

    visit.look(G_MENU_RANKING, 0);
    constexpr Point TopListButton{800, 660};
    visit.driver.tap(TopListButton);
    visit.driver.layOut();
    visit.poke(15);
    visit.look(G_MENU_READY, 0);
}
