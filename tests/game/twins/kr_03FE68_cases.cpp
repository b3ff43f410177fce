// The side fighter's start over its first frame: the side entry from
// either side (x = 0 counts as the right), the diving entry far from and
// within 21 pixels of x = 0 (where it speeds up and may turn fully), the
// difficulty's worked values 0 and 10 and its edges, with and without an
// item, every side speed row.
#include "tests/game/twins/animation.h"
#include "tests/game/twins/fighter_cases.h"

TWIN_CASES(03FE68, 300) {
  constexpr uint32_t SCRIPT = 0x41E100;
  gunflyer_cases::Place at = fighter_cases::fighter(c, rng, 0x8100, true);
  uint32_t a4 = c.a[4];
  bool diving = rng.one_in(2);
  c.ram8(a4 + SF_ENTRY, diving ? uint8_t(rng.range(1, 255)) : 0);
  static constexpr int32_t XS[] = {0, 1, -1, 0x1000, 0x1001, 0x1555, 0x1556, 0x1600, -0x1C00};
  if (rng.one_in(2)) fighter_cases::move_x(c, at, uint32_t(rng.one_in(2) ? rng.pick(XS) : rng.range(-0x3000, 0x3000)));
  if (diving && rng.one_in(3)) c.ram16(a4 + OBJ_HEADING, uint16_t(rng.range(0xB800, 0xC800)));
  c.ram8(a4 + SF_SIDE_SPEED_ROW, uint8_t(rng.next()));
  for (uint32_t i = 0; i < 8; i++) c.rom16(SF_SIDE_SPEEDS + 2 * i, uint16_t(rng.range(-0x400, 0x400)));
  static constexpr uint16_t LEVELS[] = {0, 10, 1, 15, 31, 0x7FFF, 0x8000, 0xFFFF};
  c.ram16(SF_DIFFICULTY, rng.one_in(2) ? rng.pick(LEVELS) : uint16_t(rng.below(16)));
  c.rom32(ANIM_DRAW_ROUTINES + 4 * 6, rng.one_in(2) ? DEPTH_EMITTER : rng.next());
  c.rom32(ANIM_SCRIPTS + 4 * 3, SCRIPT);
  c.ram32(SCRIPT, rng.next());
  c.ram16(SCRIPT + 4, uint16_t(rng.next()));
}
