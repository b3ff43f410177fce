// The 68020's system and flow instructions: MOVEC, MOVES and their
// privilege, TRAPcc, BKPT, LINK.L, RTD, CALLM/RTM, the F-line opcodes and
// RTE of each stack frame format.
#include "tests/cpu/flat_memory.h"
#include "tests/cpu020/cases020.h"

namespace {

using flat_memory::peek32;
using flat_memory::poke16;
using flat_memory::poke32;

class Control020 : public Cases020 {
 protected:
  // Runs label expecting the exception `vector` with `pc` stacked in a
  // frame of the given format.
  void expect_exception(const char *label, unsigned vector, uint32_t pc, unsigned format = 0) {
    SCOPED_TRACE(label);
    ASSERT_FALSE(run(label));
    const Frame f = frame();
    EXPECT_EQ(f.vector, vector);
    EXPECT_EQ(f.pc, pc);
    EXPECT_EQ(f.format, format);
  }
  void enter_user_mode(uint32_t usp) {
    set(M68K_REG_SR, 0x0000);
    set_a(7, usp);
  }
};

TEST_F(Control020, MovecRoundTripsAndMasks) {
  struct Case {
    const char *label;
    uint32_t written, read;
  };
  const Case cases[] = {
      {"movec_vbr", 0x00ABCDE0, 0x00ABCDE0},
      {"movec_sfc", 0xFFFFFFFF, 7},
      {"movec_dfc", 0xFFFFFFFA, 2},
      // Only the enable and freeze bits of CACR hold.
      {"movec_cacr", 0xFFFFFFFF, 3},
      {"movec_caar", 0x12345678, 0x12345678},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.label);
    SetUp();
    set_d(0, c.written);
    ASSERT_TRUE(run(c.label));
    EXPECT_EQ(d(1), c.read);
  }
}

TEST_F(Control020, MovecReachesTheStackPointersInUse) {
  set_a(0, 0x6000);
  ASSERT_TRUE(run("movec_usp"));
  EXPECT_EQ(d(1), 0x6000u);
  EXPECT_EQ(d(2), 0x6000u);  // the stack pointer of user mode

  SetUp();
  set_d(0, 0x7000);  // MSP
  set_d(1, 0x7800);  // ISP
  ASSERT_TRUE(run("movec_stacks"));
  EXPECT_EQ(d(2), 0x7800u);
  EXPECT_EQ(d(3), 0x7000u);
  EXPECT_EQ(d(4), 0x7800u);
  EXPECT_EQ(d(5), 0x7000u - 4);
}

TEST_F(Control020, VbrMovesTheVectorTable) {
  constexpr uint32_t kTable = 0x20000;
  poke32(kTable + 4 * 11, at("done"));  // F-line through the new table
  set_d(0, kTable);
  ASSERT_TRUE(run("movec_vbr"));
  ASSERT_TRUE(run("fline"));
  EXPECT_EQ(peek32(a(7) + 2), at("fline"));
}

TEST_F(Control020, MovecAndMovesFaults) {
  expect_exception("movec_bad_reg", 4, at("movec_bad_reg"));
  expect_exception("moves_bad_dn", 4, at("moves_bad_dn"));
  // In user mode both are privilege violations at their own address.
  for (const char *label : {"movec_user", "moves_user"}) {
    SetUp();
    enter_user_mode(0x6000);
    expect_exception(label, 8, at(label));
    EXPECT_EQ(frame().sr, 0x0000);
  }
}

TEST_F(Control020, MovesThroughTheFunctionCodes) {
  set_d(7, 5);
  poke32(0x3000, 0xDEADBEEF);
  set_a(0, 0x3000);
  ASSERT_TRUE(run("moves_read_l"));
  EXPECT_EQ(d(1), 0xDEADBEEFu);

  poke16(0x3000, 0x8001);
  set_a(0, 0x3000);
  ASSERT_TRUE(run("moves_read_w_an"));
  EXPECT_EQ(a(1), 0xFFFF8001u);  // sign-extended into an address register
  EXPECT_EQ(a(0), 0x3002u);

  set_d(1, 0x12345678);
  set_a(0, 0x3001);
  ASSERT_TRUE(run("moves_write_b"));
  EXPECT_EQ(flat_memory::peek8(0x3000), 0x78u);
  EXPECT_EQ(a(0), 0x3000u);

  set_a(0, 0x3000);
  ASSERT_TRUE(run("moves_write_same_an"));
  EXPECT_EQ(peek32(0x3000), 0x3000u);
  EXPECT_EQ(a(0), 0x3004u);
}

TEST_F(Control020, TrapccTakesFormat2FrameAfterItsOperands) {
  struct Case {
    const char *label;
    uint8_t ccr;
    bool taken;
    unsigned length;
  };
  const Case cases[] = {
      {"trap_t", 0, true, 2},
      {"trap_f", 0x1F, false, 2},
      {"trap_eq_w", CCR_Z, true, 4},
      {"trap_eq_w", 0, false, 4},
      {"trap_lt_l", CCR_N, true, 6},
      {"trap_lt_l", CCR_N | CCR_V, false, 6},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.label << " ccr " << int(c.ccr));
    SetUp();
    set_ccr(c.ccr);
    ASSERT_EQ(run(c.label), !c.taken);
    if (!c.taken) continue;
    const Frame f = frame();
    EXPECT_EQ(f.vector, 7u);
    EXPECT_EQ(f.format, 2u);
    EXPECT_EQ(f.pc, at(c.label) + c.length);
    EXPECT_EQ(f.instruction, at(c.label));
  }
}

TEST_F(Control020, BreakpointWithoutHardwareIsIllegal) { expect_exception("bkpt", 4, at("bkpt")); }

TEST_F(Control020, FLineOpcodesTakeTheFLineException) {
  expect_exception("fline", 11, at("fline"));
  SetUp();
  expect_exception("fline_any", 11, at("fline_any"));
}

TEST_F(Control020, LinkLongAndRtd) {
  set_a(6, 0x11112222);
  ASSERT_TRUE(run("link_long"));
  EXPECT_EQ(peek32(kStack - 4), 0x11112222u);
  EXPECT_EQ(a(6), kStack - 4);
  EXPECT_EQ(a(7), kStack - 4 - 0x12340);

  set_a(7, 0x7FF00);
  poke32(0x7FF00, at("done"));
  ASSERT_TRUE(run("rtd"));
  EXPECT_EQ(a(7), 0x7FF00u + 4 + 8);
}

TEST_F(Control020, CallmAndRtmRoundTrip) {
  constexpr uint32_t kDescriptor = 0x3000, kArgs = 0x7F000;
  poke32(kDescriptor, 0x00000000);  // OPT 0, TYPE 0
  poke32(kDescriptor + 4, at("module_entry"));
  poke32(kDescriptor + 8, 0x00ABCDEF);
  set_a(0, kDescriptor);
  set_a(7, kArgs);
  set_d(5, 0x55555555);
  set_ccr(CCR_X | CCR_N);
  ASSERT_TRUE(run("callm"));
  EXPECT_EQ(d(6), 0x00ABCDEFu);  // the module ran with its data area
  EXPECT_LT(d(7), kArgs);        // on a frame below the arguments
  EXPECT_EQ(d(5), 0x55555555u);
  EXPECT_EQ(a(7), kArgs + 8);    // RTM removed the 8 argument bytes
  EXPECT_EQ(ccr(), CCR_X | CCR_N);
}

TEST_F(Control020, CallmOfUnsupportedModuleTypeIsFormatError) {
  poke32(0x3000, 0x01000000);  // TYPE 1 needs access control hardware
  set_a(0, 0x3000);
  expect_exception("callm", 14, at("callm"));
}

TEST_F(Control020, RteByFrameFormat) {
  constexpr uint32_t kFrame = 0x7F00;
  const uint32_t done = at("done");
  struct Case {
    const char *name;
    uint16_t sr, format_word;
    unsigned size;
  };
  const Case cases[] = {
      {"format 0", 0x2015, 0x0000, 8},
      {"format 2", 0x2004, 0x2014, 12},
      // Coprocessor mid-instruction and the two bus fault frames, with no
      // rerun asked for in their internal words.
      {"format 9", 0x2000, 0x9000 | 11 * 4, 20},
      {"format A", 0x2000, 0xA000 | 2 * 4, 32},
      {"format B", 0x2000, 0xB000 | 2 * 4, 92},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    poke16(kFrame, c.sr);
    poke32(kFrame + 2, done);
    poke16(kFrame + 6, c.format_word);
    set_a(7, kFrame);
    ASSERT_TRUE(run("rte"));
    EXPECT_EQ(sr(), c.sr);
    EXPECT_EQ(a(7), kFrame + c.size);
  }

  // Format 1 sends RTE on to the frame on the master stack.
  SetUp();
  set(M68K_REG_SR, 0x3000);
  set_a(7, 0x6F00);
  poke16(0x6F00, 0x2008);
  poke32(0x6F02, done);
  poke16(0x6F06, 0x0000);
  set(M68K_REG_SR, 0x2000);
  set_a(7, kFrame);
  poke16(kFrame, 0x3000);
  poke32(kFrame + 2, 0xBADBAD);
  poke16(kFrame + 6, 0x1000 | 26 * 4);
  ASSERT_TRUE(run("rte"));
  EXPECT_EQ(sr(), 0x2008);
  EXPECT_EQ(a(7), kFrame + 8);

  // Back to user mode and its stack.
  SetUp();
  enter_user_mode(0x5000);
  set(M68K_REG_SR, 0x2700);
  poke16(kFrame, 0x0000);
  poke32(kFrame + 2, done);
  poke16(kFrame + 6, 0x0000);
  set_a(7, kFrame);
  ASSERT_TRUE(run("rte"));
  EXPECT_EQ(sr(), 0x0000);
  EXPECT_EQ(a(7), 0x5000u);

  // An unknown format is a format error at the RTE.
  SetUp();
  poke16(kFrame, 0x2000);
  poke32(kFrame + 2, done);
  poke16(kFrame + 6, 0xF000);
  set_a(7, kFrame);
  expect_exception("rte", 14, at("rte"));
}

}  // namespace
