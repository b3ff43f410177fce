// The camera's steps with a moving depth.
#include "game/backgrounds/kr_camera_steps.h"
#include "native/kr_routines.h"

int Kr_028CDA(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::camera;
  step_xy(board);
  wr32(board, DZ, rd32(board, Z) - rd32(board, PREV_Z));
  derive_depth(board, ctx);
  return kr::rts(ctx);
}
