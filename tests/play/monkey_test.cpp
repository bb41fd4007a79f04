// Random input in every scene: nothing may crash, leak or be missing, and there is always a way on.
#include "core/data_common.h"
#include "core/store_keys.h"
#include "engine/director.h"
#include "engine/log.h"
#include "play/way_home.h"
#include "playtest/players.h"
#include "server/members.h"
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
            m_way.reachHub();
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
    std::int64_t upTo(int most) { return m_random() % (most + 1); }

    std::vector<Store::Entry> save() {
        if (m_player.means == Means::Newcomer)
            return {{store_key::Tutorial, 0}, {store_key::BriefWeek, 0}};
        if (m_player.means == Means::Poor)
            return {{"GDATA_MONEY", 0},      {"GDATA_ITEMSTAMINA", 0},    {"GDATA_ITEMMENTAL", 0},  {"GDATA_KEEPNUM", 0},
                    {"GDATA_MMISSION_8", 0}, {"GDATA_WEEK", 1 + upTo(9)}, {store_key::BriefWeek, 0}};

        const bool rich = m_player.means == Means::Rich;
        std::vector<Store::Entry> entries{
            {"GDATA_MONEY", rich ? 2'000'000'000 : upTo(3'000'000)},
            {"GDATA_BRAVE", upTo(rich ? 90'000 : 200)},
            {"GDATA_HAPPY", upTo(rich ? 2'000 : 50)},
            {"GDATA_LEVEL", rich ? 48 + upTo(12) : 1 + upTo(49)},
            {"GDATA_WEEK", 1 + upTo(rich ? 400 : 40)},
            {"GDATA_POP", upTo(rich ? 350 : 110)},
            {"GDATA_RANKPOINT", rich ? upTo(200) * upTo(200) * upTo(200) : 0},
            {"GDATA_KEEPMAXNUM", upTo(1) ? 10 : 30},
            {"GDATA_ITEMCARD_COUNT", 1 + upTo(2)},
            {"GDATA_MMISSION_10", upTo(25) * 10}, // The days attended.
            {store_key::BriefWeek, upTo(20)},
        };
        for (int mission = 0, done = upTo(rich ? 8 : 3); mission < done; ++mission)
            entries.emplace_back(fmt::format("GDATA_MMISSION_{}", mission), MM_SUCC);
        for (int kind = 0; kind < CARD_KIND_COUNT; ++kind)
            for (int level = 1; level <= 3; ++level)
                entries.emplace_back(fmt::format("GDATA_ITEMCARDHOLD_RATING{}_{}", level, kind), upTo(rich ? 1 : 4) == 1);
        return entries;
    }

    void sendPosts() {
        constexpr std::array Kinds{0, 3, 8, 12, 22, 27, 30, 31, 32, 33, 34, 35, 36, 37, 39, 40, 41, 42, 43, 60, 61, 111, 117};
        server::Members members(m_driver.options().dataDir + "/server.db");
        for (std::int64_t posts = upTo(8); posts > 0; --posts)
            members.addPost("Our Cart", {"Gift", "Goods", Kinds[upTo(Kinds.size() - 1)], 3});
    }

    void arrive(int inputs) {
        if (m_player.member) {
            storeMember("Our Cart", save());
            sendPosts();
        } else if (m_player.means != Means::Newcomer) {
            storeGuest(save());
        }
        m_driver.launch();
        if (m_player.means != Means::Newcomer)
            inputs /= 10;
        // The title, then for a newcomer the hub's tutorial and the stall's.
        do
            while (stay(inputs) < inputs && m_driver.scene() != G_MENU_READY) {
            }
        while (DataCommon::getInstance()->m_intTuto == 0 && m_inputs < 10 * inputs);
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
        switch (upTo(150)) {
        case 0:
            m_driver.shell().enterBackground();
            m_driver.step();
            return m_driver.shell().enterForeground();
        case 1: return m_driver.host().setNetwork(upTo(3) > 0 ? "1" : "0");
        case 2: return m_driver.host().setNextAdResults({upTo(1) ? REWARD_LOAD_FAIL : REWARD_CLOSE_FAIL});
        case 3:
        case 4: return keepStall(m_driver, static_cast<double>(upTo(20))); // Chance alone would never make a sale.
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

} // namespace
