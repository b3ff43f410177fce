// The gun flyer's turret turns toward its target, re-aimed every eighth
// frame; D7.b tells whether it points at the aim direction.
#include "game/enemies1/kr_gun_flyer.h"
#include "game/objects/kr_player_record.h"
#include "native/kr_routines.h"

int Kr_03F2E8(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::gun_flyer;
  const uint32_t rec = ctx->a[4];
  ctx->d[7] = 0;
  const uint16_t clock = uint16_t(rd16(board, rec + AIM_CLOCK) + 1);
  wr16(board, rec + AIM_CLOCK, clock);
  if ((clock & 7) == 0) {
    ctx->a[1] = rd32(board, rec + TARGET);
    ctx->d[0] = rd32(board, rec + POS_X);
    ctx->d[1] = rd32(board, rec + POS_Y);
    ctx->d[2] = rd32(board, ctx->a[1] + kr::player::POS_X);
    ctx->d[3] = rd32(board, ctx->a[1] + kr::player::POS_Y);
    KR_TRY(kr::call(board, ctx, 0x3F312, Kr_00AFA4));
    wr8(board, rec + AIM_DIR, uint8_t(ctx->d[0]));
    wr16(board, rec + AIM_AUX, uint16_t(ctx->d[1]));
  }
  const uint8_t aim = rd8(board, rec + AIM_DIR);
  kr::b(ctx->d[2]) = aim;
  kr::b(ctx->d[4]) = aim;
  kr::w(ctx->d[1]) = 1408;
  kr::w(ctx->d[0]) = rd16(board, rec + GUN_ANGLE);
  KR_TRY(kr::call(board, ctx, 0x3F32E, Kr_03A982));
  wr16(board, rec + GUN_ANGLE, uint16_t(ctx->d[0]));
  kr::w(ctx->d[1]) = clock & 7;
  // The re-aim frame never counts as aimed.
  if ((clock & 7) != 0 && rd8(board, rec + GUN_ANGLE) == aim) kr::b(ctx->d[7]) = 0xFF;
  return kr::rts(ctx);
}
