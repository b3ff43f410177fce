// The left shoulder waits for its burst request, then fires the first bullet.
#include "game/boss_core/kr_boss_shoulders.h"
#include "native/kr_routines.h"

int Kr_046920(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::shoulders;
  return burst_wait<LEFT, FULL>(board, ctx);
}
