// A walk of a flat list holding one group entry, for the group routines
// that the list walker runs natively.
#pragma once

#include <cstdint>

#include "native/kr_routines.h"
#include "tests/game/routine_board.h"

inline constexpr uint32_t GROUP_LIST = 0x407576 + 4;  // flat list F's count word
inline constexpr uint32_t SPRITE_LIMIT = 0x40E204;

// The list with the group entry {-1, table at +6, routine at +12}, and the
// walker's entry with A0 = out.
inline tvn_ctx_t group_walk(RoutineBoard &b, uint32_t table, uint32_t routine, uint32_t out) {
  b.poke16(GROUP_LIST, 0);
  b.poke16(GROUP_LIST + 2, 0xFFFF);
  b.poke32(GROUP_LIST + 2 + 6, table);
  b.poke32(GROUP_LIST + 2 + 12, routine);
  tvn_ctx_t c = b.context(0x0291D6);
  c.a[6] = GROUP_LIST;
  c.a[0] = out;
  return c;
}

// Runs the walk: the walker's result.
inline int walk(RoutineBoard &b, tvn_ctx_t &c) { return b.call(Kr_0291D6, c).rc; }
