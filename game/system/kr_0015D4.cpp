// Resume: sets the status high byte of every live task of the type in the
// word at A7 + 4; a task that never ran starts on the next pass.
#include "game/system/kr_tasks.h"
#include "native/kr_routines.h"

int Kr_0015D4(q7mem_t *board, tvn_ctx_t *ctx) {
  return kr::task::by_type<kr::task::change::resume>(board, ctx);
}
