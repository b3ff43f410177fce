// The launch of an ordinary item: placed by its depth, it leaves away from
// the player it will follow, then runs its first frame.
#pragma once

#include <cstdint>

#include "game/objects/kr_angles.h"
#include "game/objects/kr_item_slots.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace kr::items {

inline constexpr uint32_t RANDOM_BYTE = 0x4000F8;
inline constexpr uint32_t ORDINARY_ITEM = 0x27E88;
inline constexpr uint16_t AIM_FRAMES = 90;
inline constexpr uint32_t LAUNCH_SPIN = 0x20000;

// The depth step; false when it freed the item, whose launch then ends with
// the return it made past the launch.
inline int placed_by_depth(q7mem_t *m, tvn_ctx_t *c, bool &placed) {
  const uint32_t pc = c->pc;
  KR_TRY(call(m, c, RETURN_UNREAD, Kr_028116));
  placed = c->pc == pc;
  return 0;
}

// The depth step, then, for an item it placed, the spin from its launch
// speed.
inline int place_for_launch(q7mem_t *m, tvn_ctx_t *c, bool &placed) {
  KR_TRY(placed_by_depth(m, c, placed));
  if (placed) {
    wr32(m, c->a[4] + SPIN, 0);
    wr32(m, c->a[4] + SPIN_SPEED, LAUNCH_SPIN);
  }
  return 0;
}

// 16 to 31 steps off the direction away from the target.
inline uint8_t launch_turn(uint8_t random) { return random & 0x80 ? (random & 15) | 0x90 : 112 - (random & 15); }

inline int launch_ordinary(q7mem_t *m, tvn_ctx_t *c, uint32_t definition) {
  const uint32_t s = c->a[4];
  wr32(m, s + DEFINITION, definition);
  bool placed;
  KR_TRY(place_for_launch(m, c, placed));
  if (!placed) return 0;
  KR_TRY(call(m, c, RETURN_UNREAD, Kr_02808E));
  const uint8_t h = uint8_t(c->d[2] + launch_turn(rd8(m, RANDOM_BYTE)));
  const int32_t cs = angles::cosine(m, h), sn = angles::sine(m, h);
  wr32(m, s + VEL_X, uint32_t((cs >> 4) - (cs >> 6)));
  const int32_t vy = (sn >> 4) - (sn >> 7);
  wr32(m, s + VEL_Y, uint32_t(vy < 0 ? -vy : vy));
  wr16(m, s + TIMER, AIM_FRAMES);
  wr32(m, s + ROUTINE, ORDINARY_ITEM);
  return Kr_027E88(m, c);
}

}  // namespace kr::items
