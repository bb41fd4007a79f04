/*
 * Turns a customer kind, a phase and a star into a set of sounds, each with its own wait.
 * startBuffSound reads the whole table and starts the cues of each row that fits, so rows for one
 * kind and phase add up. A combination without a row is silent, such as the nurse with
 * SOUND_EFFECT.
 */
#include "business/view_business_game.h"

namespace business {
namespace {

constexpr double Now = -1; // A wait of 0 is the next frame.

// Waits count from the call, not from the cue before: all of a row's cues are scheduled together.
struct Cue {
    double wait;
    int effect;
};

// Grand is a star that has a cut-in and Bronze one that has none; Any fits both.
enum Stars { Any, Bronze, Grand };

struct Run {
    int kind;
    BuffSound phase;
    Stars stars;
    std::vector<Cue> cues;
};

using namespace sfx;
constexpr int Fanfare = Card1b; // Of every cut-in.
constexpr int Catch = Card2Effect;

// Must stand above Runs, which copies it: the objects of one source file are initialised from top
// to bottom.
const std::vector<Cue> GuardRing{{Now, ItemSkill}, {1.8, Catch}, {2.0, ItemSkillEffect}};

// Every row that matches is played.
const Run Runs[] = {
    {CUSTOMER_LANDLADY, SOUND_CARD, Any, {{Now, Card1}}},
    {CUSTOMER_LANDLADY, SOUND_CARD, Bronze, {{1.0, Payment2}}},
    {CUSTOMER_LANDLADY, SOUND_PAY_OUT, Grand, {{0, Fanfare}, {1.0, Payment2}}},
    {CUSTOMER_LANDLADY, SOUND_RING, Any, {{Now, ItemSkill}, {1.8, Payment2}}},

    {CUSTOMER_TAEKWONDO, SOUND_CARD, Any, {{Now, Card2}}},
    {CUSTOMER_TAEKWONDO, SOUND_EFFECT, Bronze, {{0.1, Catch}}},
    {CUSTOMER_TAEKWONDO, SOUND_EFFECT, Grand, {{0.1, Fanfare}, {1.0, Catch}}},
    {CUSTOMER_TAEKWONDO, SOUND_RING, Any, GuardRing},

    {CUSTOMER_COURIER, SOUND_CARD, Any, {{Now, Card3}}},
    {CUSTOMER_COURIER, SOUND_EFFECT, Bronze, {{0.1, Catch}}},
    {CUSTOMER_COURIER, SOUND_EFFECT, Grand, {{0.1, Fanfare}, {2.2, Catch}}},
    {CUSTOMER_COURIER, SOUND_RING, Any, GuardRing},

    {CUSTOMER_NURSE, SOUND_CARD, Bronze, {{Now, Card4}, {1.0, Card4Effect}}},
    {CUSTOMER_NURSE, SOUND_CARD, Grand, {{Now, Card4}, {1.0, Fanfare}, {2.5, Card4Effect}}},
    {CUSTOMER_NURSE, SOUND_RING, Any, {{Now, Card4}, {Now, ItemSkill}, {1.8, Card4Effect}}},

    {CUSTOMER_CAPTAIN, SOUND_CARD, Any, {{Now, Card5}}},
    {CUSTOMER_CAPTAIN, SOUND_EFFECT, Bronze, {{0.1, Catch}}},
    {CUSTOMER_CAPTAIN, SOUND_EFFECT, Grand, {{0.1, Fanfare}, {2.2, Catch}}},
    {CUSTOMER_CAPTAIN, SOUND_RING, Any, GuardRing},

    {CUSTOMER_SCHOOLGIRL, SOUND_CARD, Any, {{Now, Card6}}},
    {CUSTOMER_SCHOOLGIRL, SOUND_EFFECT, Bronze, {{0.1, Card6}, {0.1, Payment1}}},
    {CUSTOMER_SCHOOLGIRL, SOUND_EFFECT, Grand, {{0.1, Fanfare}, {1.6, Payment1}}},
    {CUSTOMER_SCHOOLGIRL, SOUND_RING, Any, {{Now, ItemSkill}, {1.8, Payment1}, {2.1, Payment2}}},

    {CUSTOMER_STREAMER, SOUND_CARD, Bronze, {{Now, Card7}, {1.0, Card7Effect1}}},
    {CUSTOMER_STREAMER, SOUND_CARD, Grand, {{Now, Card7}, {1.0, Fanfare}, {2.8, Card7Effect1}}},
    {CUSTOMER_STREAMER, SOUND_EFFECT, Any, {{0.1, Card7Effect2}, {0.3, Payment2}}},
    {CUSTOMER_STREAMER, SOUND_RING, Any, {{Now, ItemSkill}, {2.0, Card7Effect2}, {2.1, Payment2}}},
};

} // namespace

// A landlady's card without a cut-in fits two rows: Card1 at once and Payment2 after 1 second.
// With a cut-in it plays Card1 alone, and the fanfare and Payment2 come with SOUND_PAY_OUT. The
// ring rows all fit any star, so calls for a ring can leave `star` out.
void CardSounds::startBuffSound(int kind, int phase, int star) {
    const Stars stars = hasCutIn(star) ? Grand : Bronze;
    for (const Run& run : Runs) {
        if (run.kind != kind || run.phase != phase || (run.stars != Any && run.stars != stars))
            continue;
        for (const Cue& cue : run.cues) {
            // An exact comparison is fine here, since the value is copied from the constant and
            // never calculated.
            if (cue.wait == Now)
                playEffect(cue.effect);
            else
                scene().playEffectAfter(cue.wait, cue.effect);
        }
    }
}

} // namespace business
