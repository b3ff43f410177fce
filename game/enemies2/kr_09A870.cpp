// The hatch: closed until its object nears the top of the screen or a laser
// locks on it, then opening over 65 frames, releasing an enemy at the start
// and half-way; drawn like a plain object, but a hit or the top of the
// screen only ends its frame.
#include "game/enemies2/kr_zoomed_ground.h"
#include "game/objects/kr_pools.h"

namespace {

using namespace kr;
using namespace kr::zoomed_ground;

// The opening step at t: the next count, or spent past the end; an enemy
// at the two whole steps.
void open(q7mem_t *m, tvn_ctx_t *c, uint32_t rec, uint16_t t) {
  if (t > 511) {
    wr16(m, rec + GROUND_TIMER, uint16_t(HATCH_SPENT));
    return;
  }
  wr16(m, rec + GROUND_TIMER, uint16_t(t + 8));
  if ((t & 0xFF) != 0) return;
  const bool left = rd8(m, rec + VARIANT) & 1;
  c->d[6] = left ? uint32_t(-HATCH_SPAWN_X) : uint32_t(HATCH_SPAWN_X);
  c->d[4] = rd8(m, (left ? SPAWN_BYTES_LEFT : SPAWN_BYTES_RIGHT) + (t >> 8));
  c->d[0] = rd32(m, rec + POS_X) + c->d[6];
  c->d[1] = rd32(m, rec + POS_Y);
  c->d[2] = rd32(m, rec + POS_Z) + 256;
  c->d[3] = HATCH_ENEMY;
  pools::sKr_03A3B8(m, c, 0x09A8EE);
}

}  // namespace

int Kr_09A870(q7mem_t *board, tvn_ctx_t *ctx) {
  const uint32_t rec = ctx->a[4];
  const int16_t timer = int16_t(rd16(board, rec + GROUND_TIMER));
  if (timer != HATCH_SPENT) {
    bool opening = timer >= 0;
    if (!opening) {
      const int16_t sy = int16_t(rd16(board, rec + SCREEN_Y));
      const bool locked = rd8(board, rec + LOCK_MASKS) != 0 || rd8(board, rec + LOCK_MASKS + 2) != 0;
      if (sy < -47 || (sy <= 59 && locked)) {
        wr16(board, rec + GROUND_TIMER, 0);
        opening = true;
      }
    }
    if (opening) open(board, ctx, rec, rd16(board, rec + GROUND_TIMER));
  }

  KR_TRY(call(board, ctx, 0x09A790, Kr_030798));
  if (uint16_t(ctx->d[1]) != 0) return rts(ctx);
  KR_TRY(draw(board, ctx, rec, Kr_02A454, 0x09A7B4));
  if (int16_t(ctx->d[1]) < -183) return rts(ctx);
  return lock_on(board, ctx, 3);
}
