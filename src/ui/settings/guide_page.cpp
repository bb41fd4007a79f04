/*
 * Shows the game guide from a table of layouts, which holds only places, colours and pictures; the
 * words come from text keys built from topic, page and line numbers. The constructor makes the
 * fixed parts: panel, tabs, arrow and close button. Opening, turning a page and choosing a topic
 * all end in f_showGuide, which records the position and rebuilds the changing content.
 */
#include "ui/settings/guide_page.h"

#include "services/lala.h"
#include "ui/fonts.h"
#include "ui/localized.h"

#include <fmt/format.h>

namespace {

constexpr Color Yellow{255, 241, 92};
constexpr Color Blue{14, 201, 255};
constexpr int TitleX = 556;
constexpr int TitleWidth = 290; // Leaves room for the medallions of the pictures.
constexpr int BodyX = 940;
// Body boxes end here whatever their indent: 1720 - 940 = 780 wide in the first column, and 780 -
// 329 = 451 in the second.
constexpr int BodyRight = 1720;

// A bare {830} is a line at that height, without indent and in the usual colour, which is yellow
// for titles and white for bodies.
struct Line {
    int y;
    bool blue = false;
    int indent = 0;
};

constexpr Line blue(int y, int indent = 0) {
    return {y, true, indent};
}
// The second column of a body line.
constexpr Line beside(int y) {
    return {y, false, 329};
}

// Lines are matched to their texts by position: the third title shows the text numbered 3. Adding
// or removing an entry in the middle shifts the texts of all that follow, and each entry needs its
// own key.
struct Page {
    std::vector<Line> titles;
    std::vector<Line> bodies;
    // Null for a page of text alone, such as the first page of the third topic.
    const char* picture = nullptr;
    // Only the second page of the third topic sets this; the other pictures are placed at the
    // origin.
    Point pictureAt{};
};

// clang-format off
const std::vector<std::vector<Page>> Topics{
    {{.titles = {{802}, {594}, {387}, {177}},
      .bodies = {{830}, {764}, {617}, {554}, {414}, {351}, {202}, {139}},
      .picture = "envGuideBasics.png"},
     {.titles = {{802}, {387}},
      .bodies = {{830}, blue(731), beside(731), blue(660), beside(660), blue(588), beside(588), {402}, {338}},
      .picture = "envGuideGear.png"}},

    {{.titles = {{802}, {581}, {476}, {372}, {269}, {162}},
      .bodies = {blue(830), {777}, {729}, {581}, {476}, {372}, {269}, {162}},
      .picture = "envGuideRegulars.png"},
     {.titles = {{786}, {683}, blue(519), {372}, {269}, {162}},
      .bodies = {{786}, {683}, {543}, {491}, {372}, {269}, {162}},
      .picture = "envGuideGuests.png"}},

    {{.titles = {{833}, {729}, {624}, {519}, {416}, {311}, {204}},
      .bodies = {{833}, {762}, {711}, {650}, {599}, {519}, {443}, {392}, {311}, {204}}},
     {.titles = {{833}, {729}, {624}, {519}, {416}, {311}},
      .bodies = {{833}, {762}, {711}, {624}, {519}, {416}, {335}, {285}},
      .picture = "f_envGuideT3.png", .pictureAt = {609, 139}},
     {.titles = {{822}, {587}, {470}, {354}},
      .bodies = {{822}, {762}, {621}, {572}, {498}, {449}, {354}},
      .picture = "envGuideCats.png"}},

    {{.titles = {{854}, blue(785, 44), blue(735, 44), {629}, {518}, {420}, {315}, {210}},
      .bodies = {{854}, {785}, {735}, {659}, {608}, {552}, {504}, {420}, {315}, {240}, {191}, {139}},
      .picture = "envGuideTrouble.png"},
     {.titles = {{854}},
      .bodies = {{881}, {827}},
      .picture = "envGuideGrades.png"}},
};
// clang-format on

} // namespace

GuidePage::GuidePage() : Sprite({.frame = "MMDark2.png", .visible = false}) {
    addSprite({.frame = "f_envGuideBg.png", .at = {131, 13}});
    for (int topic = 0; topic < std::ssize(Topics); ++topic) {
        // Tabs run downwards in steps of 165: 775, 610, 445 and 280.
        const Point at{233, 775 - 165 * topic};
        m_sprEnvGuideTab.push_back(addSprite({.frame = "f_envGuideT1.png", .at = at}));
        // Added to the guide and not to the highlight, so an idle tab keeps its name when its
        // highlight is hidden.
        addLabel({.text = lala::getString(fmt::format("F_SET_GUIDE_LEFTT{}", topic + 1)),
                  .koreanFont = Font1,
                  .size = byLanguage(30.f, 28),
                  .box = {211, 90},
                  .outline = {2},
                  .lineSpacing = -4,
                  .at = at});
    }
    m_sprEnvGuideNext = addSprite({.frame = "envGuideArrowTou.png", .at = {1647, 71}});
    m_sprEnvGuideClose = addSprite({.frame = "envCloseNor.png", .at = {1718, 922}});
    if (isKorean())
        addSprite({.frame = "envGuideTitle.png", .at = {784, 966}});
    addCaption(*this, {.text = lala::getString("F_SET_GUIDE"),
                       .size = 40,
                       .box = {382, 95},
                       .outline = {6},
                       .lineSpacing = -2,
                       .at = {768, 963}});
    // Kept apart from the fixed parts, so that f_showGuide can clear it whole without losing the
    // tabs and buttons.
    m_content = addGroup();
}

void GuidePage::open() {
    // Each opening starts at the first page of the first topic. The content is filled before the
    // guide is shown; until this first call it is empty and all the highlights are on.
    f_showGuide(0, 0);
    show();
}

void GuidePage::turnPage() {
    // With three pages, page 2 goes to (2 + 1) % 3 = 0.
    f_showGuide(m_intGuideTopic, (m_intGuidePage + 1) % static_cast<int>(Topics[m_intGuideTopic].size()));
}

std::optional<int> GuidePage::topicAt(Point point) const {
    // Hidden highlights are tested as well, because they are the sprites that mark where the idle
    // tabs stand.
    for (int topic = 0; topic < std::ssize(Topics); ++topic)
        if (m_sprEnvGuideTab[topic]->hit(point))
            return topic;
    return std::nullopt;
}

// Both numbers must name an existing entry of Topics, as they are used as indexes without a check.
// topicAt and turnPage give only such numbers.
void GuidePage::f_showGuide(int topic, int page) {
    m_intGuideTopic = topic;
    m_intGuidePage = page;
    for (int tab = 0; tab < std::ssize(Topics); ++tab)
        m_sprEnvGuideTab[tab]->setVisible(tab == topic);

    const Page& layout = Topics[topic][page];
    // Keys count from 1, the table from 0: the second title on topic 0, page 1 is
    // F_SET_GUIDE_T1_2_2.
    const auto text = [=](char kind, int line) {
        return lala::getString(fmt::format("F_SET_GUIDE_{}{}_{}_{}", kind, topic + 1, page + 1, line));
    };
    // The previous page's labels and picture must go first, or the new ones would be added to
    // them.
    m_content->removeAllChildren();
    if (layout.picture)
        m_content->addSprite({.frame = layout.picture, .at = layout.pictureAt});
    for (int number = 0; const Line& line : layout.titles)
        m_content->addLabel({.text = text('T', ++number),
                             .koreanFont = Font2,
                             .size = byLanguage(34.f, 32),
                             .box = {TitleWidth, 70},
                             .align = Align::Left,
                             .color = line.blue ? Blue : Yellow,
                             .outline = {2},
                             .lineSpacing = -4,
                             .at = {TitleX + line.indent, line.y}});
    // Bodies have a count of their own, starting again from 1 under the letter M.
    for (int number = 0; const Line& line : layout.bodies)
        m_content->addLabel({.text = text('M', ++number),
                             .koreanFont = Font2,
                             .size = byLanguage(30.f, 24),
                             .box = {BodyRight - BodyX - line.indent, 70},
                             .align = Align::Left,
                             .color = line.blue ? Blue : White,
                             .lineSpacing = -6,
                             .at = {BodyX + line.indent, line.y}});
}
