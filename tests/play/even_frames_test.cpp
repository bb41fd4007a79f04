// Once a scene has entered, nothing it draws waits for its picture: the workers have decoded it ahead.
#include "core/scene_ids.h"
#include "engine/costs.h"
#include "engine/director.h"
#include "engine/renderer.h"
#include "missions/story/story_player.h"
#include "missions/view_mama_mission.h"
#include "play/play_test.h"
#include "playtest/players.h"

#include <fmt/format.h>

namespace {

struct Visit {
    const char* name;
    void (*play)(playtest::Driver&);
};

void playDay(playtest::Driver& driver) {
    driver.enterScene(G_BUSINESS_GAME);
    playtest::autoplay(driver);
}

void stayInHub(playtest::Driver& driver) {
    driver.enterScene(G_MENU_READY);
    driver.wait(30);
}

// A game nobody plays, to its last heart. Korean has buttons of its own.
void playCatGame(playtest::Driver& driver) {
    const std::string language = driver.options().language;
    const std::string ok = language == "ko" ? "gOk0.png" : "f_gOk0.png";
    const std::string start = fmt::format("tap catMainGameStart_{}1.png", language);
    driver.enterScene(G_CAT_GAME);
    const std::vector<std::string> lines{"until frame catMainSkip1.png",
                                         "tap catMainSkip1.png",
                                         fmt::format("tap catMainGetTicket_{}1.png", language),
                                         "tap " + ok,
                                         "wait 1",
                                         start,
                                         start,
                                         "until frame gPopup4.png",
                                         "tap " + ok,
                                         "until frame gPopup3.png"};
    for (const std::string& line : lines)
        playtest::execute(driver, line);
}

// The end stories of a completed board, one after another.
void playStories(playtest::Driver& driver) {
    driver.enterScene(G_MENU_MISSION);
    driver.wait(2);
    auto& scene = dynamic_cast<missions::ViewMamaMission&>(*director().scene());
    for (const int story : {0, 4, 13}) {
        scene.m_intMMSel = story;
        scene.m_intMMStoryKind = missions::EndStory;
        scene.m_intMMStateBack = missions::BoardCompleted;
        scene.startMMStory();
        driver.waitUntil([&] { return !scene.m_sprMMStoryBg; }, "the story's end");
    }
}

void PrintTo(const Visit& visit, std::ostream* out) {
    *out << visit.name;
}

constexpr Visit Visits[]{{"Day", playDay}, {"Hub", stayInHub}, {"CatGame", playCatGame}, {"Stories", playStories}};

// Korean has pictures and sheets of its own.
class EvenFrames : public PlayTest, public testing::WithParamInterface<std::tuple<Visit, const char*>> {
protected:
    EvenFrames() : PlayTest({.language = std::get<1>(GetParam())}) {}

    // Each frame is drawn as the game draws it, but the workers are awaited between frames, so that what is decoded ahead
    // does not hang on the speed of the machine. Nothing is painted: only the pictures matter here.
    void drawEachFrame() {
        m_driver.onFrame = [this] {
            const bool entering = std::exchange(m_scene, director().scene().get()) != m_scene;
            const int awaited = costs().picturesAwaited;
            DrawList list;
            director().draw(list);
            textures().prepare(list);
            textures().tidy();
            textures().finishDecoding();
            if (!entering && costs().picturesAwaited > awaited)
                m_waits.push_back(fmt::format("{} at {:.2f} s, the last {}", costs().picturesAwaited - awaited, m_driver.time(),
                                              costs().lastAwaited));
        };
    }

    // One for all tests, since the shared sheets keep their textures from one to the next.
    static Textures& textures() {
        static Renderer renderer;
        static Textures shared{{renderer.sdl(), [](SDL_Renderer*) {}}, Renderer::DefaultBudgetBytes};
        return shared;
    }

    const Scene* m_scene = nullptr;
    std::vector<std::string> m_waits;
};

TEST_P(EvenFrames, NoFrameAfterTheFirstWaitsForAPicture) {
    play(playtest::guestWithEverything());
    drawEachFrame();
    std::get<0>(GetParam()).play(m_driver);
    m_driver.onFrame = nullptr;
    EXPECT_EQ(m_waits, std::vector<std::string>{}) << "pictures awaited, when, and the last of them";
}

INSTANTIATE_TEST_SUITE_P(, EvenFrames, testing::Combine(testing::ValuesIn(Visits), testing::Values("en", "ko")),
                         [](const testing::TestParamInfo<EvenFrames::ParamType>& visit) {
                             return std::string(std::get<0>(visit.param).name) + "_" + std::get<1>(visit.param);
                         });

} // namespace
