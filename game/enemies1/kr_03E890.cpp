// The gun flyer glides while its turret comes round; aimed, it starts a
// firing run.
#include "game/enemies1/kr_flyer_emergence.h"
#include "native/kr_routines.h"

int Kr_03E890(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::flyer_emergence;
  const uint32_t rec = ctx->a[4];
  KR_TRY(kr::call(board, ctx, 0x3E894, Kr_03F2E8));
  if (ctx->d[7]) {
    set_state(board, rec, 0x03E8D2);
    wr16(board, rec + FIRE_CLOCK, 0);
  }
  kr::flyer_motion::coast(board, rec);
  return Kr_03F4EA(board, ctx);
}
