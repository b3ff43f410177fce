// The camera's steps in the flat mode: the depth is forced to 0.
#include "game/backgrounds/kr_camera_steps.h"
#include "native/kr_routines.h"

int Kr_028CA8(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::camera;
  step_xy(board);
  wr32(board, Z, 0);
  derive_depth(board, ctx);
  return kr::rts(ctx);
}
