/*
 * Checks what reaches the screen. The Drawing fixture has the director fill a DrawList, draws it
 * with a real renderer and reads pixels back, which covers node order, boxes, frames and the
 * decoding and eviction of pictures. The later tests are mostly about text: fitText, wrapText and
 * paintText give sizes, lines and ink without a scene, and the tests place a box width between two
 * measured widths to force a certain line break. Tests that load sheets of their own unload them
 * at the end where they would otherwise disturb others.
 */
#include "engine/stage.h"

#include "engine/costs.h"
#include "engine/missing.h"
#include "engine/renderer.h"

#include <filesystem>

namespace {

constexpr Color Red{255, 0, 0};
constexpr Color Green{0, 255, 0};
constexpr Color Blue{0, 0, 255};

class Drawing : public Stage {
protected:
    // Draws the stage as it stands, without advancing time. The pixel is read before present(),
    // because SDL does not promise to keep the drawn contents after it.
    Color pixel(Point at) {
        DrawList list;
        director().draw(list);
        renderer.draw(list);
        const Color color = renderer.pixelAt(at);
        renderer.present();
        return color;
    }

    // A sheet of one frame, "other.png", red on a page of its own.
    void loadOtherPage() {
        // The same pixels under another name count as a separate picture, which is what the tests
        // of eviction and decoding need.
        const std::filesystem::path page = files::fullPath("res/colours.png");
        std::filesystem::copy_file(page, page.parent_path() / "other.png");
        writeFile("res/other.plist", "<plist><dict><key>pages</key><array><dict><key>file</key><string>other.png</string>"
                                     "<key>width</key><integer>300</integer><key>height</key><integer>50</integer></dict></array>"
                                     "<key>frames</key><dict><key>other.png</key><dict><key>page</key><integer>0</integer>"
                                     "<key>width</key><integer>100</integer><key>height</key><integer>50</integer>"
                                     "<key>sourceWidth</key><integer>100</integer><key>sourceHeight</key><integer>50</integer>"
                                     "</dict></dict></dict></plist>");
        sheets().load("res/other.plist");
    }

    // The leftmost and rightmost columns that hold ink in the rows from `bottom` to `top`.
    std::pair<float, float> inkAcross(float bottom, float top) {
        DrawList list;
        director().draw(list);
        renderer.draw(list);
        // Starts the wrong way round, so the first ink found sets both ends; an empty band returns
        // a left greater than its right. The background is black, so black ink is not seen.
        std::pair<float, float> ink{ScreenSize.width, 0};
        for (float y = bottom; y < top; y += 2)
            for (float x = 0; x < ScreenSize.width; ++x)
                if (renderer.pixelAt({x, y}) != Black)
                    ink = {std::min(ink.first, x), std::max(ink.second, x)};
        renderer.present();
        return ink;
    }

    // Too small a budget for any picture, so that every test also draws through evictions.
    Renderer renderer{std::size_t{1}};
};

} // namespace

TEST_F(Drawing, OrderIsZThenAddingAndChildrenComeOverTheirParent) {
    const SpritePtr first = scene->addSprite({.frame = "red.png"});
    const SpritePtr second = scene->addSprite({.frame = "green.png"});
    EXPECT_EQ(pixel({10, 45}), Green);
    first->setZ(1);
    EXPECT_EQ(pixel({10, 45}), Red);
    // z orders a node among its siblings. Even at -5 the child is drawn over its parent.
    first->addSprite({.frame = "trimmed.png", .z = -5});
    first->setOpacity(0);
    EXPECT_EQ(pixel({10, 45}), Blue);
    // Here the trimmed picture is empty and its parent transparent, so the green sprite behind
    // them shows.
    EXPECT_EQ(pixel({50, 20}), Green);
    scene->removeAllChildren();
    EXPECT_EQ(pixel({10, 45}), Black);
    // The test's own pointer has kept the sprite alive after its removal, so it can be added
    // again.
    scene->addChild(second);
    EXPECT_EQ(pixel({10, 45}), Green);
}

TEST_F(Drawing, AMenusFadeReachesItsCaptionsWhereOtherNodesKeepTheirChildren) {
    const MenuPtr menu = scene->addMenu({.normal = "red.png", .pressed = "green.png"});
    menu->normalImage()->addSprite({.frame = "trimmed.png"});
    const SpritePtr sprite = scene->addSprite({.frame = "red.png", .at = {200, 0}});
    sprite->addSprite({.frame = "green.png"});
    // Both nodes run the same fade. The caption goes with the menu, but the green sprite stays in
    // full colour on its faded parent.
    for (const NodePtr& node : {NodePtr(menu), NodePtr(sprite)})
        node->run(fadeOut(0.1));
    seconds(0.2);
    EXPECT_EQ(pixel({10, 45}), Black);
    EXPECT_EQ(pixel({50, 20}), Black);
    EXPECT_EQ(pixel({250, 20}), Green);
}

TEST_F(Drawing, ANodeAddedElsewhereMovesThereAndRemovingItTwiceIsHarmless) {
    const NodePtr left = scene->addGroup();
    const NodePtr right = scene->addGroup({.at = {200, 0}});
    const SpritePtr sprite = left->addSprite({.frame = "green.png", .opacity = 128});
    // Adding the sprite to a second parent takes it from the first, so it is drawn once, at the
    // new place.
    right->addChild(sprite);
    EXPECT_TRUE(left->children().empty());
    EXPECT_EQ(pixel({50, 20}), Black);
    // At half opacity over black the green is darker than Green, so the test asks for anything but
    // black.
    EXPECT_NE(pixel({250, 20}), Black);
    sprite->removeFromParent();
    sprite->removeFromParent();
    left->addChild(sprite);
    EXPECT_NE(pixel({50, 20}), Black);
    EXPECT_EQ(sprite->opacity(), 128);
}

TEST_F(Drawing, BoxesUseTheUntrimmedSizeAnchorAndScale) {
    const SpritePtr sprite = scene->addSprite({.frame = "trimmed.png", .at = {500, 400}, .anchor = TopRight, .scale = 2});
    // The untrimmed 100 by 50 doubles to 200 by 100, and with its top right corner at (500, 400)
    // the box starts at (300, 300).
    EXPECT_EQ(sprite->boundingBox(), Rect(300, 300, 200, 100));
    // The parent's scale applies to the child's place as well as its size: 10 becomes 20, so it
    // starts at 300 + 20. A hidden node still has a box.
    EXPECT_EQ(sprite->addSprite({.frame = "red.png", .at = {10, 0}, .visible = false})->screenBox(), Rect(320, 300, 200, 100));
    EXPECT_EQ(pixel({320, 390}), Blue);
    sprite->setFlipped(true);
    // Flipping mirrors the picture within its box: ink 20 from the left edge moves to 20 from the
    // right, from 320 to 480.
    EXPECT_EQ(pixel({320, 390}), Black);
    EXPECT_EQ(pixel({480, 390}), Blue);
}

TEST_F(Drawing, ANewFrameResizesAtOnceAndKeepsPlaceFlipAndChildren) {
    writeFile("res/wide.plist", "<plist><dict><key>pages</key><array><dict><key>file</key><string>colours.png</string>"
                                "<key>width</key><integer>300</integer><key>height</key><integer>50</integer></dict></array>"
                                "<key>frames</key><dict><key>wide.png</key><dict><key>page</key><integer>0</integer>"
                                "<key>x</key><integer>0</integer><key>y</key><integer>0</integer>"
                                "<key>width</key><integer>200</integer><key>height</key><integer>50</integer>"
                                "<key>offsetX</key><integer>0</integer><key>offsetY</key><integer>0</integer>"
                                "<key>sourceWidth</key><integer>200</integer><key>sourceHeight</key><integer>50</integer>"
                                "</dict></dict></dict></plist>");
    sheets().load("res/wide.plist");
    const SpritePtr sprite = scene->addSprite({.frame = "red.png", .at = {400, 100}, .anchor = TopRight});
    sprite->addSprite({.frame = "green.png", .at = {0, -50}});
    sprite->setFlipped(true);
    sprite->setFrame("wide.png");
    // The top right corner stays at (400, 100), so the wider frame grows to the left and starts at
    // 200 where the old one started at 300.
    EXPECT_EQ(sprite->boundingBox(), Rect(200, 50, 200, 50));
    EXPECT_TRUE(sprite->boundingBox().overlaps(Rect(400, 100, 10, 10))) << "a corner is shared";
    EXPECT_FALSE(sprite->boundingBox().overlaps(Rect(401, 100, 10, 10)));
    // The page is red and then green from the left. Flipped, green comes first, which shows that
    // the flip outlives the change of frame.
    EXPECT_EQ(pixel({250, 75}), Green);
    EXPECT_EQ(pixel({350, 75}), Red);
    // The child's place counts from its parent's lower left corner, now (200, 50), so it moves
    // along and covers (200, 0) to (300, 50).
    EXPECT_EQ(pixel({250, 25}), Green);
    sheets().unload("res/wide.plist"); // It shares the next test's page name.
}

// The baker packs a large frame of one colour as a swatch of a few pixels, which is stretched over the frame.
TEST_F(Drawing, AFramePackedSmallIsStretchedOverItsWholeSize) {
    writeFile("res/veil.plist", "<plist><dict><key>pages</key><array><dict><key>file</key><string>colours.png</string>"
                                "<key>width</key><integer>300</integer><key>height</key><integer>50</integer></dict></array>"
                                "<key>frames</key><dict><key>veil.png</key><dict><key>page</key><integer>0</integer>"
                                "<key>x</key><integer>140</integer><key>y</key><integer>20</integer>"
                                "<key>width</key><integer>400</integer><key>height</key><integer>300</integer>"
                                "<key>packedWidth</key><integer>2</integer><key>packedHeight</key><integer>2</integer>"
                                "<key>offsetX</key><integer>0</integer><key>offsetY</key><integer>0</integer>"
                                "<key>sourceWidth</key><integer>400</integer><key>sourceHeight</key><integer>300</integer>"
                                "</dict></dict></dict></plist>");
    sheets().load("res/veil.plist");
    // The swatch is 2 by 2 pixels from the green part of the page, while width and height give the
    // 400 by 300 on which it is drawn. The points checked lie near two opposite corners and
    // towards the middle.
    const SpritePtr veil = scene->addSprite({.frame = "veil.png", .at = {100, 100}});
    EXPECT_EQ(veil->boundingBox(), Rect(100, 100, 400, 300));
    for (const Point inside : {Point{101, 101}, Point{300, 250}, Point{499, 399}})
        EXPECT_EQ(pixel(inside), Green) << inside.x << ", " << inside.y;
    EXPECT_EQ(pixel({501, 250}), Black);
    sheets().unload("res/veil.plist");
}

TEST_F(Drawing, ProgressShowsItsShare) {
    struct Case {
        Fill fill;
        Point shown, hidden;
    };
    for (const auto& [fill, shown, hidden] :
         {Case{Fill::FromLeft, {25, 25}, {35, 25}}, Case{Fill::FromTop, {50, 40}, {50, 30}},
          Case{Fill::Clockwise, {90, 40}, {60, 5}}, Case{Fill::CounterClockwise, {10, 20}, {60, 45}}}) {
        scene->removeAllChildren();
        scene->addProgress({.frame = "red.png", .fill = fill, .percent = 30});
        EXPECT_EQ(pixel(shown), Red);
        EXPECT_EQ(pixel(hidden), Black);
    }
}

TEST_F(Drawing, AFrameComesInTheVariantOfTheLanguage) {
    // The language is set between the unload and the load, so that the sheet is read anew under
    // it. In the Korean variant red.png is blue.
    sheets().unload(Sheet);
    setDisplayLanguage("ko");
    sheets().load(Sheet);
    scene->addSprite({.frame = "red.png"});
    EXPECT_EQ(pixel({50, 25}), Blue);
}

// Over a budget of one page, a page drawn in every frame would evict any other that was not kept. The workers are
// awaited between frames, so that a few frames are enough however slow the machine.
TEST_F(Drawing, AKeptPictureIsDecodedAheadAndStaysUntilItsSheetIsUnloaded) {
    constexpr int Frames = 5;
    loadOtherPage();
    // Holding the frame keeps its picture object alive after the sheet has gone, so that the last
    // check can still ask about its texture.
    const FramePtr red = sheets().frame("red.png");
    sheets().keepFrames("red");
    // The empty deleter lends out the SDL renderer, which the fixture's renderer still owns. The
    // budget is the size of one page, and the two pages are equally large, so both together exceed
    // it.
    Textures roomy({renderer.sdl(), [](SDL_Renderer*) {}}, red->picture->bytes());
    scene->addSprite({.frame = "other.png"});
    const auto drawOther = [&] {
        DrawList list;
        director().draw(list);
        for (int frame = 0; frame < Frames; ++frame) {
            roomy.prepare(list);
            roomy.tidy();
            roomy.finishDecoding();
        }
    };
    drawOther();
    EXPECT_TRUE(Textures::of(*red->picture)) << "decoded without being drawn, and not evicted for the page that is";
    sheets().unload(Sheet);
    drawOther();
    EXPECT_FALSE(Textures::of(*red->picture)) << "evicted once its sheet is gone";
    sheets().unload("res/other.plist");
}

// Between the two frames nothing works ahead, so only the first frame's wait can have readied what fades in. The
// workers are awaited in between, however slow the machine.
TEST_F(Drawing, WhatIsOnTheStageUnseenIsDecodedWhileTheFirstFrameWaits) {
    loadOtherPage();
    scene->addSprite({.frame = "red.png"});
    const SpritePtr fading = scene->addSprite({.frame = "other.png", .at = {200, 0}, .opacity = 0});
    // The default budget has room for both pages, so that eviction plays no part here.
    Textures textures({renderer.sdl(), [](SDL_Renderer*) {}}, Renderer::DefaultBudgetBytes);
    const auto prepare = [&] {
        DrawList list;
        director().draw(list);
        textures.prepare(list);
    };
    // This count runs on from whatever was drawn before, so the test compares it with its value at
    // the start.
    const int awaited = costs().picturesAwaited;
    prepare();
    EXPECT_EQ(costs().picturesAwaited, awaited + 1) << "the first frame waits for what it shows";
    // Lets the workers finish other.png, which the first frame listed at opacity 0. The second
    // frame then finds it ready, and the count of waits does not rise.
    textures.finishDecoding();
    fading->setOpacity(Opaque);
    prepare();
    EXPECT_EQ(costs().picturesAwaited, awaited + 1) << "what fades in was decoded meanwhile";
    EXPECT_EQ(pixel({250, 25}), Red);
    sheets().unload("res/other.plist");
}

TEST_F(Drawing, DamagedFilesAreReportedAndDrawNothing) {
    // The sheet has been loaded, but its picture has not been read yet. The damage shows up when
    // the frame is drawn, which is why it is reported after the torn sheet.
    writeFile("res/colours.png", "no picture");
    writeFile("res/torn.plist", "<plist><dict><key>frames");
    sheets().load("res/torn.plist");
    scene->addSprite({.frame = "red.png"});
    EXPECT_EQ(pixel({50, 25}), Black);
    EXPECT_THAT(takeMissing(), ElementsAre("sheet res/torn.plist", "frame res/colours.png"));
}

TEST_F(Drawing, TextShrinksIntoItsBoxAndKeepsItsSideInEveryScript) {
    // The English text ends in two bytes that are not valid UTF-8. They must neither break the
    // layout nor count as unknown glyphs.
    for (const auto& [language, text] : {std::pair{"en", "Tteokbokki for the whole street \xFF\xC3"},
                                         {"ko", "골목 사람 모두에게 떡볶이를 대접해요"},
                                         {"ar", "طعام لذيذ لكل أهل الشارع"},
                                         {"th", "อาหารอร่อยสำหรับทุกคนในซอย"},
                                         {"cn", "请整条街的人吃炒年糕"}}) {
        SCOPED_TRACE(language);
        setDisplayLanguage(language);
        const TextStyle tight{.fontFile = "", .size = 60, .box = {200, 60}, .color = White, .outline = {}};
        const Rect ink = paintText(text, tight).drawn;
        // Ink may overhang the box of 200 by 60 a little, so 10 is allowed on every side: from -10
        // to 210 across and from -10 to 70 in height.
        EXPECT_TRUE(Rect(-10, -10, 220, 80).contains({ink.x, ink.y}) &&
                    Rect(-10, -10, 220, 80).contains({ink.right(), ink.top()}));
        EXPECT_EQ(fitText(text, tight).unknownGlyphs, 0);

        // This box is far wider than the text needs, so the ink touches one side and shows which:
        // it starts before 10 or, in Arabic, ends after 990.
        const TextStyle wide{.fontFile = "",
                             .size = 20,
                             .box = {1000, 60},
                             .align = Align::Left,
                             .standsAlone = true,
                             .color = White,
                             .outline = {}};
        // An Arabic reader's lines of a text alone in its box start at the right.
        const Rect drawn = paintText(text, wide).drawn;
        if (language == std::string_view("ar"))
            EXPECT_GT(drawn.right(), 990);
        else
            EXPECT_LT(drawn.x, 10);
    }
}

// A box wider than the words before the figure and narrower than all: the figure would wrap alone. A word and its
// figure shrink into one line; Thai words run together and Chinese and Japanese break between any two characters, so
// there the figure takes the last word or character along to the next line.
TEST_F(Drawing, ALevelOrACountKeepsToTheWordBeforeItAndTheTextShrinksInstead) {
    for (const auto& [language, word, figure, lines] : {std::tuple{"fr", "Nv.", "1", 1},
                                                        {"ar", "مستوى ", "2", 1},
                                                        {"ar", "السعر ", "+100", 1},
                                                        {"en", "of ", "30.", 1},
                                                        {"ru", "День ", "14", 1},
                                                        {"vi", "Cấp ", "2", 1},
                                                        {"ko", "레벨 ", "15", 1},
                                                        {"th", "ซองการ์ดระดับ ", "2", 2},
                                                        {"ja", "レベル", "3", 2},
                                                        {"cn", "等级", "3", 2}}) {
        SCOPED_TRACE(language);
        setDisplayLanguage(language);
        const std::string text = std::string(word) + figure;
        // Measures the text in an empty box, which sets no limit, so that it neither wraps nor
        // shrinks.
        const auto width = [](const std::string& text) {
            return fitText(text, {.fontFile = "", .size = 23, .box = {}, .color = White, .outline = {}}).size.width;
        };
        // Halfway between the word alone and the whole text: for widths of 60 and 80 the box would
        // be 70 wide. A height of 0 leaves the height free.
        const TextStyle between{
            .fontFile = "", .size = 23, .box = {(width(word) + width(text)) / 2, 0}, .color = White, .outline = {}};
        const std::vector<std::string> wrapped = wrapText(text, between);
        EXPECT_EQ(wrapped.size(), lines);
        EXPECT_NE(wrapped.back(), figure);
        // The font has to be smaller just where one line is expected. Where two are expected the
        // text wraps and keeps its 23.
        EXPECT_EQ(fitText(text, between).fontSize < 23, lines == 1);
    }
}

// A figure that a word follows goes with that word, one that begins a line stays there, and a long number wraps as any
// word: in a box as wide as the widest word none of them shrinks its text.
TEST_F(Drawing, AFigureBeforeAWordOrOnALineOfItsOwnAndALongNumberWrapAtFullSize) {
    const auto width = [](const std::string& text) {
        return fitText(text, {.fontFile = "", .size = 23, .box = {}, .color = White, .outline = {}}).size.width;
    };
    for (const auto& [language, text] : {std::pair<const char*, std::string>{"en", "Climb 5 ever faster stages"},
                                         {"vi", "Vừa đến đã boa 100% hóa đơn"},
                                         {"ru", "Шанс 50% ловить беглецов 25\u00A0с"},
                                         {"en", "You earned 250,000 won"},
                                         {"en", "Stamina and Spirit\n150"}}) {
        SCOPED_TRACE(text);
        setDisplayLanguage(language);
        float widest = 0;
        for (std::size_t start = 0; start < text.size();) {
            // At the last word the search finds nothing and returns npos, which min turns into the
            // end of the text.
            const std::size_t end = std::min(text.find_first_of(" \n", start), text.size());
            widest = std::max(widest, width(text.substr(start, end - start)));
            start = end + 1;
        }
        // The extra 1 keeps rounding from making the widest word too wide for its own box, which
        // would shrink the text.
        EXPECT_EQ(fitText(text, {.fontFile = "", .size = 23, .box = {widest + 1, 0}, .color = White, .outline = {}}).fontSize,
                  23);
    }
}

// The box is narrower than the text without its measure word and the full stop: the count takes its measure word
// along to the last line, at full size.
TEST_F(Drawing, ACountKeepsTheMeasureWordThatEndsItsPhraseInChineseAndJapanese) {
    for (const auto& [language, before, count] : {std::tuple{"cn", "所有食物补满至", "10份。"},
                                                  {"tw", "所有餐點補滿到", "10份。"},
                                                  {"ja", "料理の価格を上げるゲームのチケット", "5枚。"},
                                                  {"ja", "常連が", "3人"}}) {
        SCOPED_TRACE(count);
        setDisplayLanguage(language);
        const std::string text = std::string(before) + count;
        // Takes the leading digits of the count: "10" from "10份。". The bytes of the other
        // characters in UTF-8 are never ASCII digits, so the search stops in the right place.
        const std::string figure(count, std::string_view(count).find_first_not_of("0123456789"));
        const auto width = [](const std::string& text) {
            return fitText(text, {.fontFile = "", .size = 23, .box = {}, .color = White, .outline = {}}).size.width;
        };
        // The box holds the text up to the digits but not all of it. Without the rule the line
        // would break right after the digits.
        const TextStyle narrow{
            .fontFile = "", .size = 23, .box = {(width(before + figure) + width(text)) / 2, 0}, .color = White, .outline = {}};
        EXPECT_EQ(wrapText(text, narrow).back(), count);
        EXPECT_EQ(fitText(text, narrow).fontSize, 23);
    }
}

// The box is narrower than the text without the character that ends a phrase and its punctuation: the character
// before it goes along to the next line, so that no line holds one character and its punctuation.
TEST_F(Drawing, TheCharacterThatEndsAPhraseKeepsToTheOneBeforeItInChineseAndJapanese) {
    for (const auto& [language, before, second, last] :
         {std::tuple{"cn", "服装、妈妈的等级、幸福度和猫咪游戏都能提高", "售", "价。"},
          {"tw", "哈囉喵！妳就是我這條街新來的老", "闆", "娘？"},
          {"cn", "炒年糕：失误", "损", "失-100"},
          {"ja", "体力をすぐに50", "回", "復。"},
          {"ja", "物語ミッションをク", "リ", "ア"}}) {
        SCOPED_TRACE(last);
        setDisplayLanguage(language);
        const std::string text = std::string(before) + second + last;
        const auto width = [](const std::string& text) {
            return fitText(text, {.fontFile = "", .size = 23, .box = {}, .color = White, .outline = {}}).size.width;
        };
        // There is room for everything up to second but not for last. A plain break would leave
        // last alone on its line; expected is, for example, "售价。" together.
        const TextStyle narrow{.fontFile = "",
                               .size = 23,
                               .box = {(width(before + std::string(second)) + width(text)) / 2, 0},
                               .color = White,
                               .outline = {}};
        // Compares the whole last line, so taking along one character too many fails as well as
        // one too few.
        EXPECT_EQ(wrapText(text, narrow).back(), std::string(second) + last);
        EXPECT_EQ(fitText(text, narrow).fontSize, 23);
    }
}

// In Arabic every line of a text alone in its box that other languages start at the left edge ends at its right edge,
// and the box stays where it is. One of a row keeps the left; centred and right-aligned texts, figures, Latin words
// and Arabic in another language keep their side. The first line is the short one.
TEST_F(Drawing, InArabicALineAloneInItsBoxGivenTheLeftEdgeEndsAtItsRightEdge) {
    const std::string arabic = "أسعارك.\nالملابس ومستوى ماما والسعادة";
    for (const auto& [language, text, box, align, alone, side] :
         {std::tuple{"ar", arabic, Size{800, 200}, Align::Left, true, Align::Right},
          {"ar", arabic, Size{}, Align::Left, true, Align::Right},
          {"ar", arabic, Size{800, 200}, Align::Left, false, Align::Left},
          {"ar", arabic, Size{800, 200}, Align::Centre, true, Align::Centre},
          {"ar", arabic, Size{800, 200}, Align::Right, true, Align::Right},
          {"ar", std::string("10\n1,250,000"), Size{800, 200}, Align::Left, true, Align::Left},
          {"ar", std::string("Our Cart\nGolden Ladle"), Size{800, 200}, Align::Left, true, Align::Left},
          {"en", arabic, Size{800, 200}, Align::Left, true, Align::Left}}) {
        SCOPED_TRACE(testing::Message() << language << " " << text << " " << static_cast<int>(align) << alone);
        setDisplayLanguage(language);
        const LabelPtr label = scene->addLabel({.text = text,
                                                .size = 40,
                                                .box = box,
                                                .align = align,
                                                .valign = VAlign::Top,
                                                .standsAlone = alone,
                                                .at = {100, 300}});
        const Rect placed = label->boundingBox();
        EXPECT_EQ(placed.x, 100);
        EXPECT_EQ(placed.y, 300);
        // Looks at a band of 40 below the top of the box, where the short first line lies. The
        // long second line would reach further across and hide which side the text keeps to.
        const auto [left, right] = inkAcross(placed.top() - 45, placed.top() - 5);
        switch (side) {
        // Glyphs leave a little space beside their ink, so about 4 from the edge is expected and 6
        // either way accepted.
        case Align::Left: EXPECT_NEAR(left, placed.x + 4, 6); break;
        case Align::Centre: EXPECT_NEAR((left + right) / 2, placed.x + placed.width / 2, 6); break;
        case Align::Right: EXPECT_NEAR(right, placed.right() - 4, 6); break;
        }
        // The next case reads the same part of the screen, so this label's ink has to be gone by
        // then.
        label->removeFromParent();
    }
}

TEST_F(Drawing, NegativeLineSpacingDrawsLinesCloserAndAnOutlineWidensTheInk) {
    setDisplayLanguage("en");
    // The empty box keeps the text from shrinking, so the differences below come from the spacing
    // and the outline.
    const TextStyle plain{.fontFile = "", .size = 40, .box = {}, .color = White, .outline = {}};
    TextStyle close = plain;
    close.lineSpacing = -8;
    EXPECT_LT(fitText("Fish cake\nTteokbokki", close).size.height, fitText("Fish cake\nTteokbokki", plain).size.height);
    TextStyle outlined = plain;
    outlined.outline = {.width = 3, .color = Black};
    // The outline adds ink on both sides, up to 6 in all. Growth of more than 3 could not come
    // from one side alone.
    EXPECT_GT(paintText("Tteokbokki", outlined).drawn.width, paintText("Tteokbokki", plain).drawn.width + 3);
}
