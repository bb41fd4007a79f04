#pragma once

#include <algorithm>

namespace shop {

// The three products on the cards. Scrolling keeps the selection among them.
struct CardWindow {
    static constexpr int Cards = 3;

    int m_intIsListMax = 0; // The tab's number of products.
    int m_intIsListFirst = 0;
    int m_intIsProductSel = 0;

    constexpr bool canScrollLeft() const { return m_intIsListFirst > 0; }
    constexpr bool canScrollRight() const { return m_intIsListFirst + Cards < m_intIsListMax; }

    // The highlight stays where it is and the products move under it.
    constexpr void scrollLeft() {
        --m_intIsListFirst;
        --m_intIsProductSel;
    }
    // The highlight moves with its product for as long as that is shown.
    constexpr void scrollRight() { m_intIsProductSel = std::max(m_intIsProductSel, ++m_intIsListFirst); }
};

} // namespace shop
