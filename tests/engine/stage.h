#pragma once

#include "engine/engine.h"
#include "engine/files.h"

#include <gmock/gmock.h>

#include <cmath>
#include <string>
#include <vector>

// A running scene that notes what reaches it, and a sheet of flat colours to play with:
// red.png and green.png are 100 x 50; trimmed.png is 100 x 50 with only its top-left 20 x 10 drawn, in blue.
class Stage : public testing::Test {
protected:
    struct ListeningScene : Scene {
        explicit ListeningScene(std::vector<std::string>& log, std::string name = "") : log(log), name(std::move(name)) {}
        void onEnter() override { log.push_back("enter " + name); }
        void onExit() override { log.push_back("exit " + name); }
        bool onTouchBegan(Point) override { return log.emplace_back("began"), true; }
        void onTouchEnded(Point) override { log.emplace_back("ended"); }
        void onKeyReleased(Key) override { log.emplace_back("key"); }

        std::vector<std::string>& log;
        std::string name;
    };

    static constexpr const char* Sheet = "res/colours.plist";

    void SetUp() override;
    void TearDown() override;

    // Writes a file under this test's own res/.
    void writeFile(const std::string& path, const std::string& content) const;

    static void frames(int count) {
        while (count-- > 0)
            director().frame(FrameSeconds);
    }
    static void seconds(double time) { frames(static_cast<int>(std::lround(time * 60))); }
    static void touch(Point from, Point to) {
        director().input().touchDown(from);
        director().input().touchMove(to);
        director().input().touchUp(to);
        frames(1);
    }
    static void tap(Point point) { touch(point, point); }

    Action note(const std::string& what) {
        return call([this, what] { log.push_back(what); });
    }
    std::vector<std::string> takeLog() { return std::exchange(log, {}); }

    std::vector<std::string> log;
    ScenePtr scene = std::make_shared<ListeningScene>(log);

private:
    std::string m_folder;
};

using testing::ElementsAre;
using testing::IsEmpty;
