/*
 * Turns the numbers of music and effects into file paths, and gives music a volume as well. One
 * table for music and one for effects are built from compact rows at first use and then kept;
 * makeTable expands the rows and choose picks a file from the result. The title music and the
 * tunes of a business day follow rules of their own outside the tables. A number without a row
 * gives an empty path, which callers must expect.
 */
#include "services/sound_table.h"

#include "core/codes.h"
#include "engine/random.h"
#include "services/sound_ids.h"

#include <algorithm>
#include <map>
#include <string_view>
#include <utility>

namespace {

using Stems = std::vector<std::string_view>;

/// Files in one folder: those of consecutive numbers from `number` on, or the equally likely ones of that one number.
struct Row {
    int number;
    // The folder and the start of the file name. It is empty where the names of a row have no
    // common start and carry their own folders.
    std::string_view prefix;
    // Views, not copies: the texts must live until makeTable has built the paths, which string
    // literals do.
    Stems names;
};

/// By number, the files of which one is played.
using Table = std::map<int, std::vector<std::string>>;

// "bus/bus" and "Skill1" give "res/sound/bus/busSkill1.mp3". The name can be left out when the
// prefix is already the whole name.
std::string pathOf(std::string_view prefix, std::string_view name = {}) {
    return std::string("res/sound/").append(prefix).append(name).append(".mp3");
}

Table makeTable(const std::vector<Row>& runs, const std::vector<Row>& draws) {
    Table table;
    // The row is copied so that its number can count up: a row of three names that starts at 4
    // fills 4, 5 and 6. Files are added, not replaced, so a run that grows into the next row's
    // numbers would silently turn those into random choices.
    for (auto [number, prefix, names] : runs)
        for (const std::string_view name : names)
            table[number++].push_back(pathOf(prefix, name));
    // Here the number stays the same, so all the names of a row become alternatives for it.
    for (const auto& [number, prefix, names] : draws)
        for (const std::string_view name : names)
            table[number].push_back(pathOf(prefix, name));
    return table;
}

std::string choose(const Table& table, int number) {
    const auto found = table.find(number);
    // A number without a row is an ordinary case: sfx::Again, 8, ends here.
    if (found == table.end())
        return {};
    const auto& paths = found->second;
    // The draw starts at 1 and the index at 0, so with four files a draw of 4 takes paths[3]. A
    // single file needs no draw.
    return paths.size() == 1 ? paths[0] : paths[randomInt(1, static_cast<int>(paths.size())) - 1];
}

Table makeMusic() {
    // A new row starts where the prefix changes or numbers are left out, not where the meaning
    // changes. The story starts, 30 to 40, take two rows, and the story ends, 41 to 51, take four.
    // Mission 8 starts with 30 + 8 = 38, the second name of the row at 37.
    const std::vector<Row> runs{
        {4, "", {"mainReadyEff", "bgmAll/comABgm2", "mainBgm/mainABgm1"}},
        {23, "", {"mainReadyEff"}},
        {30, "bgmAll/mmBgmS", {"1", "2", "3", "4", "5", "6", "7"}},
        {37, "", {"mainBgm/mainMBgm2", "mainBgm/mainEBgm2", "bgmAll/mmBgmS10", "mainBgm/mainEBgm4"}},
        {41, "bgmAll/mmBgm", {"S5", "E2", "E3", "E4"}},
        {45, "mainBgm/", {"mainChangeAE"}},
        {46, "bgmAll/mmBgmE", {"6", "7", "8"}},
        {49, "", {"mainBgm/mainABgm3", "bgmAll/mmBgmE10", "bgmAll/mmBgmE11"}},
        {53, "bgmAll/mmBgmEv", {"1", "2", "3"}},
        {59, "bus/bus", {"CrackBg1", "CrackBg2", "EndBg1"}},
        {1327, "mainBgm/main", {"ABgm2", "EBgm1", "MBgm4"}},
        {1330, "bgmAll/mmBgm", {"E3", "E8", "Ev3"}},
    };
    // These numbers must stay out of the runs above, or the files of both would be mixed.
    const std::vector<Row> draws{
        {bgm::HubMorning, "mainBgm/mainMBgm", {"1", "2", "3", "4"}},
        {bgm::HubAfternoon, "mainBgm/mainABgm", {"1", "2", "3", "4"}},
        {bgm::HubEvening, "mainBgm/main", {"EBgm1", "EBgm2", "EBgm3", "EBgm4", "EBgm5", "ChangeAE"}},
    };
    return makeTable(runs, draws);
}

Table makeEffects() {
    // The order matters, because a voice's number is base + 2 * kind + variant. Success for kind
    // 3, variant 1 is 1357 + 7 = 1364, which takes the name at index 7, "3_1".
    const Stems twoOfEachKind{"0_0", "0_1", "1_0", "1_1", "2_0", "2_1", "3_0", "3_1", "4_0",
                              "4_1", "5_0", "5_1", "6_0", "6_1", "7_0", "7_1", "8_0", "8_1"};
    // A name's position decides its number, so a name put into the middle of a row shifts the ones
    // after it away from their constants in sound_ids.h. In the row at 100 the sixth name gets
    // 105, TouchToStart. Repeated names are intended: 121 and 130 share a file, as do 120 and 131.
    const std::vector<Row> runs{
        // Title, hub and interface
        {91, "mainEffWind", {"1", "2"}},
        {93, "comEff/comBtn", {"SignIn", "ItemInput", "ItemClose"}},
        {96, "introEff", {"1", "2", "3", "4"}},
        {100,
         "",
         {"logoEff", "comBtnItemSelect", "comEff/comBtnClose", "titleEffBtnG", "comEff/comBtnNoSel", "titleEffBtnStart"}},
        {106, "mainEff", {"Bg1", "Bg2", "Bg3", "Work1", "Work2", "Work3"}},
        {113, "bus/", {"busMakeFood3_1"}},
        {120, "mainBtn", {"1", "2", "3", "5", "6", "7", "8", "9", "10", "11", "2", "1"}},
        {132, "comEff/com", {"BtnSunShine", "BtnItemSetup", "iBtnLevelup", "iBtnLevelup2"}},
        {136, "comEff/comBtn", {"OpenPack", "OpenCard", "ItemCancel"}},
        {139, "", {"challBtnReward", "comEff/comBtnArraw", "comEff/comBtnSignout", "regulBtnInfo", "comEff/comBtnItemScroll"}},
        {241, "comEff/comRankEff", {"1", "2", "3", "4"}},
        {246, "comEff/comRankReward", {"1", "2", "3"}},
        {249, "", {"mainEffCat"}},
        {255, "comEff/comRankEff", {"5"}},
        // Business day
        {149, "bus/bus", {"ReadyEff6", "BtnCook", "BtnCook2", "BtnPotion", "Skill1", "Skill2", "Skill3"}},
        {156, "bus/busBufChar", {"1_1", "1_2", "2_1", "Ex2_1", "3_1", "4_1", "Ex4_1", "5_1", "6_1", "7_1"}},
        {167, "bus/bus", {"BufCharEx7_1", "BufCharEx7_2", "ItemSkill1_1", "ItemSkillEx1_1", "ComeInCom1", "ComeInCom2"}},
        {177, "bus/busSale", {"Succ5", "Succ3", "Succ6", "Fail1"}},
        {183, "bus/busSale", {"Fail1", "Fail7", "Fail1", "Fail5", "Succ1", "Succ4", "Wait1", "Wait2"}},
        {191, "bus/busThief", {"In", "Ready1", "Fail", "Fail2", "Succ", "Slice"}},
        {197, "bus/busDad", {"In", "Eat", "Punch1", "Punch2", "Punch3", "Punch4", "Punch5", "Succ"}},
        {205, "bus/busCal", {"Eat", "Touch", "PadTouch", "Succ", "Fail"}},
        {210, "bus/busCrack", {"in", "Fail", "HurryUp", "SuccEff1", "SuccEff2", "SuccEff3", "SuccEff4"}},
        {217, "bus/busCrack", {"Start", "Touch", "Succ", "Open"}},
        {222, "bus/busMama", {"Nofood1", "Nofood2", "Nofood3", "MinusFood", "PlusFood1", "PlusFood2", "PlusFood3"}},
        {229, "bus/busMakeFood", {"1", "2", "3_1", "3_2", "4"}},
        {234, "bus/bus", {"CompleteFood", "MamaNoStamina1", "MamaNoStamina2", "MamaNoAll", "EndBg2", "EndEff1", "EndRank"}},
        {1300, "bus/bus", {"Combo1", "Combo2", "Combo3", "Combo4", "PeakTime1", "WishTouch1", "WishTouch2", "Combo5"}},
        {1310, "bus/bus", {"ComboView", "GradeView", "HellView"}},
        // Cat game
        {1313, "catSound/cat", {"Button1", "ButtonGood", "PunchStart"}},
        {1316, "catSound/catFood", {"Push", "Put", "GoGo", "GameOver", "Voice1"}},
        {1321, "catSound/catFood", {"Success1", "Success2", "Success3", "Fail1", "Fail2", "Fail3"}},
        {1333, "catSound/cat", {"Boom", "ButtonFoodMenu", "FoodGoGo2", "FoodGoGo3", "MamaStart", "FoodFull"}},
        // Customers' voices, named by kind and variant
        {1339, "busChar/busCharIn", twoOfEachKind},
        {1357, "busChar/busCharSuccess", twoOfEachKind},
        {1375, "busChar/busCharFail", twoOfEachKind},
        {1393, "busChar/busCharIn", {"1_2", "2_2", "3_2", "4_2", "6_2", "7_2"}},
        {1399, "busChar/busCharSuccess", {"1_2", "2_2", "3_2", "4_2", "6_2", "7_2"}},
        {1405, "busChar/busCharFail", {"1_2", "2_2", "3_2", "4_2", "6_0", "7_2"}},
        {1411, "busChar/boardChar9_", {"0", "1", "2"}},
        {1416, "busChar/busCharIn9_", {"0", "1", "2", "3", "4", "5"}},
        {1425, "busChar/busCharSuccess9_", {"0", "1", "2", "3", "4", "5"}},
        {1435, "busChar/busCharFail9_", {"0", "1", "2", "3", "4"}},
        {1445, "busChar/boardChar10_", {"0", "1", "2"}},
        {1451, "busChar/busCharIn10_", {"0", "1", "2", "3"}},
        {1461, "busChar/busCharSuccess10_", {"0", "1", "2", "3", "4", "5"}},
        {1471, "busChar/busCharFail10_", {"0", "1", "2", "3", "4", "5"}},
        {1481, "busChar/busCharIn", {"1_3", "2_3", "3_3", "4_3", "4_4", "6_3", "7_3"}},
        {1488, "busChar/busCharSuccess", {"1_3", "2_3"}},
        {1491, "busChar/busCharSuccess", {"4_3", "6_3", "7_3"}},
        {1494, "busChar/busCharFail", {"1_3", "2_3", "3_3", "4_3", "7_3", "7_4"}},
    };
    // The runs leave these numbers free: 181, for example, lies between the run that ends at 180
    // and the one that starts at 183.
    const std::vector<Row> draws{
        {sfx::ReadyVoice, "bus/busReadyEff", {"1", "2", "3", "4", "5"}},
        {sfx::Sale, "bus/busSaleSucc", {"1", "2", "3", "4"}},
        {sfx::SaleFailVoice, "bus/busSaleFail", {"3", "6"}},
    };
    return makeTable(runs, draws);
}

} // namespace

Track musicTrack(int number) {
    // Kept out of the table because its two files are not equally likely: 19 of the 30 draws take
    // the first and 11 the second.
    if (number == bgm::TitleMenu)
        return {pathOf(randomInt(1, 30) <= 19 ? "bgmAll/mmBgmE2" : "bgmAll/titleBgm3")};
    static const Table music = makeMusic();
    // This relies on the cat numbers being consecutive, 1327 to 1332. A cat tune numbered outside
    // that range would play at full volume.
    const bool catGame = number >= bgm::CatLobby1 && number <= bgm::CatLate2;
    return {choose(music, number), catGame ? 0.5f : 1.0f};
}

// The caller keeps turn between calls and must start it within 0 to 2, as it is used as an index
// before it is wrapped. The grade tests rely on the codes rising from the ordinary grades to the
// hell grades.
Track businessTrack(int grade, int& turn) {
    // Quiet, because the day is played by ear as much as by eye. The first three are the ordinary grades'.
    static const Track tracks[] = {{pathOf("bus/busSmallBgm4"), 0.2f},
                                   {pathOf("mainBgm/mainABgm2"), 0.3f},
                                   {pathOf("bus/busSmallBgm2"), 0.2f},
                                   {pathOf("bus/busSmallBgm5"), 0.2f},
                                   {pathOf("bus/busSmallBgm6"), 0.2f}};
    // Plays the current tune and stores the next: a turn of 2 plays tracks[2] and leaves 0. Higher
    // grades do not move the turn.
    if (grade <= RATING_INT_S)
        return tracks[std::exchange(turn, (turn + 1) % 3)];
    // Draws 1 and 2 take index 3, draws 3 and 4 index 4, so both tunes are equally likely.
    if (grade <= RATING_HELL_A)
        return tracks[randomInt(1, 4) <= 2 ? 3 : 4];
    return tracks[randomInt(1, 5) - 1];
}

// Draws anew at each call, so asking twice for a number with several files, such as sfx::Sale, can
// give two different paths.
std::string effectPath(int number) {
    static const Table effects = makeEffects();
    return choose(effects, number);
}

bool vibrates(int number) {
    // None of these has a row in makeEffects, whose lowest number is 91, so effectPath gives an
    // empty path for them.
    constexpr int Vibrating[] = {45, 46, 47, 48, 52, 61, 66, 67, 68};
    return std::ranges::count(Vibrating, number) > 0;
}

std::vector<std::string> preloadedEffects() {
    // Spelled out apart from the tables, so a renamed file has to be changed in both places:
    // "bus/busSkill" with "1" here is the path that makeEffects builds for 153.
    const std::pair<std::string_view, Stems> groups[] = {
        {"bus/busBufChar", {"1_1", "1_2", "2_1", "Ex2_1", "3_1", "4_1", "Ex4_1", "5_1", "6_1", "7_1", "Ex7_1", "Ex7_2"}},
        {"bus/busItemSkill", {"1_1", "Ex1_1"}},
        {"bus/busReadyEff", {"1", "2", "3", "4", "5", "6"}},
        {"bus/busSkill", {"1", "2", "3"}},
        {"", {"comEff/comBtnOpenCard", "comEff/comBtnOpenPack", "introEff2", "mainEffBg3", "mainEffWork2", "mainEffWork4"}},
    };
    std::vector<std::string> paths;
    for (const auto& [prefix, names] : groups)
        for (const std::string_view name : names)
            paths.push_back(pathOf(prefix, name));
    return paths;
}
