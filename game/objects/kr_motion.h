// Moving a record by its velocity, and the damping that lets a thing
// settle onto the scrolling ground and the camera's depth.
#pragma once

#include <cstdint>

#include "game/objects/kr_object_record.h"
#include "native/kr_helpers.h"

namespace kr::motion {

inline constexpr uint32_t CAMERA_DZ = 0x4056B0, GROUND_SCROLL_DY = 0x4056B4;

inline void add32(q7mem_t *m, uint32_t addr, uint32_t v) { wr32(m, addr, rd32(m, addr) + v); }

inline int32_t asr32(uint32_t v, unsigned n) { return int32_t(v) >> n; }

// The record at rec moves by one velocity component; the velocity is left
// in D1 and its change in D0, as the 68k code leaves them.
inline void step(q7mem_t *m, tvn_ctx_t *c, uint32_t rec, uint32_t pos, uint32_t change) {
  c->d[0] = change;
  c->d[1] = rd32(m, rec + pos + 16) + change;
  wr32(m, rec + pos + 16, c->d[1]);
  add32(m, rec + pos, c->d[1]);
}

// x dies away by a 32nd of itself.
inline void damp_x(q7mem_t *m, tvn_ctx_t *c, uint32_t rec) {
  step(m, c, rec, object::POS_X, uint32_t(-asr32(rd32(m, rec + object::VEL_X), 5)));
}

// y closes a 16th of its gap to the ground's scroll.
inline void settle_y(q7mem_t *m, tvn_ctx_t *c, uint32_t rec) {
  step(m, c, rec, object::POS_Y, uint32_t(asr32(rd32(m, GROUND_SCROLL_DY) - rd32(m, rec + object::VEL_Y), 4)));
}

// Depth closes a 16th of its gap to the camera's depth motion.
inline void settle_z(q7mem_t *m, tvn_ctx_t *c, uint32_t rec) {
  step(m, c, rec, object::POS_Z, uint32_t(asr32(-(rd32(m, CAMERA_DZ) + rd32(m, rec + object::VEL_Z)), 4)));
}

}  // namespace kr::motion
