// Random input in every scene: nothing may crash, leak or be missing, and there is always a way on.
#include "core/data_common.h"
#include "core/local_save.h"
#include "core/store_keys.h"
#include "engine/director.h"
#include "engine/log.h"
#include "play/way_home.h"
#include "playtest/commands.h"
#include "playtest/players.h"
#include "playtest/screen.h"
#include "server/members.h"
#include "services/native_call.h"
#include "support/environment.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace playtest;

enum class Means { Newcomer, Poor, Middling, Rich }; // A newcomer has the title and both tutorials before her.

struct Player {
    const char* name;
    bool member;
    Means means;
    const char* language;
};

void PrintTo(const Player& player, std::ostream* out) {
    *out << player.name;
}

constexpr Player Players[] = {
    {"NewGuest", false, Means::Newcomer, "en"},      {"NewMember", true, Means::Newcomer, "ko"},
    {"PoorGuest", false, Means::Poor, "ko"},         {"PoorMember", true, Means::Poor, "en"},
    {"MiddlingGuest", false, Means::Middling, "en"}, {"MiddlingMember", true, Means::Middling, "ko"},
    {"RichGuest", false, Means::Rich, "ko"},         {"RichMember", true, Means::Rich, "en"},
};

constexpr std::array Scenes{G_MENU_READY, G_BUSINESS_GAME, G_CAT_GAME,      G_MENU_MAMAINFO, G_MENU_RANKING,
                            G_MENU_REG,   G_MENU_ITEMSHOP, G_MENU_ITEMKEEP, G_MENU_MISSION};
constexpr int LongestStay = 300; // Inputs in one scene.
constexpr int InputsPerLaunch = LongestStay * Scenes.size();

// One launch of the game: a stay in every scene with the way home after each, then a whole day.
class Outing {
public:
    Outing(const Player& player, unsigned seed)
        : m_player(player), m_random(seed), m_driver({.seed = seed, .language = player.language}) {}

    // Returns how many inputs the monkey made.
    int run(int inputsPerStay) {
        arrive(inputsPerStay);
        std::array scenes = Scenes;
        std::ranges::shuffle(scenes, m_random);
        for (const int scene : scenes) {
            for (int left = inputsPerStay; left > 0; left -= stay(left)) {
                m_way.reachHub();
                DataCommon::getInstance()->m_intCollection = upTo(2) == 0;
                m_driver.enterScene(scene);
            }
        }
        m_way.playDay();
        EXPECT_EQ(m_driver.missing(), std::vector<std::string>{});
        return m_inputs;
    }

private:
    int upTo(int most) { return std::uniform_int_distribution(0, most)(m_random); }

    std::vector<Store::Entry> save() {
        if (m_player.means == Means::Poor)
            return {{"GDATA_MONEY", 0},      {"GDATA_ITEMSTAMINA", 0},    {"GDATA_ITEMMENTAL", 0},  {"GDATA_KEEPNUM", 0},
                    {"GDATA_MMISSION_8", 0}, {"GDATA_WEEK", 1 + upTo(9)}, {store_key::BriefWeek, 0}};

        DataCommon data;
        data.guestData();
        advance(data, m_player.means == Means::Rich);
        furnish(*data.m_infoMom, m_player.means == Means::Rich ? 2 : 5);
        std::vector<Store::Entry> entries = localSaveEntries(data);
        entries.emplace_back(store_key::BriefWeek, upTo(20));
        return entries;
    }

    void advance(DataCommon& data, bool far) {
        InfoMom& mom = *data.m_infoMom;
        mom.m_long_Money = far ? 2'000'000'000 : upTo(3'000'000);
        mom.m_intBrave = upTo(far ? 90'000 : 200);
        mom.m_intHappy = upTo(far ? 2'000 : 50);
        mom.m_int_level = far ? 48 + upTo(12) : 1 + upTo(49);
        mom.m_intWeek = 1 + upTo(far ? 400 : 40);
        mom.m_intPop = upTo(far ? 350 : 110);
        mom.m_intRankPoint = far ? upTo(200) * upTo(200) * upTo(200) : 0;
        mom.m_intCatTicket = upTo(20);
        data.m_intDailyNum = upTo(25);
        const int solved = upTo(far ? MISSION_COUNT - 1 : 3);
        std::fill_n(mom.m_intMMission.begin(), solved, MM_SUCC);
        mom.m_intMMission[solved] = upTo(1) ? MM_STARTED : MM_OPENED;
    }

    // With one in `rarity` of all there is to own.
    void furnish(InfoMom& mom, int rarity) {
        const auto lucky = [&] { return upTo(rarity - 1) == 0; };
        mom.m_intKeepMaxNum = upTo(2) ? 30 : 10;
        for (int ring = 1; ring <= RING_COUNT; ++ring)
            if (lucky() && mom.saveItem(IM_RING, ring) == KEEP_OK)
                mom.m_intItemInstallSet[ring % 2] = ring;
        for (int item = CLOTH_FIRST_TOP; item < CLOTH_FIRST_SET; ++item)
            if (lucky() && mom.saveItem(isTop(item) ? IM_CLOTH_UP : IM_CLOTH_DOWN, item) == KEEP_OK)
                mom.m_intCloth[isBottom(item)] = item;
        for (const int kind : {IM_KIPACKAGE_1, IM_KIPACKAGE_2, IM_KIPACKAGE_3, IM_KIPACKAGE_0, IM_KICARD_LV2, IM_KICARD_LV3,
                               IM_KIBALLOON1, IM_KIBALLOON2, IM_KIFAT1, IM_KIDOG_W, IM_KIPROFILE})
            if (lucky() && mom.saveItem(kind, 1) == KEEP_OK)
                mom.setMain(kind);

        InfoVisitorN& visitors = *mom.m_infoVisitorN;
        visitors.m_intItemCardCount = 1 + upTo(2);
        for (int cards = 50 / rarity; cards > 0; --cards) {
            const int kind = 1 + upTo(CARD_KIND_COUNT - 1), level = 1 + upTo(2);
            visitors.plusItemCardHold(kind, level);
            if (kind <= REGULAR_KIND_COUNT && visitors.addLike(kind, level) >= 0)
                visitors.plusSatisfaction(kind, 60 + upTo(80));
        }
    }

    void sendPosts() {
        constexpr std::array Kinds{0, 3, 8, 12, 22, 27, 30, 31, 32, 33, 34, 35, 36, 37, 39, 40, 41, 42, 43, 60, 61, 111, 117};
        server::Members members(m_driver.options().dataDir + "/server.db");
        for (int posts = upTo(8); posts > 0; --posts)
            members.addPost("Our Cart", {"Gift", "Goods", Kinds[upTo(Kinds.size() - 1)], 3});
    }

    void arrive(int inputs) {
        const bool newcomer = m_player.means == Means::Newcomer;
        if (m_player.member)
            sendPosts();
        if (!newcomer && m_player.member)
            storeMember("Our Cart", save());
        else if (!newcomer)
            storeGuest(save());
        else if (m_player.member)
            store().setString(store_key::LoginUid, "Our Cart"); // She has yet to name her shop.
        m_driver.launch();

        // The title, and for a newcomer the intro and both tutorials.
        const auto arrived = [this] { return m_driver.scene() == G_MENU_READY && DataCommon::getInstance()->m_intTuto != 0; };
        while (!arrived() && m_inputs < 5 * inputs)
            stay(inputs / 5 + 1);
    }

    // Until the inputs are used up or the scene is left. Returns how many were made.
    int stay(int inputs) {
        const std::weak_ptr<Scene> scene = director().scene();
        int made = 0;
        for (; made < inputs && scene.lock() == director().scene(); ++made) {
            interfere();
            m_monkey.act();
        }
        if (upTo(5) == 0)
            m_driver.layOut();
        m_driver.journal() = {};
        m_inputs += made;
        return made;
    }

    // What happens to a player besides her own touches.
    void interfere() {
        switch (upTo(250)) {
        case 0:
            m_driver.shell().enterBackground();
            m_driver.step();
            return m_driver.shell().enterForeground();
        case 1: return m_driver.host().setNetwork(upTo(3) > 0 ? "1" : "0");
        case 2: return m_driver.host().setNextAdResults({upTo(1) ? REWARD_LOAD_FAIL : REWARD_CLOSE_FAIL});
        case 3: return m_driver.wait(upTo(30)); // Thieves get away, customers give up, stories play on.
        case 4:
        case 5: return keepStall(m_driver, upTo(20)); // Chance alone would never make a sale.
        default:
            if (director().input().focus())
                m_driver.type("엄마@a.b");
        }
    }

    Player m_player;
    std::mt19937 m_random;
    Driver m_driver;
    Monkey m_monkey{m_driver};
    WayHome m_way{m_driver};
    int m_inputs = 0;
};

class MonkeyPlay : public testing::TestWithParam<Player> {};

TEST_P(MonkeyPlay, BreaksNothingAndFindsNoDeadEnd) {
    setLogLevel(LogLevel::Warning);
    const int wanted = numberFromEnvironment("TABBERNOOK_MONKEY_INPUTS", 200);
    const int inputsPerStay = (std::min(wanted, InputsPerLaunch) - 1) / static_cast<int>(Scenes.size()) + 1;
    int made = 0, launches = 0;
    for (int seed = numberFromEnvironment("TABBERNOOK_MONKEY_SEED", 1); made < wanted; ++seed, ++launches) {
        fmt::print(stderr, "seed {}\n", seed); // A crash could not tell it afterwards.
        ASSERT_NO_THROW(made += Outing(GetParam(), seed).run(inputsPerStay));
    }
    fmt::print("{} inputs in {} launches\n", made, launches);
}

INSTANTIATE_TEST_SUITE_P(, MonkeyPlay, testing::ValuesIn(Players), testing::PrintToStringParamName());

// How every advertisement of a stay answers. A scene awaits its answer with its frames stopped, and may be left before
// the answer comes, or after an answer that is not the last. With none, the host gives up with a close once the stay
// is over, since a results screen hides its way out until its video answers.
struct AdAnswer {
    const char* name;
    std::vector<int> codes;
};

void PrintTo(const AdAnswer& answer, std::ostream* out) {
    *out << answer.name;
}

const AdAnswer AdAnswers[] = {{"SuccessAndClose", {REWARD_SUCC, REWARD_CLOSE}},
                              {"SuccessWithoutClose", {REWARD_SUCC}},
                              {"Failure", {REWARD_LOAD_FAIL}},
                              {"None", {}}};

class VideoMonkey : public testing::TestWithParam<AdAnswer> {};

// The monkey seldom finds the point shop's video by chance, so a stay in the hub begins by asking for one, while the
// booth still offers it.
void askForPointShopVideo(Driver& driver) {
    const auto look = [&driver](const char* frame) {
        playtest::execute(driver, "wait 1");
        return playtest::showsFrame(frame);
    };
    if (!look("f_menuPointShopN.png"))
        playtest::execute(driver, "tap 300 200"); // the street shows the menu
    if (!look("f_menuPointShopN.png"))
        return;
    playtest::execute(driver, "tap f_menuPointShopN.png");
    if (look("psTalkClick.png"))
        playtest::execute(driver, "tap psTalkClick.png");
    if (look("x1.png") || playtest::showsFrame("x2.png") || playtest::showsFrame("x3.png"))
        playtest::execute(driver, "tap 660 380");
}

TEST_P(VideoMonkey, LeavesNoSceneStoppedForTheNext) {
    setLogLevel(LogLevel::Warning);
    constexpr std::array VideoScenes{G_CAT_GAME, G_MENU_READY, G_BUSINESS_GAME};
    constexpr int InputsPerStay = 40;
    const int stays = numberFromEnvironment("TABBERNOOK_MONKEY_INPUTS", 1200) / InputsPerStay;
    Driver driver({.seed = static_cast<unsigned>(numberFromEnvironment("TABBERNOOK_MONKEY_SEED", 1))});
    storeGuest({{"GDATA_MONEY", 3'000'000}});
    driver.launch();
    WayHome way(driver);
    Monkey monkey(driver);
    std::map<int, int> asked; // advertisements, by the scene of the stay
    ASSERT_NO_THROW({
        way.reachHub();
        for (int stay = 0; stay < stays; ++stay) {
            const int scene = VideoScenes[stay % VideoScenes.size()];
            driver.enterScene(scene);
            driver.journal() = {};
            driver.host().setNextAdResults(GetParam().codes);
            if (scene == G_MENU_READY)
                askForPointShopVideo(driver);
            for (int input = 0; input < InputsPerStay && driver.scene() == scene; ++input) {
                driver.host().setNextAdResults(GetParam().codes);
                monkey.act();
            }
            asked[scene] += std::ranges::count_if(driver.journal().host,
                                                  [](const std::string& call) { return call.starts_with("NA_SHOWREWARD"); });
            driver.host().answerAdsAsUsual();
            if (GetParam().codes.empty())
                host_result::advertisement(REWARD_CLOSE);
            way.reachHub();
        }
        way.playDay();
    });
    EXPECT_GT(asked[G_CAT_GAME], 0);
    EXPECT_GT(asked[G_MENU_READY], 0);
    EXPECT_GT(asked[G_BUSINESS_GAME], 0);
    EXPECT_EQ(driver.missing(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(, VideoMonkey, testing::ValuesIn(AdAnswers), testing::PrintToStringParamName());

} // namespace
