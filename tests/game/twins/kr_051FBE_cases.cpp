// The turret step: waiting on and beside its reach, active with its timer
// running or out, reloading; paused, held; difficulty at its ends (reload
// 56 / check 28 at 0, 41 / 13 at 31); the barrel anywhere against the
// players it aims at, near or far.
#include "tests/game/twins/turret_cases.h"

TWIN_CASES(051FBE, 300) { turret_cases::turret(c, rng, false); }
