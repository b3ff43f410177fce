// The right shoulder's fan A: five bullets sweeping up from heading 152.
#include "game/boss_core/kr_boss_shoulders.h"
#include "native/kr_routines.h"

int Kr_046FD8(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::shoulders;
  return fan_step<RIGHT, FULL, FAN_A>(board, ctx);
}
