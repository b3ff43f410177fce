// The left gun set up: attached, whole, still, at its place on the body.
#include "game/boss_core/kr_boss_guns.h"
#include "native/kr_routines.h"

int Kr_0458EA(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::boss::guns;
  return start_up<LEFT>(board, ctx);
}
