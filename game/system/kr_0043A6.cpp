// Suspend the task group, type by type.
#include "game/system/kr_tasks.h"
#include "native/kr_routines.h"

int Kr_0043A6(q7mem_t *board, tvn_ctx_t *ctx) {
  KR_TRY(kr::task::each_type(board, ctx, kr::task::GROUP, 0x0043B0, 0, Kr_001576));
  return kr::rts(ctx);
}
