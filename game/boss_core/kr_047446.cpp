// The right shoulder glides on its own velocity, then flies off.
#include "game/boss_core/kr_boss_shoulders.h"
#include "native/kr_routines.h"

int Kr_047446(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::shoulders;
  return glide<FULL>(board, ctx);
}
