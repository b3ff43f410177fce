// The left shoulder's fan A: five bullets sweeping down from heading 232.
#include "game/boss_core/kr_boss_shoulders.h"
#include "native/kr_routines.h"

int Kr_0469F2(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::shoulders;
  return fan_step<LEFT, FULL, FAN_A>(board, ctx);
}
