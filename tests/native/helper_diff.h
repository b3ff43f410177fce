// Helpers against the interpreter: from the same random registers, flags
// and memory, one side runs a helper of native code and the other the 68k
// instruction it stands for; registers, status register and memory must
// come out the same. A failure prints its seed, the registers and flags in
// and both results.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <span>

#include "native/kr_helpers.h"
#include "tests/native/m68k_encoder.h"

namespace diff {

// Random numbers from a seed (splitmix64), one generator per case.
class Rng {
 public:
  explicit Rng(uint64_t seed) : s_(seed) {}
  uint64_t next() {
    uint64_t z = (s_ += 0x9E3779B97F4A7C15u);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
  }
  uint32_t below(uint32_t n) { return uint32_t(next() % n); }
  // Any long, often one whose low byte or word sits at a boundary.
  uint32_t operand();

 private:
  uint64_t s_;
};

// The memory a case may touch: random bytes, the address registers
// pointing into it (with random top bytes, which the 24-bit bus ignores).
inline constexpr uint32_t kData = 0x10000;
inline constexpr uint32_t kDataSize = 1024;

// One row of a table: an instruction and the helper code that stands for it.
// k is the case's random instruction operand (an immediate, a count, a
// register list, a displacement): code and helper derive the same from it.
struct HelperCase {
  const char *name;  // with the size suffix after its first word when bits is set
  unsigned bits;     // 8, 16 or 32; 0 for an instruction without a size
  enc::Code (*code)(const tvn_ctx_t &in, uint32_t k);
  void (*helper)(q7mem_t *m, tvn_ctx_t *c, uint32_t k);
  // Narrows the random registers or memory to what the row needs; null: any.
  void (*operands)(Rng &rng, tvn_ctx_t &in, uint32_t k) = nullptr;
  // The status register bits the helper sets as the instruction does; it
  // must leave the others as they were.
  uint16_t compared = 0xFFFF;
  // Where the interpreter goes on (memory set up already); null: after the code.
  uint32_t (*next_pc)(const tvn_ctx_t &in, uint32_t k) = nullptr;
  bool only_68020 = false;
};

// The suite runs on both CPU types; GetParam() is the type. Rows the 68000
// cannot run say so (only_68020).
class HelperDiff : public testing::TestWithParam<unsigned> {};

// Runs every row `trials` times on the given CPU type; each disagreement is
// a test failure.
void expect_agreement(unsigned cpu_type, std::span<const HelperCase> rows, int trials);

// The write of a .b, .w or .l result into a register, upper bits kept.
template <unsigned Bits>
void put(uint32_t &r, uint32_t v) {
  if constexpr (Bits == 8)
    kr::b(r) = uint8_t(v);
  else if constexpr (Bits == 16)
    kr::w(r) = uint16_t(v);
  else
    r = v;
}

// An immediate count 1 to 8 (ADDQ, SUBQ, shifts by an immediate) from k.
constexpr uint32_t quick(uint32_t k) { return k % 8 + 1; }

}  // namespace diff
