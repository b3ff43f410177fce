// An attached part's base point: its parent's position plus its offsets,
// kept in 16.16.
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace {
constexpr uint32_t PARENT = 20, OFFSETS = 40, BASE_X = 104, BASE_Y = 108, BASE_Z = 380, AFTER = 368;
}  // namespace

int Kr_067EC8(q7mem_t *board, tvn_ctx_t *ctx) {
  const uint32_t rec = ctx->a[4];
  const uint32_t parent = rd32(board, rec + PARENT);
  const uint32_t at[3] = {BASE_X, BASE_Y, BASE_Z};
  for (uint32_t i = 0; i < 3; i++) {
    const uint32_t v = (rd32(board, rec + OFFSETS + 4 * i) + rd32(board, parent + 4 * i)) << 8;
    wr32(board, rec + at[i], v);
    ctx->d[i] = v;
  }
  ctx->a[3] = rec + AFTER;
  return kr::rts(ctx);
}
