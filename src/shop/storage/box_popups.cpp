// The offer of more places, and the box's messages.
#include "shop/colors.h"
#include "shop/storage/item_look.h"
#include "shop/storage/view_item_keep.h"

namespace shop {

// Both dialogs are made once and reopened with different texts. Their buttons carry separate
// Button values, so an answer to the offer is told apart from an answer to a message.
void ViewItemKeep::initPopups() {
    const auto addPopup = [this](const char* frame, Button ok, Button cancel) {
        return addDialog(
            *this, {.frame = frame,
                    .koreanButtons = {"kiAskPopBtnNor1.png", "kiAskPopBtnTou1.png", "kiAskPopBtnNor2.png", "kiAskPopBtnTou2.png"},
                    .onOk = pressing(ok),
                    .onCancel = pressing(cancel)});
    };
    m_sprKiExtensionPop = addPopup("kiExtensionPop.png", Button::ExpandOk, Button::ExpandCancel);
    m_sprKiMsgPopup = addPopup("gPopup2.png", Button::PopupOk, Button::PopupCancel);
}

// The price depends on the present capacity: with 20 places the offer reads 1,000,000.
void ViewItemKeep::showKiExtension() {
    m_intKiState = KI_EXTENSION_P;
    m_sprKiExtensionPop->open({.koreanFrame = "newTextKiEtc5.png", .title = "F_POPUP_40", .line = "F_POPUP_29", .asks = true});
    Node& text = m_sprKiExtensionPop->content();
    text.setPosition({21, 120}); // Above the price plate.
    text.addLabel({.text = groupThousands(expansionPrice(m_infoMom->m_intKeepMaxNum)),
                   .koreanFont = Font37T,
                   .size = 38,
                   .box = {220, 50},
                   .color = PaleGold,
                   .at = {166, -40}});
}

// The dialog is closed and the state is back to normal before the purchase is tried, so the
// message about short money opens from the ordinary state.
void ViewItemKeep::answerExtension(bool accepted) {
    playEffect(accepted ? sfx::Select : sfx::Refuse);
    m_sprKiExtensionPop->hide();
    m_intKiState = KI_NORMAL;
    if (!accepted)
        return;
    if (buyExpansion(*m_infoMom))
        scrollSetKi(m_intKiScrollStay);
    else
        showKiPopup(Popup::ShortOfMoney);
}

// The kind is remembered because all the messages share one dialog, and answerPopup needs to know
// which one was answered.
void ViewItemKeep::showKiPopup(Popup kind) {
    m_intKiPopup = kind;
    Dialog& popup = *m_sprKiMsgPopup;
    switch (kind) {
    case Popup::CannotDelete: return popup.open({.koreanFrame = "newTextKiEtc2.png", .message = "F_POPUP_17"});
    case Popup::BoxFull:
        popup.open({.koreanFrame = "newTextKiEtc3.png", .message = "F_POPUP_ENOUGH"});
        if (wouldLoseCardPack(*m_infoMom, selectedKind())) // The box may look half empty, so say what is in the way.
            popup.content().addLabel({.text = lala::getString("KEEP_PACKS_FIRST"),
                                      .koreanFont = Font1,
                                      .size = 26,
                                      .box = {470, 44},
                                      .color = DuskyGold,
                                      .at = {14, 8}});
        return;
    case Popup::ShortOfMoney: return popup.open({.koreanFrame = "newTextKiEtc1.png", .message = "F_POPUP_16"});
    case Popup::ConfirmDelete: {
        // The profile and the ranking rewards have no Korean question picture. askToDelete sends
        // them to CannotDelete, so they do not reach this case.
        const ItemLook item = lookOfItem(selectedKind());
        return popup.open({.koreanFrame = item.koreanQuestion,
                           .title = item.titleKey,
                           .line = "F_POPUP_27",
                           .note = "F_POPUP_28",
                           .asks = true});
    }
    case Popup::None: return;
    }
}

// Accepting matters for ConfirmDelete alone; the other messages just close.
void ViewItemKeep::answerPopup(bool accepted) {
    playEffect(accepted ? sfx::Select : sfx::Refuse);
    if (accepted && m_intKiPopup == Popup::ConfirmDelete) {
        // Must come before drawKeepItem, which sets the selected slot back to 0.
        m_infoMom->deleteItem(selectedKind());
        drawKeepItem();
    }
    m_sprKiMsgPopup->hide();
    m_intKiPopup = Popup::None;
}

} // namespace shop
