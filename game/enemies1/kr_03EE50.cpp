// Turning away after the run: the heading swings toward the course and the
// turret follows the heading until the two line up.
#include "game/enemies1/kr_flyer_course.h"
#include "game/enemies1/kr_gun_flyer.h"
#include "game/enemies1/kr_rising_attack.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

int Kr_03EE50(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::gun_flyer;
  using namespace kr::flyer_course;
  const uint32_t rec = ctx->a[4];
  KR_TRY(turn_heading(board, ctx, 768, 0x3EE62));
  const uint8_t heading = rd8(board, rec + HEADING);
  KR_TRY(turn(board, ctx, GUN_ANGLE, heading, 1152, 0x3EE78));
  if (rd8(board, rec + GUN_ANGLE) == heading) wr32(board, rec + STATE_ROUTINE, kr::rising::FLY_OFF);
  KR_TRY(steer(board, ctx, heading, 0x3EEB6));
  return Kr_03F4EA(board, ctx);
}
