// Each active bay's frame from the table of its state, held or variant;
// idle bays keep theirs.
#include "game/enemies2/kr_bay_launcher.h"
#include "native/kr_routines.h"

namespace {
constexpr uint32_t FRAME_TABLES = 0x06A71C;
}  // namespace

int Kr_06A8EE(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::bay_launcher;
  const uint32_t rec = ctx->a[4];
  for (uint32_t k = 0; k < BAY_COUNT; k++) {
    const uint32_t bay_at = bay(rec, k);
    ctx->a[0] = FRAME_TABLES;
    uint16_t state = rd16(board, bay_at + STATE);
    kr::w(ctx->d[0]) = state;
    if (state == 0) continue;
    state = uint16_t(state - 1);
    kr::w(ctx->d[0]) = state;
    if (rd16(board, bay_at + HOLD) != 0) ctx->a[0] += 32;
    if (rd16(board, bay_at + VARIANT) != 0) ctx->a[0] += 16;
    wr16(board, bay_at + FRAME, rd16(board, ctx->a[0] + 2 * kr::sx16(state)));
  }
  ctx->d[7] = 4;
  ctx->a[3] = rec + BAYS_END;
  return kr::rts(ctx);
}
