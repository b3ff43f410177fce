// The left gun waits out the delay, then is knocked off the body.
#include "game/boss_core/kr_boss_guns.h"
#include "native/kr_routines.h"

int Kr_045F74(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::boss::guns;
  return knock_off(board, ctx);
}
