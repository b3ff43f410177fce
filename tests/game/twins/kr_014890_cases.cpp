// Fading line frame: counts odd and even, 1 (the last frame before the
// count runs out) and large; the palette queue with room or full.
#include "tests/game/twins/programs_cases.h"

TWIN_CASES(014890, 300) {
  static constexpr uint16_t COUNTS[] = {1, 2, 3, 510, 511, 0x7FFF};
  program_cases::Space s;
  program_cases::single(c, rng, s, {band_cases::STREAMER_COPY});
  program_cases::line_tables(c, rng);
  palette::queue_for_blocks(c, rng);
  c.ram16(c.a[4] + LAYER_WORK_2, rng.one_in(2) ? rng.pick(COUNTS) : uint16_t(rng.range(1, 0x7FFF)));
}
