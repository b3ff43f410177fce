// The left shoulder's heavy shot on request, or its plain body.
#include "game/boss_core/kr_boss_shoulders.h"
#include "native/kr_routines.h"

int Kr_046AE4(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::shoulders;
  return heavy_shot<LEFT, AWARD_UNTIL_BLAST>(board, ctx);
}
