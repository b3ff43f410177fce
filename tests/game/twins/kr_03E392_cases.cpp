// The rising start over its first cruise frame: both colour sets, the
// difficulty's edges (0, 1, 2 and 31 of the worked hit points) and any,
// the flyer left or right of the camera, its effect sprite's script
// anywhere.
#include "tests/game/twins/gunflyer_cases.h"

TWIN_CASES(03E392, 300) {
  constexpr uint32_t Z = 0x30000, SCRIPT = 0x41E100;
  gunflyer_cases::Place at = gunflyer_cases::scene(c, rng, Z, Z);
  gunflyer_cases::at_depth(c, rng, at, Z, false, true);
  uint32_t a4 = c.a[4];
  c.ram8(a4 + GF_SPAWN_67, uint8_t(rng.range(1, 255)));
  c.ram8(a4 + GF_SPAWN_64, rng.one_in(2) ? 0 : uint8_t(rng.next()));
  static constexpr uint16_t DIFFICULTIES[] = {0, 1, 2, 31, 0x7FFF, 0x8000, 0xFFFF};
  c.ram16(GF_DIFFICULTY, rng.one_in(2) ? rng.pick(DIFFICULTIES) : uint16_t(rng.below(64)));
  c.rom32(ANIM_DRAW_ROUTINES + 4 * 6, rng.one_in(2) ? DEPTH_EMITTER : rng.next());
  c.rom32(ANIM_SCRIPTS + 4 * 4, SCRIPT);
  c.ram32(SCRIPT, rng.next());
  c.ram16(SCRIPT + 4, uint16_t(rng.next()));
}
