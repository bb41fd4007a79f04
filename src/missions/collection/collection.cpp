/*
 * Draws the story collection and replays the story that the player picks from it. initCbox builds
 * both pages once and fixes for each tile whether it is unlocked; after that, drawCboxView only
 * resets looks and page visibility. A touch on a tile goes through selectCbox, which either shows
 * the description and the play button or passes a locked tile to refuse. pressPlay then sets
 * m_intCboxTouch, which shuts out the collection's own buttons and tiles while a story runs.
 */
#include "missions/view_mama_mission.h"
#include "ui/intro_class.h"

#include <fmt/format.h>

namespace missions {
namespace {

// Both points are in the page's coordinates, as the lock sign is a child of the page and not of
// its tile.
struct TileLayout {
    int page;
    Point at, lockSign;
};

// Indexed by entry: the intro, eleven end stories, three event stories. The first nine rows are on
// page 0 and the other six on page 1. A row too few would still compile, and would put the last
// entry on page 0 at the origin.
constexpr std::array<TileLayout, EntryCount> Tiles{{
    {0, {394, 619}, {723, 794}},
    {0, {740, 619}, {723, 794}},
    {0, {1087, 620}, {1375, 765}},
    {0, {1236, 373}, {1243, 540}},
    {0, {1153, 143}, {1414, 319}},
    {0, {876, 382}, {1007, 456}},
    {0, {793, 136}, {927, 218}},
    {0, {579, 251}, {666, 393}},
    {0, {353, 149}, {430, 279}},
    {1, {410, 563}, {549, 655}},
    {1, {831, 491}, {929, 625}},
    {1, {1166, 561}, {1302, 652}},
    {1, {426, 172}, {523, 319}},
    {1, {775, 234}, {911, 320}},
    {1, {1182, 237}, {1324, 331}},
}};

struct HintLayout {
    Point marker, at;
    Size box;
};

// For the entries from 1.
constexpr std::array<HintLayout, 4> Hints{{
    {{878, 703}, {789, 694}, {232, 96}},
    {{1230, 709}, {1139, 699}, {232, 102}},
    {{1383, 471}, {1299, 455}, {228, 110}},
    {{1289, 225}, {1203, 220}, {228, 93}},
}};

// The numbers in a tile's frame names.
enum Look { Bright = 1, Dimmed = 2, Veil = 3, Description = 4, SignShaken = 6, Sign = 7 };

constexpr Color Red{255, 0, 0};
constexpr float PhotoBorder = 24;
// Lock signs, markers and hints are drawn above the photographs, so that a neighbouring tile added
// later does not cover them.
constexpr int OverTiles = 1;

// Entry 3 with Sign gives "cbStory3_7.png".
std::string tileFrame(int entry, Look look) {
    return fmt::format("cbStory{}_{}.png", entry, static_cast<int>(look));
}

// The text is a child of the photograph and keeps PhotoBorder free on every side, so the box is 48
// narrower and 48 lower than the photograph. It starts hidden, and selectCbox shows it.
NodePtr addDescription(Sprite& photo, int entry) {
    if (isKorean())
        return photo.addSprite({.frame = tileFrame(entry, Description), .visible = false});
    return photo.addLabel({.text = lala::getString(fmt::format("F_CB_STORY{}_1", entry)),
                           .size = 30,
                           .box = {photo.size().width - 2 * PhotoBorder, photo.size().height - 2 * PhotoBorder},
                           .outline = {2, Red},
                           .at = {PhotoBorder, PhotoBorder},
                           .visible = false});
}

// The hint starts at opacity 0 and not hidden, because refuse brings it in with a fade.
NodePtr addHint(Node& page, int entry, const HintLayout& hint) {
    if (isKorean())
        return page.addSprite({.frame = fmt::format("cbCheckT{}.png", entry), .at = hint.at, .z = OverTiles, .opacity = 0});
    return page.addLabel({.text = lala::getString(fmt::format("F_CB_PREVIEW{}_1", entry)),
                          .size = 20,
                          .box = hint.box,
                          .outline = {1, Red},
                          .at = hint.at,
                          .z = OverTiles,
                          .opacity = 0});
}

} // namespace

// The order matters. checkMMEvent comes before the tiles read the event states, the pages exist
// before addTile puts sprites on them, and the play button exists before drawCboxView hides it.
void Collection::initCbox() {
    scene().m_infoMom->checkMMEvent();
    const SpritePtr root = scene().addSprite({.frame = "MMDark.png", .z = BoardZ});
    root->addSprite({.frame = "cbBg.png", .at = {963, 517}, .anchor = Centre});
    addCaptionedSprite(*root, {.frame = "cbTitle.png", .at = {760, 842}},
                       {.text = lala::getString("F_SET_GUIDE_T3_1_2"),
                        .size = 48,
                        .box = {402, 168},
                        .outline = {6},
                        .lineSpacing = 2,
                        .at = {0, 55}});
    m_sprCboxClose = root->addSprite({.frame = "cbCloseTou.png", .at = {1590, 869}, .opacity = 0});
    m_sprCboxArraw = root->addSprite({.frame = "cbRightNor.png", .at = {1498, 156}});
    for (NodePtr& page : m_nodeCboxPage)
        page = root->addGroup();
    for (int entry = 0; entry < EntryCount; ++entry)
        m_tiles[entry] = addTile(entry);
    m_sprCboxPlay = root->addSprite({.frame = "cbPlayNor.png", .at = {1595, 62}});
    drawCboxView();
}

Collection::Tile Collection::addTile(int entry) {
    const TileLayout& layout = Tiles[entry];
    Node& page = *m_nodeCboxPage[layout.page];
    Tile tile;
    tile.unlocked = entryUnlocked(*scene().m_infoMom, entry);
    // Every tile starts dimmed. drawCboxView brightens the unlocked ones, while the locked ones
    // stay dimmed under their veil.
    tile.m_sprCboxTile = page.addSprite({.frame = tileFrame(entry, Dimmed), .at = layout.at});
    if (tile.unlocked) {
        tile.m_sprCboxInfo = addDescription(*tile.m_sprCboxTile, entry);
        return tile;
    }
    tile.m_sprCboxTile->addSprite({.frame = tileFrame(entry, Veil)});
    tile.m_sprCboxLockSign = page.addSprite({.frame = tileFrame(entry, Sign), .at = layout.lockSign, .z = OverTiles});
    // The intro is unlocked by definition and has returned above, so entry is at least 1 here and
    // the index cannot fall below 0. Entries 1 to 4 get a hint; from 5 on, both the marker and the
    // hint stay null.
    if (entry <= std::ssize(Hints)) {
        const HintLayout& hint = Hints.at(entry - 1);
        tile.m_sprCboxCheck = page.addSprite({.frame = fmt::format("cbCheck{}.png", entry), .at = hint.marker, .z = OverTiles});
        tile.m_sprCboxHint = addHint(page, entry, hint);
    }
    return tile;
}

// Clears the marks of an earlier selection but leaves m_intCboxSel alone. Hiding the play button
// is what keeps that old entry from being played after a page turn.
void Collection::drawCboxView() {
    m_sprCboxPlay->hide();
    m_sprCboxArraw->setFlipped(m_intCboxArraw == 1); // From the last page it leads back.
    for (int page = 0; page < std::ssize(m_nodeCboxPage); ++page)
        m_nodeCboxPage[page]->setVisible(page == m_intCboxArraw);
    for (int entry = 0; entry < EntryCount; ++entry)
        if (const Tile& tile = m_tiles[entry]; tile.unlocked) {
            tile.m_sprCboxTile->setFrame(tileFrame(entry, Bright));
            tile.m_sprCboxInfo->hide();
        }
}

void Collection::touchCbox(Point point) {
    if (m_intCboxTouch == 1) {
        // The other stories' skip button is a menu, and takes its own touches.
        IntroClass& intro = *IntroClass::getInstance();
        if (intro.m_sprSkip && intro.m_sprSkip->visible() && intro.m_sprSkip->hit(point))
            intro.endIntro();
        return;
    }
    if (m_sprCboxClose->hit(point))
        return scene().pressClose(*m_sprCboxClose);
    if (m_sprCboxPlay->visible() && m_sprCboxPlay->hit(point))
        return pressPlay();
    if (m_sprCboxArraw->hit(point)) {
        scene().playEffect(sfx::PageTurn);
        m_sprCboxArraw->restart(pressFrames("cbRightTou.png", "cbRightNor.png"));
        // This toggles between 0 and 1, so it holds for exactly two pages.
        m_intCboxArraw = 1 - m_intCboxArraw;
        return drawCboxView();
    }
    // Tiles of the other page are skipped by their page number. Where two photographs overlap, the
    // lower entry gets the touch.
    for (int entry = 0; entry < EntryCount; ++entry)
        if (Tiles[entry].page == m_intCboxArraw && m_tiles[entry].m_sprCboxTile->hit(point))
            return selectCbox(entry);
}

void Collection::selectCbox(int entry) {
    // Redrawing comes first: it undoes the previous selection, and for a locked tile it leaves the
    // play button hidden.
    drawCboxView();
    m_intCboxSel = entry;
    const Tile& tile = m_tiles[entry];
    if (!tile.unlocked)
        return refuse(entry);
    scene().playEffect(sfx::LevelUp);
    tile.m_sprCboxTile->setFrame(tileFrame(entry, Dimmed));
    tile.m_sprCboxInfo->show();
    m_sprCboxPlay->show();
}

// Expects a locked tile, as only those have a lock sign.
void Collection::refuse(int entry) {
    const Tile& tile = m_tiles[entry];
    scene().playEffect(sfx::Refuse);
    tile.m_sprCboxLockSign->restart(pressFrames(tileFrame(entry, SignShaken), tileFrame(entry, Sign)));
    // addTile sets the marker and the hint together, so one test covers both. Their fades mirror
    // each other, 0.1 out or in, a wait of 1, and 0.1 back, so the two swap places and return in
    // step.
    if (tile.m_sprCboxHint) {
        tile.m_sprCboxCheck->restart(sequence(fadeOut(0.1), delay(1), fadeIn(0.1)));
        tile.m_sprCboxHint->restart(sequence(fadeIn(0.1), delay(1), fadeOut(0.1)));
    }
}

void Collection::pressPlay() {
    scene().playEffect(sfx::MenuMother);
    m_intCboxTouch = 1; // From now, or a touch during the press could choose a locked story.
    m_sprCboxPlay->restart(pressFrames("cbPlayTou.png", "cbPlayNor.png", [this] { playEntry(m_intCboxSel); }));
    m_sprCboxPlay->hide();
}

void Collection::playEntry(int entry) {
    ViewMamaMission& view = scene();
    // The intro is run by IntroClass, whose callback gives touches back to the collection when it
    // ends.
    if (entry == IntroEntry) {
        view.playMusic(bgm::Intro);
        IntroClass::getInstance()->introStart(view, view.guard([this](int) { m_intCboxTouch = 0; }));
        return;
    }
    view.m_intMMStoryKind = EndStory;
    // Entries 1 to 11 become missions 0 to 10. The event stories follow on past the last mission,
    // so entry 12 becomes 11.
    view.m_intMMSel = entry - 1;
    view.startMMStory();
}

} // namespace missions
