// The arm-carrying enemy's two beat countdowns: each reloads from the beat
// lengths as its index runs 1 to 6 once and then cycles 3 to 6.
#include "game/enemies2/kr_arm_carrier.h"
#include "native/kr_routines.h"

namespace {

void beat(q7mem_t *board, tvn_ctx_t *ctx, uint32_t index_at) {
  using namespace kr::arm_carrier;
  const uint32_t count_at = index_at + 1;
  uint8_t count = rd8(board, count_at);
  if (count == 0) {
    uint8_t index = uint8_t(rd8(board, index_at) + 1);
    if (int8_t(index) > 6) index = 3;
    wr8(board, index_at, index);
    ctx->d[0] = index;
    count = rd8(board, BEAT_LENGTHS + index);
  }
  wr8(board, count_at, uint8_t(count - 1));
}

}  // namespace

int Kr_08DA52(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::arm_carrier;
  beat(board, ctx, ctx->a[4] + BEAT_INDEX_A);
  beat(board, ctx, ctx->a[4] + BEAT_INDEX_B);
  return kr::rts(ctx);
}
