// Markers: effect objects that follow a parent's position at an offset.
#pragma once

#include <cstdint>

#include "game/objects/kr_object_record.h"
#include "game/objects/kr_pools.h"
#include "native/kr_helpers.h"

namespace kr::markers {

inline constexpr uint32_t ANCHOR = 48;  // address of the followed x, y, z longs
inline constexpr uint32_t FRAME = 96;   // frame number word
inline constexpr uint32_t PARITY = 98;  // flips every display frame
inline constexpr uint32_t FRAME_SET = 100;
inline constexpr uint16_t TYPE = 48;
inline constexpr uint32_t START = 0x3D3C4, STEP = 0x3D412;

// A marker in the effect pool; the allocation returns to ret. A1 = it or 0.
// The new one follows the current object's position.
inline bool place(q7mem_t *m, tvn_ctx_t *c, uint32_t ret) {
  c->d[3] = TYPE;
  pools::sKr_03A606(m, c, ret);
  if (!c->a[1]) return false;
  wr32(m, c->a[1] + ANCHOR, c->a[4] + object::POS_X);
  return true;
}

}  // namespace kr::markers
