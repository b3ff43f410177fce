// The right shoulder waits for its burst request, then fires the first bullet.
#include "game/boss_core/kr_boss_shoulders.h"
#include "native/kr_routines.h"

int Kr_046F06(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::shoulders;
  return burst_wait<RIGHT, AWARD_UNTIL_BLAST>(board, ctx);
}
