/*
 * Leads the player through the menu in numbered steps. initTuto() loads the pictures, builds the
 * parts hidden and plays the opening, whose last call sets step 1 and page 0. From then on
 * touchTuto() moves one step at a time: it counts m_intTutoNum up and then acts on the step just
 * left, by turning the page, pointing at the street, calling the bars in or moving the highlight.
 * Step 0 and the last step ignore touches. Once the dialog is up, the skip button can end the tour
 * through endTuto().
 */
#include "hub/tutorial/tutorial.h"

#include "app/app_shell.h"
#include "hub/view_menu_ready.h"

#include <fmt/format.h>

namespace hub {
namespace {

// The steps that are more than a page. The three marked ones take a touch anywhere, the others on the arrow.
constexpr int DimStep = 3;
constexpr int PointAtStreetStep = 7; // anywhere
constexpr int CallBarsStep = 8;      // anywhere
constexpr int FirstTourStep = 9;
constexpr int PointAtStartStep = 32; // anywhere
constexpr int LastStep = 33;
// Once the menu is in, the corner belongs to the start button and the bottom bar has no room: the skip button
// waits over the dialog instead, clear of every button.
constexpr Point SkipOverDialog = {1750, 640};

// What each page of the tour changes; 0 keeps the highlight or the cat's pose.
struct TourStop {
    int highlight = 0;
    Point at{};
    int cat = 0;
};
constexpr TourStop Tour[] = {
    {1, {121, 966}},   // the mother
    {2, {810, 1023}},  // courage
    {3, {1156, 1025}}, // money
    {4, {1488, 1026}}, // happiness
    {5, {1718, 1019}}, // post box
    {6, {1851, 1019}}, // settings
    {7, {72, 792}},    // ranking
    {},
    {8, {74, 625}}, // challenges
    {.cat = 3},
    {9, {101, 101}, 2}, // regulars
    {},
    {.cat = 4},
    {10, {295, 111}, 1}, // storage box
    {11, {474, 98}, 2},  // item shop
    {12, {659, 88}},     // point shop
    {13, {839, 101}, 3}, // business information
    {.cat = 2},
    {14, {1037, 101}}, // missions
    {.cat = 4},
    {15, {1210, 101}, 3}, // story collection
    {.cat = 2},
    {16, {1699, 111}, 1}, // start
};
// The first stop is taken on leaving step 9, so 23 stops lead up to step 32. An added or removed
// stop must move PointAtStartStep and LastStep along with it.
static_assert(FirstTourStep + std::size(Tour) == PointAtStartStep);

// Where the dialog and what rides on it stand on the screen, before and after the menu bars come in.
constexpr Point DialogAt[] = {{569, 252}, {1392, 431}};
constexpr Point CatAt[] = {{244, 283}, {1067, 462}};
constexpr Point PageAt[] = {{704, 252}, {1541, 430}};
constexpr Point NextAt[] = {{1032, 130}, {1856, 311}};
constexpr Point TranslatedNextAt{1036, 133}; // its arrow is drawn a little differently

std::string highlightFrame(int number) {
    const std::string frame = fmt::format("tutoActivation{}.png", number);
    return number >= 7 && number <= 15 ? localFrame(frame) : frame;
}

SpritePtr addCentred(Node& hub, const std::string& frame, Point at, bool visible = false) {
    return hub.addSprite({.frame = frame, .at = at, .anchor = Centre, .z = layer::Tutorial, .visible = visible});
}

} // namespace

void Tutorial::initTuto() {
    ViewMenuReady& hub = scene();
    hub.m_intStateM = M_V_TUTO;
    hub.loadSheets(numbered("res/New/tuto/tuto{}.plist", 1, 3));
    if (isKorean())
        hub.loadSheets({"res/New/tuto/tutoMText1.plist"});

    m_sprTutoDark = hub.addSprite({.frame = "MMDark.png", .z = layer::Tutorial, .visible = false});
    m_sprTutoActivation = addCentred(hub, highlightFrame(1), {});
    addDialog();
    m_menuTutoSkip = hub.addMenu({.normal = "res/New/skipNor.png",
                                  .pressed = "res/New/skipTou.png",
                                  .at = {ScreenSize.width, 0},
                                  .anchor = BottomRight,
                                  .z = layer::Tutorial,
                                  .visible = false,
                                  .onPress = [this] {
                                      endTuto();
                                      scene().playEffect(sfx::Close);
                                      AppShell::selectView(G_BUSINESS_GAME);
                                  }});
    playOpening();
}

void Tutorial::addDialog() {
    // Everything rides on the dialog box, which later moves out of the buttons' way.
    m_sprTutoDialog = addCentred(scene(), localFrame("tutoDialogb1.png"), DialogAt[0]);
    Node& dialog = *m_sprTutoDialog;
    m_sprTutoCat = dialog.addSprite({.frame = "tutoCatb1.png", .at = dialog.fromScreen(CatAt[0]), .anchor = Centre});
    m_sprTutoNext = dialog.addSprite({.frame = localFrame("tutoNextb1.png"),
                                      .at = dialog.fromScreen(isKorean() ? NextAt[0] : TranslatedNextAt),
                                      .anchor = Centre,
                                      .opacity = 0});
    // Just one of the two exists: the picture for Korean, the label otherwise. Code that uses
    // either has to check the language or the pointer first.
    if (isKorean())
        m_sprTutoText = dialog.addSprite({.frame = "tutoMText0.png", .at = dialog.fromScreen(PageAt[0]), .anchor = Centre});
    else
        m_lbTutoText = dialog.addLabel({.size = 35,
                                        .box = {612, 236},
                                        .align = Align::Left,
                                        .standsAlone = true,
                                        .color = Black,
                                        .lineSpacing = 7,
                                        .at = {400, 80}});
}

// The title takes 1.4 s for its fourteen frames, holds for 1 s and fades for 0.5 s. The cat then
// needs another second, so the first page comes up after about 3.9 s.
void Tutorial::playOpening() {
    const SpritePtr title = addCentred(scene(), "tutoReady1.png", {961, 567}, true);
    const SpritePtr entrance = scene().addSprite(
        {.frame = localFrame("tutoCatOn1.png"), .at = {28, 61}, .z = layer::Tutorial, .opacity = 0, .scale = 0.2f});
    // This callback becomes part of an action that the cat itself runs, so it takes the raw
    // pointer; an owning one would make the sprite keep itself alive.
    const auto begin = [this, cat = entrance.get()] {
        cat->hide();
        // Leaving 0 is what lets touchTuto() react; during the opening it ignores touches.
        m_intTutoNum = 1;
        m_sprTutoDialog->show();
        m_menuTutoSkip->show();
        showPage(0);
    };
    const Action catEnters = sequence(delay(0.7), fadeIn(0.1), scaleTo(0.2, 1), call(begin));
    title->run(sequence(animate(numbered("tutoReady{}.png", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15}), 0.1), delay(1),
                        fadeOut(0.5), call([this, entrance, catEnters] {
                            scene().playEffect(sfx::Meow);
                            entrance->run(catEnters);
                        })));
}

// The dark layer follows the dialog here, but playOpening() shows the dialog alone, and the layer
// first appears when step 3 is left.
void Tutorial::showDialog(bool shown) {
    m_sprTutoDialog->setVisible(shown);
    m_sprTutoDark->setVisible(shown);
}

void Tutorial::showPage(int page) {
    m_intTutoImg = page;
    if (isKorean())
        m_sprTutoText->setFrame(fmt::format("tutoMText{}.png", page));
    else
        m_lbTutoText->setText(lala::getString(fmt::format("F_TUTOMTEXT{}", page)));
}

void Tutorial::touchTuto(std::optional<Point> point) {
    // Keeps the step being left. The counter moves on below, before pointAtMenu() and
    // nextStopOfTour() read it, while the choices in this function still go by the old number.
    const int step = m_intTutoNum;
    const bool anywhere = step == PointAtStreetStep || step == CallBarsStep || step == PointAtStartStep;
    if (step == 0 || step == LastStep || !(anywhere || (point && m_sprTutoNext->hit(*point))))
        return;
    ++m_intTutoNum;
    scene().playEffect(anywhere ? sfx::Confirm : sfx::Select);

    // Returning early leaves the page unturned. Step 7 shows page 6, and page 7 comes only with
    // step 9, when the bars slide in.
    if (step == PointAtStreetStep || step == PointAtStartStep)
        return pointAtMenu();
    m_sprTutoNext->restart(pressFlash(0.05, 0, 0.05));
    showPage(m_intTutoImg + 1);
    if (step == DimStep)
        m_sprTutoDark->show();
    else if (step == CallBarsStep)
        callBarsIn();
    else if (step >= FirstTourStep)
        nextStopOfTour();
}

// Runs after the count went up: at 33 it points at the start, at 8 at the street. Only the street
// pointer is kept in a member, since callBarsIn() has to remove it.
void Tutorial::pointAtMenu() {
    showDialog(false);
    if (tutorialAwaitsStart()) {
        addCentred(scene(), "tutoTouch5_1.png", {1536, 326}, true)
            ->run(forever(animate(numbered("tutoTouch5_{}.png", {1, 1, 1, 1, 1, 2, 2, 3, 3}), 0.1)));
    } else {
        m_sprTutoTouch1 = addCentred(scene(), "tutoTouch1_1.png", ScreenCentre, true);
        m_sprTutoTouch1->run(forever(animate(numbered("tutoTouch1_{}.png", {1, 1, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 5, 5, 5}), 0.1)));
    }
}

void Tutorial::callBarsIn() {
    scene().slideBarsIn();
    m_sprTutoTouch1->removeFromParent();
    Node& dialog = *m_sprTutoDialog;
    // The dialog moves first, because fromScreen() depends on where it stands. The cat's offset
    // from it is (-325, 31) before and after, while the arrow and the page picture shift slightly.
    dialog.setPosition(DialogAt[1]);
    m_sprTutoCat->setPosition(dialog.fromScreen(CatAt[1]));
    m_sprTutoNext->setPosition(dialog.fromScreen(NextAt[1]));
    // The label needs no new place: it was put at a fixed spot inside the dialog and moves along.
    if (m_sprTutoText)
        m_sprTutoText->setPosition(dialog.fromScreen(PageAt[1]));
    m_menuTutoSkip->setPosition(SkipOverDialog);
    showDialog(true);
}

void Tutorial::nextStopOfTour() {
    // Leaving step 9 makes the number 10, which gives Tour[0]; leaving step 31 makes it 32, which
    // gives Tour[22], the last stop.
    const auto& [highlight, at, cat] = Tour[m_intTutoNum - 1 - FirstTourStep];
    if (highlight != 0) {
        m_sprTutoActivation->setFrame(highlightFrame(highlight));
        m_sprTutoActivation->setPosition(at);
        m_sprTutoActivation->show();
    }
    if (cat != 0)
        m_sprTutoCat->setFrame(fmt::format("tutoCatb{}.png", cat));
}

// True from the moment step 32 is left. No touch moves the tutorial on after that.
bool Tutorial::tutorialAwaitsStart() const {
    return m_intTutoNum == LastStep;
}

void Tutorial::endTuto() {
    m_sprTutoActivation->hide();
    scene().m_DataCommon->stopBgm1();
    scene().stopTick(); // It would begin the tour again.
    // Replaces M_V_TUTO, which initTuto() had set.
    scene().m_intStateM = M_V_MENU;
}

} // namespace hub
