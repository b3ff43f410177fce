// The right gun flies off the top of the screen.
#include "game/boss_core/kr_boss_guns.h"
#include "native/kr_routines.h"

int Kr_04688C(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::boss::guns;
  return fly_off(board, ctx);
}
