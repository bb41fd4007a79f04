/*
 * Drives simulated touches and keys through the director's input and checks whether a menu, an
 * edit box, a list or the scene gets them. A touch that no menu takes reaches the scene, which
 * logs "began" and "ended", so the log also shows what was missed.
 */
#include "engine/stage.h"

class Touches : public Stage {
protected:
    MenuPtr addButton(Node& parent, const std::string& name, int z = 0) {
        return parent.addMenu(
            {.normal = "red.png", .pressed = "green.png", .z = z, .onPress = [this, name] { log.push_back(name); }});
    }
};

TEST_F(Touches, TheFrontMenuSwallowsATouchAndFiresOnlyOnReleaseInside) {
    addButton(*scene, "front", 1);
    addButton(*scene, "back");
    // Drawn above both buttons, but a plain sprite does not block the touch.
    scene->addSprite({.frame = "red.png", .z = 9});
    tap({100, 50});
    EXPECT_THAT(takeLog(), ElementsAre("front"));
    touch({10, 10}, {300, 10});
    EXPECT_THAT(takeLog(), IsEmpty());
    touch({300, 10}, {10, 10});
    EXPECT_THAT(takeLog(), ElementsAre("began", "ended"));
}

TEST_F(Touches, AMenuThatIsOutOfPlayTakesNothingAndWorksAgainAfterwards) {
    const NodePtr popup = scene->addGroup({.at = {200, 200}});
    popup->setScale(2);
    const MenuPtr menu = addButton(*popup, "pressed");
    const std::vector<std::pair<std::function<void()>, std::function<void()>>> cases{
        {[&] { menu->setEnabled(false); }, [&] { menu->setEnabled(true); }},
        {[&] { popup->hide(); }, [&] { popup->show(); }},
        {[&] { popup->removeFromParent(); }, [&] { scene->addChild(popup); }},
    };
    for (const auto& [takeOut, putBack] : cases) {
        takeOut();
        // At 200, 200 and scale 2 the 100 x 50 button covers 200 to 400 by 200 to 300, so this
        // point hits only if the scale counts.
        tap({390, 290});
        putBack();
        tap({390, 290});
        EXPECT_THAT(takeLog(), ElementsAre("began", "ended", "pressed"));
    }
}

TEST_F(Touches, AMenuMayDestroyItselfWhenPressed) {
    Menu* menu = addButton(*scene, "").get();
    // The closure must outlive the menu's removal, because text is read afterwards; 40 characters
    // outgrow the usual small-string buffer.
    menu->setOnPress([this, menu, text = std::string(40, 'x')] {
        menu->removeFromParent();
        log.push_back(text);
    });
    tap({5, 5});
    EXPECT_EQ(log.size(), 1U);
}

TEST_F(Touches, AFocusedEditBoxTakesTheKeysAndCountsCharacters) {
    const EditBoxPtr box = scene->addEditBox({.background = "red.png", .box = {300, 80}, .maxLength = 4});
    Input& input = director().input();
    tap({5, 5});
    // The line break is dropped and the limit of four keeps "a떡볶이"; erasing 이 makes room for the
    // composed 기.
    input.type("a\n떡볶이집");
    input.eraseLast();
    input.keyReleased(Key::Backspace);
    input.compose("기");
    input.keyReleased(Key::Back);
    frames(1);
    EXPECT_EQ(box->text(), "a떡볶기");
    EXPECT_THAT(log, IsEmpty());

    input.type("x");
    input.keyReleased(Key::Back);
    frames(1);
    EXPECT_EQ(box->text(), "a떡볶기");
    EXPECT_THAT(log, ElementsAre("key"));
}

TEST_F(Touches, AListScrollsNoFurtherThanItsItems) {
    const ScrollListPtr list = scene->addScrollList({.background = "red.png", .box = {400, 300}});
    const NodePtr item = makeGroup({.size = {400, 500}});
    list->append(item);
    touch({10, 10}, {10, 60});
    // y grows upwards: the item's top starts at 300, and dragging up by 50 raises it to 350.
    EXPECT_EQ(item->screenBox().top(), 350);
    touch({10, 10}, {10, 900});
    // The drag asks for 890 more, but the item stops once its bottom meets the list's.
    EXPECT_EQ(item->screenBox().y, 0);
}
