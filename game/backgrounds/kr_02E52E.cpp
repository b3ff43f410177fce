// 3-D point to screen, for depths of -255 to 767 about the camera.
#include "game/backgrounds/kr_point_transform.h"
#include "native/kr_routines.h"

namespace {

bool in_depth_window(uint16_t uh) { return int16_t(uh) >= -255 && int16_t(uh) <= 767; }

}  // namespace

int Kr_02E52E(q7mem_t *board, tvn_ctx_t *ctx) { return kr::camera::transform_point<in_depth_window>(board, ctx); }
