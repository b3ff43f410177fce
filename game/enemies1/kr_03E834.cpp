// The popped-up gun flyer steers along its course for a while, its effect
// sprite still on; then it turns its heading there.
#include "game/enemies1/kr_flyer_course.h"
#include "game/enemies1/kr_flyer_emergence.h"
#include "native/kr_routines.h"

int Kr_03E834(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::flyer_emergence;
  const uint32_t rec = ctx->a[4];
  // Locked on: the interpreter's.
  if (rd8(board, rec + LOCKED)) return -1;
  const uint16_t timer = rd16(board, rec + TIMER);
  wr16(board, rec + TIMER, uint16_t(timer - 1));
  if (timer < 2) {
    wr8(board, rec + EFFECT_ON, 0);
    set_state(board, rec, 0x03E84E);
    return Kr_03E84E(board, ctx);
  }
  KR_TRY(kr::flyer_course::steer_course(board, ctx, 0x3E88C));
  return Kr_03F4EA(board, ctx);
}
