// Create from the top: as the create routine, in the highest free slot.
#include "game/system/kr_tasks.h"
#include "native/kr_routines.h"

int Kr_0016AA(q7mem_t *board, tvn_ctx_t *ctx) {
  return kr::task::create<kr::task::from::top>(board, ctx);
}
