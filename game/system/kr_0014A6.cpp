// Dispatcher: one pass over the task slots, called by the main loop. It
// leaves for the first task due, whose yield carries the pass on; the pass
// ends in the main loop.
#include "game/system/kr_tasks.h"
#include "native/kr_routines.h"

int Kr_0014A6(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::task;
  ctx->sr |= IRQ_MASK;
  wr32(board, SCHEDULER_SP, ctx->a[7]);
  return continue_pass(board, ctx, SLOTS);
}
