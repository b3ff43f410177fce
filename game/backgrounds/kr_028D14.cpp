// The ground's step and camera_depth again from the camera as it is.
#include "game/backgrounds/kr_camera.h"
#include "native/kr_routines.h"

int Kr_028D14(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::camera;
  wr32(board, GROUND_DY, 0u - rd32(board, DY));
  derive_depth(board, ctx);
  return kr::rts(ctx);
}
