// Queues the whole enemy bullet pool as one group entry of flat list F, for
// its group routine to move, test and draw.
#include "game/objects/kr_bullet_firing.h"

namespace {
constexpr uint32_t GROUP_ROUTINE = 0x3C9C8;
}

int Kr_03C9BA(q7mem_t *board, tvn_ctx_t *ctx) {
  ctx->a[4] = kr::firing::POOL;
  ctx->a[0] = GROUP_ROUTINE;
  return Kr_02947A(board, ctx);
}
