// The path flyer's animation step: every mode 0-3 and others laid out as
// 4, headings at the sixteenths' edges (0x00, 0xF8, 0x07, 0x08), the frame
// counter at -1, 0 and further on over tables whose entries end now and
// then, the caller's upper bits of d5, the depth list.
#include "tests/game/twins/depth_list.h"
#include "tests/game/twins/smoke.h"
#include "tests/game/twins/trig.h"

TWIN_CASES(04AC48, 300) {
  constexpr uint32_t FRAMES = 0x0D9800;
  static constexpr uint16_t MODES[] = {0, 1, 2, 3, 4, 5, 0xFFFF};
  static constexpr uint8_t HEADINGS[] = {0x00, 0xF8, 0x07, 0x08, 0xF7};
  trig::table(c, rng);
  depth_list::object_in_depth(c, rng, true);
  uint32_t rec = ENEMY_FIRST + ENEMY_SIZE * rng.below(ENEMY_RECORDS);
  c.a[4] = rec;
  for (int i = 0; i < 3; i++) c.ram32(rec + OBJ_POS_X + 4 * uint32_t(i), c.d[i]);
  c.ram8(rec + OBJ_HEADING, rng.one_in(3) ? rng.pick(HEADINGS) : uint8_t(rng.next()));
  c.ram16(rec + OBJ_SPRITE_ATTR, uint16_t(rng.next()));
  int16_t counter = int16_t(rng.one_in(3) ? rng.range(-1, 1) : rng.range(-1, 30));
  c.ram16(rec + ANIM_COUNTER, uint16_t(counter));
  c.ram16(rec + ANIM_MODE, rng.pick(MODES));
  c.ram32(rec + ANIM_FRAMES, FRAMES);
  for (uint32_t e = 0; e < 32; e++)
    c.rom16(FRAMES + 2 * e, uint16_t(rng.one_in(5) ? 0x8000 | rng.next() : rng.below(40)));
  c.ram32(rec + ANIM_SPRITES, 0x000C0000 | (rng.next() & 0xFFFE));
  c.ram32(rec + ANIM_DRAW, 0x029BD8);
}
