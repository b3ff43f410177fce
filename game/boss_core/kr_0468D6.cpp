// The left shoulder as it starts: attached to the body, intact, 569 hit points.
#include "game/boss_core/kr_boss_shoulders.h"
#include "native/kr_routines.h"

int Kr_0468D6(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::shoulders;
  return set_up<LEFT>(board, ctx);
}
