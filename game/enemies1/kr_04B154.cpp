// Start of the ground turret: its looks and direction, then the first draw.
#include "game/enemies1/kr_ground_gunners.h"
#include "native/kr_routines.h"

// The spawn direction seeds every angle alike, and WAITING is stored before the draw.
int Kr_04B154(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::ground_gunner;
  using namespace kr::ground_gunner::turret;
  q7mem_t *m = board;
  const uint32_t rec = ctx->a[4];
  wr16(m, rec + SPRITE_ATTR, COLOUR);
  wr16(m, rec + HIT_POINTS, uint16_t(FULL_HIT_POINTS));
  wr16(m, rec + HIT_FLASH, 0xFFFF);
  ground_projection(m, ctx);
  const uint8_t dir = rd8(m, rec + DIRECTION);
  // These are byte stores: the aiming state reads BARREL_ANGLE as a word, whose high byte is set
  // here.
  for (uint32_t at : {HEADING, TURRET_TARGET, BARREL_ANGLE, BARREL_FRAME, BARREL_FRAME_PREV}) wr8(m, rec + at, dir);
  wr32(m, rec + STATE_ROUTINE, WAITING);
  follow_ground(m, rec);
  return draw(m, ctx);
}
