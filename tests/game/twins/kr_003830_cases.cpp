// Pulse of coin counter 2: none pending, or either phase at each frame of
// it (the switch to the off phase and the end of a pulse among them), the
// timer out of its range now and then.
#include "tests/game/twins/coins.h"

TWIN_CASES(003830, 300) {
  c.ram8(COUNTER_PULSES + 1, uint8_t(rng.one_in(5) ? 0 : rng.one_in(4) ? rng.next() : 1 + rng.below(3)));
  c.ram8(COUNTER_PHASE + 1, uint8_t(rng.below(2)));
  c.ram8(COUNTER_TIMER + 1, uint8_t(rng.one_in(8) ? rng.next() : rng.below(PULSE_PHASE_FRAMES)));
  c.ram8(COIN_OUTPUTS, uint8_t(rng.next()));
}
