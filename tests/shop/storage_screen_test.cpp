#include "services/lala.h"
#include "shop/storage/view_item_keep.h"
#include "support/screen_test.h"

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

} // namespace
} // namespace shop
