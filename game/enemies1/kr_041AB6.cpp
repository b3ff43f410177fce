// After the spinner's death or departure: its last puffs fly on and are
// drawn, and the record is freed once every one has ended.
#include "game/enemies1/kr_spinner_trail.h"
#include "native/kr_routines.h"

int Kr_041AB6(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::spinner;
  const uint32_t rec = ctx->a[4];
  move_puffs(board, rec);
  KR_TRY(queue_puffs(board, ctx));
  uint16_t states = 0;
  for (uint32_t k = 0; k < PUFFS; k++) states = uint16_t(states + rd16(board, puff(rec, k) + PUFF_STATE));
  if (states == 0) wr16(board, rec + TYPE, 0);
  return rts(ctx);
}
