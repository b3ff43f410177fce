// The palette queue as the producers leave it, read back entry by entry.
#pragma once

#include <cstdint>
#include <vector>

#include "tests/game/routine_board.h"

// Lets a test check what a producer appended: queued() walks from the queue's start to the stored
// end pointer and decodes entry after entry, leaving at zero the fields a type does not use.
struct QueuedEntry {
  uint16_t type, count, offset, step;
  uint32_t first_colour;  // copy and toward entries
};

inline constexpr uint32_t PALETTE_QUEUE = 0x40159C, PALETTE_QUEUE_PTR = 0x40225C;

// Empties the queue.
inline void clear_queue(RoutineBoard &b) { b.poke32(PALETTE_QUEUE_PTR, PALETTE_QUEUE); }

inline std::vector<QueuedEntry> queued(RoutineBoard &b) {
  std::vector<QueuedEntry> out;
  for (uint32_t p = PALETTE_QUEUE, end = b.peek32(PALETTE_QUEUE_PTR); p < end;) {
    QueuedEntry e{b.peek16(p), b.peek16(p + 2), b.peek16(p + 4), 0, 0};
    const bool colours = e.type != 2;
    if (e.type != 0) e.step = b.peek16(p + 6);
    if (colours) e.first_colour = b.peek32(p + 8);
    out.push_back(e);
    // count is one less than the number of colours. After 8 header bytes come count + 1 longs, so
    // a count of 2 takes 20 bytes.
    p += colours ? 12 + 4u * e.count : 8;
  }
  return out;
}

inline bool operator==(const QueuedEntry &a, const QueuedEntry &b) {
  return a.type == b.type && a.count == b.count && a.offset == b.offset && a.step == b.step &&
         a.first_colour == b.first_colour;
}
