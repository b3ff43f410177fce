// Huge object pool allocator: its four records free, in use or mixed, the
// toggle on both sides of bit 7.
#include "tests/game/twins/pools.h"

TWIN_CASES(03A42E, 300) { pools::allocator_call(c, rng, pools::HUGE_POOL); }
