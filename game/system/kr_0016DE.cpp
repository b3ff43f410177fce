// Kill others: frees slots 1 to 23, then marks the caller runnable, so the
// caller survives wherever it runs and slot 0 is never freed.
#include "game/system/kr_tasks.h"
#include "native/kr_routines.h"

int Kr_0016DE(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::task;
  kr::push32(board, ctx, ctx->a[6]);
  for (uint32_t s = SLOTS + SLOT_SIZE; s < SLOTS_END; s += SLOT_SIZE) wr16(board, s + STATUS, FREE);
  wr16(board, rd32(board, CURRENT_TASK) - SAVED_SP + STATUS, RUNNABLE);
  ctx->a[6] = kr::pop32(board, ctx);
  return kr::rts(ctx);
}
