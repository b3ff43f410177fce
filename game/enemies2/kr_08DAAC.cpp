// The arm-carrying enemy's side levels: each side's level steps toward its
// request every third call; a gone side (level 5) stays gone.
#include "game/enemies2/kr_arm_carrier.h"
#include "native/kr_routines.h"

namespace {

void side(q7mem_t *board, uint32_t level_at, bool raise) {
  const uint32_t timer_at = level_at + 1;
  const uint8_t timer = rd8(board, timer_at);
  const int level = int8_t(rd8(board, level_at));
  if (level != 5 && (timer & 0x80)) {
    wr8(board, timer_at, 2);
    const int next = raise ? (level + 1 > 4 ? 4 : level + 1) : (level - 1 < 0 ? 0 : level - 1);
    wr8(board, level_at, uint8_t(next));
  }
}

}  // namespace

int Kr_08DAAC(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::arm_carrier;
  const uint32_t rec = ctx->a[4];
  const uint16_t requests = rd16(board, rec + SIDE_REQUESTS);
  kr::w(ctx->d[0]) = requests;
  side(board, rec + RIGHT_LEVEL, (requests & 0xFF) != 0);
  kr::w(ctx->d[0]) = requests >> 8;
  side(board, rec + LEFT_LEVEL, (requests >> 8) != 0);
  wr8(board, rec + RIGHT_LEVEL_TIMER, uint8_t(rd8(board, rec + RIGHT_LEVEL_TIMER) - 1));
  wr8(board, rec + LEFT_LEVEL_TIMER, uint8_t(rd8(board, rec + LEFT_LEVEL_TIMER) - 1));
  return kr::rts(ctx);
}
