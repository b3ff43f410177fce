// Whether a trail chain has finished: on the players' plane, spawn_word = 1
// once none of its points is live; off the plane it is never finished.
#include "game/objects/kr_object_record.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

int Kr_092D18(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::object;
  constexpr uint32_t LIVE = 132, POINT_SIZE = 8, POINT_COUNT = 32;
  const uint32_t rec = ctx->a[4];
  if (rd32(board, rec + POS_Z) != 0) {
    wr16(board, rec + SPAWN_WORD, 0);
    return rts(ctx);
  }
  ctx->d[1] = 0;
  for (ctx->a[3] = rec + LIVE - 4; ctx->a[3] != rec + LIVE - 4 + POINT_SIZE * POINT_COUNT; ctx->a[3] += POINT_SIZE)
    if (rd16(board, ctx->a[3] + 4) != 0) ctx->d[1]++;
  wr16(board, rec + SPAWN_WORD, ctx->d[1] == 0 ? 1 : 0);
  return rts(ctx);
}
