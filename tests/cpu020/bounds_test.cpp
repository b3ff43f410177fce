// CMP2 and CHK2: Z on either bound, C outside the range, for unsigned and
// signed pairs, for data registers (compared in the operand size) and
// address registers (compared whole against sign-extended bounds).
#include "tests/cpu/flat_memory.h"
#include "tests/cpu020/cases020.h"

namespace {

class Bounds020 : public Cases020 {};

constexpr uint32_t kPair = 0x3000;

TEST_F(Bounds020, ComparesAgainstBothBounds) {
  struct Case {
    const char *label;
    int size;
    uint32_t lower, upper, value;
    uint8_t want;  // Z and C
  };
  const Case cases[] = {
      {"cmp2_b", 1, 0x10, 0x20, 0x10, CCR_Z},
      {"cmp2_b", 1, 0x10, 0x20, 0x15, 0},
      {"cmp2_b", 1, 0x10, 0x20, 0x20, CCR_Z},
      {"cmp2_b", 1, 0x10, 0x20, 0x21, CCR_C},
      {"cmp2_b", 1, 0x10, 0x20, 0x0F, CCR_C},
      {"cmp2_b", 1, 0x10, 0x20, 0xFFFFFF15, 0},  // only the low byte counts
      // -5..5: a lower bound above the upper one unsigned.
      {"cmp2_b", 1, 0xFB, 0x05, 0x00, 0},
      {"cmp2_b", 1, 0xFB, 0x05, 0xFF, 0},
      {"cmp2_b", 1, 0xFB, 0x05, 0xFB, CCR_Z},
      {"cmp2_b", 1, 0xFB, 0x05, 0x06, CCR_C},
      {"cmp2_b", 1, 0xFB, 0x05, 0xFA, CCR_C},
      {"cmp2_b", 1, 0xFB, 0x05, 0x80, CCR_C},
      // -2..32767 against an address register, which is compared whole.
      {"cmp2_w_an", 2, 0xFFFE, 0x7FFF, 0xFFFFFFFE, CCR_Z},
      {"cmp2_w_an", 2, 0xFFFE, 0x7FFF, 0x0000FFFE, CCR_C},
      {"cmp2_w_an", 2, 0xFFFE, 0x7FFF, 0x00001000, 0},
      {"cmp2_w_an", 2, 0xFFFE, 0x7FFF, 0xFFFF8000, CCR_C},
      {"cmp2_w_dn", 2, 0xFFFE, 0x7FFF, 0x0000FFFE, CCR_Z},
      {"cmp2_l", 4, 0x1000, 0x2000, 0x1800, 0},
      {"cmp2_l", 4, 0x1000, 0x2000, 0x2000, CCR_Z},
      {"cmp2_l", 4, 0x1000, 0x2000, 0x80000000, CCR_C},
      {"cmp2_l", 4, 0x10, 0xFFFFFFF0, 0x80000000, 0},
      {"cmp2_l", 4, 0x80000000, 0x7FFFFFFF, 0x80000000, CCR_Z},
      {"cmp2_l", 4, 0xFFFFFFF0, 0x10, 0x80000000, CCR_C},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.label << std::hex << " [" << c.lower << ", " << c.upper << "] "
                                    << c.value);
    SetUp();
    if (c.size == 1) {
      flat_memory::poke8(kPair, c.lower);
      flat_memory::poke8(kPair + 1, c.upper);
    } else if (c.size == 2) {
      flat_memory::poke16(kPair, c.lower);
      flat_memory::poke16(kPair + 2, c.upper);
    } else {
      flat_memory::poke32(kPair, c.lower);
      flat_memory::poke32(kPair + 4, c.upper);
    }
    set_a(0, kPair);
    set_d(0, c.value);
    set_a(1, c.value);
    set_ccr(CCR_X | (c.want ^ (CCR_Z | CCR_C)));
    ASSERT_TRUE(run(c.label));
    EXPECT_EQ(ccr() & (CCR_X | CCR_Z | CCR_C), CCR_X | c.want);
  }
}

TEST_F(Bounds020, Chk2TrapsOutsideTheRange) {
  struct Case {
    const char *label;
    uint32_t value;
    bool traps;
    unsigned length;  // bytes of the instruction
  };
  const Case cases[] = {
      {"chk2_b", 0x21, true, 4},        {"chk2_b", 0x15, false, 4},
      {"chk2_l_pcrel", uint32_t(-101), true, 6}, {"chk2_l_pcrel", 100, false, 6},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.label << " " << int32_t(c.value));
    SetUp();
    flat_memory::poke8(kPair, 0x10);
    flat_memory::poke8(kPair + 1, 0x20);
    set_a(0, kPair);
    set_d(0, c.value);
    ASSERT_EQ(run(c.label), !c.traps);
    if (!c.traps) continue;
    // Format 2: the next instruction's address, then the CHK2's own.
    const Frame f = frame();
    EXPECT_EQ(f.vector, 6u);
    EXPECT_EQ(f.format, 2u);
    EXPECT_EQ(f.pc, at(c.label) + c.length);
    EXPECT_EQ(f.instruction, at(c.label));
    EXPECT_TRUE(f.sr & CCR_C);
  }
}

TEST_F(Bounds020, PostincrementOperandIsIllegal) {
  ASSERT_FALSE(run("cmp2_bad_postinc"));
  EXPECT_EQ(frame().vector, 4u);
  EXPECT_EQ(frame().pc, at("cmp2_bad_postinc"));
}

}  // namespace
