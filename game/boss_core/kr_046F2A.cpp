// The right shoulder's burst: a bullet each time its timer runs out.
#include "game/boss_core/kr_boss_shoulders.h"
#include "native/kr_routines.h"

int Kr_046F2A(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::shoulders;
  return burst_step<RIGHT, AWARD_UNTIL_BLAST>(board, ctx);
}
