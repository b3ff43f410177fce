// The ES5510 on its own: ALU and MAC results, the pipeline's latencies, the
// delay RAM and the host interface, one pass per es5510_run_frame call.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <memory>
#include <vector>

#include "board/es5510.h"
#include "tests/sound/case_name.h"

namespace {

// Encodes small microprograms, runs them on a bare es5510_t and checks the registers, flags,
// accumulator, delay RAM and serial words they leave. Dsp owns an initialised, running chip whose
// fields the tests set directly before calling pass. An instruction's results land while the next
// one runs, so most programs finish with kEnd, whose slot completes the last useful instruction.
// Chip state persists between passes, so each test or table row builds its own chip. The host
// scripts bypass Dsp and use only the byte-wide registers.
constexpr unsigned ZERO = 255;  // reads 0, ignores writes
constexpr unsigned OP_MOVE = 9, OP_END = 15;
constexpr unsigned SEL_REGS = 0;      // ALU and MAC results to registers
constexpr unsigned SEL_ALU_DOL = 5;   // ALU result into the delay-out queue
constexpr unsigned SEL_ALU_DIL = 9;   // ALU operand from the delay-in latch
constexpr unsigned RAM_READ = 0, RAM_WRITE = 1;

// ALU operation on registers b (operand) and a (operand and destination).
constexpr uint64_t alu(unsigned op, unsigned a, unsigned b, unsigned sel = SEL_REGS, unsigned ram = RAM_READ) {
  // The MAC half multiplies ZERO by ZERO into ZERO, so it changes no register, but as it does not
  // accumulate it still loads the accumulator with 0.
  return es5510_instr(ZERO, ZERO, b, a, op, sel, false, false, ram);
}
// With ZERO as both destinations, the END's own work, which completes in the next pass, leaves
// every register alone.
constexpr uint64_t kEnd = es5510_instr(ZERO, ZERO, ZERO, ZERO, OP_END, SEL_REGS, false, false, 0);

struct Dsp {
  std::unique_ptr<es5510_t> d{new es5510_t};
  Dsp() {
    es5510_init(d.get());
    // A halted chip ignores es5510_run_frame, so no program would run without this.
    d->halted = 0;
  }
  void program(std::initializer_list<uint64_t> words) {
    unsigned i = 0;
    for (uint64_t w : words) d->instr[i++] = w;
  }
  void pass() { es5510_run_frame(d.get()); }
  // Delay RAM addressed by whole words: shift 0, mask 0xFFFFFF.
  void word_addressing() {
    d->mem_shift = 0;
    d->mem_inc = 1;
    d->mem_mask = 0xFFFFFF;
    d->dlength = 0xFFFFF;
  }
};

// ALU operations, each in a one-instruction program: register 0 = a, 1 = b,
// the result in register 0; condition codes as given before and after.
constexpr uint8_t N = ES5510_N, C = ES5510_C, V = ES5510_V, LT = ES5510_LT, Z = ES5510_Z;

struct AluCase {
  const char *name;
  unsigned op;
  uint32_t a, b;
  // cmr selects the flags to test. With 0x04 the condition holds when a selected flag is set,
  // without it when none is: cmr = N | 0x04 fails on ccr = 0 and holds on ccr = N, while cmr = N
  // holds on ccr = C.
  uint8_t ccr, cmr;
  bool cond;
  uint32_t want;
  uint8_t want_ccr;
};

// Subtraction is a - b, and C then means no borrow: 5 - 3 sets it, 3 - 5 does not. In the add,
// subtract and compare rows LT is the sign of the true result, so 0x7FFFFF + 1 wraps to 0x800000
// with N and V but no LT. The absolute value inverts a negative operand without adding 1, which is
// why -1 gives 0, and C records that it was negative. Op 13 computes 0x7FFFFF - b, so b = -1
// overflows to 0x800000.
const AluCase kAluCases[] = {
    {"add saturating clamps at the top", 0, 0x7FFFFF, 1, 0, 0, false, 0x7FFFFF, V},
    {"add saturating clamps at the bottom", 0, 0x800000, 0xFFFFFF, 0, 0, false, 0x800000, N | C | V | LT},
    {"add wraps", 2, 0x7FFFFF, 1, 0, 0, false, 0x800000, N | V},
    {"add carries to zero", 2, 1, 0xFFFFFF, 0, 0, false, 0, Z | C},
    {"subtract saturating clamps", 1, 0x800000, 1, 0, 0, false, 0x800000, N | C | V | LT},
    {"subtract without borrow", 3, 5, 3, 0, 0, false, 2, C},
    {"subtract below zero", 3, 3, 5, 0, 0, false, 0xFFFFFE, N | LT},
    {"compare writes only the flags", 4, 3, 5, 0, 0, false, 3, N | LT},
    {"and keeps C, V and LT", 5, 0xF0F0F0, 0x0FF0FF, N | C | V | LT | Z, 0, false, 0x00F0F0, C | V | LT},
    {"or", 6, 0x800000, 1, 0, 0, false, 0x800001, N},
    {"exclusive or to zero", 7, 0x123456, 0x123456, C, 0, false, 0, C | Z},
    {"absolute value of -1 is 0", 8, 0, 0xFFFFFF, N | V | LT, 0, false, 0, C | V | LT | Z},
    {"absolute value of a positive", 8, 0, 5, N | C | Z, 0, false, 5, 0},
    {"move keeps every flag", OP_MOVE, 0, 0x123456, N | Z, 0, false, 0x123456, N | Z},
    {"shift left 2 that fits", 10, 0, 0x100000, LT, 0, false, 0x400000, LT},
    {"shift left 2 saturates high", 10, 0, 0x300000, 0, 0, false, 0x7FFFFF, V},
    {"shift left 2 saturates low", 10, 0, 0xC00000, 0, 0, false, 0x800000, N | C | V},
    {"shift left 8 that fits", 11, 0, 0x000100, 0, 0, false, 0x010000, 0},
    {"shift left 8 saturates", 11, 0, 0x010000, 0, 0, false, 0x7FFFFF, C | V},
    {"op 12 moves the low byte to bits 22-15", 12, 0, 0x8000AB, N | Z, 0, false, 0x558000, C | Z},
    {"op 13 from 0x7FFFFF", 13, 0, 1, 0, 0, false, 0x7FFFFE, C},
    {"op 13 overflows", 13, 0, 0xFFFFFF, 0, 0, false, 0x800000, N | V},
    {"shift right 1 keeps the sign", 14, 0, 0x800001, 0, 0, false, 0xC00000, N | C},
    {"failed condition changes nothing", 2, 1, 1, 0, N | 0x04, true, 1, 0},
    {"held condition writes the result but not the flags", 2, 1, 1, N, N | 0x04, true, 2, N},
    {"clear sense holds when no selected flag is set", 2, 1, 1, C, N, true, 2, C},
    {"failed compare still sets the flags", 4, 3, 5, 0, Z | 0x04, true, 3, N | LT},
};

class Es5510Alu : public testing::TestWithParam<AluCase> {};

TEST_P(Es5510Alu, ResultAndFlags) {
  const AluCase &c = GetParam();
  Dsp dsp;
  // The result reaches register 0 only while kEnd runs. Without a following instruction in the
  // same pass the check below would still see the old value.
  dsp.program({es5510_instr(ZERO, ZERO, 1, 0, c.op, SEL_REGS, c.cond, false, 0), kEnd});
  dsp.d->gpr[0] = c.a;
  dsp.d->gpr[1] = c.b;
  dsp.d->ccr = c.ccr;
  dsp.d->cmr = c.cmr;
  dsp.pass();
  EXPECT_EQ(dsp.d->gpr[0], c.want);
  EXPECT_EQ(dsp.d->ccr, c.want_ccr);
}

INSTANTIATE_TEST_SUITE_P(Table, Es5510Alu, testing::ValuesIn(kAluCases), case_name<AluCase>);

// MAC: register 2 x register 3, the result back into register 2.
struct MacCase {
  const char *name;
  uint32_t c, d;
  unsigned shift;
  bool accumulate;
  int64_t acc;
  uint32_t want;
  bool overflow;
  int64_t want_acc;
};

// The 24-bit result is the accumulator shifted right by 24, so this is the first value too large
// for it; the lowest that fits is -kTop.
constexpr int64_t kTop = int64_t{1} << 47;
constexpr int64_t kMax64 = std::numeric_limits<int64_t>::max();

// The accumulator keeps the exact sum even when the register result clamps. 0x7FFFFF squared is
// 2^46 - 2^24 + 1; shift 2 makes it 2^48 - 2^26 + 4, above kTop, so the register gets 0x7FFFFF,
// while shift 1 stays below kTop and gives 0x7FFFFE. In the last row the 64-bit sum wraps
// negative, and the clamp follows that wrapped sign to 0x800000.
const MacCase kMacCases[] = {
    {"largest square overflows with shift 2", 0x7FFFFF, 0x7FFFFF, 2, false, 0, 0x7FFFFF, true, 0xFFFFFC000004},
    {"largest square fits with shift 1", 0x7FFFFF, 0x7FFFFF, 1, false, 0, 0x7FFFFE, false, 0x7FFFFE000002},
    {"negative product", 0xFFFFFF, 0x400000, 2, false, 0, 0xFFFFFF, false, -(int64_t{1} << 24)},
    {"load ignores the old accumulator", 0x1000, 0x1000, 2, false, 5 << 24, 4, false, int64_t{4} << 24},
    {"accumulate adds to it", 0x1000, 0x1000, 2, true, 1 << 24, 5, false, int64_t{5} << 24},
    {"accumulate below the range clamps", 0xFFFFFF, 1, 2, true, -kTop, 0x800000, true, -kTop - 4},
    {"accumulator wraps instead of overflowing", 0x7FFFFF, 0x7FFFFF, 2, true, kMax64, 0x800000, true,
     std::numeric_limits<int64_t>::min() + 0xFFFFFC000003},
};

class Es5510Mac : public testing::TestWithParam<MacCase> {};

TEST_P(Es5510Mac, ResultAccumulatorAndOverflow) {
  const MacCase &m = GetParam();
  Dsp dsp;
  dsp.program({es5510_instr(3, 2, ZERO, ZERO, OP_MOVE, SEL_REGS, false, m.accumulate, 0), kEnd});
  dsp.d->gpr[2] = m.c;
  dsp.d->gpr[3] = m.d;
  dsp.d->mac_shift = m.shift;
  dsp.d->acc = m.acc;
  dsp.pass();
  EXPECT_EQ(dsp.d->gpr[2], m.want);
  EXPECT_EQ(dsp.d->mac_overflow, m.overflow);
  // kEnd does not accumulate, but its load of 0 is still pending when the pass returns, so this is
  // the sum from instruction 0.
  EXPECT_EQ(dsp.d->acc, m.want_acc);
}

INSTANTIATE_TEST_SUITE_P(Table, Es5510Mac, testing::ValuesIn(kMacCases), case_name<MacCase>);

// A write to delay RAM lands one instruction after its own; a read arrives in
// the delay-in latch two instructions after its own.
TEST(Es5510Pipeline, DelayRamLatency) {
  Dsp dsp;
  dsp.word_addressing();
  es5510_t *d = dsp.d.get();
  d->gpr[0] = 0x40;  // address of instruction 0's write
  d->gpr[1] = 0x40;  // address of instruction 1's read
  d->gpr[10] = 0x123456;
  // Each instruction takes its RAM address from the register with its own number. Instruction 0's
  // write lands in time for instruction 1's read of the same word, and that read reaches the latch
  // for instruction 3. A RAM word holds the top 16 bits, so 0x123456 is stored as 0x1234 and comes
  // back as 0x123400.
  dsp.program({
      alu(OP_MOVE, ZERO, 10, SEL_ALU_DOL, RAM_WRITE),
      alu(OP_MOVE, ZERO, ZERO),
      alu(OP_MOVE, 21, ZERO, SEL_ALU_DIL),  // still the latch from before
      alu(OP_MOVE, 20, ZERO, SEL_ALU_DIL),  // instruction 1's read
      kEnd,
  });
  // A nonzero start value makes the expected 0 prove that instruction 2 really copied the latch.
  d->gpr[21] = 0x777777;
  dsp.pass();
  EXPECT_EQ(d->dram[0x40], 0x1234);
  EXPECT_EQ(d->gpr[20], 0x123400u);
  EXPECT_EQ(d->gpr[21], 0u);
}

// Instruction 1 uses register 30 as ALU source, MAC operand and MAC destination. The MAC still
// sees the old 0, and its product 0 then overwrites the 0x123456 written by instruction 0. Had it
// seen the new value, register 30 would end as 0x123456.
TEST(Es5510Pipeline, AluResultReachesTheNextAluButNotTheNextMac) {
  Dsp dsp;
  es5510_t *d = dsp.d.get();
  d->gpr[10] = 0x123456;
  d->gpr[11] = 0x400000;  // x 2^22 x 4 / 2^24: the MAC copies its operand
  dsp.program({
      alu(OP_MOVE, 30, 10),
      es5510_instr(11, 30, 30, 31, OP_MOVE, SEL_REGS, false, false, 0),
      kEnd,
  });
  dsp.pass();
  EXPECT_EQ(d->gpr[31], 0x123456u);  // the ALU read register 30 after the write
  EXPECT_EQ(d->gpr[30], 0u);         // the MAC read it before
}

TEST(Es5510Pipeline, StagesCarryIntoTheNextPass) {
  Dsp dsp;
  es5510_t *d = dsp.d.get();
  d->gpr[10] = 0x123456;
  d->gpr[5] = 77;
  d->instr[0] = es5510_instr(ZERO, ZERO, ZERO, 5, OP_END, SEL_REGS, false, false, 0);
  dsp.pass();
  EXPECT_EQ(d->gpr[5], 77u);
  dsp.pass();  // the END's own ALU work writes its 0
  EXPECT_EQ(d->gpr[5], 0u);

  Dsp full;  // no END: the pass ends after instruction 159
  full.d->gpr[10] = 0x123456;
  full.d->instr[159] = alu(OP_MOVE, 20, 10);
  full.pass();
  EXPECT_EQ(full.d->gpr[20], 0u);
  full.pass();
  EXPECT_EQ(full.d->gpr[20], 0x123456u);
}

// No instruction here writes to RAM, so nothing drains the queue. The third push drops 0x1111, and
// the entries stay oldest first, each the top 16 bits of its operand.
TEST(Es5510Pipeline, DelayOutQueueKeepsTheLastTwo) {
  Dsp dsp;
  es5510_t *d = dsp.d.get();
  d->gpr[10] = 0x111100;
  d->gpr[11] = 0x222200;
  d->gpr[12] = 0x333300;
  dsp.program({alu(OP_MOVE, ZERO, 10, SEL_ALU_DOL), alu(OP_MOVE, ZERO, 11, SEL_ALU_DOL),
               alu(OP_MOVE, ZERO, 12, SEL_ALU_DOL), kEnd});
  dsp.pass();
  EXPECT_EQ(d->dol_count, 2);
  EXPECT_EQ(d->dol[0], 0x2222);
  EXPECT_EQ(d->dol[1], 0x3333);
}

TEST(Es5510Pipeline, SerialRegistersCarryInputsToOutputs) {
  Dsp dsp;
  es5510_t *d = dsp.d.get();
  d->ser[0] = 100;   // input 1 left, register 235
  d->ser[1] = -200;  // input 1 right, register 234
  dsp.program({alu(OP_MOVE, 241, 235), alu(OP_MOVE, 240, 234), kEnd});
  dsp.pass();
  EXPECT_EQ(d->ser[6], 100);
  EXPECT_EQ(d->ser[7], -200);
}

// The base drops by mem_inc each pass and wraps from 0 to dlength itself, so a dlength of 2 gives
// a cycle of three passes.
TEST(Es5510Pipeline, EndOnlyProgramMovesTheDelayBaseDown) {
  Dsp dsp;
  es5510_t *d = dsp.d.get();
  d->mem_inc = 1;
  d->dlength = 2;
  d->dbase = 1;
  d->instr[0] = kEnd;
  std::vector<uint32_t> seen;
  for (int k = 0; k < 5; k++) {
    dsp.pass();
    seen.push_back(d->dbase);
  }
  EXPECT_EQ(seen, (std::vector<uint32_t>{0, 2, 1, 0, 2}));
}

TEST(Es5510Pipeline, MaskZeroAddressesWordZero) {
  Dsp dsp;  // memory size never written
  es5510_t *d = dsp.d.get();
  d->gpr[0] = 0x1234;
  d->gpr[10] = 0xABCD00;
  dsp.program({alu(OP_MOVE, ZERO, 10, SEL_ALU_DOL, RAM_WRITE), kEnd});
  dsp.pass();
  EXPECT_EQ(d->dram[0], 0xABCD);
  EXPECT_EQ(d->dram[0x1234], 0);
}

TEST(Es5510Pipeline, HaltedDspChangesNothing) {
  Dsp dsp;
  es5510_t *d = dsp.d.get();
  d->halted = 1;
  d->ser[6] = 1234;
  d->ser[7] = -99;
  // Had this run, it would have put 0 in the output that ser[6] holds.
  d->instr[0] = alu(OP_MOVE, 241, ZERO);
  d->dbase = 7;
  dsp.pass();
  EXPECT_EQ(d->ser[6], 1234);
  EXPECT_EQ(d->ser[7], -99);
  EXPECT_EQ(d->dbase, 7u);
  EXPECT_EQ(d->pipe.pc, 0u);
}

// Reads of the MAC registers clamp while the last result overflowed.
TEST(Es5510Registers, MacRegistersClampAfterOverflow) {
  // low is accumulator bits 0-23 and high bits 24-47. On overflow both halves clamp together by
  // the accumulator's sign, to 0x7FFFFFFFFFFF or 0x800000000000.
  struct {
    int64_t acc;
    bool overflow;
    uint32_t low, high;
  } const rows[] = {
      {0x123456789ABC, false, 0x789ABC, 0x123456},
      {-1, false, 0xFFFFFF, 0xFFFFFF},
      {kTop, true, 0xFFFFFF, 0x7FFFFF},
      {-kTop - 1, true, 0x000000, 0x800000},
  };
  for (const auto &r : rows) {
    Dsp dsp;
    es5510_t *d = dsp.d.get();
    d->acc = r.acc;
    d->mac_overflow = r.overflow;
    // Accumulating 0 x 0 keeps the accumulator and its overflow as they are.
    dsp.program({es5510_instr(ZERO, ZERO, 242, 20, OP_MOVE, SEL_REGS, false, true, 0),
                 es5510_instr(ZERO, ZERO, 243, 21, OP_MOVE, SEL_REGS, false, true, 0), kEnd});
    dsp.pass();
    EXPECT_EQ(d->gpr[20], r.low) << r.acc;
    EXPECT_EQ(d->gpr[21], r.high) << r.acc;
  }
}

TEST(Es5510Registers, MemorySizeFromTheRunOfOnes) {
  // Only ones counted up from bit 0 matter: 0x000006 has bit 0 clear and gives shift 0. 0x00000F
  // has four, so the step is 1 << 4 = 16 and the mask drops the low four bits.
  struct {
    uint32_t v, shift, inc, mask;
  } const rows[] = {
      {0x000000, 0, 1, 0xFFFFFF},
      {0x000006, 0, 1, 0xFFFFFF},
      {0x00000F, 4, 16, 0xFFFFF0},
      {0xFFFFFF, 24, 0x1000000, 0},
  };
  for (const auto &r : rows) {
    Dsp dsp;
    es5510_t *d = dsp.d.get();
    d->gpr[10] = r.v;
    dsp.program({alu(OP_MOVE, 244, 10), kEnd});
    dsp.pass();
    EXPECT_EQ(d->mem_shift, r.shift) << r.v;
    EXPECT_EQ(d->mem_inc, r.inc) << r.v;
    EXPECT_EQ(d->mem_mask, r.mask) << r.v;
  }
}

// The host interface as scripts of byte writes and reads, from the reset state.
enum Kind { W, R };
struct HostStep {
  Kind kind;
  // Registers 0-2 latch a register value and 3-8 an instruction, high byte first.
  int reg;
  // The byte to write for W, the byte expected back for R.
  int value;
};
struct HostCase {
  const char *name;
  std::vector<HostStep> steps;
};

// A write to 15 starts a delay RAM transfer, whose direction comes from 20: 0x80 reads, 0 writes.
// Data goes out through 12 and 13 and comes back in 9 and 10. In the clear script, the first 0x02
// written to 18 leaves 0xAB in place; after a write to 31 the same byte clears the word to 0.
const HostCase kHostCases[] = {
    {"fixed registers", {{R, 14, 0xFF}, {R, 22, 0x27}, {R, 18, 0}, {R, 200, 0}}},
    {"register latch round trip", {{W, 0, 0x12}, {W, 1, 0x34}, {W, 2, 0x56}, {R, 0, 0x12}, {R, 1, 0x34}, {R, 2, 0x56}}},
    {"instruction load and read back",
     {{W, 3, 0x11}, {W, 4, 0x22}, {W, 5, 0x33}, {W, 6, 0x44}, {W, 7, 0x55}, {W, 8, 0x66}, {W, 192, 5},
      {W, 3, 0}, {W, 8, 0}, {W, 128, 5}, {R, 3, 0x11}, {R, 4, 0x22}, {R, 5, 0x33}, {R, 6, 0x44}, {R, 7, 0x55},
      {R, 8, 0x66}}},
    {"224 loads instruction and register",
     {{W, 0, 0xAB}, {W, 1, 0xCD}, {W, 2, 0xEF}, {W, 8, 0x99}, {W, 224, 7}, {W, 0, 0}, {W, 8, 0}, {W, 128, 7},
      {R, 0, 0xAB}, {R, 2, 0xEF}, {R, 8, 0x99}}},
    {"write select reaches the register table",
     {{W, 2, 0x05}, {W, 160, 245}, {W, 2, 0}, {W, 128, 245}, {R, 2, 0x05}}},
    {"registers 192-233 neither load nor read", {{W, 2, 0x05}, {W, 160, 200}, {W, 128, 200}, {R, 2, 0x05}}},
    {"delay RAM write then read through the latches",
     {{W, 160, 244},  // latch 0: word addressing
      {W, 20, 0x00}, {W, 12, 0x12}, {W, 13, 0x34}, {W, 14, 0x56}, {W, 17, 0x40}, {W, 15, 0x00}, {W, 20, 0x80},
      {W, 15, 0x00}, {R, 9, 0x12}, {R, 10, 0x34}, {R, 11, 0x00}, {R, 12, 0x12}, {R, 13, 0x34}, {R, 14, 0xFF},
      {R, 17, 0x40}}},
    {"mask 0 sends every transfer to word 0",
     {{W, 12, 0xAB}, {W, 13, 0xCD}, {W, 17, 0x40}, {W, 15, 0}, {W, 20, 0x80}, {W, 17, 0x99}, {W, 15, 0},
      {R, 9, 0xAB}, {R, 10, 0xCD}}},
    {"delay RAM clear waits for a finished pass",
     {{W, 12, 0xAB}, {W, 15, 0}, {W, 18, 0x02}, {W, 20, 0x80}, {W, 15, 0}, {R, 9, 0xAB}, {W, 31, 0},
      {W, 18, 0x02}, {W, 15, 0}, {R, 9, 0x00}}},
};

class Es5510Host : public testing::TestWithParam<HostCase> {};

TEST_P(Es5510Host, Script) {
  // Dsp would clear the halt flag, and these scripts must start from exactly what es5510_init
  // leaves.
  std::unique_ptr<es5510_t> d(new es5510_t);
  es5510_init(d.get());
  int n = 0;
  for (const HostStep &s : GetParam().steps) {
    SCOPED_TRACE(testing::Message() << "step " << n++);
    if (s.kind == W)
      es5510_host_write(d.get(), s.reg, static_cast<uint8_t>(s.value));
    else
      EXPECT_EQ(es5510_host_read(d.get(), s.reg), s.value);
  }
}

INSTANTIATE_TEST_SUITE_P(Scripts, Es5510Host, testing::ValuesIn(kHostCases), case_name<HostCase>);

}  // namespace
