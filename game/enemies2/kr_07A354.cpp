// A follower: it copies its parent's position each frame and ends with it.
#include "game/objects/kr_object_record.h"
#include "native/kr_helpers.h"

// Writes the parent's X and Y to FOLLOW_X and FOLLOW_Y, leaving its own POS_X and POS_Y alone.
// PARENT must hold a record address until ENDED is set, after which the link is no longer read.
int Kr_07A354(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::object;
  constexpr uint32_t PARENT = 48, ENDED = 98, FOLLOW_X = 128, FOLLOW_Y = 132;
  const uint32_t rec = ctx->a[4];
  if (rd8(board, rec + ENDED) & 0x80) return rts(ctx);
  ctx->a[0] = rd32(board, rec + PARENT);
  if (rd8(board, ctx->a[0] + ENDED) & 0x80) {
    wr8(board, rec + ENDED, 255);
    return rts(ctx);
  }
  ctx->d[0] = rd32(board, ctx->a[0] + POS_X);
  ctx->d[1] = rd32(board, ctx->a[0] + POS_Y);
  wr32(board, rec + FOLLOW_X, ctx->d[0]);
  wr32(board, rec + FOLLOW_Y, ctx->d[1]);
  return rts(ctx);
}
