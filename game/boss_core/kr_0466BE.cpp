// The right gun wrecked: points, kills and an explosion that follows it.
#include "game/boss_core/kr_boss_guns.h"
#include "native/kr_routines.h"

int Kr_0466BE(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::boss::guns;
  return wreck_award<RIGHT>(board, ctx);
}
