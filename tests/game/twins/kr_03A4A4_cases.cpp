// Large object pool allocator: its sixteen records free, in use or mixed,
// the toggle on both sides of bit 7.
#include "tests/game/twins/pools.h"

TWIN_CASES(03A4A4, 300) { pools::allocator_call(c, rng, pools::LARGE_POOL); }
