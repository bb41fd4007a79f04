// The right half: the selected customer's three cards.
#include "regulars/view_reg.h"

#include <fmt/format.h>

namespace regulars {
namespace {

// Where the parts of a card's column begin.
struct Column {
    // The parts do not share one step from column to column: the cards stand 256 apart (980, 1236,
    // 1492) but the effects 233 apart (1036, 1269, 1502). So each x is written out instead of
    // being worked out from the level.
    int card, effect, missing, frame, badge, cancel;
};

constexpr Column Columns[CardLevels] = {
    {980, 1036, 996, 973, 952, 1113},
    {1236, 1269, 1253, 1230, 1208, 1369},
    {1492, 1502, 1509, 1485, 1464, 1625},
};

// The cancel button lies on the right half of a card's name plate.
constexpr Size NameBox{206, 52}, NameBoxBesideCancel{110, 52};
constexpr Color EffectColor{237, 234, 223};
constexpr int FullSet = CardLevels + 1; // Its texts are numbered as a fourth level.

// Level and kind both count from 1. cardText("SKILL", FullSet, 2) reads F_SKILL_L4_CHAR2, the set
// bonus of the second customer.
std::string cardText(std::string_view family, int level, int kind) {
    return lala::getString(fmt::format("F_{}_L{}_CHAR{}", family, level, kind));
}

} // namespace

// Makes each node once and leaves the texts empty; drawRightTopRg fills them for every newly
// selected customer. The name is a child of the picture, so its place is measured from the card
// and not from the root.
void ViewReg::initCardPanel() {
    Sprite& root = *m_sprRoot;
    for (int i = 0; i < CardLevels; ++i) {
        const Column& x = Columns[i];
        Card& card = m_cards[i];
        card.picture = root.addSprite({.frame = localFrame("rgTop1_1.png"), .at = {x.card, 561}});
        card.name = card.picture->addLabel({.koreanFont = Font37T,
                                            .size = byLanguage(25.f, 20),
                                            .color = {241, 242, 238},
                                            .outline = {2},
                                            .lineSpacing = -4,
                                            .at = {22, 17}});
        card.effect = root.addLabel({.koreanFont = FontDaum,
                                     .size = byLanguage(28.f, 22),
                                     .box = {200, 160},
                                     .align = Align::Left,
                                     .valign = VAlign::Top,
                                     .color = EffectColor,
                                     .at = {x.effect, 410},
                                     .anchor = TopLeft});
        // The group moves its children sideways only. With y at 0, the heights given in
        // explainMissingCard are heights on the root.
        card.missing = root.addGroup({.at = {x.missing, 0}});
    }
    m_lbSetBonus = root.addLabel({.koreanFont = FontDaum,
                                  .size = byLanguage(22.f, 18),
                                  .box = {445, 60},
                                  .align = Align::Left,
                                  .color = EffectColor,
                                  .at = {1070, 135}});
    m_sprCardFrame = root.addSprite({.frame = "regSelNor1.png"});
    for (int i = 0; i < CardLevels; ++i)
        m_cards[i].badge = root.addSprite({.frame = "regBadge1.png", .at = {Columns[i].badge, 780}});
}

// Refills all three columns for the selected customer. The choice is dropped first, because
// m_intRgSelCard is only a level: left standing, it would be registered for the new customer
// without having been chosen for her.
void ViewReg::drawRightTopRg() {
    const int kind = m_intRgSelKind;
    forgetChosenCard();
    for (int level = 1; level <= CardLevels; ++level) {
        const Card& card = m_cards[level - 1];
        const bool held = m_infoVisitorN->returnCard(kind, level);
        card.picture->setVisible(held);
        card.picture->setFrame(localFrame(fmt::format("rgTop{}_{}.png", kind, level)));
        card.name->setText(cardText("NAME", level, kind));
        card.effect->setText(cardText("SKILL", level, kind));
        // At most one of the three badges shows, because the customer's registered number is
        // compared with each level in turn.
        card.badge->setVisible(m_infoVisitorN->checkRegularNumber(kind) == level);
        card.badge->restart(pressFrames("regBadge2.png", "regBadge1.png"));
        // The notes are built anew at each selection, so without this the old customer's labels
        // would stay beneath the new ones.
        card.missing->removeAllChildren();
        if (!held)
            explainMissingCard(level);
    }
    m_lbSetBonus->setText(cardText("SKILL", FullSet, kind));
}

// The first card is won by a challenge; the others come in the shop's packs.
void ViewReg::explainMissingCard(int level) {
    Node& note = *m_cards[level - 1].missing;
    const auto addLine = [&](const std::string& text, float height, float y, Color color = White) {
        note.addLabel({.text = text,
                       .koreanFont = Font2,
                       .size = byLanguage(32.f, 20),
                       .box = {212, height},
                       .color = color,
                       .outline = {2},
                       .at = {4, y}});
    };
    // Here the CHAR number counts the lines of the note and not the customers, so levels 2 and 3
    // show the same two texts for every kind.
    if (level > 1) {
        addLine(lala::getString("F_NOCARD_L2_CHAR1"), 38, 723);
        addLine(lala::getString("F_NOCARD_L2_CHAR2"), 60, 660);
    } else if (isKorean()) {
        // The text's last line is the caption under the goal.
        const std::string text = cardText("NOCARD", level, m_intRgSelKind);
        // For "Goal\nCaption" the break is at 4, which gives "Goal" and, from 5 on, "Caption". The
        // text must hold a break: without one, npos + 1 wraps to 0 and both labels carry the whole
        // text.
        const std::size_t lastBreak = text.rfind('\n');
        addLine(text.substr(0, lastBreak), 100, 700, {255, 250, 91});
        addLine(text.substr(lastBreak + 1), 38, 652);
    } else {
        note.addLabel({.text = cardText("NOCARD", level, m_intRgSelKind),
                       .size = 22,
                       .box = {204, 260},
                       .color = {243, 235, 127},
                       .outline = {2},
                       .at = {8, 578}});
    }
}

// Only a held card can be chosen, since drawRightTopRg hides the pictures of the others.
void ViewReg::touchCards(Point point) {
    for (int level = 1; level <= CardLevels; ++level) {
        const Sprite& picture = *m_cards[level - 1].picture;
        if (picture.visible() && picture.hit(point)) {
            playEffect(sfx::Select);
            return chooseCard(level);
        }
    }
}

// Needs a level from 1 to CardLevels, as it indexes with level - 1. The former choice is undone
// first, so that its narrowed name gets its full width back.
void ViewReg::chooseCard(int level) {
    forgetChosenCard();
    // True only for the very card she is registered with. If that is card 2, choosing card 3 marks
    // it but offers no cancel button.
    const bool registered = m_infoVisitorN->checkRegularNumber(m_intRgSelKind) == level;
    m_intRgSelCard = level;
    m_sprCardFrame->setFrame(registered ? "regSelNor2.png" : "regSelNor1.png");
    m_sprCardFrame->setPosition({Columns[level - 1].frame, 550});
    m_sprCardFrame->show();
    m_btnCancel.sprite->setPosition({Columns[level - 1].cancel, 566});
    m_btnCancel.sprite->setVisible(registered);
    if (registered)
        m_cards[level - 1].name->setBox(NameBoxBesideCancel);
}

// Zero is the value that registerRegular answers with NoCardChosen. Which name was narrowed is not
// remembered, so all of them are set back to the full box.
void ViewReg::forgetChosenCard() {
    m_intRgSelCard = 0;
    m_sprCardFrame->hide();
    m_btnCancel.sprite->hide();
    for (const Card& card : m_cards)
        card.name->setBox(NameBox);
}

} // namespace regulars
