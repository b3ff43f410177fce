// The left gun's end begins: its lasers let go, the knock-off delay set.
#include "game/boss_core/kr_boss_guns.h"
#include "native/kr_routines.h"

int Kr_045F5C(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::boss::guns;
  return left_end(board, ctx);
}
