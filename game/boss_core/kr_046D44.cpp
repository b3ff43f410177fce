// The left shoulder's wreck award: points, tally, the wrecked mark and an
// explosion that follows it.
#include "game/boss_core/kr_boss_shoulders.h"
#include "native/kr_routines.h"

int Kr_046D44(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::shoulders;
  return wreck_award<LEFT, award_path::paid>(board, ctx);
}
