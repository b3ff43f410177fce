// The first debris piece still active, if any.
#include "game/enemies2/kr_debris_cloud.h"

// A piece counts as active while the sign bit of its first word is clear; D0 returns all ones with
// A0 at it, else 0.
int Kr_09C28C(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::debris_cloud;
  const uint32_t rec = ctx->a[4];
  for (uint32_t at = rec + PIECES; at < rec + PIECES_END; at += PIECE_SIZE)
    if (int16_t(rd16(board, at)) >= 0) {
      ctx->d[0] = 0xFFFFFFFFu;
      ctx->a[0] = at;
      return rts(ctx);
    }
  ctx->d[0] = 0;
  ctx->a[0] = rec + PIECES_END;
  return rts(ctx);
}
