// The left shoulder eases back from the heavy shot's recoil.
#include "game/boss_core/kr_boss_shoulders.h"
#include "native/kr_routines.h"

int Kr_046B26(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::shoulders;
  return recoil<LEFT, NO_AWARD>(board, ctx);
}
