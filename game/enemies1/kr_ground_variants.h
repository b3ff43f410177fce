// The gun flyers that start on the ground of background layer 3: the one
// that stands up and takes off, and the one that drifts out of the ground.
// Each variant of the flyer takes its direction from a row of a ROM table.
#pragma once

#include <cstdint>

#include "game/enemies1/kr_flyer_course.h"
#include "game/enemies1/kr_flyer_draw.h"
#include "game/enemies1/kr_gun_flyer.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace kr::ground_flyer {

using namespace kr::gun_flyer;

inline constexpr uint32_t TAKE_OFF = 0x03F056, TURN_TO_COURSE = 0x03F074, CRUISE = 0x03F0C8;

// Eight words each, the low byte a direction: the drift's, and the course
// after the take-off.
inline constexpr uint32_t DRIFT_DIRECTIONS = 0x3EF52, TAKE_OFF_COURSES = 0x3F10E;

// Drawn in the air after the take-off: the probe's cells tested and the
// record freed outside its box natively; the effect sprite gives up.
inline constexpr flyer_draw::coverage AIRBORNE{false, true, true};

// The direction byte of the flyer's variant in the table at `table`.
inline uint8_t variant_direction(q7mem_t *m, uint32_t rec, uint32_t table) {
  const unsigned i = (rd16(m, rec + VARIANT) + rd16(m, rec + VARIANT_OFFSET)) & 7;
  return rd8(m, table + 2 * i + 1);
}

// The cruise's first steps: the depth settles about 0x7000, changing by 64
// a frame up to 512, and the flyer steers along its course.
inline int cruise_steps(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  int32_t vz = int32_t(rd32(m, rec + VEL_Z));
  if (int32_t(rd32(m, rec + POS_Z)) > 0x6FFF) {
    if (vz > 0) vz -= 64;
  } else if (vz < 512) {
    vz += 64;
  }
  wr32(m, rec + VEL_Z, uint32_t(vz));
  wr32(m, rec + POS_Z, rd32(m, rec + POS_Z) + uint32_t(vz));
  return flyer_course::steer_course(m, c, 0x3F10A);
}

}  // namespace kr::ground_flyer
