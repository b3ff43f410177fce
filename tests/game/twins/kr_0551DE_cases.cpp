// The part behind the owner: headings all round (on and beside the 16
// steps' edges), each draw routine the step knows and each mode, into its
// list from empty to full.
#include "tests/game/twins/turret_cases.h"

TWIN_CASES(0551DE, 300) {
  constexpr uint32_t TABLE = 0x41E000;
  uint32_t sub;
  uint32_t at = turret_cases::owner(c, rng, sub);
  depth_list::object_in_depth(c, rng, true);
  trig::table(c, rng);
  c.ram32(at + 8, c.d[0]);
  c.ram32(at + 12, c.d[1]);
  c.ram32(at + 16, c.d[2] - 256);
  c.ram16(at + TU_OWNER_ATTR, uint16_t(rng.next()));
  static constexpr uint8_t HEADINGS[] = {0x00, 0x07, 0x08, 0xF7, 0xF8, 0x78, 0x88};
  c.ram8(at + TU_OWNER_HEADING, rng.one_in(2) ? rng.pick(HEADINGS) : uint8_t(rng.next()));
  animation::record(c, rng, at + TU_OWNER_PART, TABLE);
  static constexpr uint32_t DRAWS[] = {0x029BD8, 0x02A04E, 0x02D244, 0x02D284, 0x02DB44, 0x02DE44, 0x02DE84};
  c.ram32(at + TU_OWNER_PART + ANIM_EMITTER, rng.pick(DRAWS));
  emitter_cases::list(c, rng, FLAT_LIST_D, FLAT_LIST_D_END);
  emitter_cases::list(c, rng, FLAT_LIST_G, FLAT_LIST_G_END);
  emitter_cases::list(c, rng, FLAT_LIST_H, FLAT_LIST_H_END);
  c.d[4] = rng.next();
  c.sr = uint16_t(0x2700 | rng.below(32));
}
