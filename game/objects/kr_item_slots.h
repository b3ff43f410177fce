// The item slots: sixteen 64-byte records of floating power-up items, each
// run by the 68k routine whose address it holds; a first word 0xFFFF marks a
// free slot. Dropping an item takes the first free slot in slot order.
#pragma once

#include <cstdint>

#include "native/kr_helpers.h"

namespace kr::items {

inline constexpr uint32_t SLOTS = 0x405044, SLOT_SIZE = 64, SLOT_COUNT = 16;
inline constexpr uint32_t SLOTS_END = SLOTS + SLOT_SIZE * SLOT_COUNT;

// Slot fields, by offset.
inline constexpr uint32_t ROUTINE = 0;  // long; first word 0xFFFF: free
inline constexpr uint32_t POS_X = 4, POS_Y = 8, POS_Z = 12;  // 24.8
inline constexpr uint32_t VEL_X = 16, VEL_Y = 20;
inline constexpr uint32_t TIMER = 28;
inline constexpr uint32_t TARGET_VX = 32, TARGET_VY = 36;
inline constexpr uint32_t SPIN_SPEED = 40, SPIN = 44;
inline constexpr uint32_t DEFINITION = 48;

inline constexpr uint16_t FREE = 0xFFFF;
inline constexpr uint32_t FREED = 0xFFFFFFFF;  // what an item writes to free itself

// The launch routine of each item type, by type (longs).
inline constexpr uint32_t LAUNCH_TABLE = 0x27C78;

inline bool is_free(q7mem_t *m, uint32_t slot) { return rd16(m, slot + ROUTINE) == FREE; }

// Fills the first free slot with a new item of the type at (x, y, z) and
// returns it; 0 when every slot is taken.
inline uint32_t drop(q7mem_t *m, uint8_t type, uint32_t x, uint32_t y, uint32_t z) {
  for (uint32_t s = SLOTS; s < SLOTS_END; s += SLOT_SIZE) {
    if (!is_free(m, s)) continue;
    wr32(m, s + ROUTINE, rd32(m, LAUNCH_TABLE + 4u * type));
    wr32(m, s + POS_X, x);
    wr32(m, s + POS_Y, y);
    wr32(m, s + POS_Z, z);
    wr16(m, s + TIMER, 0);
    return s;
  }
  return 0;
}

}  // namespace kr::items
