// The power-on tests: the ROM checksum and the pattern tests of work and
// palette RAM. Failures are made on ROM, where writes are dropped and the
// bytes read back are whatever the case placed there.
#include <gtest/gtest.h>

#include <vector>

#include "native/kr_helpers.h"
#include "native/kr_routines.h"
#include "tests/game/routine_board.h"
#include "tests/game/routine_expect.h"

namespace {

using Mmio = std::vector<std::pair<uint32_t, uint8_t>>;

// The watchdog kicked n times: word 0 to 0x4A0000.
Mmio kicks(uint32_t n) {
  Mmio out;
  for (uint32_t k = 0; k < n; k++) {
    out.push_back({0x4A0000, 0});
    out.push_back({0x4A0001, 0});
  }
  return out;
}

// ---- ROM checksum -------------------------------------------------------------

constexpr uint32_t CHECKED_WORDS = 0x7FFFF;  // 0x000000 .. 0x0FFFFC

TEST(SelfTest, RomChecksumLeavesOutTheLastWord) {
  struct Case {
    uint16_t sum;    // of the checked words, modulo 65536
    uint16_t last;   // the word at 0x0FFFFE
  } cases[] = {{0, 0x0000}, {0, 0x1234}, {0x0001, 0x0000}, {0x8000, 0xFFFF}};
  for (const Case &k : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << "sum " << k.sum << " last " << k.last);
    RoutineBoard b;
    // The unset ROM reads 0xEEEE; the word at 0 makes the sum, which runs
    // far past 16 bits before it wraps.
    b.rom16(0x0FFFFE, k.last);
    b.rom16(0x000000, uint16_t(k.sum - 0xEEEE * (CHECKED_WORDS - 1)));
    tvn_ctx_t c = b.context(0x0017A0);
    Want w;
    put16(w.writes, 0x400000, k.sum);
    w.regs = {{0, low_word(c.d[0], k.sum)}, {8, 0x0FFFFE}};
    w.scratch_regs = {7};  // the running sum
    w.mmio = kicks(CHECKED_WORDS);
    if (k.sum) {
      w.pc = 0x0018EC;  // the failure report, the return address left
      w.regs[15] = c.a[7];
    }
    expect_call(b, Kr_0017A0, c, w);
  }
}

// ---- Pattern tests -----------------------------------------------------------------

constexpr uint32_t CONTINUE = 0x001900;  // A1: where the caller's chain goes on
constexpr uint32_t PALETTE = 0x440000;
constexpr uint32_t ROM_AREA = 0x010000;

struct PatternCase {
  const char *name;
  tvn_native_fn fn;
  unsigned unit;      // bytes
  uint32_t start, length;
  bool z;             // at entry
  std::vector<uint32_t> rom;  // units placed at a ROM area, read back as they are
  // What it leaves: ran is false when it went straight on; else the step
  // address of the pattern last tried, the pattern, and the failing unit
  // (-1 when every pattern held).
  bool ran;
  uint32_t step, pattern;
  int failed_at;
  uint32_t kicked;    // units that held
};

const PatternCase PATTERNS[] = {
    {"all four words held", Kr_0017FE, 2, PALETTE + 0x100, 0x40, false, {}, true, 0x001832, 0, -1, 4 * 32},
    {"length's low byte cleared in D5", Kr_0017FE, 2, PALETTE + 0x200, 0x146, false, {}, true, 0x001832, 0, -1, 4 * 0xA3},
    {"first pattern fails on the fourth word", Kr_0017FE, 2, ROM_AREA, 0x10, false,
     {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFE}, true, 0x001808, 0xFFFF, 3, 3},
    {"second pattern fails on the first word", Kr_0017FE, 2, ROM_AREA, 0x08, true,
     {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF}, true, 0x001816, 0x5555, 0, 4},
    {"last two patterns with Z set", Kr_001816, 2, PALETTE + 0x300, 0x20, true, {}, true, 0x001832, 0, -1, 2 * 16},
    {"last two patterns skipped with Z clear", Kr_001816, 2, PALETTE + 0x300, 0x20, false, {}, false, 0, 0, -1, 0},
    {"last pattern with Z set", Kr_001824, 2, PALETTE + 0x400, 0x10, true, {}, true, 0x001832, 0, -1, 8},
    {"last pattern fails on the second word", Kr_001824, 2, ROM_AREA, 0x06, true, {0x0000, 0x0100, 0x0000},
     true, 0x001832, 0, 1, 1},
    {"last pattern skipped with Z clear", Kr_001824, 2, ROM_AREA, 0x06, false, {0x1111}, false, 0, 0, -1, 0},
    {"all four longs held", Kr_001836, 4, PALETTE + 0x500, 0x20, false, {}, true, 0x00186E, 0, -1, 4 * 8},
    {"long test fails on a set top byte", Kr_001836, 4, ROM_AREA, 0x0C, false,
     {0x00FFFFFF, 0x00FFFFFF, 0xFFFFFFFF}, true, 0x001842, 0x00FFFFFF, 2, 2},
};

TEST(SelfTest, PatternTestsGoOnAtA1) {
  for (const PatternCase &k : PATTERNS) {
    SCOPED_TRACE(k.name);
    RoutineBoard b;
    for (size_t i = 0; i < k.rom.size(); i++) {
      uint32_t at = k.start + k.unit * uint32_t(i);
      k.unit == 2 ? b.rom16(at, uint16_t(k.rom[i])) : b.rom32(at, k.rom[i]);
    }
    tvn_ctx_t c = b.context(0);
    c.a[1] = CONTINUE;
    c.a[2] = k.start;
    c.d[0] = k.length;
    c.sr = k.z ? 0x2704 : 0x2700;
    Want w;
    w.pc = CONTINUE;
    w.regs[15] = c.a[7];  // no return address is used
    if (k.ran) {
      uint32_t units = k.length / k.unit;
      bool passed = k.failed_at < 0;
      if (passed && k.start >= PALETTE)
        for (uint32_t a = k.start; a < k.start + units * k.unit; a++) w.writes[a] = 0;  // the last pattern stays
      w.regs[1] = k.unit == 2 ? low_word(c.d[1], uint16_t(k.pattern)) : k.pattern;
      w.regs[12] = k.start;
      w.regs[14] = k.step;
      if (passed) {
        w.regs[0] = k.length;
        w.regs[5] = k.length & ~0xFFu;
        w.regs[10] = k.start;
      } else {
        w.regs[0] = units - uint32_t(k.failed_at);
        w.regs[5] = k.length;
        w.regs[10] = k.start + k.unit * uint32_t(k.failed_at + 1);
        w.cc_mask = kr::CC_Z;
      }
      w.mmio = kicks(k.kicked);
    }
    expect_call(b, k.fn, c, w);
  }
}

// ---- Work and palette RAM at boot --------------------------------------------------

// Both RAMs hold the last pattern, 0, afterwards; the registers are those
// the palette test leaves, with the boot stack.
Want ram_tests_passed(const tvn_ctx_t &c, uint32_t work_ram_kicks) {
  Want w;
  for (uint32_t a = PALETTE; a < PALETTE + 0x8000; a++) w.writes[a] = 0;
  w.regs = {{0, 0x8000}, {1, 0}, {5, 0x8000}, {9, 0x0017F6}, {10, PALETTE}, {12, PALETTE}, {14, 0x00186E}, {15, 0x41FFFC}};
  w.pc = c.a[0];
  w.mmio = kicks(work_ram_kicks + 4 * 0x2000);
  return w;
}

TEST(SelfTest, WorkAndPaletteRamAtBoot) {
  RoutineBoard b;
  tvn_ctx_t c = b.context(0x0017C4);
  c.a[0] = 0x000420;  // the caller's continuation
  Want w = ram_tests_passed(c, 4 * 0x10000);
  for (uint32_t a = 0x400000; a < 0x420000; a++) w.writes[a] = 0;
  expect_call(b, Kr_0017C4, c, w);
}

TEST(SelfTest, PaletteRamAfterTheWorkRamTest) {
  {
    SCOPED_TRACE("work RAM failed: Z clear");
    RoutineBoard b;
    tvn_ctx_t c = b.context(0x0017D8);
    Want w;
    w.pc = 0x0018B2;
    w.regs[15] = c.a[7];
    expect_call(b, Kr_0017D8, c, w);
  }
  {
    SCOPED_TRACE("work RAM passed: Z set");
    RoutineBoard b;
    tvn_ctx_t c = b.context(0x0017D8);
    c.a[0] = 0x000420;
    c.sr = 0x271F;  // Z set among the other flags, which the compare clears
    Want w = ram_tests_passed(c, 0);
    w.cc_mask = 0x0F;
    w.cc = kr::CC_Z;
    expect_call(b, Kr_0017D8, c, w);
  }
}

}  // namespace
