// The box shot: made at a world position, it flies along the nearest of 16
// directions at the speed of the difficulty level.
#include "game/enemies1/kr_shot_spawners.h"
#include "native/kr_routines.h"

int Kr_049AC0(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::shots;
  using namespace kr::shots::box;
  if (!may_spawn(board)) return no_shot(ctx);
  if (!claim_shot(board, ctx, 0x49AD4, TYPE)) return no_shot(ctx);
  const uint32_t rec = ctx->a[1];
  keep_origin(board, ctx, ORIGIN, FROM_ORIGIN_X);
  const uint8_t v = uint8_t(ctx->d[5] + 8);
  w(ctx->d[5]) = uint16_t(v >> 4);
  wr16(board, rec + DIRECTION, uint16_t(v >> 4));
  b(ctx->d[0]) = v & 0xF0;
  w(ctx->d[1]) = rd16(board, SPEEDS + 2u * rd16(board, kr::DIFFICULTY_LEVEL));
  vectors::sKr_04B638(board, ctx);
  set_velocity(board, ctx);
  KR_TRY(spawn_sound(board, ctx, 31));
  ctx->d[0] = 255;
  return rts(ctx);
}
