// The right shoulder waits for its fan A request and starts the fan.
#include "game/boss_core/kr_boss_shoulders.h"
#include "native/kr_routines.h"

int Kr_046FB0(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::shoulders;
  return fan_wait<RIGHT, FULL, FAN_A, false>(board, ctx);
}
