// Coin sound: the timer started, counting down, running out (sound code 3
// requested, or not before start-up or while the sound board restarts),
// the voice busy or idle, muted or out of range, across the ring's wrap.
#include "tests/game/twins/coins.h"

TWIN_CASES(003BF6, 300) { coin::coin_sound(c, rng); }
