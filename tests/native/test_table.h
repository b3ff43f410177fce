// The test table's rows: the test ROM's routines (tools/testrom/native_test.h)
// and what their native twins do.
#pragma once

#include <cstdint>

#include "native/tvn_native.h"
#include "tools/testrom/native_test.h"

enum class Flaw {
  none,
  no_pop,             // completes without popping: its wrapper pops
  wrong_byte,         // one RAM byte differs
  seven_wrong_bytes,  // more RAM bytes differ than are listed
  mmio_order,         // the two port bytes in the other order
  mmio_missing,       // one port byte fewer
  stack_window,       // differs only in the free stack below A7
  gives_up,           // gives up after a RAM and an MMIO write
  other_a7,           // leaves A7 8 bytes higher: never finishes
};

// Row (routine) numbers.
enum : int {
  R_CLEAN = 0,
  R_NO_POP,
  R_WRONG_BYTE,
  R_SEVEN_WRONG,
  R_MMIO_ORDER,
  R_MMIO_MISSING,
  R_STACK_WINDOW,
  R_GIVES_UP,
  R_OTHER_A7,
  R_CLEAN_TOO,
  R_JUMP_OUT = NT_JUMP_OUT,  // changes pc
  R_YIELD = NT_YIELD,        // changes pc and switches stacks
  R_MASK = NT_MASK,          // masks interrupts, sets every condition code
};

// The give-up twin's MMIO byte: the low byte of a video control register
// that no test routine writes.
inline constexpr uint32_t GIVE_UP_MMIO = 0x66001F;
inline constexpr uint8_t GIVE_UP_MMIO_VALUE = 0x77;
