/*
 * Works out how a product looks and reads from its tab and its row in that tab's product list.
 * `lookOf` builds frame names and text keys by number; the texts are looked up at once, while
 * names and captions stay keys for the caller to look up. The row is used as an index without a
 * check, so callers must keep it within `productsOf(tab)`.
 */
#include "shop/item_shop/catalogue.h"

#include "services/lala.h"
#include "ui/localized.h"

#include <fmt/format.h>

namespace shop {
namespace {

using fmt::format;
using lala::getString;

// The Korean detail panel has a second text where the other languages say it all in one.
constexpr const char* KoreanMoneyBase[] = {"주화 5만원", "주화 10만원", "주화 50만원", "주화 100만원", "주화 300만원"};
// Base and extra in units of 10,000, one entry per row of `MoneyProducts`. Row 2 sells 750,000,
// which is (50 + 25) here, so a changed amount must be changed here too.
constexpr const char* KoreanMoneyBonus[] = {"(5 + 0)", "(10 + 0)", "(50 + 25)", "(100 + 60)", "(300 + 200)"};
constexpr const char* KoreanPackageGoods[] = {
    "IDOL 한복\nLv.50 고속 레벨업 \n용기조각 100개",
    "메인 전용 아이템1\n(여고생 풍선1)",
    "메인 전용 아이템1\n(먹방 스타 풍선1)",
    "메인 전용 아이템1\n(마마프로필1)\n(원더우맘 세트1)",
};
// Needs an entry for each of the six package rows, because `lookOf` indexes it by row without the
// bounds test that `packageContents` makes for the goods.
constexpr const char* KoreanPackageNotes[] = {
    "Lv.2 랜덤 카드팩 1개\n보관함에서 볼 수 있습니다",
    "단단한 철제금고1\n(주화1,500,000)\n를 획득한다.",
    "단단한 철제금고1\n(주화2,000,000)\n를 획득한다.",
    "단단한 철제금고1\n(주화4,000,000)\n를 획득한다.",
    "보관함에서 볼 수 있습니다.",
    "보관함에서 볼 수 있습니다.",
};

ProductLook petLook(bool cat) {
    const char* pet = cat ? "CAT" : "DOG";
    return {.frame = cat ? "isCat.png" : "up3IsDogBg.png",
            .highlight = "isCatTou.png",
            .question = cat ? "newTextItemFat.png" : "up3IsText1.png",
            .nameKey = format("F_ITEM_{}_T1", pet),
            .texts = {getString(format("F_ITEM_{}_B1_1", pet)), getString(format("F_ITEM_{}_B1_2", pet))}};
}

std::string packageContents(int row) {
    // The Korean goods cover rows 0 to 3, so rows 4 and 5 fall through to the string table in
    // Korean too, row 4 as F_ITEM_PACKAGE_B4_1.
    if (isKorean() && row < std::ssize(KoreanPackageGoods))
        return KoreanPackageGoods[row];
    return getString(row == 0 ? "F_ITEM_PACKAGE_M1" : format("F_ITEM_PACKAGE_B{}_1", row));
}

} // namespace

ProductLook lookOf(ShopTab tab, int row) {
    // Frames and keys count from 0 or from 1, depending on the tab: the first tool is
    // isToolNor0.png but F_ITEM_TOOL_T1.
    const int number = row + 1;
    switch (tab) {
    case ShopTab::Money:
        return {.frame = format("isMoneyNor{}.png", row),
                .highlight = format("isMoneyTou{}.png", row),
                .picture = format("isInfoMoney{}.png", row),
                .question = format("newTextItemG{}.png", number),
                .nameKey = format("F_ITEM_MONEY_B{}_1", number),
                .captionKey = format("F_ITEM_MONEY_T{}", number),
                .texts = {isKorean() ? KoreanMoneyBase[row] : getString(format("F_ITEM_MONEY_B{}_1", number)),
                          byLanguage(KoreanMoneyBonus[row], "")}};
    case ShopTab::Tools:
        return {.frame = format("isToolNor{}.png", row),
                .highlight = format("isToolTou{}.png", row),
                .picture = format("isInfoTool{}.png", row),
                .question = format("newTextItemT{}.png", number),
                .nameKey = format("F_ITEM_TOOL_T{}", number),
                .texts = {getString(format("F_ITEM_TOOL_B{}_1", number))}};
    case ShopTab::Rings:
        return {.frame = format("isSkillNor{}.png", number),
                .highlight = format("isSkillTou{}.png", number),
                .picture = format("isInfoSkill{}.png", number),
                .question = format("newTextItemSk{}.png", number),
                .nameKey = format("F_TITLE_SKILL{}", number),
                .texts = {getString(format("F_BRIEF_SKILL{}", number))}};
    case ShopTab::Clothes: {
        // The text keys follow the item number, which skips 15, and not the row. Row 14 is item
        // 16, so it takes isCloth14.png, newTextItemSkin15.png and F_TITLE_SKIN16.
        const int item = ClothesProducts[row].n;
        return {.frame = format("isCloth{}.png", row),
                .highlight = "isCatTou.png",
                .question = format("newTextItemSkin{}.png", number),
                .nameKey = format("F_TITLE_SKIN{}", item),
                .texts = {getString(format("F_BRIEF_SKIN{}_1", item)), getString(format("F_BRIEF_SKIN{}_2", item))}};
    }
    case ShopTab::Pets: return petLook(PetProducts[row].kind == IM_KIFAT1);
    case ShopTab::Packages:
        return {.frame = format("isPackage{}.png", row),
                .highlight = "isPackageTou.png",
                .question = format("newTextItemPack{}.png", number),
                .nameKey = format("F_ITEM_PACKAGE_T{}", row),
                .texts = {packageContents(row), byLanguage(KoreanPackageNotes[row], "")}};
    }
    return {};
}

// A short text wins over the digits: 2,500,000 reads 2.5M, while 30,000 has none and reads 30000.
std::string priceText(const Price& price) {
    return price.shortText ? price.shortText : std::to_string(price.amount);
}

} // namespace shop
