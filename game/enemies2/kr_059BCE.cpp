// The rise to depth 0x10000: the depth speed builds up by 64 a frame to
// 1024, then from 0xDE00 on falls off by 64 a frame, landing on 0x10000
// once it would turn negative.
#include "game/enemies2/kr_large_enemy.h"
#include "native/kr_routines.h"

int Kr_059BCE(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::large_enemy;
  constexpr int32_t GOAL = 0x10000, BRAKE_FROM = 0xDE00, TOP_SPEED = 1024, STEP = 64;
  const uint32_t rec = ctx->a[4];
  const int32_t z = int32_t(rd32(board, rec + POS_Z));
  if (z >= GOAL) return rts(ctx);
  int32_t v = int32_t(rd32(board, rec + VEL_Z));
  if (z < BRAKE_FROM) {
    if (v < TOP_SPEED) v += STEP;
  } else {
    v -= STEP;
    if (v < 0) {
      wr32(board, rec + POS_Z, uint32_t(GOAL));
      wr32(board, rec + VEL_Z, 0);
      return rts(ctx);
    }
  }
  wr32(board, rec + VEL_Z, uint32_t(v));
  ctx->d[0] = uint32_t(v);
  wr32(board, rec + POS_Z, uint32_t(z + v));
  return rts(ctx);
}
