// The side fighter's approach: it closes on its speed in y until it is low
// enough on the screen for the weave, which the interpreter sets up, as it
// does when a laser has locked on.
#include "game/enemies1/kr_fighter_ticks.h"
#include "native/kr_routines.h"

using namespace kr::side_fighter;

int Kr_0401F8(q7mem_t *board, tvn_ctx_t *ctx) {
  const uint32_t rec = ctx->a[4];
  if (rd8(board, rec + ALERT) != 0) return -1;
  if (int16_t(rd16(board, rec + SCREEN_Y)) >= LOW_ON_SCREEN) return -1;
  ease(board, rec, VEL_Y, field(board, rec, SPEED), 5);
  move(board, rec);
  KR_TRY(tick_0409BA<at_edge::remove>(board, ctx));
  return kr::rts(ctx);
}
