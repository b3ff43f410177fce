// Large explosion frame: the sound gate open or closed, the open one
// muted, out of range or playing the code's voice entry, busy or idle, at
// any ring offset; the timer running out or not, the piece finding room or
// not, and the smoke's first frame drawn into list E and damped.
#include "tests/game/twins/effects.h"

TWIN_CASES(03B0E2, 300) {
  const bool open = rng.one_in(2);
  sound::gate(c, rng, open);
  if (open) {
    sound::ring_index(c, rng);
    sound::play_path(c, rng, EXPLOSION_SOUND);
    sound::voices_busy(c, rng, 4);
    sound::voice_entry(c, rng, EXPLOSION_SOUND);
  }
  effects::explosion(c, rng, {15}, 0x3B9B8);
  c.ram32(GROUND_SCROLL_DY, effects::fixed(rng));
}
