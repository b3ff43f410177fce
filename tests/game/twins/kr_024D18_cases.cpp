// Sine wobble: frames of random phases, steps and amplitudes (the third
// small enough that four times it is still a word), both silent amplitudes
// of the example, flipped or not.
#include "tests/game/twins/raster.h"

TWIN_CASES(024D18, 300) {
  raster::byte_sine(c, rng);
  c.ram8(SCREEN_FLIP, lines::switch_byte(rng));
  c.ram32(RNG_STATE, rng.next());
  uint32_t frame = 0x41C000 + 2 * rng.below(0x800);
  c.a[6] = frame;
  for (uint32_t off = 48; off >= 18; off -= 2) c.ram16(frame - off, uint16_t(rng.next()));
  c.ram16(frame - 20, uint16_t(rng.range(-8192, 8191)));
  if (rng.one_in(6)) {
    c.ram16(frame - 44, 0);
    c.ram16(frame - 36, 0);
  }
  c.sr = uint16_t(0x2700 | rng.below(32));
}
