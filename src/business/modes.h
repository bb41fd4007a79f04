#pragma once

namespace business {

// What the day is doing. The tick and the touches are dispatched by it.
enum View {
    VIEW_LOADING = 0,
    VIEW_START = 1, // the business runs
    VIEW_CRACK = 2,
    VIEW_TUTO = 10,
    VIEW_END = 12,
    VIEW_CUTIN = 13,
    VIEW_BRIEF1 = 14, // the business briefing
    VIEW_BRIEF2 = 15, // the crackdown briefing
    VIEW_AD_1 = 16,   // the interstitial before the day
    VIEW_ENV = 32,
    VIEW_REGULAR = 34,
    VIEW_EXITQ = 38,
};

// Why the business stands still.
enum PauseKind {
    PAUSE_NONE = 0,
    PAUSE_OPTION = 1,
    PAUSE_CRACKDOWN = 2,
    PAUSE_MAMASKILL3 = 3, // any of the mother's skills
    PAUSE_CARD = 20,      // + customer kind
    PAUSE_ITEM = 40,      // + ring number
};

enum DayTime { TIME_MORNING, TIME_AFTERNOON, TIME_EVENING, TIME_CLOSING };

} // namespace business
