// CAS and CAS2: the swap when the compare operands match, the load of the
// compare registers when they do not, and the compare's condition codes.
#include "tests/cpu/flat_memory.h"
#include "tests/cpu020/cases020.h"

namespace {

class Cas020 : public Cases020 {};

constexpr uint32_t kOperand = 0x3000;

// Sizes 1 and 2 are byte and word; any other size is treated as a long.
uint32_t peek(uint32_t a, int size) {
  return size == 1 ? flat_memory::peek8(a) : size == 2 ? flat_memory::peek16(a) : flat_memory::peek32(a);
}
void poke(uint32_t a, uint32_t v, int size) {
  if (size == 1) flat_memory::poke8(a, v);
  else if (size == 2) flat_memory::poke16(a, v);
  else flat_memory::poke32(a, v);
}

TEST_F(Cas020, SwapsOnlyWhenEqual) {
  struct Case {
    const char *label;
    int size;
    // The operand is at kOperand in every row, while a0 is what the addressing mode starts from:
    // past it for predecrement, four below it for the displacement form.
    uint32_t a0, mem, dc, du;
    uint32_t want_mem, want_dc, want_a0;
    uint8_t want_ccr;
  };
  // The flags are those of operand minus Dc: 0x10 - 0x20 borrows, giving N and C, and 0x80 - 0x01
  // is 0x7F, a signed overflow, giving V. On a match Du is stored and Dc stays.
  const Case cases[] = {
      {"cas_b", 1, kOperand, 0x10, 0xFFFFFF10, 0x12345699, 0x99, 0xFFFFFF10, kOperand, CCR_X | CCR_Z},
      // A mismatch loads the operand into the low byte of Dc only.
      {"cas_b", 1, kOperand, 0x20, 0xAAAAAA10, 0x99, 0x20, 0xAAAAAA20, kOperand, CCR_X},
      {"cas_b", 1, kOperand, 0x10, 0x20, 0x99, 0x10, 0x10, kOperand, CCR_X | CCR_N | CCR_C},
      {"cas_b", 1, kOperand, 0x80, 0x01, 0x99, 0x80, 0x80, kOperand, CCR_X | CCR_V},
      {"cas_w_postinc", 2, kOperand, 0x1234, 0x55551234, 0xBEEF, 0xBEEF, 0x55551234, kOperand + 2, CCR_X | CCR_Z},
      {"cas_l_predec", 4, kOperand + 4, 0x80000000, 0x80000000, 7, 7, 0x80000000, kOperand, CCR_X | CCR_Z},
      {"cas_l_disp", 4, kOperand - 4, 5, 6, 7, 5, 5, kOperand - 4, CCR_X | CCR_N | CCR_C},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.label << " mem " << std::hex << c.mem << " dc " << c.dc);
    SetUp();
    poke(kOperand, c.mem, c.size);
    set_a(0, c.a0);
    set_d(0, c.dc);
    set_d(1, c.du);
    set_ccr(CCR_X);
    ASSERT_TRUE(run(c.label));
    EXPECT_EQ(peek(kOperand, c.size), c.want_mem);
    EXPECT_EQ(d(0), c.want_dc);
    // Du is only read, whether or not the swap takes place.
    EXPECT_EQ(d(1), c.du);
    EXPECT_EQ(a(0), c.want_a0);
    EXPECT_EQ(ccr(), c.want_ccr);
  }
}

TEST_F(Cas020, Cas2NeedsBothOperandsEqual) {
  constexpr uint32_t kSecond = 0x3100;
  struct Case {
    const char *label;
    int size;
    uint32_t m1, m2, dc1, dc2;
    bool swapped;
    uint8_t want_ccr;
  };
  // Operand minus Dc again decides the flags: 0x1112 - 0x1111 is 1 and sets none, 0x2000 - 0x2222
  // borrows and sets N and C. One mismatch is enough to leave both operands in memory unchanged.
  const Case cases[] = {
      {"cas2_w", 2, 0x1111, 0x2222, 0xFFFF1111, 0xFFFF2222, true, CCR_Z},
      // The first compare fails: its flags stand, both Dc get the operands.
      {"cas2_w", 2, 0x1112, 0x2222, 0xFFFF1111, 0xFFFF2222, false, 0},
      // The second fails: the flags are the second compare's.
      {"cas2_w", 2, 0x1111, 0x2000, 0xFFFF1111, 0xFFFF2222, false, CCR_N | CCR_C},
      {"cas2_l", 4, 0x80000000, 1, 0x80000000, 1, true, CCR_Z},
      {"cas2_l", 4, 0x80000000, 1, 0x80000000, 2, false, CCR_N | CCR_C},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.label << " m1 " << std::hex << c.m1 << " m2 " << c.m2);
    SetUp();
    poke(kOperand, c.m1, c.size);
    poke(kSecond, c.m2, c.size);
    set_a(0, kOperand);
    set_a(1, kSecond);
    // The second address goes into D4 as well as A1, so a label may point through either.
    set_d(4, kSecond);
    set_d(0, c.dc1);
    set_d(2, c.dc2);
    // D1 and D3 are the update values, distinct so that swapped destinations would show.
    set_d(1, 0xAAAAAAAA);
    set_d(3, 0xBBBBBBBB);
    set_ccr(0);
    ASSERT_TRUE(run(c.label));
    const uint32_t mask = c.size == 2 ? 0xFFFF : 0xFFFFFFFF;
    EXPECT_EQ(peek(kOperand, c.size), c.swapped ? 0xAAAAAAAA & mask : c.m1);
    EXPECT_EQ(peek(kSecond, c.size), c.swapped ? 0xBBBBBBBB & mask : c.m2);
    // A word mismatch replaces only the low half: Dc 0xFFFF1111 with operand 0x1112 becomes
    // 0xFFFF1112.
    EXPECT_EQ(d(0), c.swapped ? c.dc1 : (c.dc1 & ~mask) | c.m1);
    EXPECT_EQ(d(2), c.swapped ? c.dc2 : (c.dc2 & ~mask) | c.m2);
    EXPECT_EQ(ccr(), c.want_ccr);
  }
}

// Both operands are loaded into the same D0 when the compare with 4 fails, and the 5 of the first
// must remain, not the 7 of the second.
TEST_F(Cas020, Cas2WithOneCompareRegisterKeepsOperandOne) {
  flat_memory::poke32(kOperand, 5);
  flat_memory::poke32(kOperand + 0x100, 7);
  set_a(0, kOperand);
  set_a(1, kOperand + 0x100);
  set_d(0, 4);
  ASSERT_TRUE(run("cas2_l_same_dc"));
  EXPECT_EQ(d(0), 5u);
}

TEST_F(Cas020, InvalidFormsAreIllegal) {
  for (const char *label : {"cas_bad_dn", "cas2_bad_byte", "cas_bad_pcrel"}) {
    SCOPED_TRACE(label);
    SetUp();
    ASSERT_FALSE(run(label));
    EXPECT_EQ(frame().vector, 4u);
    // The stacked PC is the rejected instruction's own address.
    EXPECT_EQ(frame().pc, at(label));
  }
}

}  // namespace
