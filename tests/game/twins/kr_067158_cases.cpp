// The draw behind the heading: every heading (the 16 directions' edges
// among them), frame tables whose next word is a frame or the negative
// end (the counter and frame go to 0), frames up to where 96 x frame
// leaves the word, projections the depth list takes or refuses.
#include "tests/game/twins/depth_list.h"
#include "tests/game/twins/trig.h"
#include "tests/game/twins/type73.h"

TWIN_CASES(067158, 300) {
  uint32_t rec = pools::record_in_a4(c, rng, pools::ENEMY_POOL);
  trig::table(c, rng);
  depth_list::object_in_depth(c, rng, true);
  c.ram32(rec + OBJ_POS_X, c.d[0]);
  c.ram32(rec + OBJ_POS_Y, c.d[1]);
  c.ram32(rec + OBJ_POS_Z, c.d[2] - 256);
  static constexpr uint8_t HEADINGS[] = {0, 7, 8, 0xF7, 0xF8, 0xFF, 0x80, 0x78};
  c.ram8(rec + OBJ_HEADING, rng.one_in(3) ? rng.pick(HEADINGS) : uint8_t(rng.next()));
  c.ram16(rec + OBJ_SPRITE_ATTR, uint16_t(rng.next()));
  uint32_t a = rec + BH_ANIM;
  uint16_t counter = uint16_t(rng.below(16));
  uint32_t table = 0x40A000 + 2 * rng.below(0x800);
  c.ram16(a, counter);
  c.ram16(a + 2, 1);
  c.ram32(a + 4, table);
  c.ram32(a + 8, 0x0C0000 | (rng.next() & 0xFFFE));
  c.ram32(a + 12, BH_DRAW);
  uint16_t next = uint16_t(counter + 1);
  static constexpr uint16_t FRAMES[] = {0, 1, 341, 342, 0x7FFF, 0xFFFF, 0x8000};
  c.ram16(table + 2 * next, rng.one_in(3) ? rng.pick(FRAMES) : uint16_t(rng.below(64)));
  c.ram16(table, uint16_t(rng.below(64)));
}
