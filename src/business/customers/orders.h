#pragma once

#include "business/kitchen/foods.h"

class InfoMom;

namespace business {

// A customer's order, priced when it is placed.
struct StuCharFood : StuBoxfood {
    int m_moneyP = 0; // what a sale brings
    int m_moneyM = 0; // what a failed sale costs
};

// Who may come: the singer and the columnist are attendance rewards.
struct Clientele {
    bool singer = false;
    bool columnist = false;
};

// A kind that is not among those present; never the fish-cake customer.
int randChar(Clientele clientele, const std::array<int, 4>& present);

// `roll` is 0 to 99.
int orderLength(int grade, int roll);
StuCharFood randomCook(InfoMom& mom, int kind);
void priceOrder(StuCharFood& order, InfoMom& mom, int kind);

// The patience bar's run, and the tick in the room from which the customer shows impatience.
int patienceSeconds(int grade);
int impatienceTick(int grade);

int percentOf(int amount, int percent);
// What the landlady's card pays on her arrival, and what a sale brings while the streamer's buff runs.
int landladyPayOut(int price, int star, bool allCards);
int streamerPrice(int price, int star);

} // namespace business
