// The right shoulder's fan B: five bullets sweeping up from heading 160.
#include "game/boss_core/kr_boss_shoulders.h"
#include "native/kr_routines.h"

int Kr_04706A(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::shoulders;
  return fan_step<RIGHT, FULL, FAN_B>(board, ctx);
}
