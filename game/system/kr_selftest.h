// The power-on memory tests, written once: each pattern is written to every
// unit (word or long) of an area and read back, the watchdog kicked after
// each unit that held it. The tests take the area in A2 (start) and D0
// (length in bytes) and go on at the address in A1 instead of returning;
// A6 tells the failure report which pattern was being tried.
#pragma once

#include <cstdint>
#include <span>

#include "native/kr_helpers.h"

namespace kr::selftest {

inline constexpr uint32_t WATCHDOG = 0x4A0000;

// A pattern and the address of its step in the 68k test, which A6 holds
// while the pattern is tried.
struct step {
  uint32_t pattern;
  uint32_t at;
};

inline constexpr step WORD_STEPS[] = {{0xFFFF, 0x001808}, {0x5555, 0x001816}, {0xAAAA, 0x001824}, {0x0000, 0x001832}};
inline constexpr step LONG_STEPS[] = {
    {0x00FFFFFF, 0x001842}, {0x00555555, 0x001852}, {0x00AAAAAA, 0x001862}, {0x00000000, 0x00186E}};

// Tries the steps in order over the area at A2, D0 bytes long. A mismatch
// stops at once: A2 past the failing unit, D0 the units left counting the
// failing one, D5 the length, Z clear. After each pattern that held: A2 back
// at the start, D0 the length again, D5 the length with its low byte cleared.
// Either way A4 is the start, A6 the step last tried and D1 its pattern.
template <unsigned Bits>
bool run(q7mem_t *m, tvn_ctx_t *c, std::span<const step> steps) {
  static_assert(Bits == 16 || Bits == 32);
  constexpr uint32_t UNIT = Bits / 8;
  const uint32_t length = c->d[0];
  c->a[4] = c->a[2];
  for (const step &s : steps) {
    c->a[6] = s.at;
    if constexpr (Bits == 16)
      w(c->d[1]) = uint16_t(s.pattern);
    else
      c->d[1] = s.pattern;
    for (c->d[0] = length / UNIT; c->d[0] != 0; c->d[0]--) {
      detail::store<UNIT>(m, c->a[2], s.pattern);
      uint32_t held = Bits == 16 ? uint32_t(rd16(m, c->a[2])) : rd32(m, c->a[2]);
      c->a[2] += UNIT;
      if (held != s.pattern) {
        cmp<Bits>(c, s.pattern, held);
        c->d[5] = length;
        return false;
      }
      wr16(m, WATCHDOG, 0);
    }
    c->a[2] = c->a[4];
    c->d[0] = length;
    c->d[5] = length & ~0xFFu;
  }
  return true;
}

// A test that goes on at A1 whatever the outcome.
template <unsigned Bits>
int then_continue(q7mem_t *m, tvn_ctx_t *c, std::span<const step> steps) {
  run<Bits>(m, c, steps);
  c->pc = c->a[1];
  return 0;
}

// The later word tests run only while the previous step left Z set.
inline int when_z(q7mem_t *m, tvn_ctx_t *c, std::span<const step> steps) {
  if (!(c->sr & CC_Z)) {
    c->pc = c->a[1];
    return 0;
  }
  return then_continue<16>(m, c, steps);
}

// ---- The palette RAM test ------------------------------------------------------

inline constexpr uint32_t BOOT_STACK = 0x41FFFC;
inline constexpr uint32_t PALETTE_RAM = 0x440000;
inline constexpr uint32_t PALETTE_BYTES = 0x8000;
inline constexpr uint32_t PALETTE_CHECKED = 0x0017F6;  // where the 68k test goes on

// Sets the stack up and tests the palette RAM with the long patterns.
inline bool palette(q7mem_t *m, tvn_ctx_t *c) {
  c->a[7] = BOOT_STACK;
  c->d[0] = PALETTE_BYTES;
  c->a[1] = PALETTE_CHECKED;
  c->a[2] = PALETTE_RAM;
  return run<32>(m, c, LONG_STEPS);
}

}  // namespace kr::selftest
