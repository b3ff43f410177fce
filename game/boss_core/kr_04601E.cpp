// The knocked-off left gun drifts, then explodes.
#include "game/boss_core/kr_boss_guns.h"
#include "native/kr_routines.h"

int Kr_04601E(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::boss::guns;
  return drift_then_explode(board, ctx);
}
