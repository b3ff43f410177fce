// Counts the free aim entries (first word 0) of the six.
#include "game/enemies2/kr_aim_table.h"
#include "native/kr_routines.h"

int Kr_0685BE(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::aim_table;
  const uint32_t rec = ctx->a[4];
  uint32_t free_entries = 0;
  for (uint32_t i = 0; i < AIM_COUNT; i++)
    if (rd16(board, rec + FIRST + i * STRIDE) == 0) free_entries++;
  ctx->d[1] = free_entries;
  kr::w(ctx->d[0]) = 0xFFFF;
  ctx->a[3] = rec + AIM_END;
  return kr::rts(ctx);
}
