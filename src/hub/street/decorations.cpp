/*
 * Puts up the street's ornaments and shows those the player has earned. initMainSet pairs each
 * sprite with a test and perhaps a loop, and checkMainSet asks the tests again, so it can be
 * called whenever the goods change. The street lamp stands apart, because it depends on attendance
 * and animates when switched instead of looping.
 */
#include "hub/street/decorations.h"

#include "hub/rules/awards.h"
#include "hub/view_menu_ready.h"

#include <fmt/format.h>

namespace hub {
namespace {

constexpr Point RankDisplayAt[] = {{711, 30}, {973, 514}, {1566, 116}, {1, 75}, {544, 127}};
constexpr int VendingMission = 1, LightingMission = 3, SpunSugarMission = 8;

// The way back stops at 2, since the loop itself supplies the next 1.
Action swing(const char* frames) {
    return forever(animate(numbered(frames, {1, 2, 3, 4, 5, 6, 7, 8, 7, 6, 5, 4, 3, 2}), 0.2));
}

Action spinSugar() {
    const auto show = [](const std::vector<int>& frames, int times) {
        return animate(numbered("mainSpunSugar{}.png", frames), 0.2, times);
    };
    // Repeats serve as holds: at 0.2 seconds a frame, a frame listed three times stays 0.6
    // seconds, and frame 10 shown 50 times stays 10.
    return forever(sequence(show({1, 2}, 5), show({3}, 2), show({4, 4, 4, 5, 5, 5, 6, 6, 6, 7, 7, 7}, 1), show({8}, 6),
                            show({9}, 6), show({10}, 50)));
}

} // namespace

void Decorations::initMainSet() {
    ViewMenuReady& hub = scene();
    const InfoMom* mom = hub.m_infoMom;
    // The tests keep this pointer and use it at each checkMainSet, so the InfoMom must outlive the
    // ornaments.
    const auto placed = [mom](int kind) { return [mom, kind] { return mom->checkMain(kind) > 0; }; };
    const auto completed = [mom](int mission) { return [mom, mission] { return mom->m_intMMission[mission] == MM_SUCC; }; };
    const auto add = [&hub](const std::string& frame, Point at, int z = layer::Decorations, Point anchor = BottomLeft) {
        return hub.addSprite({.frame = frame, .at = at, .anchor = anchor, .z = z});
    };

    // The garland comes first: the signboard hangs in front of it.
    m_ornaments.push_back({add("mainlighting1.png", {789, 474}), completed(LightingMission),
                           forever(sequence(animate(numbered("mainlighting{}.png", 1, 5), 0.1), delay(10)))});
    // The kinds from IM_KIRANK1 on must be consecutive and in the order of RankDisplayAt.
    for (int i = 0; i < std::ssize(RankDisplayAt); ++i)
        m_ornaments.push_back({add(fmt::format("msRank{}.png", i + 1), RankDisplayAt[i]), placed(IM_KIRANK1 + i)});
    m_ornaments.push_back(
        {add("msBalloonA1_1.png", {1686, 700}, layer::Decorations, Centre), placed(IM_KIBALLOON1), swing("msBalloonA1_{}.png")});
    m_ornaments.push_back(
        {add("msBalloonA2_1.png", {749, 700}, layer::Decorations, Centre), placed(IM_KIBALLOON2), swing("msBalloonA2_{}.png")});
    // This one is a child of m_sprMamaInfo, which must therefore exist before initMainSet runs.
    m_ornaments.push_back(
        {hub.m_sprMamaInfo->addSprite({.frame = "msProfile1.png", .at = {0, 45}}), placed(IM_KIPROFILE),
         forever(animate(numbered("msProfile{}.png", {1, 2, 3, 2, 1, 1, 2, 3, 2, 1, 4, 5, 6, 7, 6, 5, 4}), 0.2))});
    m_ornaments.push_back({add("mainVend.png", {464, 133}, layer::Stands), completed(VendingMission)});
    m_ornaments.push_back({add("mainSpunSugar1.png", {132, 120}, layer::Stands), completed(SpunSugarMission), spinSugar()});
    m_sprStreetLamp = add("dailyStreetLamp1.png", {1538, 126}, layer::Stands);

    hub.initPets();
    hub.initPassers();
    hub.initParrot();
    // It also checks the pets and the parrot, so it has to follow their setup.
    checkMainSet();
    hub.forgetCatBehaviour();
}

void Decorations::checkMainSet() {
    for (const auto& [sprite, earned, loop] : m_ornaments) {
        sprite->setVisible(earned());
        if (sprite->visible() && loop)
            sprite->restart(loop);
    }
    DataCommon& data = *scene().m_DataCommon;
    m_sprStreetLamp->setVisible(data.m_intDailyCheck[StreetLampMilestone] == DAILY_CLAIMED);
    scene().checkPets();
    scene().checkParrot();
    data.resumeSoundAll();
}

void Decorations::switchStreetLamp(bool on) {
    // Does nothing before initMainSet has made the lamp, or while the lamp is unearned.
    if (!m_sprStreetLamp || !m_sprStreetLamp->visible())
        return;
    // Switching on ends at frame 6, where switching off begins.
    m_sprStreetLamp->restart(on ? animate(numbered("dailyStreetLamp{}.png", 1, 6), 0.3)
                                : animate(numbered("dailyStreetLamp{}.png", {6, 7, 7, 8, 9}), 0.5));
}

} // namespace hub
