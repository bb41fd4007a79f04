// Opening a package or a card pack: the show, its result, and the notice about a duplicate.
#include "shop/colors.h"
#include "shop/storage/opening_shows.h"
#include "shop/storage/view_item_keep.h"

#include <fmt/format.h>

namespace shop {
namespace {

using lala::getString;

// The order matters: drawPopupKi sets each text by the entry of the same index in its Lines table,
// and the first is the highlighted name.
std::array<std::string, 4> resultLines(const Opening& opening) {
    const auto gift = [](const char* nameKey, const char* koreanName, const char* contentsKey) {
        return std::array{isKorean() ? koreanName : getString(nameKey), getString(contentsKey), getString("F_POPUP_32"),
                          getString("F_POPUP_33")};
    };
    switch (opening.kind) {
    case IM_KIPACKAGE_0:
        return {getString("F_ITEM_PACKAGE_T0"), getString("F_ITEM_PACKAGE_M1"), getString("F_ITEM_PACKAGE_M2"),
                getString("F_ITEM_PACKAGE_M3")};
    case IM_KIPACKAGE_1: return gift("F_ITEM_PACKAGE_T1", "[여고생 패키지]", "F_POPUP_31");
    case IM_KIPACKAGE_2: return gift("F_ITEM_PACKAGE_T2", "[먹방 스타 패키지]", "F_POPUP_34");
    case IM_KIPACKAGE_3: return gift("F_ITEM_PACKAGE_T3", "[마마 패키지]", "F_POPUP_35");
    default:
        // A card's name comes from its kind and level: kind 3 at level 2 reads F_CHAR3_CARD2.
        return {getString(fmt::format("F_CHAR{}_CARD{}", opening.randCardKind, opening.randCardLevel)), getString("F_POPUP_36"),
                getString("F_POPUP_38"), getString("F_POPUP_39")};
    }
}

// Returns the popup so that the caller can add its own text below the title.
SpritePtr addTitledPopup(Node& stage, const char* frame, const std::string& title, std::function<void()> onOk) {
    SpritePtr popup = stage.addSprite({.frame = frame, .at = {670, 388}});
    popup->addLabel({.text = title, .koreanFont = Font1, .size = 32, .box = {211, 45}, .color = Black, .at = {186, 306}});
    addOkButton(*popup, {.at = {180, -9}, .onPress = std::move(onOk)});
    return popup;
}

} // namespace

// The room is checked before anything changes, so a refused opening leaves the state as it was and
// only shows the message. The result is settled before the show starts; the show merely leads up
// to it and calls showResult.
void ViewItemKeep::startOpening(int kind) {
    if (!hasRoomToOpen(*m_infoMom, kind))
        return showKiPopup(Popup::BoxFull);
    m_intKiState = KI_OPEN_P;
    // Kept in a member because the result popup, endKiOpen and the duplicate notice read it long
    // after this call has returned.
    m_opening = openItem(*m_infoMom, kind);
    addStage();
    const auto showResult = [this] { drawPopupKi(); };
    if (isCardPack(kind))
        playCardShow(*m_sprKiOpenDark, m_opening, showResult);
    else
        playGiftShow(*m_sprKiOpenDark, kind, showResult);
    playEffect(isCardPack(kind) ? sfx::OpenCardPack : sfx::OpenPackage);
}

// Each call makes a new stage and overwrites the pointer, so the previous stage has to be removed
// beforehand.
void ViewItemKeep::addStage() {
    m_sprKiOpenDark = m_sprKiBack->addSprite({.frame = "MMDark2.png"});
    m_sprKiOpenDark->addSprite({.frame = "kiStage.png"});
}

void ViewItemKeep::drawPopupKi() {
    struct Line {
        float y, size, height; // Korean sets every line alike.
        Color color = White;
    };
    // One entry for each text of resultLines, from the top down. Korean uses size 30 and height 32
    // throughout, and takes just y and the colour from here.
    constexpr Line Lines[] = {{245, 28, 32, {243, 220, 95}}, {190, 22, 46}, {144, 24, 32}, {97, 24, 32}};

    const SpritePtr popup = addTitledPopup(*m_sprKiOpenDark, "newPopupBg4.png",
                                           isKorean() ? "획득 알림" : getString("ERR_NET_TITLE"), pressing(Button::ResultOk));
    for (int i = 0; const std::string& text : resultLines(m_opening)) {
        const Line& line = Lines[i++];
        popup->addLabel({.text = text,
                         .koreanFont = Font1,
                         .size = byLanguage(30.F, line.size),
                         .box = {504, byLanguage(32.F, line.height)},
                         .color = line.color,
                         .lineSpacing = -6,
                         .at = {40, line.y}});
    }
}

// Runs when the result is confirmed. The old stage goes first, since drawKiError puts a new one in
// the same member. After a duplicate the state stays KI_OPEN_P until closeKiError, so the box does
// not return to normal behind the notice.
void ViewItemKeep::endKiOpen() {
    m_sprKiOpenDark->removeFromParent();
    if (m_opening.duplicate)
        drawKiError();
    else
        m_intKiState = KI_NORMAL;
    drawKeepItem();
    playEffect(sfx::Select);
}

// Besides drawing the notice this pays the money for a duplicate card, so it must run once for
// each opening. A duplicate from a package brings no money here, and its notice has a different
// text.
void ViewItemKeep::drawKiError() {
    const bool card = isCardPack(m_opening.kind);
    if (card)
        m_infoMom->moneyAdd(DuplicateCardMoney);
    addStage();
    addTitledPopup(*m_sprKiOpenDark, "newPopupBg3.png", getString("ERR_NET_TITLE"), pressing(Button::NoticeOk))
        ->addLabel({.text = getString(card ? "F_MAIN_POPUP3" : "F_MAIN_POPUP4"),
                    .koreanFont = Font1,
                    .size = byLanguage(30.F, 28.F),
                    .box = {504, 160},
                    .color = Yellow,
                    .lineSpacing = 17,
                    .at = {40, 95}});
}

// The items need no redraw, as endKiOpen did that when the notice appeared.
void ViewItemKeep::closeKiError() {
    m_sprKiOpenDark->removeFromParent();
    m_intKiState = KI_NORMAL;
    playEffect(sfx::Select);
}

} // namespace shop
