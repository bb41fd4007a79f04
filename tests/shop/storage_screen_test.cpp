#include "core/languages.h"
#include "services/lala.h"
#include "shop/storage/view_item_keep.h"
#include "support/screen_test.h"

#include <numeric>

namespace shop {
namespace {

const Node* find(const Node& node, const std::function<bool(const Node&)>& wanted) {
    if (node.visible() && wanted(node))
        return &node;
    for (const NodePtr& child : node.children())
        if (const Node* found = find(*child, wanted))
            return found;
    return nullptr;
}

Rect boxOfFrame(const std::string& frame) {
    const Node* node = find(*director().scene(), [&](const Node& node) {
        const auto* sprite = dynamic_cast<const Sprite*>(&node);
        return sprite && sprite->frameName() == frame;
    });
    return node ? node->screenBox() : Rect{};
}

using StorageScreenTest = ScreenTest;

// The card of an item in the top row rises towards the box's title.
TEST_F(StorageScreenTest, AnItemCardStopsBelowTheTitleAndHoldsItsButton) {
    mom().m_intProfile = mom().m_intDog = 1;
    enter(std::make_shared<ViewItemKeep>());
    const Node* title = find(*director().scene(), [](const Node& node) {
        const auto* label = dynamic_cast<const Label*>(&node);
        return label && label->text() == lala::getString("F_SBOX");
    });
    ASSERT_NE(title, nullptr);
    for (const Point slot : {Point{624, 714}, Point{793, 714}}) {
        tap(slot);
        const Rect card = boxOfFrame("f_kiPopup1.png");
        ASSERT_GT(card.width, 0) << "slot at " << slot.x;
        EXPECT_FALSE(card.overlaps(title->screenBox()));
        const Rect button = boxOfFrame("f_kiKeepPopBtnNor1.png");
        constexpr float Tail = 26;
        EXPECT_TRUE(card.contains({button.x, button.y - Tail}) && card.contains({button.right(), button.top()}));
    }
}

void forEachLabel(const Node& node, const std::function<void(const Label&)>& visit) {
    if (!node.visible())
        return;
    if (const auto* label = dynamic_cast<const Label*>(&node))
        visit(*label);
    for (const NodePtr& child : node.children())
        forEachLabel(*child, visit);
}

// The letters themselves, on the screen.
Rect inkOf(const Label& label) {
    const TextImage image = paintText(label.text(), label.style());
    const float margin = label.style().outline.width + 3;
    const Rect box = label.screenBox();
    return {box.x + image.drawn.x + margin, box.y + image.drawn.y + margin, image.drawn.width - 2 * margin,
            image.drawn.height - 2 * margin};
}

// Every item that has a card, in the slots of the tab it is touched in: the all tab's first twelve are the
// decorations and the potions, then come the sixteen clothes and the seven rings on their own tabs.
void keepEveryItemWithACard(InfoMom& mom) {
    mom.m_intBalloon = {1, 1};
    mom.m_intProfile = mom.m_intFat = mom.m_intDog = 1;
    mom.m_intRankReward.fill(1);
    mom.m_int_itemStamina = mom.m_int_itemMental = 5;
    mom.m_intClothUp = {1, 2, 3, 4, 5};
    mom.m_intClothDown = {6, 7, 8, 9, 10};
    mom.m_intClothSet = {11, 12, 13, 14, 16, 17};
    std::iota(mom.m_intRing.begin(), mom.m_intRing.end(), 1);
    mom.m_intKeepNum = 12 + 16 + 7;
    mom.m_intKeepMaxNum = 60;
}

// The card's gold frame, inside its body above the tail.
Rect frameInside(const Rect& card) {
    constexpr float Tail = 26, Frame = 12.5F;
    return {card.x + Frame, card.y + Tail + Frame, card.width - 2 * Frame, card.height - Tail - 2 * Frame};
}

TEST_F(StorageScreenTest, EveryCardShowsItsWordsInsideItsFrameInEveryLanguage) {
    keepEveryItemWithACard(mom());
    for (const std::string_view language : LANGUAGES) {
        SCOPED_TRACE(language);
        data().m_lang = language;
        setDisplayLanguage(std::string(language));
        lala::reset();
        lala::setCurrentLanguage(language);
        enter(std::make_shared<ViewItemKeep>());
        const bool korean = language == "ko";
        for (const auto& [tab, items] : {std::pair{"kiAllNor.png", 12}, {"kiClothNor.png", 16}, {"kiSkillNor.png", 7}}) {
            if (const Rect button = boxOfFrame(localFrame(tab)); button.width > 0)
                tap(button.centre());
            for (int slot = 0; slot < items; ++slot) {
                SCOPED_TRACE(testing::Message() << tab << " slot " << slot);
                // From the top row down, so that no card covers the next slot.
                const int column = slot % 5, row = slot / 5;
                tap({624 + 169.F * static_cast<float>(column), 714 - 174.F * static_cast<float>(row)});
                const bool decoration = std::string_view(tab) == "kiAllNor.png" && slot < 10;
                if (korean && decoration)
                    continue; // One picture, words and all.
                const Node* card = find(*director().scene(), [](const Node& node) {
                    const auto* sprite = dynamic_cast<const Sprite*>(&node);
                    return sprite && sprite->frameName() == localFrame("kiPopup1.png");
                });
                ASSERT_NE(card, nullptr);
                const Rect body = card->screenBox();
                const Rect inside = frameInside(body);
                int lines = 0;
                forEachLabel(*card, [&](const Label& label) {
                    const Rect ink = inkOf(label);
                    ++lines;
                    EXPECT_TRUE(inside.contains({ink.x, ink.y}) && inside.contains({ink.right(), ink.top()}))
                        << label.text() << ": ink from (" << ink.x - body.x << ", " << ink.y - body.y << ") to ("
                        << ink.right() - body.x << ", " << ink.top() - body.y << ") on the card";
                });
                EXPECT_GE(lines, 2);
            }
        }
    }
    lala::reset();
    setDisplayLanguage("en");
}

} // namespace
} // namespace shop
