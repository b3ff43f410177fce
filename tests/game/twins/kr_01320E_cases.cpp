// Layer runner: each record idle or running one of the four routines the
// runner knows, all idle now and then, records 0 to 4 sharing one camera
// and the playfields' shadows; bands due or not.
#include "tests/game/twins/programs_cases.h"

TWIN_CASES(01320E, 300) {
  static constexpr uint32_t ROUTINES[] = {0, 0, 0x013E46, 0x014056, 0x014630, 0x014868};
  program_cases::Space s;
  layer_cases::tables(c, rng);
  layer_cases::Camera cam = layer_cases::camera(c, rng);
  program_cases::line_tables(c, rng);
  bool idle = rng.one_in(10);
  uint32_t layer_3 = 0;
  for (int n = 0; n < LAYER_COUNT; n++) {
    uint32_t record = layer_cases::layer(n), routine = idle ? 0 : rng.pick(ROUTINES);
    c.ram32(record + LAYER_ROUTINE, routine);
    if (!routine) continue;
    layer_cases::Layer l = program_cases::frame(c, rng, s, n, cam, {band_cases::STREAMER_COPY});
    program_cases::stream(c, rng, record, layer_cases::along_pixels(l, l.travel), rng.one_in(2));
    if (n == 3) layer_3 = record;
  }
  if (!layer_3) program_cases::layer_3_block(c, rng, s, false);
}
