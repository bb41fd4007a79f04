#include "playtest/players.h"

namespace playtest {

void autoplay(Driver&) {
    throw Failure("no business day is running");
}

} // namespace playtest
