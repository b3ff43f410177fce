// The gun flyer aims its turret and turns its heading onto its course;
// once there it slows down to take aim.
#include "game/enemies1/kr_flyer_course.h"
#include "game/enemies1/kr_flyer_emergence.h"
#include "native/kr_routines.h"

int Kr_03E84E(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::flyer_emergence;
  const uint32_t rec = ctx->a[4];
  KR_TRY(kr::call(board, ctx, 0x3E852, Kr_03F2E8));
  KR_TRY(kr::flyer_course::turn_heading(board, ctx, 512, 0x3E864));
  if (rd8(board, rec + HEADING) == rd8(board, rec + COURSE)) {
    set_state(board, rec, 0x03E890);
    wr16(board, rec + TIMER, 40);
  }
  KR_TRY(kr::flyer_course::steer_course(board, ctx, 0x3E88C));
  return Kr_03F4EA(board, ctx);
}
