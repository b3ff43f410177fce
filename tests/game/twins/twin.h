// What a twin's case generator writes: the registers, stack and memory one
// run of a game routine starts from. The harness (tests/game/twin_runner.h)
// runs each case twice under verify mode, natively and on the 68k twin at
// the routine's game address, and compares what the verify mode compares:
// the registers of the routine's outputs in native/routines.tsv, all RAM
// outside the 256 bytes below the entry A7 and the 8 from it, and the MMIO
// writes. See README.md in this folder.
#pragma once

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "tools/testrom/twin_dispatch.h"

// Byte values by 68k address, in the order written: a later write of the
// same address wins.
using TwinBytes = std::vector<std::pair<uint32_t, uint8_t>>;

// The seeded randomness of one case: each case has its own seed, which a
// failure prints.
class TwinRng {
 public:
  explicit TwinRng(uint64_t seed) : g_(seed) {}
  uint32_t next() { return uint32_t(g_()); }
  // 0 .. n-1.
  uint32_t below(uint32_t n) { return uint32_t(g_() % n); }
  // lo .. hi, both included.
  int32_t range(int32_t lo, int32_t hi) { return int32_t(uint32_t(lo) + below(uint32_t(hi) - uint32_t(lo) + 1)); }
  // True one time in n.
  bool one_in(uint32_t n) { return below(n) == 0; }
  template <typename T, size_t N>
  T pick(const T (&from)[N]) {
    return from[below(N)];
  }

 private:
  std::mt19937_64 g_;
};

struct TwinCase {
  // D0-D7 and A0-A6 at entry: random unless the generator sets them, except
  // A5, the game's globals base.
  uint32_t d[8];
  uint32_t a[7];
  // A7 at entry. The harness stores the return address TW_RETURN there; the
  // routine's stack arguments go above it (ram16(sp + 4, ...)).
  uint32_t sp = TW_STACK;
  // The return address stored at sp. A routine that reads what follows its
  // call (an inline string) and goes on past it gets it in ROM here, and a
  // jump to TW_RETURN where it goes on.
  uint32_t ret = TW_RETURN;
  // SR at entry: the condition codes and the interrupt mask (bits 8-10).
  // The routine runs in supervisor mode whatever the other bits say.
  uint16_t sr = 0x2700;
  // Memory set before the call: work, palette, video and sound shared RAM
  // (0xC00000-0xC007FF). Work and shared RAM start as random bytes every
  // case, so a case sets every byte the routine reads. ROM bytes are put
  // back after the case; they must not fall on any twin's code.
  TwinBytes ram, rom;
  // The board's inputs, active low, random unless the generator sets them:
  //   in_system   the bytes at 0x4A0000 and 0x4A0001 read (in_system & 0xF2)
  //               | 0x0C | the EEPROM's data-out bit (bit 0)
  //   in_buttons  0x4A0002 reads its high byte, 0x4A0003 its low byte
  //   in_dirs     0x4A0007 reads its low byte (0x4A0006 reads 0xFF)
  // and the output latches, which read back at 0x4A0004-0x4A0005 and
  // 0x4A0014-0x4A0015 and keep what the routine writes there.
  uint8_t in_system = 0xFE;
  uint16_t in_buttons = 0xFFFF, in_dirs = 0xFFFF;
  uint16_t latch04 = 0, latch14 = 0;

  void ram8(uint32_t addr, uint8_t v) { ram.push_back({addr, v}); }
  void ram16(uint32_t addr, uint16_t v) { put(ram, addr, v, 2); }
  void ram32(uint32_t addr, uint32_t v) { put(ram, addr, v, 4); }
  void fill(uint32_t addr, uint32_t size, uint8_t v) {
    for (uint32_t i = 0; i < size; i++) ram8(addr + i, v);
  }
  void rom8(uint32_t addr, uint8_t v) { rom.push_back({addr, v}); }
  void rom16(uint32_t addr, uint16_t v) { put(rom, addr, v, 2); }
  void rom32(uint32_t addr, uint32_t v) { put(rom, addr, v, 4); }

 private:
  static void put(TwinBytes &to, uint32_t addr, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; i++) to.push_back({addr + uint32_t(i), uint8_t(v >> (8 * (bytes - 1 - i)))});
  }
};

// Fills one case; called once per case with the case's own randomness.
using TwinGenerator = void (*)(TwinCase &c, TwinRng &rng);

// At most this many cases per routine: the verify mode checks the first 300
// entries of each routine.
inline constexpr int TWIN_MAX_CASES = 300;

bool twin_register(uint32_t addr, int cases, TwinGenerator gen);

// TWIN_CASES(002946, 256) { ...fill c from rng... } defines the generator of
// the routine at 0x002946 and the number of cases it runs.
#define TWIN_CASES(digits, cases)                                                              \
  static void twin_cases_##digits(TwinCase &c, TwinRng &rng);                                 \
  [[maybe_unused]] static const bool twin_registered_##digits =                                \
      twin_register(0x##digits, cases, twin_cases_##digits);                                   \
  static void twin_cases_##digits([[maybe_unused]] TwinCase &c, [[maybe_unused]] TwinRng &rng)
