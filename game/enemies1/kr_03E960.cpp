// The gun flyer flies off along its course, the turret facing ahead,
// until the update frees it off the screen.
#include "game/enemies1/kr_flyer_course.h"
#include "native/kr_routines.h"

int Kr_03E960(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::gun_flyer;
  const uint32_t rec = ctx->a[4];
  KR_TRY(kr::flyer_course::turn_heading(board, ctx, 256, 0x3E972));
  wr16(board, rec + GUN_ANGLE, rd16(board, rec + HEADING));
  KR_TRY(kr::call(board, ctx, 0x3E97E, Kr_03F262));
  return Kr_03F4EA(board, ctx);
}
