// The right shoulder flies off upward until it is above the screen.
#include "game/boss_core/kr_boss_shoulders.h"
#include "native/kr_routines.h"

int Kr_04745C(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::shoulders;
  return fly_off<NO_AWARD>(board, ctx);
}
