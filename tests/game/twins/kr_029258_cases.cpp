// Depth sort: empty lists, one key, full lists of 128, block boundaries;
// depths from a small range (many equal, often equal to a block's farthest)
// or the whole range, and the example's keys 5, 5, 3.
#include "tests/game/twins/display_lists.h"
#include "tests/game/twins/twin.h"

namespace {

constexpr int COUNTS[] = {-1, 0, 1, 2, 6, 7, 8, 9, 15, 16, 63, 64, 125, 126, 127};
constexpr uint16_t EXAMPLE[] = {5, 5, 3};

uint16_t depth(TwinRng &rng, int spread) {
  switch (spread) {
    case 0: return uint16_t(rng.range(1, 4));
    case 1: return uint16_t(rng.range(1, 0x7FFF));
    default: return uint16_t(rng.next());
  }
}

}  // namespace

TWIN_CASES(029258, 300) {
  int count = rng.one_in(2) ? rng.pick(COUNTS) : rng.range(-1, DEPTH_MAX - 1);
  if (rng.one_in(20)) count = -1 - int(rng.below(0x7FFF));
  c.ram16(DEPTH_COUNT, uint16_t(count));
  int spread = int(rng.below(3));
  bool example = rng.one_in(10);
  for (int i = 0; i <= count; i++) {
    uint16_t d = example && i < 3 ? EXAMPLE[i] : depth(rng, spread);
    c.ram32(DEPTH_KEYS + 4 * uint32_t(i), uint32_t(rng.one_in(4) ? rng.below(0x10000) : uint32_t(i)) << 16 | d);
  }
  // What lies behind the keys: the fillers overwrite it, the scan never reads it.
  for (int i = count < 0 ? 0 : count + 1; i < DEPTH_MAX + 2 * DEPTH_FILLERS; i++) c.ram32(DEPTH_KEYS + 4 * uint32_t(i), rng.next() & 0xFFFF0000);
  c.sr = uint16_t(0x2700 | rng.below(32));
}
