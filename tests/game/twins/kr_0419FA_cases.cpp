// A puff's frame: see spinner_cases.h.
#include "tests/game/twins/spinner_cases.h"

// Points a2 at the trail's first puff, then gives it a state, a frame count and random frame
// tables.
TWIN_CASES(0419FA, 300) {
  const uint32_t at = spinner_cases::SPINNER + SP_TRAIL;
  c.a[2] = at;
  spinner_cases::puff(c, rng, at);
  static constexpr uint16_t STATES[] = {1, 2, 0, 3, 0x8001};
  const uint16_t state = rng.pick(STATES);
  c.ram16(at + PUFF_STATE, state);
  // State 1 counts to 6 at most, the last index of the seven short words; other states reach 9,
  // the last of the ten long ones.
  c.ram16(at + PUFF_FRAMES, uint16_t(rng.range(0, state == 1 ? 6 : 9)));
  for (uint32_t i = 0; i < 7; i++) c.rom16(SP_SHORT_FRAMES + 2 * i, uint16_t(rng.next()));
  for (uint32_t i = 0; i < 10; i++) c.rom16(SP_LONG_FRAMES + 2 * i, uint16_t(rng.next()));
}
