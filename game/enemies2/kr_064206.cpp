// The eight closed hatch covers, each a zoomed frame behind the carrier and
// anchored to its layer.
#include "game/enemies2/kr_hatch_carrier.h"

// Walks the cover table from entry 7 down to 0, adds each offset pair to the record's position and
// passes the point to two draw routines in turn. Fields 184 and 188 hold the point between the two
// calls.
int Kr_064206(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::hatch_carrier;
  constexpr uint16_t COVER_ATTR = 176;
  const uint32_t rec = ctx->a[4];
  ctx->d[7] = 7;
  for (;;) {
    const uint16_t k = uint16_t(ctx->d[7]);
    // The table words are signed and scaled by 256, so -3 adds -768.
    ctx->d[0] = (sx16(rd16(board, COVER_X + 2 * k)) << 8) + rd32(board, rec + POS_X);
    ctx->d[1] = (sx16(rd16(board, COVER_Y + 2 * k)) << 8) + rd32(board, rec + POS_Y);
    ctx->d[2] = rd32(board, rec + POS_Z) + 256;
    w(ctx->d[3]) = COVER_ATTR;
    wr32(board, rec + 184, ctx->d[0]);
    wr32(board, rec + 188, ctx->d[1]);
    ctx->a[0] = HATCH_SPRITES;
    ctx->d[5] = 0;
    KR_TRY(call(board, ctx, 0x064248, Kr_029B76));
    ctx->d[0] = rd32(board, rec + 184);
    ctx->d[1] = rd32(board, rec + 188);
    ctx->d[2] = rd32(board, rec + POS_Z) + 256;
    ctx->d[5] = 0;
    ctx->a[0] = HATCH_SPRITES;
    w(ctx->d[3]) = COVER_ATTR;
    KR_TRY(call(board, ctx, 0x06426C, Kr_02BC2C));
    w(ctx->d[7]) = uint16_t(ctx->d[7] - 1);
    // D7 must come through both calls intact, as it ends the loop when its word passes 0.
    if (uint16_t(ctx->d[7]) == 0xFFFF) break;
  }
  return rts(ctx);
}
