// Zoomed frame through the frame table: plain frames of one tile, 2 x 2,
// 3 x 2 and 2 x 3 blocks and runs; d0 as a previous draw routine leaves it,
// its bits 8-9 clear.
#include "tests/game/twins/frame_table.h"

using namespace sprite_cases;

namespace {

const Cover TABLE_SHAPES = {false, {0, 6, 11, 12}, true};

}  // namespace

TWIN_CASES(03257E, 300) {
  Rom rom(c);
  uint32_t size = 0;
  through_table(rom, rng, TABLE_SHAPES, &size);
  registers(c, rng);
  c.d[0] = rng.next() & ~0x300u;
  zoom_row(c, rng, uint8_t(c.d[4]));
  output(c, rng, size);
}
