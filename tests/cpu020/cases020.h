// Fixture of the hand-assembled cases: the cases image in flat memory, a
// 68020 fresh from reset in supervisor mode, the illegal instruction vector
// pointing at the image's "illegal" stop and every other one at "exception".
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "cpu/m68k.h"

class Cases020 : public ::testing::Test {
 protected:
  static constexpr uint32_t kStack = 0x00080000;

  void SetUp() override;

  static uint32_t at(const char *label);

  // Runs from label until done (returns true) or an exception (false).
  bool run(const char *label);
  // The same, returning the stop reached: done, illegal or exception.
  uint32_t run_to_stop(const char *label);

  static uint32_t reg(int n) { return m68k_get_reg(nullptr, n); }
  static void set(int n, uint32_t v) { m68k_set_reg(n, v); }
  static uint32_t d(int n) { return reg(M68K_REG_D0 + n); }
  static uint32_t a(int n) { return reg(M68K_REG_A0 + n); }
  static void set_d(int n, uint32_t v) { set(M68K_REG_D0 + n, v); }
  static void set_a(int n, uint32_t v) { set(M68K_REG_A0 + n, v); }
  static uint16_t sr() { return uint16_t(reg(M68K_REG_SR)); }
  static uint8_t ccr() { return uint8_t(sr() & 0x1F); }
  // Keeps S, M, T and the mask.
  static void set_ccr(uint8_t ccr) { set(M68K_REG_SR, (sr() & 0xFF00u) | ccr); }

  // The 68020 exception frame at the stack pointer.
  struct Frame {
    uint16_t sr;
    uint32_t pc;
    unsigned format;
    unsigned vector;
    uint32_t instruction;  // format 2 only
  };
  static Frame frame();
};

// Condition code bits.
enum : uint8_t { CCR_C = 1, CCR_V = 2, CCR_Z = 4, CCR_N = 8, CCR_X = 16 };
