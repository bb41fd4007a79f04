/*
 * Checks what the director does within a frame and from one frame to the next. A frame runs posted
 * tasks, then input, actions and the tick; stopLoop and stopInBackground hold back the actions and
 * ticks, and switchTo takes effect in the following frame. The tests arrange work, step the frames
 * by hand and compare the order in which it reaches the log.
 */
#include "engine/stage.h"

#include "engine/missing.h"

#include <thread>

using Frames = Stage;

TEST_F(Frames, RunTasksThenInputThenActionsThenTheTick) {
    scene->startTick(FrameSeconds, [&] { log.emplace_back("tick"); });
    scene->run(note("action"));
    director().input().keyReleased(Key::Back);
    // Work is arranged in the reverse of the expected order, so the order must come from the
    // director. The join makes sure that the task from the other thread is queued before the frame
    // begins.
    std::thread([&] { director().post([&] { log.emplace_back("task"); }); }).join();
    frames(1);
    EXPECT_THAT(log, ElementsAre("task", "key", "action", "tick"));
}

TEST_F(Frames, NineHundredTicksAreNinetySeconds) {
    int ticks = 0;
    scene->startTick(0.1, [&] { ++ticks; });
    // 3000 frames of 0.03 make 90 seconds. A timer that dropped its remainder would tick every
    // fourth frame, after 0.12 seconds, and reach just 750.
    for (int frame = 0; frame < 3000; ++frame)
        director().frame(0.03);
    EXPECT_EQ(ticks, 900);
}

TEST_F(Frames, AStoppedLoopStillRunsTasksAndDoesNotCatchUp) {
    scene->startTick(0.1, [&] { log.emplace_back("tick"); });
    scene->run(sequence(delay(0.1), note("action")));
    director().stopLoop();
    seconds(5);
    // Tasks run while the loop is stopped, so a task is able to start it again.
    director().post([] { director().startLoop(); });
    frames(1);
    // Neither the five seconds stopped nor this frame of five seconds may count in full: both
    // items are due after 0.1 seconds and still wait for some of the next frames.
    director().frame(5);
    EXPECT_THAT(log, IsEmpty());
    frames(4);
    EXPECT_THAT(log, ElementsAre("action", "tick"));
}

// A scene stops its frames until an advertisement answers, and may be left before, as or after the answer comes.
TEST_F(Frames, LeavingASceneEndsItsStopWhateverBecameOfTheAnswer) {
    enum class Answer { BeforeLeaving, AsItIsLeft, AfterLeaving, Never };
    for (const Answer answer : {Answer::BeforeLeaving, Answer::AsItIsLeft, Answer::AfterLeaving, Answer::Never}) {
        SCOPED_TRACE(static_cast<int>(answer));
        const auto waiting = std::make_shared<ListeningScene>(log, "waiting");
        director().switchTo(waiting);
        // The waiting scene has to be on the stage before it stops the loop, so that leaving it is
        // what ends the stop.
        frames(1);
        director().stopLoop();
        // The guard ties the callback to its scene, so it may be posted even after the scene has
        // been left.
        const auto answered = waiting->guard([] { director().startLoop(); });
        if (answer == Answer::BeforeLeaving)
            director().post(answered);
        frames(1);
        const auto next = std::make_shared<ListeningScene>(log, "next");
        next->startTick(0.1, [&] { log.emplace_back("tick"); });
        next->run(sequence(delay(0.1), note("action")));
        director().switchTo(next);
        if (answer == Answer::AsItIsLeft)
            director().post(answered);
        frames(1);
        if (answer == Answer::AfterLeaving)
            director().post(answered);
        // Discards what the switch itself has logged. In the 0.2 seconds that follow the tick may
        // come more than once, hence the comparison with a superset.
        takeLog();
        seconds(0.2);
        EXPECT_THAT(takeLog(), testing::IsSupersetOf({"action", "tick"}));
        EXPECT_TRUE(director().looping());
    }
}

TEST_F(Frames, TheBackgroundHoldsTheFramesAcrossASwitch) {
    // Unlike a scene's own stopLoop, this hold is not lifted by the switch: the next scene enters,
    // but no tick comes in a whole second until the foreground returns.
    director().stopInBackground();
    const auto next = std::make_shared<ListeningScene>(log, "next");
    next->startTick(0.1, [&] { log.emplace_back("tick"); });
    director().switchTo(next);
    seconds(1);
    EXPECT_THAT(log, ElementsAre("exit ", "enter next"));
    director().startInForeground();
    seconds(0.15);
    EXPECT_THAT(log, ElementsAre("exit ", "enter next", "tick"));
}

TEST_F(Frames, ASwitchSilencesInputAtOnceAndTakesEffectNextFrame) {
    const auto next = std::make_shared<ListeningScene>(log, "next");
    next->loadSheets({Sheet}); // Shared with the scene that is about to unload it.
    const auto late = scene->guard([&] { log.emplace_back("late reply"); });
    scene->addMenu({.normal = "red.png", .pressed = "green.png", .onPress = [&] { director().switchTo(next); }});
    // Gives up the fixture's own hold on the scene, so that the test does not keep it alive past
    // the switch.
    scene.reset();

    // This tap presses the menu and asks for the switch. The tap after it comes before the next
    // frame and must reach neither the old scene nor the new one.
    director().input().touchDown({5, 5});
    director().input().touchUp({5, 5});
    tap({500, 500});
    EXPECT_THAT(log, IsEmpty());
    frames(1);
    // Called when its scene has been left, the guarded callback does nothing, and so "late reply"
    // is missing from the log.
    late();
    EXPECT_THAT(log, ElementsAre("exit ", "enter next"));
    EXPECT_TRUE(sheets().has("red.png"));
}

TEST_F(Frames, NodesAndActionsKeepTheirFramesAfterAnUnload) {
    sheets().load(Sheet);
    const SpritePtr sprite = scene->addSprite({.frame = "red.png"});
    const Action turnGreen = animate({"green.png"}, 0.1);
    // Loads are counted. The fixture has the sheet loaded and the test loads it once more, so it
    // takes two unloads before its frames are gone.
    sheets().unload(Sheet);
    sheets().unload(Sheet);
    sprite->run(turnGreen);
    EXPECT_EQ(sprite->size(), Size(100, 50));
    EXPECT_THAT(takeMissing(), IsEmpty());

    // The name can no longer be found, and asking twice is reported once.
    sprite->setFrame("green.png");
    sprite->setFrame("green.png");
    EXPECT_THAT(takeMissing(), ElementsAre("frame green.png"));
}

TEST_F(Frames, AnActionLastsItsTimeFromTheFrameThatStartsItWhateverStartsIt) {
    struct Starter : Scene {
        void onEnter() override { start(); }
        void onKeyReleased(Key) override { start(); }
        std::function<void()> start;
    };
    int ends = 0;
    const auto stage = std::make_shared<Starter>();
    // Captures a plain reference. A shared pointer to the stage inside the stage's own member
    // would keep it alive for good.
    stage->start = [&ends, &stage = *stage] { stage.run(after(0.1, [&ends] { ++ends; })); };
    stage->loadSheets({Sheet});
    stage->addMenu({.normal = "red.png", .pressed = "green.png", .onPress = stage->start});
    Input& input = director().input();
    const std::vector<std::pair<std::string, std::function<void()>>> starters{
        {"entering its scene", [&] { director().switchTo(stage); }},
        {"a touch",
         [&] {
             input.touchDown({50, 25});
             input.touchUp({50, 25});
         }},
        {"a key", [&] { input.keyReleased(Key::Back); }},
        {"a task", [&] { director().post(stage->start); }},
        {"the tick",
         [&] {
             stage->startTick(FrameSeconds, [&] {
                 // Stops the tick first, so that it starts one action and not another in each
                 // frame.
                 stage->stopTick();
                 stage->start();
             });
         }},
        {"a callback", [&] { stage->run(call(stage->start)); }},
    };
    // The order of the list matters: the first entry brings the stage on, and the others act on it
    // there.
    for (const auto& [startedBy, arrange] : starters) {
        arrange();
        frames(1);
        int waited = 0;
        // Counts the frames after the one that started the action: 0.1 seconds are 6 of them. The
        // limit of 60 ends the loop if the callback does not come.
        for (ends = 0; ends == 0 && waited < 60; ++waited)
            frames(1);
        EXPECT_EQ(waited, 6) << "started by " << startedBy;
    }
}
