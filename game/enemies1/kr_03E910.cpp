// The gun flyer's turret swings round to its heading while it steers away.
#include "game/enemies1/kr_flyer_course.h"
#include "game/enemies1/kr_flyer_emergence.h"
#include "native/kr_routines.h"

int Kr_03E910(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::flyer_emergence;
  const uint32_t rec = ctx->a[4];
  animate_gun(board, rec);
  const uint8_t heading = rd8(board, rec + HEADING);
  KR_TRY(kr::flyer_course::turn(board, ctx, GUN_ANGLE, heading, 1408, 0x3E932));
  if (rd8(board, rec + GUN_ANGLE) == heading) {
    wr8(board, rec + GUN_ANGLE, heading);
    set_state(board, rec, 0x03E960);
  }
  KR_TRY(kr::flyer_course::steer_course(board, ctx, 0x3E95C));
  return Kr_03F4EA(board, ctx);
}
