// Layer-1 projection: scales of 0, -1, 1, the usual divisors near 256, far
// negative ones and any word; dividends whose quotient fits and any, the
// one that overflows with -1 among them. The zoom byte is set in ROM where
// the table lies, and for a negative scale the byte its index without the
// sign would reach, where that ROM is free.
#include <cstdint>
#include <cstdlib>

#include "tests/game/twins/emitter_lists.h"
#include "tests/game/twins/twin.h"

namespace {

constexpr uint32_t TABLE_END = 0x030000;  // the zoom tables' ROM ends here
constexpr uint32_t FREE_END = 0x039664;   // no routine from the table + 0x8000 to here

// A dividend for s: mostly a quotient that fits in a word and any
// remainder, sometimes any long.
uint32_t dividend(TwinRng &rng, int16_t s) {
  if (s == 0 || rng.one_in(4)) return rng.next();
  int64_t q = rng.range(-0x8000, 0x7FFF), r = rng.range(-(std::abs(s) - 1), std::abs(s) - 1);
  return uint32_t(q * s + r);
}

}  // namespace

TWIN_CASES(02A104, 300) {
  static constexpr int16_t SCALES[] = {0, -1, 1, 2, 256, 0x7FFF, -0x8000};
  int16_t s = rng.one_in(3)   ? rng.pick(SCALES)
              : rng.one_in(2) ? int16_t(rng.range(0x80, 0x400))
              : rng.one_in(2) ? int16_t(rng.range(-0x8000, int32_t(FREE_END - DEPTH_ZOOM_TABLE) - 0x10001))
                              : int16_t(rng.next());
  uint32_t origin = rng.next();
  c.ram16(LAYER_1_BLOCK + LAYER_SCALE, uint16_t(s));
  c.ram32(LAYER_1_BLOCK + LAYER_ORIGIN_Y, origin);
  c.d[0] = s == -1 && rng.one_in(3) ? 0x80000000u : dividend(rng, s);
  c.d[1] = origin + dividend(rng, s);
  if (s >= 0 && DEPTH_ZOOM_TABLE + uint32_t(s) < TABLE_END) c.rom8(DEPTH_ZOOM_TABLE + uint32_t(s), uint8_t(rng.next()));
  uint32_t unsigned_index = DEPTH_ZOOM_TABLE + uint16_t(s);
  if (s < 0 && unsigned_index < FREE_END) c.rom8(unsigned_index, uint8_t(rng.next()));
  c.sr = uint16_t(0x2700 | rng.below(32));
}
