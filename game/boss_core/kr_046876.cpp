// The released right gun glides on the boss's momentum.
#include "game/boss_core/kr_boss_guns.h"
#include "native/kr_routines.h"

int Kr_046876(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::boss::guns;
  return glide(board, ctx);
}
