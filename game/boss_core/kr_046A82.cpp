// The left shoulder's fan B: five bullets sweeping down from heading 224.
#include "game/boss_core/kr_boss_shoulders.h"
#include "native/kr_routines.h"

int Kr_046A82(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::shoulders;
  return fan_step<LEFT, NO_AWARD, FAN_B>(board, ctx);
}
