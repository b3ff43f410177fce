// Launch: a free slot first, last, among others or none; spawn bytes over
// the direction table, launch speeds at the word's edges; the sound of
// code 31 (a voice start) played, muted, out of range or shut out by the
// request gate.
#include "tests/game/twins/reach_cases.h"

TWIN_CASES(095102, 300) {
  uint32_t a4 = elements_cases::record(c, rng);
  reach_cases::slots(c, rng, a4);
  for (uint32_t k : {RC_POS_X, RC_POS_Y, RC_POS_Z}) c.ram32(a4 + k, rng.next());
  uint8_t spawn = uint8_t(rng.below(0x80));
  c.ram8(a4 + RC_SPAWN_A, spawn);
  c.rom8(RC_DIRECTIONS + spawn, uint8_t(rng.next()));
  c.ram16(a4 + RC_LAUNCH_SPEED, reach_cases::speed(rng));
  c.ram16(a4 + RC_HIT_FLASH, uint16_t(rng.next()));
  trig::table(c, rng);
  sound::gate(c, rng, !rng.one_in(5));
  sound::play_path(c, rng, RC_LAUNCH_SOUND);
  sound::voice_entry_of_kind_2(c, rng, RC_LAUNCH_SOUND);
  sound::voices_busy(c, rng, 3);
  sound::ring_index(c, rng);
}
