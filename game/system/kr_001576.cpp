// Suspend: clears the status high byte of every live task of the type in
// the word at A7 + 4.
#include "game/system/kr_tasks.h"
#include "native/kr_routines.h"

int Kr_001576(q7mem_t *board, tvn_ctx_t *ctx) {
  return kr::task::by_type<kr::task::change::suspend>(board, ctx);
}
