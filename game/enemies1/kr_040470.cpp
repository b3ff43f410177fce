// The side fighter's climb: 20 frames toward -sf_speed in y with the pose
// from the timer; then it doubles its speed and leaves, banking back
// toward the target's side.
#include "game/enemies1/kr_fighter_ticks.h"
#include "native/kr_routines.h"

using namespace kr::side_fighter;

int Kr_040470(q7mem_t *board, tvn_ctx_t *ctx) {
  const uint32_t rec = ctx->a[4];
  const uint16_t o = rd16(board, rec + TIMER);
  wr16(board, rec + TIMER, uint16_t(o - 1));
  if (o < 2) {
    wr16(board, rec + POSE, 0);
    set_state(board, rec, LEAVE);
    wr32(board, rec + SPEED, 2 * rd32(board, rec + SPEED));
    wr16(board, rec + BANK, 3);
    wr8(board, rec + BANKING, SET);
    const int32_t dx = int32_t(rd32(board, rec + POS_X) - rd32(board, rd32(board, rec + TARGET) + POS_X));
    wr32(board, rec + EXIT_VX, uint32_t(-(dx >> 7)));
  } else {
    const uint16_t pose = ((o - 1) >> 2) & 7;
    wr16(board, rec + POSE, pose < 4 ? pose : 4);
  }
  const int32_t d = int32_t(0u - rd32(board, rec + SPEED) - rd32(board, rec + VEL_Y));
  add_to(board, rec, VEL_Y, (d >> 7) + (d >> 8));
  move(board, rec);
  KR_TRY((tick_040B5A<at_edge::give_up, due_volley::give_up>(board, ctx)));
  return kr::rts(ctx);
}
