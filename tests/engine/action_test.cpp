/*
 * Checks how actions run on nodes as time passes. An Action is a description that run() starts on
 * a node; the tests then advance time by hand with frames(), seconds() or director().frame() and
 * look at the node or at the log that note() writes to. Besides plain timing they cover callbacks
 * that restart or destroy what is running, and nodes that are paused, hidden or outside the scene.
 */
#include "engine/stage.h"

using Actions = Stage;

TEST_F(Actions, OneActionRunsOnSeveralNodesFromWhereEachStands) {
    // Takes 0.4 seconds in all: 0.1 of waiting, 0.2 of moving with the fade in its first half, and
    // 0.1 of scaling.
    const Action drift = sequence(delay(0.1), together(moveBy(0.2, {30, 0}), fadeOut(0.1)), scaleBy(0.1, 2));
    const NodePtr a = scene->addGroup();
    const NodePtr b = scene->addGroup();
    a->run(drift);
    b->run(drift);
    seconds(0.05);
    b->setPosition({100, 7}); // Before its move begins.
    seconds(0.15);
    // After 0.2 seconds the move is half done, so 15 of its 30 have passed, and the fade has
    // ended.
    EXPECT_NEAR(a->position().x, 15, 0.01);
    EXPECT_EQ(a->opacity(), 0);
    a->setOpacity(99); // The finished fade writes no more.
    seconds(0.2);
    EXPECT_EQ(a->opacity(), 99);
    EXPECT_EQ(a->position(), Point(30, 0));
    // The move starts from where the node stands when the move begins and not when run() was
    // called: 100 + 30 gives 130.
    EXPECT_EQ(b->position(), Point(130, 7));
    EXPECT_EQ(b->scale(), Point(2, 2));
    EXPECT_FALSE(a->busy());
}

TEST_F(Actions, AnimationShowsItsFirstFrameAtOnceAndKeepsItsLast) {
    const SpritePtr sprite = scene->addSprite({.frame = "trimmed.png"});
    sprite->run(sequence(animate({"red.png", "green.png"}, 0.1, 2), note("end")));
    std::string seen;
    // Each picture is noted before its frame runs, so the first r shows that run() itself sets the
    // picture. Two pictures of 6 frames, shown twice, make 24 letters; dots follow once the end is
    // logged.
    for (int frame = 0; frame < 30; ++frame, frames(1))
        seen += log.empty() ? sprite->frameName()[0] : '.';
    EXPECT_EQ(seen, "rrrrrrggggggrrrrrrgggggg......");
    EXPECT_EQ(sprite->frameName(), "green.png");
}

TEST_F(Actions, TimeIsCarriedOverWhateverTheFramesLast) {
    int calls = 0;
    // 0.07 seconds is no whole number of frames. 100 calls in 7 seconds are reached only if the
    // remainder of each round goes to the next.
    scene->run(forever(after(0.07, [&] { ++calls; })));
    seconds(7);
    EXPECT_EQ(calls, 100);
    // One long frame holds three periods of 0.07 and has to make three calls.
    director().frame(0.21);
    EXPECT_EQ(calls, 103);
}

TEST_F(Actions, ACallWaitsForTheNextFrameEvenWhenItRestartsItself) {
    int calls = 0;
    Action again;
    // The callback refers to the variable that holds its own action, which is why the variable is
    // declared first. If a restarted call ran in the same frame, this would never end.
    again = call([&] {
        ++calls;
        scene->restart(again);
    });
    scene->run(again);
    EXPECT_EQ(calls, 0);
    frames(3);
    EXPECT_EQ(calls, 3);
}

TEST_F(Actions, ACallbackMayDestroyAnythingAndWhatItStoppedStaysSilent) {
    const std::vector<std::function<void(Node&)>> deeds{
        [](Node& self) { self.parent()->removeAllChildren(); },
        [](Node& self) { self.parent()->removeFromParent(); },
        [this](Node&) { scene->removeAllChildren(); },
        [](Node& self) {
            for (const NodePtr& sibling : self.parent()->children())
                sibling->stopActions();
        },
    };
    for (const auto& deed : deeds) {
        // Plain pointers, so that the tree alone keeps the nodes alive and a deed really destroys
        // them while their action is running.
        Node* parent = scene->addGroup().get();
        Node* self = parent->addGroup().get();
        // The deed, "beside" and "sibling" all fall due at 0.1 seconds. Whatever the deed stops
        // must stay silent, even if it was due in that same frame.
        self->run(sequence(together(after(0.1, [&] { deed(*self); }), sequence(delay(0.1), note("beside"))), note("after")));
        parent->addGroup()->run(sequence(delay(0.1), note("sibling")));
        seconds(0.5);
        EXPECT_THAT(takeLog(), IsEmpty());
    }
}

TEST_F(Actions, WaitOutsideTheSceneAndUnderAPauseButNotWhenHidden) {
    const NodePtr parent = makeGroup({.visible = false});
    const NodePtr child = parent->addGroup();
    parent->run(note("parent"));
    parent->pause();
    frames(2);
    EXPECT_THAT(takeLog(), IsEmpty());
    // Entering the scene sets the action going although the parent was paused outside it, and
    // although it is hidden.
    scene->addChild(parent);
    frames(1);
    EXPECT_THAT(takeLog(), ElementsAre("parent"));

    // Pauses are not counted: one resume ends both. They hold the node's own actions and not those
    // of its child.
    parent->pause();
    parent->pause();
    parent->run(note("parent"));
    child->run(note("child"));
    frames(2);
    EXPECT_THAT(takeLog(), ElementsAre("child"));
    parent->resume();
    frames(1);
    EXPECT_THAT(takeLog(), ElementsAre("parent"));
}

TEST_F(Actions, BlinkEndsVisibleAndProgressStopsOnItsTarget) {
    const ProgressPtr bar = scene->addProgress({.frame = "red.png", .percent = 80});
    // Two blinks in one second take half a second each and begin hidden, so the bar is gone at 0.1
    // and back at 0.4. The progress ends at 0.7 and must not run past 10 in the time left.
    bar->run(together(blink(1, 2), progressTo(0.7, 10)));
    seconds(0.1);
    EXPECT_FALSE(bar->visible());
    seconds(0.3);
    EXPECT_TRUE(bar->visible());
    seconds(0.6);
    EXPECT_TRUE(bar->visible());
    EXPECT_EQ(bar->percent(), 10);
}
