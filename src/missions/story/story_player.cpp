#include "missions/view_mama_mission.h"

#include <fmt/format.h>

namespace missions {
namespace {

constexpr Point TitleAt{285, 339};
constexpr int SkipZ = 100;
constexpr Size SubtitleBox{1850, 160};
// A subtitle that starts at one side (the right one in Arabic) keeps clear of the skip button in the corner.
constexpr Size SideSubtitleBox{1650, 160};

// How many sheets each story's pictures fill.
constexpr std::array StartSheets{2, 2, 2, 2, 2, 2, 3, 2, 1, 2, 2};
constexpr std::array EndSheets{1, 2, 2, 2, 2, 2, 4, 1, 1, 2, 2, 2, 1, 3};

std::vector<std::string> sheetsOf(int kind, int index) {
    const int count = kind == StartStory ? StartSheets.at(index) : EndSheets.at(index);
    return numbered(fmt::format("res/New/mmission/MMStory{}{}_{{}}.plist", kind == StartStory ? "M" : "ME", index + 1), 1, count);
}

Story storyOf(int kind, int index) {
    if (index >= MISSION_COUNT)
        return eventStory(index - MISSION_COUNT);
    return kind == StartStory ? startStory(index) : endStory(index);
}

int musicOf(int kind, int index) {
    if (index >= MISSION_COUNT)
        return bgm::StoryEvent + index - MISSION_COUNT;
    return (kind == StartStory ? bgm::StoryStart : bgm::StoryEnd) + index;
}

void pose(Sprite& sprite, const Shot& shot) {
    sprite.setFrame(shot.frame);
    sprite.setPosition(shot.at);
    if (shot.reset.opacity)
        sprite.setOpacity(*shot.reset.opacity);
    if (shot.reset.scale)
        sprite.setScale(*shot.reset.scale);
    if (shot.reset.anchor)
        sprite.setAnchor(*shot.reset.anchor);
}

} // namespace

void ViewMamaMission::createFile2() {
    for (int index = 0; index < std::ssize(StartSheets); ++index)
        loadSheets(sheetsOf(StartStory, index));
    for (int index = 0; index < std::ssize(EndSheets); ++index)
        loadSheets(sheetsOf(EndStory, index));
    m_sprMMLoading->hide();
}

void ViewMamaMission::startMMStory() {
    m_intMMState = BoardStory;
    playMusic(musicOf(m_intMMStoryKind, m_intMMSel));
    m_story = storyOf(m_intMMStoryKind, m_intMMSel);
    // All the stories together do not fit in memory; this one's pages are decoded while its title shows.
    for (const std::string& sheet : sheetsOf(m_intMMStoryKind, m_intMMSel))
        sheets().hurry(sheet);
    if (!m_sprMMBoard)
        m_sprMMBoard = addSprite({.frame = "MMDark2.png", .z = BoardZ});
    initMMissionCom();
    showStoryTitle();
}

void ViewMamaMission::initMMissionCom() {
    m_sprMMStoryBg = m_sprMMBoard->addSprite({.frame = "MMDark2.png"});
    for (SpritePtr& sprite : m_sprMMStory)
        sprite = makeSprite({.anchor = Centre});
    m_lbMMStory = addCaption(
        *m_sprMMStoryBg,
        {.size = 31, .box = SubtitleBox, .valign = VAlign::Bottom, .standsAlone = true, .outline = {6}, .at = {40, 26}, .z = 1});
    m_sprMMStoryBg->addMenu({.normal = "res/New/skipNor.png",
                             .pressed = "res/New/skipTou.png",
                             .at = {1920, 5},
                             .anchor = BottomRight,
                             .z = SkipZ,
                             .onPress = [this] {
                                 endStory1();
                                 playEffect(sfx::Close);
                             }});
}

void ViewMamaMission::showStoryTitle() {
    const std::string title = fmt::format("StoryT{}.png", m_intMMSel + 1);
    m_nodeMMTitle = m_sprMMStoryBg->addGroup();
    m_nodeMMTitle->addSprite({.frame = "MMTitleBg.png", .at = TitleAt});
    m_nodeMMTitle->addSprite({.frame = "MMTitleSide1.png", .at = {317, 356}})
        ->run(sequence(animate(numbered("MMTitleSide{}.png", 1, 10), 0.2), call([this] { startMMStory1(); })));
    m_nodeMMTitle->addSprite({.frame = title, .at = TitleAt});
    m_nodeMMTitle->addSprite({.frame = title, .at = {270, 339}})->run(fadeOut(1.2));
    if (m_intMMStoryKind == EndStory)
        m_nodeMMTitle->addSprite({.frame = "StoryTEnd.png", .at = {1373, 382}});
    if (m_intMMSel < MISSION_COUNT)
        addCaption(*m_nodeMMTitle, {.text = lala::getString(fmt::format("F_MM_TITLE{}", m_intMMSel + 1)),
                                    .size = 45,
                                    .box = {1920, 80},
                                    .outline = {1},
                                    .at = {0, 20}});
}

void ViewMamaMission::startMMStory1() {
    m_nodeMMTitle->removeFromParent();
    showMMStory(0);
}

void ViewMamaMission::showMMStory(std::size_t number) {
    if (number == m_story.size())
        return endStory1();

    const Page& page = m_story[number];
    m_sprMMStory[S1]->stopActions();
    if (page.clearsCompanions)
        for (const PageSprite companion : {S2, S3, S4})
            m_sprMMStory[companion]->removeFromParent();
    for (const Shot& shot : page.shots) {
        const SpritePtr& sprite = m_sprMMStory[shot.sprite];
        if (!sprite->parent())
            m_sprMMStoryBg->addChild(sprite);
        pose(*sprite, shot);
        const Action turnPage = call([this, number] { showMMStory(number + 1); });
        sprite->run(shot.sprite == page.pacedBy ? sequence(shot.chain, turnPage) : shot.chain);
    }
    if (m_lbMMStory)
        showSubtitle(page);
}

void ViewMamaMission::showSubtitle(const Page& page) {
    m_lbMMStory->setAlignment(page.align, VAlign::Bottom);
    m_lbMMStory->setBox(page.align == Align::Left ? SideSubtitleBox : SubtitleBox);
    m_lbMMStory->setVisible(page.subtitle != nullptr);
    if (page.subtitle)
        m_lbMMStory->setText(lala::getString(page.subtitle));
    // On the label itself, so that a skip takes the waiting change with it.
    if (const char* key = page.later.key)
        m_lbMMStory->run(after(page.later.seconds, [this, key] { m_lbMMStory->setText(lala::getString(key)); }));
}

void ViewMamaMission::removeMMissionFile() {
    m_sprMMStoryBg->removeFromParent();
    static_cast<StoryPlayer&>(*this) = {.m_intMMStoryKind = m_intMMStoryKind};
}

} // namespace missions
