// The layer runner: each frame, the routine of every layer record that has
// one. Four routines run here; any other gives the whole pass up.
#include "game/backgrounds/kr_layer_programs.h"

namespace {

using namespace kr;
using namespace kr::layer;

// The records are addressed from A5's globals.
constexpr uint32_t GLOBALS = 0x408000, RECORDS_BELOW_GLOBALS = 0x4724;
constexpr uint32_t FIRST_RETURN = 0x01321C, RETURN_STEP = 12;

int run(q7mem_t *m, tvn_ctx_t *c, uint32_t routine) {
  switch (routine) {
    case 0x013E46: return frame_013E46<KIND_0_BANDS>(m, c);
    case 0x014056: return frame_014056<zero_divisor::give_up>(m, c);
    case 0x014630: return Kr_014630(m, c);
    case 0x014868: return frame_014868<zero_divisor::give_up>(m, c);
  }
  return -1;
}

}  // namespace

int Kr_01320E(q7mem_t *board, tvn_ctx_t *ctx) {
  push32(board, ctx, ctx->a[6]);
  for (uint32_t n = 0; n < COUNT; n++) {
    ctx->a[4] = GLOBALS - RECORDS_BELOW_GLOBALS + SIZE * n;
    const uint32_t routine = rd32(board, ctx->a[4] + layer_routine);
    if (!routine) continue;
    push32(board, ctx, FIRST_RETURN + RETURN_STEP * n);
    KR_TRY(run(board, ctx, routine));
  }
  ctx->a[6] = pop32(board, ctx);
  return rts(ctx);
}
