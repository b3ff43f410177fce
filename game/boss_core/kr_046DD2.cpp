// The left shoulder falls away with a decaying velocity until it is gone.
#include "game/boss_core/kr_boss_shoulders.h"
#include "native/kr_routines.h"

int Kr_046DD2(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::shoulders;
  return fall<FULL>(board, ctx);
}
