// Ramp: runs of lines whose height climbs or falls through the threshold
// of 255, with or without the direction flag, shifts that leave lines
// uncounted, a mode that skips everything, the floor's own two ramps and
// the one-line ramp of the examples.
#include "tests/game/twins/raster.h"

namespace {

// Start and end registers of a ramp: d0/d2 distances, d1/d3 heights.
struct Ramp {
  uint32_t d0, d1, d2, d3, d6, d7;
};
constexpr Ramp FIXED[] = {
    {0, 0x07000000, 0xFF600000, 0, 3, 0x80},  // the floor's near list
    {0, 0x07000000, 0x00A00000, 0, 3, 0x80},  // and its far list
    {0, 0x01000000, 0, 0, 3, 0},              // one line, counted as nothing
    {0, 0x09000000, 0, 0x01000000, 0x13, 40}, // a mode bit: all skipped
};

uint32_t height(TwinRng &rng) {
  if (rng.one_in(6)) return rng.next();
  return uint32_t(rng.range(-0x100, 0xA00)) << 16 | rng.below(0x10000);
}

}  // namespace

TWIN_CASES(00DCC6, 300) {
  c.a[1] = rng.one_in(2) ? BAND_LIST_A : BAND_LIST_B;
  c.d[0] = rng.next();
  c.d[2] = rng.next();
  c.d[1] = height(rng);
  c.d[3] = height(rng);
  c.d[6] = rng.one_in(6) ? rng.below(0x40) : rng.below(16);
  c.d[7] = (rng.next() & 0xFFFF0000) | (rng.one_in(8) ? 0 : rng.below(rng.one_in(4) ? 240 : 40));
  if (rng.one_in(5)) {
    Ramp r = rng.pick(FIXED);
    c.d[0] = r.d0, c.d[1] = r.d1, c.d[2] = r.d2, c.d[3] = r.d3, c.d[6] = r.d6;
    c.d[7] = (c.d[7] & 0xFFFF0000) | r.d7;
  }
  uint32_t flag = rng.one_in(3) ? 1 + rng.below(255) : 0;
  c.d[4] = (rng.next() & 0xFFFFFF00) | flag;
  c.sr = uint16_t(0x2700 | rng.below(32));
}
