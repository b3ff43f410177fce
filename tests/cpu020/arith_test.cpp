// MULU.L/MULS.L and DIVU.L/DIVS.L in their 32- and 64-bit forms with the
// overflow and divide-by-zero cases, EXTB.L, PACK and UNPK.
#include "tests/cpu/flat_memory.h"
#include "tests/cpu020/cases020.h"

namespace {

struct Case {
  const char *label;
  // D0 is the multiplicand or dividend and receives the low product half or the quotient. D2
  // receives the high half or the remainder, and supplies the high dividend half in the 64-bit
  // divides. Forms that do not use D2 must leave it alone, which 0x5555 makes visible.
  uint32_t d0, d1, d2;
  uint32_t want_d0, want_d2;
  uint8_t want_ccr;  // X is set before every case and must stay
};

class Arith020 : public Cases020 {
 protected:
  // Runs each case on D0-D2; D1 (the source) must come out unchanged.
  void run_table(std::initializer_list<Case> cases) {
    for (const Case &c : cases) {
      SCOPED_TRACE(testing::Message() << c.label << std::hex << " d0 " << c.d0 << " d1 " << c.d1 << " d2 "
                                      << c.d2);
      // GoogleTest runs SetUp once per test, not once per row, so each row repeats it before
      // loading its registers.
      SetUp();
      set_d(0, c.d0);
      set_d(1, c.d1);
      set_d(2, c.d2);
      // V and C set beforehand show that every case writes them.
      set_ccr(CCR_X | CCR_V | CCR_C);
      ASSERT_TRUE(run(c.label));
      EXPECT_EQ(d(0), c.want_d0);
      EXPECT_EQ(d(1), c.d1);
      EXPECT_EQ(d(2), c.want_d2);
      EXPECT_EQ(ccr(), c.want_ccr);
    }
  }
};

// The 32-bit forms set V when the product does not fit, with N and Z following the low long:
// 0x10000 * 0x10000 is 2^32, so D0 is 0 with Z and V. Signed 0x10000 * -0x8000 is exactly -2^31
// and fits, while 0x40000000 * 2 is 2^31 and does not. The 64-bit forms judge the whole product,
// so 0x80000000 * 2 leaves D0 at 0 without Z, because D2 is 1.
TEST_F(Arith020, Multiply) {
  run_table({
      {"mul_u32", 0x10000, 0x10000, 0x5555, 0, 0x5555, CCR_X | CCR_Z | CCR_V},
      {"mul_u32", 0xFFFF, 0xFFFF, 0x5555, 0xFFFE0001, 0x5555, CCR_X | CCR_N},
      {"mul_u32", 7, 6, 0x5555, 42, 0x5555, CCR_X},
      {"mul_s32", 0xFFFFFFFF, 0xFFFFFFFF, 0, 1, 0, CCR_X},
      {"mul_s32", 0x80000000, 0xFFFFFFFF, 0, 0x80000000, 0, CCR_X | CCR_N | CCR_V},
      {"mul_s32", 0x10000, 0xFFFF8000, 0, 0x80000000, 0, CCR_X | CCR_N},
      {"mul_s32", 0x40000000, 2, 0, 0x80000000, 0, CCR_X | CCR_N | CCR_V},
      {"mul_u32_imm", 0x10001, 0, 0, 0x00020001, 0, CCR_X | CCR_V},
      {"mul_u64", 0xFFFFFFFF, 0xFFFFFFFF, 0x5555, 1, 0xFFFFFFFE, CCR_X | CCR_N},
      {"mul_u64", 0, 0x1234, 0x5555, 0, 0, CCR_X | CCR_Z},
      {"mul_u64", 0x80000000, 2, 0x5555, 0, 1, CCR_X},
      {"mul_s64", 0xFFFFFFFF, 1, 0x5555, 0xFFFFFFFF, 0xFFFFFFFF, CCR_X | CCR_N},
      {"mul_s64", 0x80000000, 0x80000000, 0, 0, 0x40000000, CCR_X},
      {"mul_s64", 0x80000000, 0x7FFFFFFF, 0, 0x80000000, 0xC0000000, CCR_X | CCR_N},
  });
}

// Signed quotients round toward zero and the remainder takes the dividend's sign: -100 / 7 is -14
// rest -2, and 100 / -7 is -14 rest 2. A quotient must fit 32 bits: 1:0 / 2 is 0x80000000, but 2:0
// / 2 is 2^32, so V is set and both registers stay.
TEST_F(Arith020, Divide) {
  run_table({
      {"div_u32", 100, 7, 0x5555, 14, 0x5555, CCR_X},
      {"div_u32", 0, 5, 0x5555, 0, 0x5555, CCR_X | CCR_Z},
      {"div_u32", 0xFFFFFFFF, 1, 0x5555, 0xFFFFFFFF, 0x5555, CCR_X | CCR_N},
      {"div_s32", uint32_t(-100), 7, 0, uint32_t(-14), 0, CCR_X | CCR_N},
      // -2^31 / -1 overflows; the operands stay.
      {"div_s32", 0x80000000, 0xFFFFFFFF, 0, 0x80000000, 0, CCR_X | CCR_N | CCR_V},
      {"div_ul", 100, 7, 0x5555, 14, 2, CCR_X},
      {"div_sl", uint32_t(-100), 7, 0x5555, uint32_t(-14), uint32_t(-2), CCR_X | CCR_N},
      {"div_sl", 100, uint32_t(-7), 0x5555, uint32_t(-14), 2, CCR_X | CCR_N},
      // 64-bit dividends D2:D0.
      {"div_u64", 0, 2, 1, 0x80000000, 0, CCR_X | CCR_N},
      {"div_u64", 100, 7, 0, 14, 2, CCR_X},
      {"div_u64", 0x9ABCDEF0, 0x87654321, 0x12345678, 0x226B9022, 0x38BC648E, CCR_X},
      {"div_u64", 0, 2, 2, 0, 2, CCR_X | CCR_N | CCR_V},
      {"div_s64", 0xFFFFFF9C, 7, 0xFFFFFFFF, uint32_t(-14), uint32_t(-2), CCR_X | CCR_N},
      {"div_s64", 0x76543211, 0x12345678, 0xFEDCBA98, 0xF0000000, 0xF6543211, CCR_X | CCR_N},
      {"div_s64", 0x80000000, 0xFFFFFFFF, 0, 0x80000000, 0, CCR_X | CCR_N},
      {"div_s64", 0x80000000, 1, 0, 0x80000000, 0, CCR_X | CCR_N | CCR_V},
      {"div_s64", 0x80000000, 0xFFFFFFFF, 0xFFFFFFFF, 0x80000000, 0xFFFFFFFF, CCR_X | CCR_N | CCR_V},
      {"div_s64", 0, 0xFFFFFFFF, 0x80000000, 0, 0x80000000, CCR_X | CCR_N | CCR_V},
  });
}

TEST_F(Arith020, DivideByZeroTrapsWithFormat2Frame) {
  for (const char *label : {"div_u32", "div_sl", "div_s64", "div_s32_mem"}) {
    SCOPED_TRACE(label);
    SetUp();
    // The divisor is zero both in memory and in D1, so one setup serves the memory and register
    // labels.
    flat_memory::poke32(0x3000, 0);
    set_a(0, 0x3000);
    set_d(0, 1234);
    set_d(1, 0);
    set_d(2, 99);
    set_ccr(CCR_X | CCR_C);
    ASSERT_FALSE(run(label));
    const Frame f = frame();
    EXPECT_EQ(f.vector, 5u);
    EXPECT_EQ(f.format, 2u);
    // The frame holds two addresses: the next instruction, four bytes on, and the divide itself.
    EXPECT_EQ(f.pc, at(label) + 4);
    EXPECT_EQ(f.instruction, at(label));
    // C went in set and must come out clear while X survives; N, Z and V are not checked.
    EXPECT_EQ(f.sr & (CCR_X | CCR_C), CCR_X);
    EXPECT_EQ(d(0), 1234u);
    EXPECT_EQ(d(2), 99u);
  }
}

TEST_F(Arith020, MemorySourceAndIllegalAddressRegisterSource) {
  flat_memory::poke32(0x3000, 3);
  set_a(0, 0x3000);
  set_d(0, 10);
  ASSERT_TRUE(run("div_s32_mem"));
  EXPECT_EQ(d(0), 3u);
  for (const char *label : {"mul_bad_an", "div_bad_an"}) {
    ASSERT_FALSE(run(label)) << label;
    EXPECT_EQ(frame().vector, 4u) << label;
  }
}

// Bit 7 fills everything above it and the old upper bits do not count, so 0xFFFFFF00 becomes 0
// with Z.
TEST_F(Arith020, ExtendByteToLong) {
  run_table({
      {"extb", 0x7F, 0, 0, 0x7F, 0, CCR_X},
      {"extb", 0x12345680, 0, 0, 0xFFFFFF80, 0, CCR_X | CCR_N},
      {"extb", 0xFFFFFF00, 0, 0, 0, 0, CCR_X | CCR_Z},
  });
}

TEST_F(Arith020, PackAndUnpackLeaveTheFlags) {
  set_ccr(0x1F);
  set_d(0, 0x3132);
  set_d(1, 0xFFFFFFFF);
  ASSERT_TRUE(run("pack_reg"));
  // The low nibbles of 0x31 and 0x32 make 0x12, and only the low byte of D1 changes.
  EXPECT_EQ(d(1), 0xFFFFFF12u);

  set_d(0, 0x47);
  ASSERT_TRUE(run("unpk_reg"));
  // 0x47 spreads to 0x0407, and adding 0x3030 gives the ASCII digits; the upper word of D1 stays.
  EXPECT_EQ(d(1), 0xFFFF3437u);

  flat_memory::poke8(0x3000, '1');
  flat_memory::poke8(0x3001, '9');
  set_a(0, 0x3002);
  set_a(1, 0x3102);
  ASSERT_TRUE(run("pack_mem"));
  // Both pointers count down before use: PACK moves A0 by two and A1 by one, UNPK the other way
  // round.
  EXPECT_EQ(flat_memory::peek8(0x3101), 0x19u);
  EXPECT_EQ(a(0), 0x3000u);
  EXPECT_EQ(a(1), 0x3101u);

  flat_memory::poke8(0x3000, 0x59);
  set_a(0, 0x3001);
  set_a(1, 0x3102);
  ASSERT_TRUE(run("unpk_mem"));
  EXPECT_EQ(flat_memory::peek16(0x3100), 0x3539u);
  EXPECT_EQ(a(0), 0x3000u);
  EXPECT_EQ(a(1), 0x3100u);
  EXPECT_EQ(ccr(), 0x1F);
}

}  // namespace
