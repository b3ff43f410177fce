// The right shoulder waits for its fan B request and starts the fan.
#include "game/boss_core/kr_boss_shoulders.h"
#include "native/kr_routines.h"

int Kr_047042(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::shoulders;
  return fan_wait<RIGHT, FULL, FAN_B, false>(board, ctx);
}
