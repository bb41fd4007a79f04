/*
 * Works through the waiting news one piece at a time. showMainPopup takes a piece, shows its badge
 * and fades its popup in; OK leads to dismissNews, which calls showMainPopup again until takeNews
 * has nothing left.
 */
#include "hub/popups/news_popup.h"

#include "hub/rules/news.h"
#include "hub/view_menu_ready.h"

namespace hub {

void NewsPopup::showMainPopup() {
    ViewMenuReady& hub = scene();
    // Leaves before anything is taken, so news and badges keep waiting while m_intTuto is 0.
    if (hub.m_DataCommon->m_intTuto == 0)
        return;
    // Comes before the test for news on show, so these badges appear even while a piece is still
    // open.
    for (const Badge badge : takeStandingBadges(*hub.m_DataCommon))
        hub.showBadge(badge);
    // The news on show has been struck off already: replacing it would lose it unread.
    if (newsShown())
        return;
    const std::optional<News> news = takeNews(*hub.m_DataCommon);
    if (!news)
        return;
    if (news->badge)
        hub.showBadge(*news->badge);

    m_sprMainPopup = hub.addSprite({.frame = news->frame, .at = {670, 388}, .z = layer::News});
    m_sprMainPopup->addLabel({.text = isKorean() ? news->koreanTitle : lala::getString("ERR_NET_TITLE"),
                              .koreanFont = Font1,
                              .size = 32,
                              .box = {211, 45},
                              .color = Black,
                              .at = {186, 306}});
    if (isKorean()) {
        // The sheet is loaded before the news picture is asked for.
        hub.loadSheets({"res/New/menuC/mainNews.plist"});
        m_sprMainPopup->addSprite({.frame = news->koreanPicture, .at = {38, 76}});
    } else {
        m_sprMainPopup->addLabel({.text = lala::getString(news->textKey),
                                  .size = 28,
                                  .box = {506, 130},
                                  .color = {255, 243, 92},
                                  .lineSpacing = -4,
                                  .at = {40, 134}});
    }
    addOkButton(*m_sprMainPopup, {.at = {180, -9}, .onPress = [this] { dismissNews(); }});

    // The list holds the children but not the popup itself, which is added so that all fade in
    // together. Parts added after this point would miss the fade.
    std::vector<NodePtr> parts = m_sprMainPopup->children();
    parts.push_back(m_sprMainPopup);
    for (const NodePtr& part : parts) {
        part->setOpacity(0);
        part->run(fadeIn(0.4));
    }
}

void NewsPopup::dismissNews() {
    if (scene().dailyBoardShown()) // The board covers the news.
        return;
    m_sprMainPopup->removeFromParent();
    // Must be null before the next call, or newsShown() would make showMainPopup return early and
    // the remaining news would not follow.
    m_sprMainPopup = nullptr;
    showMainPopup();
    scene().playEffect(sfx::Select);
}

} // namespace hub
