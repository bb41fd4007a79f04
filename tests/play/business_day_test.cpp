/*
 * Plays one whole business day on autoplay and checks that the money, stock and stamina the game
 * reports agree with books kept beside it. The ledger hangs on the driver's frame hook and knows
 * the day only as differences between one frame and the next, which it turns into takings, food
 * and stamina due. When autoplay returns, its totals are set against the game's own counters. The
 * hook captures the local ledger by reference, so it has to be cleared before the test body ends.
 */
#include "business/view_business_game.h"
#include "play/play_test.h"

#include <fmt/format.h>

#include <numeric>

namespace business {
namespace {

int total(const auto& counts) {
    return std::accumulate(counts.begin(), counts.end(), 0);
}

// Watches a day frame by frame, and keeps its own books of what the player did.
class Ledger {
public:
    // look() reads m_day and m_mom, so both must stay declared before m_last.
    explicit Ledger(ViewBusinessGame& day) : m_day(day), m_mom(*day.m_infoMom), m_last(look()) {}

    int takings = 0;
    int cooked = 0;
    int handedOver = 0;
    int staminaDue = 0;
    int staminaSpent = 0;

    void watch() {
        const Look now = look();
        const int grade = m_day.m_intStartRating;
        // A sale is booked on the frame where the state turns to R_SERVED, so a served visitor who
        // lingers is not booked twice. States are remembered per kind, which relies on no two
        // visitors of one kind sharing the room.
        for (const Visitor* visitor : m_day.m_vecRoom)
            if (visitor->m_intState == R_SERVED && m_last.states[visitor->m_intKind] != R_SERVED)
                bookSale(*visitor);
        if (now.sticksSold > m_last.sticksSold) {
            takings += m_mom.getSellPrice(PRICE_FISH_CAKE, now.sticksSold - m_last.sticksSold);
            staminaDue += AnswerCost;
        }
        // Stamina is due once per batch, not per piece: food going from 10 to 13 while cooking
        // books 3 cooked and one CookCost. ACTION_SKILL3 adds food for no stamina.
        if (now.food > m_last.food && (isCooking(m_last.action) || m_last.action == ACTION_SKILL3)) {
            cooked += now.food - m_last.food;
            staminaDue += isCooking(m_last.action) ? bookedStamina(CookCost, grade) : 0;
        }
        if (now.onTray > m_last.onTray)
            staminaDue += bookedStamina(PutCost, grade);
        if (holdsBox(now.action) && foodOf(now.action) == 0 && now.action != m_last.action)
            staminaDue += bookedStamina(OpenBoxCost, grade);
        // Rises are ignored, so a refill does not cancel earlier spending: 40 to 60 adds 0, then
        // 60 to 57 adds 3.
        staminaSpent += std::max(m_last.stamina - now.stamina, 0);
        m_last = now;
    }

private:
    struct Look {
        int action, stamina, onTray, food, sticksSold;
        std::array<visitorState, CustomerKindCount> states{};
    };

    Look look() const {
        const int onTray = m_day.m_stuBoxfood.length;
        // The tray is counted in with the stock, so that moving a piece onto it looks neither like
        // cooking nor like a loss.
        Look look{m_day.m_intMamaAction, m_mom.m_int_stamina, onTray, total(m_day.m_intFood) + onTray, m_day.m_intStickSell};
        for (const Visitor* visitor : m_day.m_vecRoom)
            look.states[visitor->m_intKind] = visitor->m_intState;
        return look;
    }

    void bookSale(const Visitor& visitor) {
        for (int food = FOOD_FILEFISH; food < FoodCount; ++food)
            takings += m_mom.getSellPrice(stationOf(food), visitor.charfood.count(food)) *
                       (visitor.m_intKind == CUSTOMER_SINGER ? 2 : 1);
        handedOver += visitor.charfood.length;
        staminaDue += bookedStamina(ServeCost, m_day.m_intStartRating);
    }

    ViewBusinessGame& m_day;
    InfoMom& m_mom;
    Look m_last;
};

class WholeDay : public PlayTest, public testing::WithParamInterface<int> {};

TEST_P(WholeDay, MoneyStockAndStaminaAddUp) {
    play(fmt::format("guest GDATA_POP={} GDATA_LEVEL=45 GDATA_ITEMSTAMINA=60 GDATA_MMISSION_9=77777770\nscene 6\nwait 1.5",
                     GetParam()));
    auto& day = dynamic_cast<ViewBusinessGame&>(*director().scene());
    Ledger ledger(day);
    m_driver.onFrame = [&] { ledger.watch(); };
    play("autoplay");
    m_driver.onFrame = {};

    // Without a minimum of sales the equalities below could hold with hardly anything booked.
    ASSERT_GT(day.m_intSuccNum, 5);
    EXPECT_EQ(day.m_intDayMoney, ledger.takings);
    EXPECT_EQ(total(day.m_intSellNum), ledger.handedOver);
    // Each piece is still in stock, on the tray, handed over in an order or sold as a stick.
    EXPECT_EQ(total(day.m_intFood) + day.m_stuBoxfood.length,
              FoodCount * OpeningStock + ledger.cooked - ledger.handedOver - day.m_intStickSell);
    EXPECT_EQ(ledger.staminaSpent, ledger.staminaDue);
}

// The word of mouth of grades E, A, chaos D and infinity.
INSTANTIATE_TEST_SUITE_P(Grades, WholeDay, testing::Values(0, 60, 201, 400));

} // namespace
} // namespace business
