// The right gun let go in the second phase.
#include "game/boss_core/kr_boss_guns.h"
#include "native/kr_routines.h"

int Kr_046852(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::boss::guns;
  return release_right(board, ctx);
}
