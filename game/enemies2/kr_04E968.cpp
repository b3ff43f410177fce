// The carrier's set-up, then the first frame of its state: box and hit
// points from its depth, climb speed and hit points of the variant.
#include "game/enemies2/kr_carrier.h"

// Writes defaults into the record at A4, sizes the box from depth, then lets a nonzero spawn
// variant replace the phase, climb speed and hit points, so the defaults have to come first. The
// state runs in the same call.
int Kr_04E968(q7mem_t *m, tvn_ctx_t *c) {
  using namespace kr;
  using namespace kr::carrier;
  const uint32_t rec = c->a[4];
  wr16(m, rec + object::SPRITE_ATTR, CLIMB_ATTR);
  wr32(m, rec + object::HIT_HALF_W, 4096);
  wr32(m, rec + object::HIT_HALF_H, 4096);
  for (uint32_t f : {PHASE, SUB_PHASE, CLIMB_HEADING, OPENING, LAUNCHED, LOCKED_ONCE, CLIMBED, UNUSED_136})
    wr16(m, rec + f, 0);
  wr16(m, rec + UNUSED_130, 0xFFFF);
  // Launch directions are drawn from 0..127, at least 64 away from 192, so the first child takes
  // its first draw.
  wr8(m, rec + LAST_DIRECTION, 192);
  wr8(m, rec + LAUNCH_COUNTDOWN, 0);
  wr16(m, rec + object::HEADING, 0xC000);

  const int32_t d = depth_scale(m, rec);
  wr32(m, rec + EXTENT_X, uint32_t(((d * 184) & ~0xFF) + 4096));
  // Whole units become 24.8 here: a depth scale of 64 gives 40 + 24 = 64, stored as 16384.
  const uint32_t y = uint32_t((((d * 5) >> 3) + 24) << 8);
  wr32(m, rec + EXTENT_Y, y);
  wr32(m, rec + object::POS_Y, y);
  wr32(m, rec + object::VEL_X, 0);
  wr32(m, rec + object::VEL_Y, uint32_t(-1024));
  wr32(m, rec + object::VEL_Z, 0);
  wr16(m, rec + object::HIT_POINTS, HIT_POINTS);
  if (rd8(m, rec + SPAWN_VARIANT) != 0) {
    wr16(m, rec + PHASE, 2);
    wr32(m, rec + object::VEL_Y, rd32(m, CLIMB_SPEEDS + 4u * rd16(m, DIFFICULTY_LEVEL)));
    wr16(m, rec + object::HIT_POINTS, VARIANT_HIT_POINTS);
  }
  wr8(m, rec + LAUNCH_INTERVAL, rd8(m, INTERVALS + rd16(m, DIFFICULTY_LEVEL)));
  wr32(m, rec + object::STATE_ROUTINE, STATE);
  return state<true, kills::none>(m, c);
}
