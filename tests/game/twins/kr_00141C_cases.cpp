// Sound start-up arming: idle (armed, the timer from 0) or running, of
// any flag byte and timer.
#include "tests/game/twins/sound.h"

TWIN_CASES(00141C, 100) {
  c.ram8(SOUND_RESTART, uint8_t(rng.one_in(2) ? rng.below(0x80) : 0x80 | rng.next()));
  c.ram16(SOUND_RESTART_TIMER, uint16_t(rng.next()));
}
