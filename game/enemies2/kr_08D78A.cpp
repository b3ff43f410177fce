// The arm-carrying enemy's pose: one step toward the requested end every
// eight calls.
#include "game/enemies2/kr_arm_carrier.h"
#include "native/kr_routines.h"

// Keeps the pose within 0 to 2, rising while POSE_REQUEST is nonzero and falling otherwise. A
// timer of 7 takes seven calls to run out and the eighth steps; at either end the pose holds but
// the timer still reloads.
int Kr_08D78A(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::arm_carrier;
  const uint32_t rec = ctx->a[4];
  const uint16_t timer = rd16(board, rec + ARM_POSE_TIMER);
  if (timer != 0) {
    wr16(board, rec + ARM_POSE_TIMER, uint16_t(timer - 1));
    return kr::rts(ctx);
  }
  const int pose = int16_t(rd16(board, rec + ARM_POSE));
  int next;
  if (rd16(board, rec + POSE_REQUEST) != 0)
    next = pose + 1 > 2 ? 2 : pose + 1;
  else
    next = pose - 1 < 0 ? 0 : pose - 1;
  wr16(board, rec + ARM_POSE, uint16_t(next));
  wr16(board, rec + ARM_POSE_TIMER, 7);
  return kr::rts(ctx);
}
