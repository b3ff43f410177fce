// Finds the first free entry (state bit 15 set) of an object's table of
// twelve: D0 = 0 and A0 = the entry, or D0 = 1 when none is free.
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

int Kr_09215E(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  constexpr uint32_t ENTRIES = 128, ENTRY_SIZE = 16, ENTRY_COUNT = 12;
  ctx->a[0] = ctx->a[4] + ENTRIES;
  for (w(ctx->d[6]) = ENTRY_COUNT - 1;; ctx->a[0] += ENTRY_SIZE) {
    if (rd16(board, ctx->a[0]) & 0x8000) {
      ctx->d[0] = 0;
      return rts(ctx);
    }
    w(ctx->d[6]) = uint16_t(ctx->d[6] - 1);
    if (uint16_t(ctx->d[6]) == 0xFFFF) break;
  }
  ctx->a[0] += ENTRY_SIZE;
  ctx->d[0] = 1;
  return rts(ctx);
}
