// The star field's set-up: the first huge-object record runs the field from
// its first state, the other three are freed.
#include "game/system/kr_star_field.h"

int Kr_0AADEE(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::stars;
  ctx->a[1] = RECORDS;
  wr32(board, RECORDS + STATE_ROUTINE, STATE_1);
  ctx->d[0] = 1;
  wr16(board, RECORDS + TYPE, 1);
  for (uint32_t k = 1; k < RECORD_COUNT; k++) wr16(board, RECORDS + RECORD_SIZE * k + TYPE, 0);
  return kr::rts(ctx);
}
