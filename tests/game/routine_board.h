// A board for running native routines without the game's ROM set: synthetic
// regions, ROM data placed directly (native writes to ROM are dropped), a
// context with the game's registers, and a record of what a call changed.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "board/q7.h"
#include "native/tvn_native.h"

// Where a context's stack starts and the return address it holds there.
inline constexpr uint32_t TEST_STACK = 0x41F000;
inline constexpr uint32_t SENTINEL_RETURN = 0x0DEAD0;

// Byte values by 68k address.
using Bytes = std::map<uint32_t, uint8_t>;
// Adds a big-endian value to a byte map, for the writes a test expects.
void put16(Bytes &b, uint32_t addr, uint16_t v);
void put32(Bytes &b, uint32_t addr, uint32_t v);

struct CallResult {
  int rc;
  Bytes changed;                                     // RAM bytes whose value changed
  std::vector<std::pair<uint32_t, uint8_t>> mmio;  // in order
};

class RoutineBoard {
 public:
  // Every RAM byte starts as a pattern of its address; ROM as 0xEE.
  RoutineBoard();
  ~RoutineBoard();
  RoutineBoard(const RoutineBoard &) = delete;
  RoutineBoard &operator=(const RoutineBoard &) = delete;

  q7_machine_t *m() { return m_.get(); }

  void rom8(uint32_t addr, uint8_t v);
  void rom16(uint32_t addr, uint16_t v);
  void rom32(uint32_t addr, uint32_t v);

  // RAM as it is before a call, and read back.
  void poke8(uint32_t addr, uint8_t v);
  void poke16(uint32_t addr, uint16_t v);
  void poke32(uint32_t addr, uint32_t v);
  void fill(uint32_t addr, uint32_t size, uint8_t v);
  // Shared RAM (0xC00000-0xC007FF), which the board keeps itself while no
  // sound board is attached.
  void shared16(uint32_t addr, uint16_t v);
  uint8_t peek8(uint32_t addr);
  uint16_t peek16(uint32_t addr);
  uint32_t peek32(uint32_t addr);

  // Of the writes a test expects, those that change a byte as RAM is now:
  // the set a call making them leaves in CallResult::changed.
  Bytes changes(const Bytes &writes);

  // The registers at a routine's entry: Dn = 0xD0D0D0D0 + n, An = 0xA0A0A0A0
  // + n, A5 = 0x408000, A7 on the work-RAM stack at the sentinel return.
  tvn_ctx_t context(uint32_t entry, uint32_t stack = TEST_STACK);

  // Calls the routine directly, as a native caller does.
  CallResult call(tvn_native_fn fn, tvn_ctx_t &ctx);

 private:
  std::unique_ptr<q7_machine_t> m_;
  std::vector<uint8_t> rom_;
};
