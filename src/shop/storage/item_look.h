#pragma once

#include <string>

namespace shop {

// How an entry of the storage box is shown. Packages and card packs have only an icon.
struct ItemLook {
    std::string icon{};
    std::string koreanCard{};     // A decoration's whole card, words and all.
    std::string koreanQuestion{}; // The text of the delete confirmation.
    std::string titleKey{};
    std::string textKey{};
    std::string noteKey{};
};

ItemLook lookOfItem(int kind);

} // namespace shop
