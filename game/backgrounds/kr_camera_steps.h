// The camera's per-frame steps against its saved copy.
#pragma once

#include "game/backgrounds/kr_camera.h"

namespace kr::camera {

// camera_dx and camera_dy, and the ground's step, the negated camera_dy.
inline void step_xy(q7mem_t *m) {
  uint32_t y = rd32(m, Y), prev_y = rd32(m, PREV_Y);
  wr32(m, DX, rd32(m, X) - rd32(m, PREV_X));
  wr32(m, DY, y - prev_y);
  wr32(m, GROUND_DY, prev_y - y);
}

}  // namespace kr::camera
