// Resume the task group, in the order it was suspended.
#include "game/system/kr_tasks.h"
#include "native/kr_routines.h"

int Kr_00442C(q7mem_t *board, tvn_ctx_t *ctx) {
  KR_TRY(kr::task::each_type(board, ctx, kr::task::GROUP, 0x004436, 0, Kr_0015D4));
  return kr::rts(ctx);
}
