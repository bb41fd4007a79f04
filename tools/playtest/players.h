#pragma once

#include "engine/store.h"
#include "playtest/driver.h"

namespace business {
class ViewBusinessGame;
}

// The commands that take many touches.
namespace playtest {

// Stores a new guest's save with the tutorial and the briefings behind her, then these entries.
void storeGuest(const std::vector<Store::Entry>& entries);
// Puts such a save on the server and signs its owner in on this device. The shop's name is also her user id.
void storeMember(const std::string& shopName, const std::vector<Store::Entry>& entries);
// The `guest` command of a player at the highest grade who has everything, so that a day shows all it has: cards,
// items, rings and missions.
std::string guestWithEverything();
// From the launch, through the title, to the hub's menu with no popup open.
void walkToHub(Driver& driver);

// Plays the running business day to its results screen as a good player would.
void autoplay(Driver& driver);
// The same for a while, or until the day ends. Nothing in any other scene.
void keepStall(Driver& driver, double seconds);
// One move against a briefing, a crackdown, a thief or a runner; false when there is none to make.
bool handleTrouble(Driver& driver, business::ViewBusinessGame& day);

// Random touches, drags, back keys and waits that never end the game.
void monkey(Driver& driver, int inputs);

} // namespace playtest
