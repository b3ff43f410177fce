// Charging gun frame: stopping only; opening at every count but the 15th
// (at its edges 14 and 16, wrapped from 255); open with the count below 56
// while cancelled (72 and the stop), at 57..71, and from 72 with an
// opening count of 0, positive or negative; 71 -> 72 with count 0 changes
// only the count.
#include "tests/game/twins/charge_gun.h"

TWIN_CASES(08064E, 300) {
  const uint32_t g = charge_gun::record(c, rng);
  charge_gun::stop_sound(c, rng);
  const bool stop = rng.one_in(6);
  c.ram16(g + CG_STOP_ONLY, stop ? uint16_t(rng.range(0x8000, 0xFFFF)) : uint16_t(rng.below(0x8000)));
  c.ram16(g + CG_FRAME, uint16_t(rng.next()));
  c.ram8(g + CG_OFF, rng.one_in(2) ? 0 : uint8_t(rng.range(1, 255)));
  const bool open = rng.one_in(3) == false;
  if (!open) {
    static constexpr uint8_t COUNTS[] = {0, 3, 4, 12, 13, 15, 16, 254, 255};
    uint8_t n = rng.one_in(2) ? rng.pick(COUNTS) : uint8_t(rng.next());
    if (n == CG_OPEN_FRAMES - 1) n = 0;  // its next count opens the gun
    c.ram8(g + CG_OPENED, 0);
    c.ram8(g + CG_OPEN_COUNT, n);
    c.ram16(g + CG_COUNT, uint16_t(rng.next()));
    return;
  }
  c.ram8(g + CG_OPENED, uint8_t(rng.range(1, 255)));
  static constexpr uint8_t OPEN_COUNTS[] = {0, 1, 4, 5, 15, 127, 128, 255};
  c.ram8(g + CG_OPEN_COUNT, rng.one_in(2) ? rng.pick(OPEN_COUNTS) : uint8_t(rng.next()));
  uint16_t before;
  switch (rng.below(5)) {
    case 0: before = uint16_t(rng.range(0, CG_SHOT_FRAME - 2)); c.ram8(g + CG_OFF, uint8_t(rng.range(1, 255))); break;
    case 1: before = uint16_t(rng.range(CG_SHOT_FRAME, CG_CLOSE_FRAME - 2)); break;
    case 2: before = CG_CLOSE_FRAME - 1; break;
    case 3: before = uint16_t(rng.range(CG_CLOSE_FRAME, 400)); break;
    default: before = uint16_t(rng.range(CG_CLOSE_FRAME, 0x7FFE)); break;
  }
  if (before == CG_CLOSE_FRAME - 1 && rng.one_in(2)) c.ram8(g + CG_OPEN_COUNT, 0);
  c.ram16(g + CG_COUNT, before);
}
