#pragma once

#include "bench/rig.h"

#include <benchmark/benchmark.h>

namespace bench {

// As the hub asks for the time of day's tune and then its theme in one frame, and as seven tunes are asked for a frame
// apart, from silence and while the hub's entry plays: how long after it is asked for the last tune starts, in
// milliseconds, and in how many rounds a tune that was replaced was heard.
benchmark::UserCounters musicStarts(Rig& rig);

} // namespace bench
