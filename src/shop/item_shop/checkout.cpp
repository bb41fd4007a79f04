// The counters, the buy button and the popups of a purchase.
#include "shop/item_shop/view_item_shop.h"

#include <utility>

namespace shop {
namespace {

// Fills only the keys a popup needs and leaves the layout to `Dialog::open`: a message alone, a
// title alone, or a title with a line. Confirm is the one kind that draws on the product, and the
// one with a Cancel button.
DialogText textOf(ShopPopup kind, const ProductLook& product) {
    const auto headed = [](const char* frame, const char* title, const char* line) {
        return DialogText{.koreanFrame = frame, .title = title, .line = line};
    };
    using enum ShopPopup;
    switch (kind) {
    case ShortOfCourage: return {.koreanFrame = "newTextItemEtc4.png", .message = "F_POPUP_5"};
    case ShortOfMoney: return {.koreanFrame = "newTextItemEtc5.png", .message = "F_POPUP_16"};
    case Confirm: return {.koreanFrame = product.question, .title = product.nameKey, .line = "F_POPUP_41", .asks = true};
    case Bought: return {.koreanFrame = "newTextItemEtc11.png", .title = "F_POPUP_42"};
    case Owned: return headed("newTextItemEtc1.png", "F_POPUP_54", "F_POPUP_55");
    case TooManyPacks: return headed("newTextItemEtc2.png", "F_POPUP_56", "F_POPUP_57");
    case BoxFull: return headed("newTextItemEtc6.png", "F_SBOX", "F_POPUP_58");
    case SecondSlotFirst: return headed("newTextItemEtc9.png", "F_POPUP_59", "F_POPUP_60");
    case AllSlotsOpen: return headed("newTextItemEtc10.png", "F_POPUP_61", "F_POPUP_62");
    case SecondSlotOwned: return headed("newTextItemEtc10.png", "F_MAIN_POPUP10", "F_MAIN_POPUP11");
    case SecondSlotBought: return headed("newTextItemEtc12.png", "F_POPUP_43", "F_POPUP_44");
    case ThirdSlotBought: return headed("newTextItemEtc13.png", "F_POPUP_43", "F_POPUP_44");
    case None: break;
    }
    return {};
}

} // namespace

void ViewItemShop::initCheckout() {
    const auto addCounter = [this](Size box, Point at) {
        // Anchored and aligned at the right, so a growing number extends to the left and its last
        // digit stays put.
        return m_sprIsBg->addLabel(
            {.koreanFont = Font37T, .size = 36, .box = box, .align = Align::Right, .at = at, .anchor = BottomRight});
    };
    m_lbIsBrave = addCounter({160, 46}, {1143, 125});
    m_lbIsMoney = addCounter({186, 46}, {1437, 125});
    m_lbIsBrave->setText(std::to_string(m_infoMom->m_intBrave));
    showShortMoney();

    addCaptionedMenu(
        *m_sprIsBg,
        {.normal = "isBtnPayNor.png",
         .pressed = "isBtnPayTou.png",
         .at = {1482, 91},
         .onPress = [this] { callbackIs(Button::Buy); }},
        {.text = lala::getString("F_ITEMSHOP_BUYING"), .size = 48, .box = {230, 76}, .outline = {4}, .at = {15, 22}});

    m_sprIsPopup = addDialog(
        *this, {.frame = "isPopup1.png",
                .koreanButtons = {"isPopupOkNor.png", "isPopupOkTou.png", "isPopupCancelNor.png", "isPopupCancelTou.png"},
                .onOk = [this] { callbackIs(Button::Ok); },
                .onCancel = [this] { callbackIs(Button::Cancel); }});
}

void ViewItemShop::showShortMoney() {
    m_infoMom->mainMoney();
    m_lbIsMoney->setText(m_infoMom->m_strMainMoney);
}

void ViewItemShop::callbackIs(Button button) {
    if (quitPopupShown())
        return;
    if (button == Button::Buy) {
        // A second press of Buy does nothing until the open popup has been answered.
        if (m_intIsPopup != ShopPopup::None)
            return;
        playEffect(sfx::Buy);
        return itemShopPopup(checkPrice(*m_infoMom, productsOf(m_intIsTitleKey)[selectedRow()].price));
    }
    playEffect(button == Button::Ok ? sfx::Select : sfx::Refuse);
    // Hiding comes before paying, because `itemShopPopupPay` opens the same dialog again with the
    // result, which a later hide would close.
    m_sprIsPopup->hide();
    // The exchange clears the state for OK and Cancel alike and gives back the popup that was
    // answered. Only OK on Confirm buys; on a shortage or a result it just closes the popup.
    // Clearing after the payment would wipe the result's state and let Buy through while that
    // popup is open.
    if (std::exchange(m_intIsPopup, ShopPopup::None) == ShopPopup::Confirm && button == Button::Ok)
        itemShopPopupPay();
}

void ViewItemShop::itemShopPopup(ShopPopup kind) {
    m_intIsPopup = kind;
    // None opens nothing and leaves Buy free; `purchase` returns it when `saveItem` gives an
    // answer that has no popup.
    if (kind != ShopPopup::None)
        m_sprIsPopup->open(textOf(kind, lookOf(m_intIsTitleKey, selectedRow())));
}

// The row is read again here and not kept from the Buy press, so the selection must stay put while
// Confirm is open, or a product would be charged whose price was not checked.
void ViewItemShop::itemShopPopupPay() {
    const ShopTab tab = m_intIsTitleKey;
    const ShopPopup result = purchase(*m_DataCommon, productsOf(tab)[selectedRow()]);
    itemShopPopup(result);

    m_lbIsBrave->setText(std::to_string(m_infoMom->m_intBrave));
    // Pets and packages cost courage alone, so the money label is left as it is for them.
    if (tab == ShopTab::Money || tab == ShopTab::Tools)
        showShortMoney();
    else if (tab == ShopTab::Clothes || (tab == ShopTab::Rings && result == ShopPopup::Bought))
        m_lbIsMoney->setText(std::to_string(m_infoMom->m_long_Money));
}

} // namespace shop
