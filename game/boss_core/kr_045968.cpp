// One frame of the left gun's burst of bullets.
#include "game/boss_core/kr_boss_guns.h"
#include "native/kr_routines.h"

int Kr_045968(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::boss::guns;
  return burst_step<LEFT>(board, ctx);
}
