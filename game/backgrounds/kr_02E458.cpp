// 3-D point to screen, for depths up to 0x70FF in front of the camera.
#include "game/backgrounds/kr_point_transform.h"
#include "native/kr_routines.h"

namespace {

bool in_depth_window(uint16_t uh) { return uh <= 0x70FF; }

}  // namespace

int Kr_02E458(q7mem_t *board, tvn_ctx_t *ctx) { return kr::camera::transform_point<in_depth_window>(board, ctx); }
