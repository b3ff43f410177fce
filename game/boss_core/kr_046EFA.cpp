// The right shoulder takes the routine A0 while it still has hit points.
#include "game/boss_core/kr_boss_shoulders.h"
#include "native/kr_routines.h"

int Kr_046EFA(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::shoulders;
  return hand_routine<RIGHT>(board, ctx);
}
