/*
 * Picks what a customer says by drawing evenly from a list of picture names put together for the
 * kind.
 */
#include "business/customers/order_speech.h"

#include "engine/random.h"

#include <vector>

namespace business {
namespace {

using Lines = std::vector<const char*>;

Lines everydayLinesAnd(Lines own) {
    own.insert(own.begin(), {"Com0_0", "Com0_1", "Com0_2", "All0_0", "All0_1", "All0_2"});
    return own;
}

// An entry listed twice is twice as likely: the ordinary customer speaks of the box wanted in 2 of
// 9 cases. For the other kinds the box makes no difference.
Lines linesOf(int kind, Box box) {
    const char* aboutTheBox = box == BOX_EAT_IN ? "Com0_2" : "All0_0";
    switch (kind) {
    case CUSTOMER_ORDINARY:
        return {"Com0_0", "Com0_1", aboutTheBox, aboutTheBox, "All0_1", "All0_2", "Com2_0", "Com3_0", "Com4_0"};
    case CUSTOMER_LANDLADY: return everydayLinesAnd({"Com1_0", "Com2_0", "Com3_0", "Com4_0"});
    case CUSTOMER_TAEKWONDO: return everydayLinesAnd({"Com1_0", "Com4_0", "2_0"});
    case CUSTOMER_NURSE: return everydayLinesAnd({"Com2_0", "Com3_0", "Com4_0", "4_0", "4_1", "4_2"});
    case CUSTOMER_CAPTAIN: return everydayLinesAnd({"Com1_0", "Com2_0", "Com4_0"});
    case CUSTOMER_STREAMER: return {"All0_1", "All0_2", "Com1_0", "7_0", "7_1", "7_2"};
    default: return everydayLinesAnd({"Com1_0", "Com2_0"});
    }
}

} // namespace

std::string randomSpeechFrame(int kind, Box box) {
    const Lines lines = linesOf(kind, box);
    // No list is empty, so the index is valid. Index 7 for CUSTOMER_TAEKWONDO passes the six
    // everyday lines and Com1_0 and gives orderDesaCom4_0.png.
    return std::string("orderDesa") + lines[randomInt(0, static_cast<int>(lines.size()) - 1)] + ".png";
}

} // namespace business
