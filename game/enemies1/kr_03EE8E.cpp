// Flying off: the heading keeps turning toward the course with the turret
// along it, until the common update frees the flyer off the screen.
#include "game/enemies1/kr_flyer_course.h"
#include "game/enemies1/kr_gun_flyer.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

int Kr_03EE8E(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::gun_flyer;
  using namespace kr::flyer_course;
  const uint32_t rec = ctx->a[4];
  KR_TRY(turn_heading(board, ctx, 768, 0x3EEA0));
  wr16(board, rec + GUN_ANGLE, rd16(board, rec + HEADING));
  KR_TRY(steer(board, ctx, rd8(board, rec + HEADING), 0x3EEB6));
  return Kr_03F4EA(board, ctx);
}
