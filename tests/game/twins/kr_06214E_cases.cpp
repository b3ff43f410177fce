// Damage colours: hit points at the worked figures and about each row's
// edge (multiples of 716), negative; d6's upper word clear mostly; the
// palette queue with room or not.
#include "tests/game/twins/hatch_carrier_cases.h"

using namespace hatch_carrier_cases;

TWIN_CASES(06214E, 200) {
  const uint32_t rec = carrier(c, rng, true);
  static constexpr int16_t POINTS[] = {15036, 14320, 700, 1000, 715, 716, 717, 1431, 1432, 0, -1, 0x7FFF, -0x8000, 15035};
  int16_t hp;
  switch (rng.below(3)) {
    case 0: hp = rng.pick(POINTS); break;
    case 1: hp = int16_t(716 * rng.range(0, 22) + rng.range(-1, 1)); break;
    default: hp = int16_t(rng.next()); break;
  }
  c.ram16(rec + HC_HIT_POINTS, uint16_t(hp));
  c.d[6] = rng.one_in(4) ? rng.next() : rng.below(0x10000);
  words(c, rng, HC_COLOUR_ROWS, 20 * 15, -0x8000, 0x7FFF);
  palette::tables(c, rng);
  c.ram8(PALETTE_QUEUE_BUSY, uint8_t(rng.one_in(2) ? 0 : rng.next()));
  c.ram32(PALETTE_QUEUE_PTR, palette::append_at(rng, QUEUE_LAST_COLOURS - 4 * 14, 4 * 14 + 12));
}
