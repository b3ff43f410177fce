// A CPU on flat memory for the hand-written CPU tests: reset starts the
// program at kCode with the supervisor stack at kStack, and every exception
// vector n leads to its own idle loop at handler(n), so the PC tells which
// exception was taken.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "cpu/m68k.h"
#include "tests/cpu/flat_memory.h"

struct TestMachine {
  static constexpr uint32_t kStack = 0x8000;
  static constexpr uint32_t kCode = 0x1000;
  static constexpr uint32_t kHandlers = 0x4000;

  // Clears memory, builds the vectors and resets a CPU of the given type.
  explicit TestMachine(unsigned cpu_type);

  static constexpr uint32_t handler(int vector) { return kHandlers + 4 * uint32_t(vector); }
  // Copies program words to memory (at kCode unless told otherwise).
  static void load(std::initializer_list<uint16_t> words, uint32_t at = kCode);

  static uint32_t pc() { return m68k_get_reg(nullptr, M68K_REG_PC); }
  static uint32_t sr() { return m68k_get_reg(nullptr, M68K_REG_SR); }
  static uint32_t reg(int n) { return m68k_get_reg(nullptr, n); }
  static uint32_t sp() { return reg(M68K_REG_A7); }
  // Word and long on the active stack, offset bytes above its top.
  static uint32_t stacked16(uint32_t offset) { return flat_memory::peek16(sp() + offset); }
  static uint32_t stacked32(uint32_t offset) { return flat_memory::peek32(sp() + offset); }

  // Runs instructions until the PC is at, or the cycle budget is gone.
  // Returns whether at was reached.
  static bool run_to(uint32_t at, int max_cycles = 10000);
};
