// The 68k semantics native routines take from kr_helpers.h.
#include <gtest/gtest.h>

#include "native/kr_helpers.h"
#include "tests/native/bare_machine.h"

namespace {

using namespace kr;

// Assigning one view to another has to copy the low word only: w(e) = w(d) turns 0x11112222 into
// 0x11111256, with the upper half of e kept.
TEST(RegisterViews, WritesKeepTheUpperBits) {
  uint32_t d = 0xAABBCCDD, e = 0x11112222;
  w(d) = 0x1234;
  EXPECT_EQ(d, 0xAABB1234u);
  b(d) = 0x56;
  EXPECT_EQ(d, 0xAABB1256u);
  w(e) = w(d);
  EXPECT_EQ(e, 0x11111256u);
  EXPECT_EQ(uint16_t(w(d)), 0x1256);
  EXPECT_EQ(uint8_t(b(e)), 0x56);

  // reg numbers the registers as a MOVEM list does, 0 to 7 for D0 to D7 and 8 to 15 for A0 to A7,
  // so 8 + 5 is A5.
  tvn_ctx_t c{};
  reg(&c, 3) = 3;
  reg(&c, 8 + 5) = 5;
  EXPECT_EQ(c.d[3], 3u);
  EXPECT_EQ(c.a[5], 5u);
}

// Bits above the source size must not matter. 0x12348000 has a zero low byte and gives 0 as a
// byte, while bit 15 of its low word makes it 0xFFFF8000 as a word.
TEST(SignExtension, FromByteAndWord) {
  struct Case {
    uint32_t in, x8, x16;
  } cases[] = {
      {0x0000007F, 0x0000007F, 0x0000007F},
      {0x00000080, 0xFFFFFF80, 0x00000080},
      {0x12348000, 0x00000000, 0xFFFF8000},
      {0xFFFF7FFF, 0xFFFFFFFF, 0x00007FFF},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(sx8(c.in), c.x8) << std::hex << c.in;
    EXPECT_EQ(sx16(c.in), c.x16) << std::hex << c.in;
  }
}

enum class Op { add8, add16, add32, sub8, sub16, sub32, cmp16, cmp32, logic8, logic16 };

// sr_in holds flags that the operation must either clear or keep, so a setter that only ORs bits
// in would fail. Add and sub give X the value of C; cmp and logic leave X as it was.
struct FlagCase {
  Op op;
  uint32_t dst, src;
  uint16_t sr_in;
  uint32_t result;  // not checked for cmp and logic
  uint16_t sr_out;
};

// sr_in keeps the interrupt mask bits: they must survive every setter.
const FlagCase FLAG_CASES[] = {
    {Op::add8, 0x7F, 0x01, 0x2700, 0x80, 0x2700 | CC_N | CC_V},
    {Op::add8, 0x1FF, 0x01, 0x2700, 0x00, 0x2700 | CC_Z | CC_C | CC_X},
    {Op::add16, 0x8000, 0x8000, 0x2700, 0x0000, 0x2700 | CC_Z | CC_V | CC_C | CC_X},
    {Op::add32, 0xFFFFFFFF, 1, CC_X | CC_N, 0, CC_Z | CC_C | CC_X},
    {Op::add32, 0x7FFFFFFF, 1, CC_X, 0x80000000, CC_N | CC_V},
    {Op::sub8, 0x00, 0x01, 0, 0xFF, CC_N | CC_C | CC_X},
    {Op::sub16, 0x8000, 0x0001, CC_X, 0x7FFF, CC_V},
    {Op::sub32, 5, 5, 0, 0, CC_Z},
    {Op::cmp16, 1, 2, CC_X, 0, CC_X | CC_N | CC_C},
    {Op::cmp32, 0x80000000, 1, 0, 0, CC_V},
    {Op::cmp32, 7, 7, CC_X | CC_C | CC_V | CC_N, 0, CC_X | CC_Z},
    {Op::logic16, 0x18000, 0, CC_X | CC_C | CC_V, 0, CC_X | CC_N},
    {Op::logic8, 0x100, 0, CC_N, 0, CC_Z},
};

TEST(ConditionCodes, AsTheInstructionsSetThem) {
  for (const FlagCase &f : FLAG_CASES) {
    tvn_ctx_t c{};
    c.sr = f.sr_in;
    uint32_t r = 0;
    switch (f.op) {
      case Op::add8: r = add<8>(&c, f.dst, f.src); break;
      case Op::add16: r = add<16>(&c, f.dst, f.src); break;
      case Op::add32: r = add<32>(&c, f.dst, f.src); break;
      case Op::sub8: r = sub<8>(&c, f.dst, f.src); break;
      case Op::sub16: r = sub<16>(&c, f.dst, f.src); break;
      case Op::sub32: r = sub<32>(&c, f.dst, f.src); break;
      case Op::cmp16: cmp<16>(&c, f.dst, f.src); break;
      case Op::cmp32: cmp<32>(&c, f.dst, f.src); break;
      // Logic flags depend on the result alone, so the row passes it as dst and src goes unused.
      // 0x18000 as a word is 0x8000: N is set, and bit 16 does not count.
      case Op::logic8: cc_logic<8>(&c, f.dst); break;
      case Op::logic16: cc_logic<16>(&c, f.dst); break;
    }
    // r stays 0 for cmp and logic, so their rows need 0 as the result. The loop variable must
    // remain a reference, since its address gives the case number.
    EXPECT_EQ(r, f.result) << "case " << &f - FLAG_CASES;
    EXPECT_EQ(c.sr, f.sr_out) << "case " << &f - FLAG_CASES;
  }
}

// Z is the inverse of the tested bit: bit 4 of 0x10 is set and leaves Z clear, bit 3 is clear and
// sets Z.
TEST(ConditionCodes, BtstSetsOnlyZ) {
  tvn_ctx_t c{};
  c.sr = CC_X | CC_N | CC_C;
  btst(&c, 0x10, 4);
  EXPECT_EQ(c.sr, CC_X | CC_N | CC_C);
  btst(&c, 0x10, 3);
  EXPECT_EQ(c.sr, CC_X | CC_N | CC_C | CC_Z);
}

// dn_after packs the remainder in the upper word and the quotient in the lower: 100 / 7 is 14
// remainder 2, so 0x0002000E. ok is false only for a zero divisor, which leaves Dn and the flags
// untouched; an overflow still counts as done.
struct DivCase {
  bool is_signed;
  uint32_t dn;
  uint16_t divisor;
  bool ok;
  uint32_t dn_after;
  uint16_t sr_out;  // from sr = CC_X | CC_C
};

// N follows bit 15 of the quotient even when unsigned, as 0x8000 shows. Dividing 0x80000000 by -1
// is a case of its own: the quotient does not fit int32_t, so a plain 32-bit signed division in
// C++ would be undefined.
const DivCase DIV_CASES[] = {
    {false, 100, 7, true, 0x0002000E, CC_X},
    {false, 0x8000 * 3, 3, true, 0x00008000, CC_X | CC_N},
    {false, 0x10000, 1, true, 0x10000, CC_X | CC_N | CC_V},  // overflow: Dn kept, N set, Z clear
    {false, 5, 0, false, 5, CC_X | CC_C},                    // would trap
    {true, uint32_t(-7), 2, true, 0xFFFFFFFD, CC_X | CC_N},            // q -3, r -1
    {true, 7, uint16_t(-2), true, 0x0001FFFD, CC_X | CC_N},            // q -3, r 1
    {true, uint32_t(-65536), 2, true, 0x00008000, CC_X | CC_N},        // q -32768 fits
    {true, 0x8000, 1, true, 0x8000, CC_X | CC_N | CC_V},               // q 32768 does not
    {true, 0x80000000, uint16_t(-1), true, 0x80000000, CC_X | CC_N | CC_V},
    {true, 0, 5, true, 0, CC_X | CC_Z},
    {true, 9, 0, false, 9, CC_X | CC_C},
};

TEST(Division, QuotientRemainderAndOverflow) {
  for (const DivCase &d : DIV_CASES) {
    tvn_ctx_t c{};
    // C starts set to show that a completed division clears it, X to show that it survives.
    c.sr = CC_X | CC_C;
    uint32_t dn = d.dn;
    bool ok = d.is_signed ? divs_w(&c, dn, d.divisor) : divu_w(&c, dn, d.divisor);
    SCOPED_TRACE(testing::Message() << "case " << &d - DIV_CASES);
    EXPECT_EQ(ok, d.ok);
    EXPECT_EQ(dn, d.dn_after);
    EXPECT_EQ(c.sr, d.sr_out);
  }
}

class StackHelpers : public ::testing::Test {
 protected:
  uint32_t mem32(uint32_t a) { return rd32(fm, a); }
  // Members are initialised in the order of declaration, so the machine exists before
  // tvn_native_fm() is called for fm.
  BareMachine b;
  q7mem_t *fm = tvn_native_fm();
  tvn_ctx_t c{};
};

// Four long words take 16 bytes, which moves A7 from 0x401000 to 0x400FF0. Data registers lie
// below address registers, whatever the order of the list expression.
TEST_F(StackHelpers, MovemStoresTheLowestRegisterAtTheLowestAddress) {
  c.d[0] = 0xD0D0D0D0;
  c.d[1] = 0xD1D1D1D1;
  c.a[0] = 0xA0A0A0A0;
  c.a[6] = 0xA6A6A6A6;
  c.a[7] = 0x401000;
  // The same mask serves push and pop; the reversed bit order of the predecrement opcode does not
  // show in the helpers.
  const uint16_t list = D(0) | D(1) | A(0) | A(6);
  movem_push<4>(fm, &c, 7, list);
  EXPECT_EQ(c.a[7], 0x400FF0u);
  EXPECT_EQ(mem32(0x400FF0), 0xD0D0D0D0u);
  EXPECT_EQ(mem32(0x400FF4), 0xD1D1D1D1u);
  EXPECT_EQ(mem32(0x400FF8), 0xA0A0A0A0u);
  EXPECT_EQ(mem32(0x400FFC), 0xA6A6A6A6u);

  // Popping into a zeroed context proves that the values come from memory.
  tvn_ctx_t back{};
  back.a[7] = c.a[7];
  movem_pop<4>(fm, &back, 7, list);
  EXPECT_EQ(back.a[7], 0x401000u);
  EXPECT_EQ(back.d[0], c.d[0]);
  EXPECT_EQ(back.d[1], c.d[1]);
  EXPECT_EQ(back.a[0], c.a[0]);
  EXPECT_EQ(back.a[6], c.a[6]);
}

// The two low words lie side by side and read back as one long word. Loading extends data
// registers as well, so the old upper half 0x1234 of D2 is lost and becomes 0xFFFF.
TEST_F(StackHelpers, MovemWordsStoreLowWordsAndLoadSignExtended) {
  c.d[2] = 0x12348001;
  c.a[1] = 0x00007FFF;
  movem_store<2>(fm, &c, 0x400200, D(2) | A(1));
  EXPECT_EQ(mem32(0x400200), 0x80017FFFu);
  tvn_ctx_t back{};
  movem_load<2>(fm, &back, 0x400200, D(2) | A(1));
  EXPECT_EQ(back.d[2], 0xFFFF8001u);
  EXPECT_EQ(back.a[1], 0x00007FFFu);
}

// A0 is stored first, at the higher address, as 0x400300 - 4. The pop reads that 0x4002FC back but
// drops it, and A0 ends at 0x4002F8 + 8.
TEST_F(StackHelpers, MovemWithItsOwnAddressRegisterInTheList) {
  c.a[0] = 0x400300;
  c.d[0] = 0x11111111;
  movem_push<4>(fm, &c, 0, D(0) | A(0));
  EXPECT_EQ(mem32(0x4002FC), 0x4002FCu) << "initial value less the size";
  EXPECT_EQ(c.a[0], 0x4002F8u);
  movem_pop<4>(fm, &c, 0, D(0) | A(0));
  EXPECT_EQ(c.a[0], 0x400300u) << "the address wins over the loaded value";
}

// The old A6 goes to 0x400FFC, A6 then points at it, and A7 drops 16 more bytes to 0x400FEC.
// Unlinking restores both registers from A6 and the saved value.
TEST_F(StackHelpers, LinkAndUnlinkAFrame) {
  c.a[6] = 0x12345678;
  c.a[7] = 0x401000;
  link(fm, &c, 6, -16);
  EXPECT_EQ(mem32(0x400FFC), 0x12345678u);
  EXPECT_EQ(c.a[6], 0x400FFCu);
  EXPECT_EQ(c.a[7], 0x400FECu);
  unlk(fm, &c, 6);
  EXPECT_EQ(c.a[6], 0x12345678u);
  EXPECT_EQ(c.a[7], 0x401000u);
}

// A callee that checks its return address and pops it, and one that gives up.
int callee_pops(q7mem_t *m, tvn_ctx_t *c) {
  // Read before rts, which moves A7 past the address.
  c->d[0] = rd32(m, c->a[7]);
  return rts(c);
}
// Returns without popping; D1 records that it ran.
int callee_gives_up(q7mem_t *, tvn_ctx_t *c) {
  c->d[1] = 1;
  return -1;
}
// The number given to call is the return address to push, not the address of the callee. KR_TRY
// leaves at once when the callee gives up, so D3 and the final rts are skipped.
int caller(q7mem_t *m, tvn_ctx_t *c) {
  KR_TRY(call(m, c, 0x00066C, callee_pops));
  c->d[2] = 2;
  KR_TRY(call(m, c, 0x000670, callee_gives_up));
  c->d[3] = 3;  // not reached
  return rts(c);
}

TEST_F(StackHelpers, CallsPushTheReturnAddressAndPassAGiveUpStraightUp) {
  // caller is entered directly, with no return address of its own on the stack. The first call
  // balances and the second leaves its four bytes, hence 0x401000 - 4 below.
  c.a[7] = 0x401000;
  EXPECT_EQ(caller(fm, &c), -1);
  EXPECT_EQ(c.d[0], 0x00066Cu) << "the callee found its return address on the stack";
  EXPECT_EQ(c.d[2], 2u);
  EXPECT_EQ(c.d[1], 1u);
  EXPECT_EQ(c.d[3], 0u);
  EXPECT_EQ(c.a[7], 0x400FFCu) << "the second call's return address is still pushed";
  EXPECT_EQ(mem32(0x400FFC), 0x000670u);

  // The word goes below the leftover address, so popping 2 and then 4 bytes brings A7 back to
  // where it began.
  push16(fm, &c, 0xBEEF);
  EXPECT_EQ(pop16(fm, &c), 0xBEEF);
  EXPECT_EQ(pop32(fm, &c), 0x000670u);
  EXPECT_EQ(c.a[7], 0x401000u);
}

// The wrapper's pop: a routine that returned without popping has its return
// address popped; one that popped, gave up or left for other code keeps A7.
int returns_unpopped(q7mem_t *, tvn_ctx_t *) { return 0; }
int returns_popped(q7mem_t *, tvn_ctx_t *c) { return rts(c); }
int jumps_out(q7mem_t *, tvn_ctx_t *c) {
  c->pc = 0x0018EC;  // the return address stays for the code it goes to
  return 0;
}
int gives_up(q7mem_t *, tvn_ctx_t *) { return -1; }

// Both routines that return must end at 0x401004, so the wrapper may add 4 only if A7 has not
// moved yet. A changed PC marks the jump and a return code of -1 the give-up. Memory is null here:
// the decision has to come from the return code, A7 and PC alone.
TEST(Wrapper, PopsOnlyForARoutineThatReturnedWithoutPopping) {
  struct Case {
    tvn_native_fn fn;
    int rc;
    uint32_t a7, pc;
  } cases[] = {
      {returns_unpopped, 0, 0x401004, 0x0017A0},
      {returns_popped, 0, 0x401004, 0x0017A0},
      {jumps_out, 0, 0x401000, 0x0018EC},
      {gives_up, -1, 0x401000, 0x0017A0},
  };
  for (const Case &k : cases) {
    tvn_ctx_t c{};
    c.a[7] = 0x401000;
    c.pc = 0x0017A0;
    EXPECT_EQ(tvn_native_wrap(k.fn, nullptr, &c), k.rc);
    EXPECT_EQ(c.a[7], k.a7);
    EXPECT_EQ(c.pc, k.pc);
  }
}

}  // namespace
