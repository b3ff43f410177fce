// Counts the free fragments (state byte 0) among the burst's first
// burst_count entries.
#include "game/enemies2/kr_aim_table.h"
#include "native/kr_routines.h"

int Kr_068F8C(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::aim_table;
  const uint32_t rec = ctx->a[4];
  const uint16_t count = rd16(board, rec + BURST_COUNT);
  uint32_t free_entries = 0, e = rec + FIRST;
  for (uint32_t i = 0; i < count; i++, e += STRIDE)
    if (rd8(board, e) == 0) free_entries++;
  ctx->d[0] = free_entries;
  ctx->d[7] = 0xFFFF;
  ctx->a[3] = e;
  return kr::rts(ctx);
}
