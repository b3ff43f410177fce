// One routine call checked whole: the RAM bytes it changes, every register,
// pc and the flags asked for.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "native/tvn_native.h"
#include "tests/game/routine_board.h"

// What a call leaves: the RAM bytes it writes (stack included), the
// registers that change (0-7 D0-D7, 8-15 A0-A7; A7 popped by 4 unless
// given), pc (0: the entry address), the flags under cc_mask and the MMIO
// byte writes in order.
struct Want {
  Bytes writes;
  std::map<int, uint32_t> regs;
  uint32_t pc = 0;
  uint16_t cc_mask = 0, cc = 0;
  std::vector<std::pair<uint32_t, uint8_t>> mmio;
  // Scratch that nothing fixes: registers, and the bytes below the entry A7.
  std::set<int> scratch_regs;
  uint32_t scratch_stack = 0;
};

void expect_call(RoutineBoard &b, tvn_native_fn fn, tvn_ctx_t c, Want w);

inline uint32_t low_byte(uint32_t r, uint8_t v) { return (r & ~0xFFu) | v; }
inline uint32_t low_word(uint32_t r, uint16_t v) { return (r & ~0xFFFFu) | v; }
