// The effect's start: every kind it carries (0-4 and 6), the animated kinds
// with their sounds dropped (no game, no attract sound, or a restart) and
// their first step, the still kinds with both looks and every frame.
#include "tests/game/twins/effect_sprites_cases.h"

TWIN_CASES(04BA0C, 300) {
  using namespace effect_sprites_cases;
  static constexpr uint16_t KINDS[] = {0, 1, 2, 3, 4, 6};
  static constexpr uint32_t TABLES[] = {ANIM_TABLE_0, ANIM_TABLE_1, ANIM_TABLE_2};
  static constexpr uint16_t MOST[] = {29, 31, 20};  // up to the next table
  uint32_t rec = record(c, rng);
  uint16_t kind = rng.pick(KINDS);
  c.ram16(rec + EFFECT_KIND, kind);
  c.ram32(ES_RNG, rng.next());
  if (kind <= 2) {
    sound::gate(c, rng, false);
    frames(c, rng, TABLES[kind], MOST[kind]);
    animation(c, rng, rec);
  } else {
    int16_t y = int16_t(rng.next());
    c.ram32(rec + OBJ_POS_X, rng.next());
    c.ram32(rec + OBJ_POS_Y, uint32_t(rng.next() & 0xFFFF0000) | uint16_t(y));
    c.d[4] = rng.next();
    still(c, rng, y);
  }
}
