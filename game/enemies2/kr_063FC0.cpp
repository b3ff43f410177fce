// The engine drawn from a second set of fields: its own animation count,
// position and colour.
#include "game/enemies2/kr_hatch_carrier.h"

// Advances a count in the record, uses it to choose the first draw's frame, and makes two draws
// from the same position fields, the first with Z raised by 256. The second takes its frame and
// attribute from the record instead.
int Kr_063FC0(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::hatch_carrier;
  const uint32_t rec = ctx->a[4];
  const int16_t n = int16_t(rd16(board, rec + ENGINE2_COUNTER) + 1);
  wr16(board, rec + ENGINE2_COUNTER, uint16_t(n));
  // A stored 47 becomes 48 and goes back to 0, so the cycle is 48 calls long.
  if (n >= 48) {
    wr16(board, rec + ENGINE2_COUNTER, 0);
    ctx->d[5] = 0;
  } else if (n < 6) {
    ctx->d[5] = 0;
  } else {
    engine_frame(ctx, uint16_t(n));
  }
  ctx->d[0] = rd32(board, rec + POS_X) & ~0xFFu;
  ctx->d[1] = rd32(board, rec + ENGINE2_Y);
  ctx->d[2] = rd32(board, rec + ENGINE2_Z) + 256;
  ctx->d[3] = 176;
  ctx->a[0] = ENGINE_SPRITES;
  KR_TRY(call_keeping_d6_d7(board, ctx, 0x06400E, Kr_029BD8));
  ctx->d[0] = rd32(board, rec + POS_X) & ~0xFFu;
  ctx->d[1] = rd32(board, rec + ENGINE2_Y);
  ctx->d[2] = rd32(board, rec + ENGINE2_Z);
  ctx->d[3] = rd32(board, rec + ENGINE2_ATTR);
  w(ctx->d[5]) = rd16(board, rec + ENGINE2_FRAME);
  ctx->a[0] = ENGINE_SPRITES;
  KR_TRY(call_keeping_d6_d7(board, ctx, 0x064038, Kr_02BC88));
  return rts(ctx);
}
