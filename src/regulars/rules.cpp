/*
 * Decides whether a customer can get a treat or become a regular, and answers with the message to
 * show. The checks run in a fixed order and the first that fails gives the reason, so a customer
 * who can never be a regular is not asked for a card.
 */
#include "regulars/rules.h"

namespace regulars {

Message offerTreat(const InfoMom& mom, int kind) {
    if (!canBeRegular(kind))
        return Message::NeverRegular;
    if (mom.m_infoVisitorN->checkRegular(kind) < 0)
        return Message::NotRegular;
    if (mom.m_infoVisitorN->checkSatisfaction(kind))
        return Message::FullySatisfied;
    return mom.braveCheck(TreatCost) ? Message::AskTreat : Message::NoCourage;
}

// Checks nothing itself, so it belongs after an AskTreat from offerTreat.
void giveTreat(InfoMom& mom, int kind) {
    mom.m_infoVisitorN->plusSatisfaction(kind, TreatSatisfaction);
    mom.braveMinus(TreatCost);
}

std::optional<Message> registerRegular(InfoVisitorN& regulars, int kind, int card) {
    if (!canBeRegular(kind))
        return Message::NeverRegular;
    if (card == 0)
        return Message::NoCardChosen;
    switch (regulars.addLike(kind, card)) {
    case LIKE_ALL_TAKEN: return Message::ThreeRegulars;
    case LIKE_NO_SLOT: return Message::NoFreeSlot;
    case LIKE_ALREADY_REGULAR: return Message::AlreadyRegular;
    default: return std::nullopt;
    }
}

} // namespace regulars
