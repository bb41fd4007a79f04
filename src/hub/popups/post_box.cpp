/*
 * Shows the player's posts four to a page and hands out their goods. Opening the popup builds four
 * fixed rows, and drawPbox refills them from postData for the current page, so turning a page or
 * taking a post is just a redraw. A tap on a row's button goes through takePost, which decides
 * whether the goods fit. A grant is redrawn, reported to the server and remembered so that closing
 * saves the game; a refusal opens a message that blocks the other touches until it is dismissed.
 */
#include "hub/popups/post_box.h"

#include "hub/rules/awards.h"
#include "hub/view_menu_ready.h"
#include "services/net_http.h"

#include <fmt/format.h>

namespace hub {
namespace {

constexpr int Notice = 0; // the award kind of a post without goods
// Indexed by page. The track areas meet the thumb: on page 0 the area below it runs from y 188 to
// 631, where the thumb starts, and on page 1 the area above it runs from 311 to 754.
constexpr Point ThumbAt[] = {{1292, 631}, {1292, 188}};
constexpr Rect TrackAbove{1292, 311, 40, 443}, TrackBelow{1292, 188, 40, 443};

const char* iconOf(int awardKind) {
    switch (awardKind) {
    case AWARD_BRAVE: return "postItem1.png";
    case AWARD_MONEY: return "postItem2.png";
    case AWARD_HAPPY: return "postItem3.png";
    case Notice: return "postItem5.png";
    default: return "postItem4.png";
    }
}

// For a guest, or while the network state is "0", nothing is sent and the taking is recorded just
// in the PostEntry.
void sendReceipt(DataCommon& data, const PostEntry& post) {
    if (data.m_intGuest == 0 && data.getNetWorkState() != "0")
        NetHttp::getInstance()->savePostData(post.postId);
}

} // namespace

// The reset to a fresh value drops the page, the taken flag and any message of an earlier opening,
// so each opening starts on page 0 with nothing to save.
void PostBox::initPBox() {
    *this = {};
    m_sprPbox = scene().openPopup(M_V_POST_BOX);
    Node& root = *m_sprPbox;
    root.addSprite({.frame = "f_postBg.png", .at = {518, 10}});
    // addPostRow hangs its nodes on m_sprPbox, so the popup must be open before this loop.
    for (int row = 0; row < Rows; ++row)
        m_postRows[row] = addPostRow(row);
    // The 8 is two pages of Rows posts, written into the text by hand; it has to follow if Rows
    // changes.
    root.addLabel({.text = fmt::format("{}/8", scene().m_DataCommon->m_intPostCount),
                   .koreanFont = Font37T,
                   .size = 36,
                   .box = {179, 62},
                   .color = {248, 231, 210},
                   .at = {872, 812}});
    // Invisible until its press flash, but it is still the sprite that touchPBox tests for the
    // close touch.
    m_sprPboxClose = root.addSprite({.frame = "postClose.png", .at = {1320, 897}, .opacity = 0});
    m_sprPboxScroll = root.addSprite({.frame = "postScrollBar.png", .at = ThumbAt[0]});
    if (isKorean()) {
        root.addSprite({.frame = "postTitle.png", .at = {835, 917}});
        root.addSprite({.frame = "postMsg1.png", .at = {728, 105}});
    } else {
        root.addLabel({.text = lala::getString("F_POSTBOX"), .size = 38, .box = {294, 85}, .outline = {4}, .at = {813, 915}});
        root.addLabel({.text = lala::getString("F_POSTMSG1"),
                       .size = 24,
                       .box = {756, 36},
                       .color = {247, 242, 234},
                       .outline = {2},
                       .at = {581, 103}});
    }
    drawPbox();
}

// Rows go down in steps of 142: row 0 stands at y 568 and row 3 at 142. The icon and the empty
// labels are placeholders until drawPbox fills them.
PostBox::Row PostBox::addPostRow(int row) {
    const NodePtr root = m_sprPbox->addGroup({.at = {0, 568 - 142 * row}});
    const auto addLine = [&root](int y, Color color) {
        return root->addLabel({.koreanFont = Font37T, .size = 28, .box = {246, 36}, .color = color, .at = {837, y - 3}});
    };
    const LabelSpec caption{.text = lala::getString("POPUP_OK"), .size = 36, .box = {145, 153}, .outline = {2}, .at = {20, 0}};
    root->addSprite({.frame = "postRow.png", .at = {596, 44}});
    root->addSprite({.frame = "postTextBg.png", .at = {837, 130}});
    // A braced list is evaluated in the order written, so the flash joins the row after the button
    // it covers.
    return {.root = root,
            .icon = root->addSprite({.frame = "postItem1.png", .at = {643, 50}}),
            .take = addCaptionedSprite(*root, {.frame = "postOkNor.png", .at = {1105, 38}}, caption),
            .takeFlash = root->addSprite({.frame = localFrame("postOkTou.png"), .at = {1105, 38}, .opacity = 0}),
            .title = addLine(138, White),
            .award = addLine(93, {145, 102, 15}),
            .state = addLine(57, {97, 87, 82})};
}

// Row 2 of page 1 is entry 4 * 1 + 2 = 6. The result refers into postData itself, so what takePost
// marks there is seen by the next redraw.
PostEntry& PostBox::postInRow(int row) {
    return scene().m_DataCommon->postData[Rows * m_intPboxLine + row];
}

// Drawing also takes the notices on the page. Redrawing is harmless: takePost answers AlreadyTaken
// for a post taken before and for the id "0" of an empty place, so no second receipt is sent.
void PostBox::drawPbox() {
    for (int i = 0; i < Rows; ++i) {
        PostEntry& post = postInRow(i);
        const Row& row = m_postRows[i];
        row.root->setVisible(post.postId != "0");
        row.icon->setFrame(iconOf(post.postAwardKind));
        row.take->setVisible(post.postAwardKind != Notice);
        row.state->setVisible(post.postAwardKind != Notice);
        row.title->setText(post.postTitle);
        row.award->setText(post.postAwardName);
        row.state->setText(lala::getString(post.postReceive != 0 ? "F_POST_NOT_RECEIVE" : "F_POST_RECEIVE"));
        // A notice has no button: seeing it is taking it, or it would be new at every sign-in.
        if (post.postAwardKind == Notice && takePost(post, *scene().m_infoMom) == Award::Granted)
            sendReceipt(*scene().m_DataCommon, post);
    }
}

void PostBox::touchPBox(Point point) {
    // The message's OK button sets this pointer back to null, which lets touches through again.
    if (m_sprPboxPopup)
        return;
    if (m_sprPboxClose->hit(point)) {
        if (scene().acceptClose())
            m_sprPboxClose->restart(pressFlash(0.05, 0, 0.05, [this] { endPBox(); }));
        // A touch on the close button ends here even when acceptClose refuses it.
        return;
    }
    for (int row = 0; row < Rows; ++row) {
        // An empty row hides its root and a notice hides its button, so neither can be tapped. A
        // taken post keeps its button: the tap sounds and flashes, but selectPbox then changes
        // nothing.
        if (!m_postRows[row].take->onScreen() || !m_postRows[row].take->hit(point))
            continue;
        scene().playEffect(sfx::Tab);
        m_postRows[row].takeFlash->restart(pressFlash(0.1, 0, 0.1));
        return selectPbox(row);
    }
    // With exactly four posts the second page would be empty, so it takes a fifth to turn to it.
    if (m_intPboxLine == 1 && TrackAbove.contains(point))
        turnPostPage(0);
    else if (m_intPboxLine == 0 && TrackBelow.contains(point) && scene().m_DataCommon->m_intPostCount > Rows)
        turnPostPage(1);
}

void PostBox::turnPostPage(int page) {
    m_intPboxLine = page;
    m_sprPboxScroll->setPosition(ThumbAt[page]);
    scene().playEffect(sfx::Select);
    drawPbox();
}

void PostBox::selectPbox(int row) {
    DataCommon& data = *scene().m_DataCommon;
    PostEntry& post = postInRow(row);
    // A refusal leaves the post untaken, so the player can make room and tap again. AlreadyTaken
    // falls to the default and ends in silence.
    switch (takePost(post, *data.m_infoMom)) {
    case Award::Granted: break;
    case Award::NoRoom: return showPopupPbox("F_SBOX", "F_POPUP_ENOUGH");
    case Award::TooManyPacks: return showPopupPbox("F_POPUP_56", "F_POPUP_57");
    case Award::SameItemKept: return showPopupPbox("F_POPUP_SAMEITEM1", "F_POPUP_SAMEITEM2");
    default: return;
    }
    // Makes endPBox save. Notices taken by drawPbox do not set it.
    m_postTaken = true;
    drawPbox();
    sendReceipt(data, post);
}

void PostBox::showPopupPbox(const char* firstKey, const char* secondKey) {
    m_sprPboxPopup = addMessagePopup(*m_sprPbox, {.captionSize = 28, .onOk = [this] {
                                                      m_sprPboxPopup->removeFromParent();
                                                      // Without this, touchPBox would go on ignoring every
                                                      // touch.
                                                      m_sprPboxPopup = nullptr;
                                                  }});
    m_sprPboxPopup->open({"isPopup1.png", {697, 368}, {164, -27}});
    m_sprPboxPopup->addLabel({.text = lala::getString(firstKey),
                              .koreanFont = FontDaum,
                              .size = 30,
                              .box = {503, 40},
                              .color = MessageYellow,
                              .at = {20, 170}});
    m_sprPboxPopup->addLabel(
        {.text = lala::getString(secondKey), .koreanFont = FontDaum, .size = 30, .box = {503, 90}, .at = {20, 80}});
}

void PostBox::endPBox() {
    // The server has the receipts already and will never hand these goods out again.
    if (m_postTaken)
        scene().m_DataCommon->saveGame();
    scene().closePopup(m_sprPbox);
    // A post may have paid money, so the hub's display is drawn again.
    scene().drawMainMoney();
}

} // namespace hub
