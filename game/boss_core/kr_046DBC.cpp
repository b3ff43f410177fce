// The left shoulder's end after its destruction, then its fall.
#include "game/boss_core/kr_boss_shoulders.h"
#include "native/kr_routines.h"

int Kr_046DBC(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::shoulders;
  return end<FULL>(board, ctx);
}
