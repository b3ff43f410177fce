// Animation steps in every mode: frame tables read at their end mark or
// before it, directions all round, the priority bits of any attribute, and
// the depth emitter's own range of lists and depths.
#include "tests/game/twins/animation.h"
#include "tests/game/twins/depth_list.h"

TWIN_CASES(047E32, 300) {
  constexpr uint32_t RECORD = 0x413C08 + 224, TABLE = 0x41E000;
  depth_list::object_in_depth(c, rng, true);
  c.d[2] -= 256;  // the step adds it back before the emitter projects
  animation::record(c, rng, RECORD, TABLE);
  if (rng.one_in(8)) {  // the table {5, 6, end}, from each counter it can hold
    c.ram16(TABLE, 5);
    c.ram16(TABLE + 2, 6);
    c.ram16(TABLE + 4, 0xFFFF);
    c.ram16(RECORD + ANIM_COUNTER, uint16_t(rng.range(-1, 1)));
  }
  static constexpr uint16_t DIRECTIONS[] = {0x00FC, 0x0004, 0x0003, 0x00F8, 0x0007, 0xFFFF, 0x8000, 0x0FFF, 0xF00F};
  c.d[5] = (c.d[5] & 0xFFFF0000) | (rng.one_in(3) ? rng.pick(DIRECTIONS) : rng.next() & 0xFFFF);
  c.d[3] = (c.d[3] & 0xFFFF0000) | (rng.one_in(4) ? 0x00FF : rng.next() & 0xFFFF);
  c.a[3] = RECORD;
}
