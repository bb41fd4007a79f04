#include "mother/info/view_mama_info.h"
#include "support/screen_test.h"

namespace mother {
namespace {

const Sprite* findSprite(const std::string& frame, const Node& node) {
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node); sprite && sprite->frameName() == frame)
        return sprite;
    for (const NodePtr& child : node.children())
        if (const Sprite* found = findSprite(frame, *child))
            return found;
    return nullptr;
}

using InfoScreenTest = ScreenTest;

// A bubble over the top row of cells reaches where the panel's close button stands; the cross must stay in sight.
TEST_F(InfoScreenTest, TheDescriptionOfATopCellLeavesThePanelsCloseCrossInSight) {
    mom().m_intClothUp = {1, 2, 0, 0, 0};
    for (const char* language : {"en", "ko"}) {
        SCOPED_TRACE(language);
        data().m_lang = language;
        setDisplayLanguage(language);
        enter(std::make_shared<ViewMamaInfo>());
        tap({1101, 442}); // The top slot.
        const Node& screen = *director().scene();
        const Sprite& close = *findSprite("miPopCloseNor.png", screen);
        const Rect cross = sheets().frame("miPopCloseNor.png")->drawn;
        for (const Point cell : {Point{1486, 676}, Point{1623, 676}}) {
            tap(cell + Point{60, 60});
            const Sprite& bubble = *findSprite("miPopSelText.png", screen);
            ASSERT_TRUE(bubble.visible());
            EXPECT_EQ(bubble.position(), (cell + Point{13, 90}));
            // The round button is the drawing's top, as tall as it is wide.
            const Rect button{close.position() + Point{cross.x, cross.top() - cross.width}, {cross.width, cross.width}};
            EXPECT_FALSE(bubble.boundingBox().overlaps(button)) << "cell at " << cell.x;
        }
    }
}

} // namespace
} // namespace mother
