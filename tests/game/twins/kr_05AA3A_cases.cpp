// Pull-up: pitch bytes around 62..66 (the turn's first frame then runs, its
// last too when the course already points back), or anywhere.
#include "tests/game/twins/pitch_flyer_cases.h"

TWIN_CASES(05AA3A, 300) {
  using namespace pitch_flyer_cases;
  bool turn_ends = rng.one_in(6);
  uint32_t at = flyer(c, rng, depth(rng, turn_ends ? ARRIVAL : 0x100), rng.one_in(4) ? int32_t(rng.below(64)) : rng.range(256, 0x7FFF));
  uint8_t spawn = uint8_t(rng.next());
  c.ram8(at + PF_SPAWN_COURSE, spawn);
  uint8_t course = uint8_t(rng.next());
  if (turn_ends) course = uint8_t(spawn + 128);
  else if (course == uint8_t(spawn + 128)) course++;
  c.ram8(at + PF_COURSE, course);
  int32_t pitch = rng.one_in(2) ? rng.range(60, 68) : int32_t(rng.below(256));
  c.ram16(at + PF_PITCH, uint16_t(pitch << 8 | rng.below(256)));
}
