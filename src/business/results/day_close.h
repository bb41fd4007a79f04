#pragma once

#include "business/feature.h"
#include "business/results/day_rules.h"
#include "ui/message_popup.h"

namespace business {

// The two buttons of the results: the day's one video offer, and the close, which saves and leads back to the hub.
struct DayClose : Feature<DayClose> {
    bool m_intAdShow = false; // from the press of the offer until the video's result
    MenuPtr m_menuOverClose;

    void buildClosingButtons();

private:
    void pressOffer();
    void pauseSound();
    void showVideo();
    void callbackReward(int result);
    void payOffer();
    void showComPopup(const std::string& text);
    void callbackCom();
    void closeDay();
    std::string offerText() const;
    std::string offerCaption() const;

    AdOffer m_intAdOffer = AdOffer::Buzz;
    bool m_intRewardOk = false; // the offer has been paid
    MenuPtr m_menuAdOffer;
    MessagePopupPtr m_sprOverPopup;
    LabelPtr m_lbOverPopup;
};

} // namespace business
