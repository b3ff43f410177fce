// Bit-field instructions on registers and memory: hand-worked cases, then a
// sweep against a bit-by-bit model of the field.
#include <array>
#include <random>
#include <string>

#include "tests/cpu/flat_memory.h"
#include "tests/cpu020/cases020.h"

namespace {

using flat_memory::peek8;
using flat_memory::poke8;

constexpr uint32_t kField = 0x3000;  // A0 of the memory cases

class BitField020 : public Cases020 {};

struct Worked {
  const char *label;
  // D0 is the register operand. D1 and D2 give offset and width where the label takes them from
  // registers. D3 receives the result of an extract or find and supplies the bits of an insert.
  uint32_t d0, d1, d2, d3;
  std::array<uint8_t, 6> mem;  // from kField - 1
  uint32_t want_d0, want_d3;
  std::array<uint8_t, 6> want_mem;
  uint8_t want_ccr;
};

// Offsets count from the most significant bit: offset 4, width 12 of 0x12345678 skips one digit
// and yields 0x234. In memory, offset 7, width 10 covers the last bit of one byte, the whole next
// byte and the first bit of a third, hence 01 FF 80. The flags describe the field before it is
// changed, so setting that empty field gives Z; an insert takes them from the inserted value
// instead.
TEST_F(BitField020, WorkedCases) {
  const Worked cases[] = {
      {"bf_extu_reg", 0x12345678, 4, 12, 0, {}, 0x12345678, 0x234, {}, 0},
      {"bf_exts_reg", 0x1234F678, 16, 8, 0, {}, 0x1234F678, 0xFFFFFFF6, {}, CCR_N},
      // A register field wraps from bit 0 round to bit 31.
      {"bf_extu_imm_wrap", 0x8000000F, 0, 0, 0, {}, 0x8000000F, 0xF8, {}, CCR_N},
      {"bf_ins_imm_wrap", 0, 0, 0, 0x1AB, {}, 0xB000000A, 0x1AB, {}, CCR_N},
      {"bf_chg_reg", 0xFFFF0000, 12, 8, 0, {}, 0xFFF0F000, 0, {}, CCR_N},
      // Width 0 is 32; no set bit gives offset plus width.
      {"bf_ffo_imm_32", 0x00010000, 0, 0, 0, {}, 0x00010000, 15, {}, 0},
      {"bf_ffo_imm_32", 0, 0, 0, 0, {}, 0, 32, {}, CCR_Z},
      {"bf_ffo_reg", 0x00000100, 20, 8, 0, {}, 0x00000100, 23, {}, 0},
      {"bf_ffo_reg", 0, 0xFFFFFFFC, 8, 0, {}, 0, 4, {}, CCR_Z},
      {"bf_set_mem", 0, 7, 10, 0, {}, 0, 0, {0, 0x01, 0xFF, 0x80, 0, 0}, CCR_Z},
      // A negative offset reaches below the effective address.
      {"bf_clr_mem", 0, 0xFFFFFFFD, 6, 0, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, 0, 0,
       {0xF8, 0x1F, 0xFF, 0xFF, 0xFF, 0xFF}, CCR_N},
      {"bf_ins_mem", 0, 0xFFFFFFFF, 9, 0x155, {0xFF, 0, 0, 0, 0, 0}, 0, 0x155, {0xFF, 0x55, 0, 0, 0, 0},
       CCR_N},
      {"bf_tst_mem", 0, 9, 3, 0, {0, 0, 0x40, 0, 0, 0}, 0, 0, {0, 0, 0x40, 0, 0, 0}, CCR_N},
  };
  for (const Worked &c : cases) {
    SCOPED_TRACE(c.label);
    SetUp();
    for (unsigned i = 0; i < 6; ++i) poke8(kField - 1 + i, c.mem[i]);
    set_d(0, c.d0);
    set_d(1, c.d1);
    set_d(2, c.d2);
    set_d(3, c.d3);
    set_a(0, kField);
    // V and C go in set, and no row expects them back, so each row shows that they are cleared.
    set_ccr(CCR_V | CCR_C);
    ASSERT_TRUE(run(c.label));
    EXPECT_EQ(d(0), c.want_d0);
    EXPECT_EQ(d(3), c.want_d3);
    EXPECT_EQ(ccr(), c.want_ccr);
    for (unsigned i = 0; i < 6; ++i) EXPECT_EQ(peek8(kField - 1 + i), c.want_mem[i]) << "byte " << i;
  }
}

// The expected long is the low half of 0x123456789A shifted right once: the field starts at the
// last bit of the first byte and ends in the fifth.
TEST_F(BitField020, FiveByteFieldAndOtherModes) {
  const uint8_t bytes[] = {0x12, 0x34, 0x56, 0x78, 0x9A};
  for (unsigned i = 0; i < 5; ++i) poke8(kField + 3 + i, bytes[i]);
  set_a(0, kField);
  ASSERT_TRUE(run("bf_extu_disp_5byte"));
  EXPECT_EQ(d(3), 0x1A2B3C4Du);

  ASSERT_TRUE(run("bf_exts_pcrel"));
  EXPECT_EQ(d(3), 0xFFFFFF34u);
  EXPECT_EQ(ccr(), CCR_N);

  // (2,A0,D4.L*2) with D4 = 3 is kField + 8.
  set_d(4, 3);
  ASSERT_TRUE(run("bf_set_index"));
  // Six bits are set across a byte boundary, five at the end of one byte and one at the start of
  // the next.
  EXPECT_EQ(peek8(kField + 8), 0x1Fu);
  EXPECT_EQ(peek8(kField + 9), 0x80u);
  EXPECT_EQ(ccr(), CCR_Z);
}

TEST_F(BitField020, InvalidOperandModesAreIllegal) {
  for (const char *label : {"bf_bad_set_pcrel", "bf_bad_extu_an", "bf_bad_tst_postinc", "bf_bad_ins_predec"}) {
    SCOPED_TRACE(label);
    SetUp();
    ASSERT_FALSE(run(label));
    EXPECT_EQ(frame().vector, 4u);
    // An illegal instruction stacks its own address, not that of the next one.
    EXPECT_EQ(frame().pc, at(label));
  }
}

// ---------------------------------------------------------------------------
// The model: bit p of an operand counts from its most significant bit; a
// register operand repeats every 32 bits, a memory operand runs on through
// the bytes after (and before) the effective address.

struct RegisterBits {
  uint32_t v;
  // The mask also wraps negative positions: -4 becomes 28, which is bit 3 of v.
  bool get(int64_t p) const { return v >> (31 - (p & 31)) & 1; }
  void put(int64_t p, bool b) {
    const uint32_t m = 1u << (31 - (p & 31));
    v = b ? v | m : v & ~m;
  }
};

// A copy of the bytes round kField.
constexpr int kWindow = 48;  // bytes each side of kField that a field may touch

struct MemoryBits {
  // Index kWindow stands for kField. The sweep's offsets of -300 to 299 with up to 32 bits reach
  // bytes -38 to 41, so they stay inside the array.
  std::array<uint8_t, 2 * kWindow> bytes;
  // Rounds down, where plain division would round toward zero: bits -1 to -8 belong to byte -1,
  // and bit -9 to byte -2.
  static int64_t byte_of(int64_t p) { return p >= 0 ? p / 8 : -((-p + 7) / 8); }
  uint8_t &at(int64_t p) { return bytes[size_t(byte_of(p) + kWindow)]; }
  bool get(int64_t p) { return at(p) >> (7 - (p - 8 * byte_of(p))) & 1; }
  void put(int64_t p, bool b) {
    const uint8_t m = uint8_t(1u << (7 - (p - 8 * byte_of(p))));
    at(p) = b ? at(p) | m : at(p) & ~m;
  }
};

// The order must match kKindNames, which the sweeps index by these values, and TST and INS must
// stay first and last because the loops run from one to the other.
enum Kind { TST, EXTU, CHG, EXTS, CLR, FFO, SET, INS };
const char *const kKindNames[] = {"tst", "extu", "chg", "exts", "clr", "ffo", "set", "ins"};

struct Outcome {
  uint32_t d3;
  uint8_t ccr;
};

// Applies the operation to the model; returns D3 and the condition codes.
template <class Bits>
Outcome model(Kind kind, Bits &bits, int32_t offset, uint32_t width_reg, uint32_t d3, uint8_t ccr_in) {
  // Only the low five bits count, and zero means 32: 32 stays 32, 39 becomes 7.
  const uint32_t width = width_reg % 32 == 0 ? 32 : width_reg % 32;
  uint32_t field = 0;
  int first_one = -1;
  for (uint32_t k = 0; k < width; ++k) {
    // Widened before adding, since a negative offset plus the unsigned k would wrap to a large
    // positive position.
    const bool b = bits.get(int64_t(offset) + k);
    field = field << 1 | b;
    if (b && first_one < 0) first_one = int(k);
  }
  uint32_t shown = field;  // the value the flags describe
  Outcome out{d3, 0};
  switch (kind) {
    case EXTU: out.d3 = field; break;
    // The shift is split in two because shifting a 32-bit value by 32 at once is undefined. For
    // width 8 the mask is 0xFFFFFF00, so 0xF6 becomes 0xFFFFFFF6.
    case EXTS: out.d3 = field >> (width - 1) & 1 ? field | ~uint32_t(0) << (width - 1) << 1 : field; break;
    // The full offset is kept, not reduced to 0-31: offset -4 with eight clear bits gives 4.
    case FFO: out.d3 = uint32_t(offset) + uint32_t(first_one < 0 ? int(width) : first_one); break;
    case INS: shown = width == 32 ? d3 : d3 & ((1u << width) - 1); break;
    default: break;
  }
  for (uint32_t k = 0; k < width; ++k) {
    const int64_t p = int64_t(offset) + k;
    const bool old_bit = bits.get(p);
    if (kind == CHG) bits.put(p, !old_bit);
    if (kind == CLR) bits.put(p, false);
    if (kind == SET) bits.put(p, true);
    if (kind == INS) bits.put(p, shown >> (width - 1 - k) & 1);
  }
  // X passes through, while V and C always end up clear.
  out.ccr = uint8_t((ccr_in & CCR_X) | (shown >> (width - 1) & 1 ? CCR_N : 0) | (shown == 0 ? CCR_Z : 0));
  return out;
}

TEST_F(BitField020, RegisterFieldsMatchModel) {
  std::mt19937 rng(20);
  for (int kind = TST; kind <= INS; ++kind) {
    const std::string label = std::string("bf_") + kKindNames[kind] + "_reg";
    for (int i = 0; i < 60; ++i) {
      // The subtraction wraps on purpose, giving offsets -32 to 63 once read as signed. Widths up
      // to 39 also try the values that reduce modulo 32.
      const uint32_t d0 = rng(), offset = rng() % 96 - 32, width = rng() % 40, d3 = rng();
      const uint8_t ccr_in = uint8_t(rng() & 0x1F);
      SCOPED_TRACE(label + " offset " + std::to_string(int32_t(offset)) + " width " + std::to_string(width));
      RegisterBits bits{d0};
      // The model changes bits in place, so afterwards bits.v is the D0 to expect.
      const Outcome want = model(Kind(kind), bits, int32_t(offset), width, d3, ccr_in);
      set_d(0, d0);
      set_d(1, offset);
      set_d(2, width);
      set_d(3, d3);
      set_ccr(ccr_in);
      ASSERT_TRUE(run(label.c_str()));
      EXPECT_EQ(d(0), bits.v);
      EXPECT_EQ(d(3), want.d3);
      EXPECT_EQ(ccr(), want.ccr);
    }
  }
}

TEST_F(BitField020, MemoryFieldsMatchModel) {
  std::mt19937 rng(1020);
  for (int kind = TST; kind <= INS; ++kind) {
    const std::string label = std::string("bf_") + kKindNames[kind] + "_mem";
    for (int i = 0; i < 60; ++i) {
      const int32_t offset = int32_t(rng() % 600) - 300;
      const uint32_t width = rng() % 40, d3 = rng();
      const uint8_t ccr_in = uint8_t(rng() & 0x1F);
      SCOPED_TRACE(label + " offset " + std::to_string(offset) + " width " + std::to_string(width));
      MemoryBits bits;
      for (int b = -kWindow; b < kWindow; ++b) {
        bits.bytes[size_t(b + kWindow)] = uint8_t(rng());
        poke8(kField + b, bits.bytes[size_t(b + kWindow)]);
      }
      const Outcome want = model(Kind(kind), bits, offset, width, d3, ccr_in);
      set_a(0, kField);
      set_d(1, uint32_t(offset));
      set_d(2, width);
      set_d(3, d3);
      set_ccr(ccr_in);
      ASSERT_TRUE(run(label.c_str()));
      EXPECT_EQ(d(3), want.d3);
      EXPECT_EQ(ccr(), want.ccr);
      // The whole window is compared, so a stray write beside the field is caught as well.
      for (int b = -kWindow; b < kWindow; ++b)
        ASSERT_EQ(peek8(kField + b), bits.bytes[size_t(b + kWindow)]) << "byte " << b;
    }
  }
}

}  // namespace
