// Create: a task of the type in the word at A7 + 4, with the long at A7 + 6
// as its parameter, in the lowest free slot.
#include "game/system/kr_tasks.h"
#include "native/kr_routines.h"

int Kr_001638(q7mem_t *board, tvn_ctx_t *ctx) {
  return kr::task::create<kr::task::from::bottom>(board, ctx);
}
