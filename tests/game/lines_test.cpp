// Line effects and screen fades: the line pointers and raster tables, the
// raised fade words and the fades that wait a frame at a time through the
// scheduler.
#include <gtest/gtest.h>

#include <vector>

#include "game/system/kr_lines.h"
#include "native/kr_routines.h"
#include "tests/game/routine_board.h"
#include "tests/game/routine_expect.h"
#include "tests/game/task_pass.h"

namespace {

// Plants bytes and registers on a board, calls one line or fade routine and compares memory and
// registers with values worked out by hand. The pointer, column, raster and raise tests describe
// the outcome in a Want and hand it to expect_call. The fade and transition tests build a Pass
// instead: the calling task runs in slot 0, other tasks are parked with a saved stack and a resume
// address, and a single call can carry control from the caller's wait into a parked task. The
// raising rule tested on its own supplies the levels that the later fades expect.
constexpr uint32_t FLIP = 0x4022AF;
// Bit 7 of HOLD decides: 0x7F still lets BUFFER be inverted from 0x00 to 0xFF, while 0x80 keeps
// BUFFER as it was.
constexpr uint32_t TABLES_ON = 0x402330, BUFFER = 0x402332, HOLD = 0x402333;
constexpr uint32_t F4 = 0x402334, F6 = 0x402336, F8 = 0x402338, POINTERS = 0x40233C;
constexpr uint32_t T0 = 0x402374, T1 = 0x402538, T2 = 0x4026FC;

uint32_t low_byte(uint32_t r, uint8_t v) { return (r & ~0xFFu) | v; }

// ---- Line pointers ---------------------------------------------------------------

struct PointerCase {
  const char *what;
  uint8_t flip, hold, buffer, f4, f6, f8, tables;
  uint8_t buffer_after;
  uint32_t P[10];
};

// With BUFFER non-zero after the toggle, a set flag bit moves its pointer up by 0x800 to the
// alternate column. Bits 6 and 7 of F4 serve P0 and P1, bits 4 to 7 of F6 serve P2 to P5, and bits
// 4 to 7 of F8 serve P6 to P9. In the first case F6 is 0x50, so bits 4 and 6 turn 0x62A03E into
// 0x62A83E for P2 and 0x62A43E into 0x62AC3E for P4.
const PointerCase POINTER_CASES[] = {
    {"toggled on: flag bits pick the alternate columns", 0, 0x00, 0x00, 0xC0, 0x50, 0xA0, 0, 0xFF,
     {0x624C3E, 0x624E3E, 0x62A83E, 0x62A23E, 0x62AC3E, 0x62A63E, 0x62803E, 0x628A3E, 0x62843E, 0x628E3E}},
    {"toggled off: the flags change nothing", 0, 0x00, 0xFF, 0xC0, 0xF0, 0xF0, 0, 0x00,
     {0x62443E, 0x62463E, 0x62A03E, 0x62A23E, 0x62A43E, 0x62A63E, 0x62803E, 0x62823E, 0x62843E, 0x62863E}},
    {"held and flipped: the byte kept, every line offset 0x02", 1, 0x80, 0x01, 0x40, 0x80, 0x10, 0, 0x01,
     {0x624C02, 0x624602, 0x62A002, 0x62A202, 0x62A402, 0x62AE02, 0x628802, 0x628202, 0x628402, 0x628602}},
    {"raster tables on: P0, P4 and P8 in work RAM", 0, 0x7F, 0x00, 0xFF, 0xF0, 0xF0, 1, 0xFF,
     {T0, 0x624E3E, 0x62A83E, 0x62AA3E, T1, 0x62AE3E, 0x62883E, 0x628A3E, T2, 0x628E3E}},
};

TEST(Lines, PointerSelection) {
  for (const PointerCase &k : POINTER_CASES) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    b.poke8(FLIP, k.flip);
    b.poke8(HOLD, k.hold);
    b.poke8(BUFFER, k.buffer);
    b.poke8(F4, k.f4);
    b.poke8(F6, k.f6);
    b.poke8(F8, k.f8);
    b.poke8(TABLES_ON, k.tables);
    tvn_ctx_t c = b.context(0x009A6C);
    Want w;
    w.writes[BUFFER] = k.buffer_after;
    for (uint32_t n = 0; n < 10; n++) put32(w.writes, POINTERS + 4 * n, k.P[n]);
    w.regs = {{5, k.flip ? 0x02u : 0x3Eu}, {6, low_byte(c.d[6], k.f8)}};
    for (int n = 0; n < 4; n++) w.regs[8 + n] = k.P[6 + n];
    expect_call(b, Kr_009A6C, c, w);
  }
}

// The low nibble written is 0xF off screen and 15 minus the flags' low nibble on screen: flags
// 0x52 give 0xD, flags 0x0D give 2. The flags' high nibble is merged while BUFFER is zero, so base
// 0x1000 becomes 0x105D in the first case and 0x100D in the second.
TEST(Lines, ColumnFill) {
  struct Case {
    uint8_t flip, buffer, flags;
    uint16_t base, off_screen, visible;
  } cases[] = {
      {0, 0x00, 0x52, 0x1000, 0x105F, 0x105D},  // the flags' high bits join the base
      {0, 0xFF, 0x52, 0x1000, 0x100F, 0x100D},  // not while the double buffer byte is set
      {1, 0x00, 0x0D, 0x1800, 0x180F, 0x1802},
  };
  constexpr uint32_t COLUMN = 0x620800;
  for (const Case &k : cases) {
    SCOPED_TRACE(testing::Message() << "flip " << int(k.flip) << " buffer " << int(k.buffer));
    RoutineBoard b;
    b.poke8(FLIP, k.flip);
    b.poke8(BUFFER, k.buffer);
    tvn_ctx_t c = b.context(0);
    c.d[0] = 0x12340000 | k.base;
    c.d[6] = 0xABCDEF00 | k.flags;
    c.a[0] = COLUMN;
    Want w;
    for (uint32_t n = 0; n < 256; n++) {
      bool off = k.flip ? n >= 224 || n == 0 : n < 32 || n == 255;
      put16(w.writes, COLUMN + 2 * n, off ? k.off_screen : k.visible);
    }
    // A0 stops on the lone off-screen word, word 255 upright and word 0 flipped, rather than past
    // it.
    w.regs = {{0, 0x12340000u | k.off_screen}, {1, (c.d[1] & 0xFFFF0000) | 0xFFFF}, {8, COLUMN + (k.flip ? 0 : 510)}};
    expect_call(b, kr::lines::sKr_009D88, c, w);
  }
}

TEST(Lines, RasterTableReset) {
  RoutineBoard b;
  tvn_ctx_t c = b.context(0x009DFC);
  Want w;
  for (uint32_t n = 0; n < 224; n++) {
    put16(w.writes, T0 + 2 * n, 0x0000);
    put16(w.writes, T1 + 2 * n, 0x003F);
    put16(w.writes, T2 + 2 * n, 0x0080);
  }
  // D1 and D2 return their fill words doubled, two table entries to a register. A0, A1 and A2 end
  // 448 bytes past T0, T2 and T1 in that order, so A1 belongs to the third table and A2 to the
  // second.
  w.regs = {{0, 0}, {1, 0x00800080}, {2, 0x003F003F}, {3, (c.d[3] & 0xFFFF0000) | 0xFFFF},
            {8, 0x402534}, {9, 0x4028BC}, {10, 0x4026F8}};
  expect_call(b, Kr_009DFC, c, w);
}

// ---- Raised fade words -----------------------------------------------------------

constexpr uint32_t BASE_FADE = 0x4000D6, SCREEN_FADE = 0x4000EA, FORCE = 0x4000EC, HOLD_FADE = 0x4000ED;

struct RaiseCase {
  // Bit 7 selects the source word: 0x7F still takes base_fade, while 0x80 and 0xFF take
  // screen_fade.
  uint8_t force;
  uint16_t base, screen, level, raised;
  bool d1_upper_cleared;  // a field below 7 was raised to it
};

// Each four-bit field becomes the larger of itself and 7, plus the level, capped at 15. In the
// second row 0x789A at level 2 gives 9, 10, 11 and 12, which is 0x9ABC, and no field had to be
// lifted to 7.
const RaiseCase RAISES[] = {
    {0x00, 0x2A5F, 0x1111, 3, 0xADAF, true},  // 2 -> 10, 0xA -> 13, 5 -> 10, 0xF -> 15
    {0x7F, 0x789A, 0x1111, 2, 0x9ABC, false},
    {0x80, 0x789A, 0x0000, 0, 0x7777, true},  // forced: screen_fade is raised
    {0xFF, 0x0000, 0xFFF8, 1, 0xFFF9, false},
};

TEST(Lines, RaisedFadeWord) {
  RoutineBoard b;
  for (const RaiseCase &k : RAISES) {
    SCOPED_TRACE(testing::Message() << std::hex << k.base << " level " << k.level);
    b.poke8(FORCE, k.force);
    b.poke16(BASE_FADE, k.base);
    b.poke16(SCREEN_FADE, k.screen);
    tvn_ctx_t c = b.context(0x0057FC);
    c.d[2] = 0xABCD0000 | k.level;
    Want w;
    // D1's low word returns the last field raised. Its upper half is cleared when some field had
    // to be lifted to 7 and survives otherwise.
    uint16_t last = k.raised & 15;
    w.regs = {{0, (c.d[0] & 0xFFFF0000) | k.raised},
              {1, (k.d1_upper_cleared ? 0 : c.d[1] & 0xFFFF0000) | last},
              {3, 0xFFFF}};
    expect_call(b, Kr_0057FC, c, w);
  }
}

// ---- Fades in tasks ----------------------------------------------------------------

// The nine-step fade: a task parked in it at level `level` with `left`
// frames to go at that level after the one it waits in.
struct NineStepTask {
  uint16_t level, left, frames;  // frames: its D0.w
};

// Builds the stack a task has while it waits in the fade: five saved registers in the 20 bytes
// below the return address, D1 lowest and D7 highest, with the parked frame below those. When the
// fade ends, restoring the five registers brings the stack pointer back to x, where the caller's
// address lies.
void park_nine_step(Pass &p, int n, NineStepTask t, uint32_t caller) {
  uint32_t x = slot(n) + 480;  // its return address; D1, D4-D7 saved below
  p.b.poke32(x, caller);
  const uint32_t saved[5] = {0x11000001, 0x44000004, 0x55000005, 0x66000006, 0x77000007};
  for (int i = 0; i < 5; i++) p.b.poke32(x - 20 + 4 * uint32_t(i), saved[i]);
  uint32_t regs[15];
  for (int i = 0; i < 15; i++) regs[i] = 0x0F000000u * uint32_t(n) + uint32_t(i);
  regs[0] = 0xD0000000u | t.frames;
  regs[6] = t.left;
  regs[7] = t.level;
  p.park(n, x - 20, regs, 0x005888);
}

// The caller writes level 1 and waits, then slot 1 resumes inside the same call. From base 0x0369,
// level 1 is 0x888A, level 3 is 0xAAAC and level 5 is 0xCCCE, so screen_fade shows which task
// wrote last. A task returning from level 9 leaves it alone.
TEST(Lines, NineStepFadeGoesOnAsEachTaskResumedInIt) {
  struct Case {
    const char *what;
    NineStepTask next, last;  // parked in slots 1 and 2 (next.level 0: slot 1 only)
    uint16_t fade_after;      // screen_fade last written, base 0x0369
    int returns_from;         // the slot whose task returns
  } cases[] = {
      {"a task on its last frame returns", {9, 0, 5}, {0, 0, 0}, 0x888A, 1},
      {"a task with a frame left waits again", {3, 1, 5}, {9, 0, 0}, 0xAAAC, 2},
      {"a task at the end of a level goes on to the next", {4, 0, 5}, {9, 0, 0}, 0xCCCE, 2},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.what);
    Pass p;
    p.b.poke16(BASE_FADE, 0x0369);
    p.b.poke8(FORCE, 0);
    park_nine_step(p, 1, k.next, 0x0A0001);
    if (k.last.level) park_nine_step(p, 2, k.last, 0x0A0002);
    tvn_ctx_t c = p.running(0x005840), in = c;
    c.d[0] = 2;  // three frames a level
    CallResult r = p.b.call(Kr_005840, c);
    ASSERT_EQ(r.rc, 0);
    EXPECT_EQ(p.b.peek16(SCREEN_FADE), k.fade_after);
    EXPECT_EQ(p.b.peek8(FORCE), 0xFF);
    // The caller waits at the first level with its frames to go.
    uint32_t sp = in.a[7] - 20 - 66;
    // Below the 20 bytes of saved registers lies a 66-byte wait frame: 15 longwords of registers,
    // the resume address at offset 60 and a word of frames to wait at offset 64.
    EXPECT_EQ(saved_sp(p.b, 0), sp);
    EXPECT_EQ(p.b.peek32(sp + 60), 0x005888u);
    EXPECT_EQ(saved_reg(p.b, 0, 7), 1u);
    EXPECT_EQ(saved_reg(p.b, 0, 6) & 0xFFFF, 2u);
    EXPECT_EQ(p.b.peek32(in.a[7] - 4), in.d[7]);  // D1, D4-D7 saved, D7 on top
    EXPECT_EQ(p.b.peek32(in.a[7] - 20), in.d[1]);
    // The task that returns: its saved registers back, into its caller.
    uint32_t x = slot(k.returns_from) + 480;
    EXPECT_EQ(c.pc, 0x0A0000u + uint32_t(k.returns_from));
    EXPECT_EQ(c.a[7], x + 4);
    EXPECT_EQ(c.d[1], 0x11000001u);
    EXPECT_EQ(c.d[4], 0x44000004u);
    EXPECT_EQ(c.d[7], 0x77000007u);
    EXPECT_EQ(c.sr & 0x0700, 0);
    EXPECT_EQ(p.b.peek32(CURRENT_TASK), slot(k.returns_from) + 2);
  }
}

// The nine-step fade succeeds by returning into the caller of a task resumed in the same wait.
// With no such task, or with one whose state it refuses, the call reports -1.
TEST(Lines, NineStepFadeGivesUpUnlessResumedInItsWait) {
  for (bool negative : {false, true}) {
    SCOPED_TRACE(negative ? "resumed with D7 negative" : "the pass ends");
    Pass p;
    if (negative) {
      park_nine_step(p, 1, {9, 0, 5}, 0x0A0001);
      // Offset 28 is the saved D7. Its low word still says level 9, so the sign of the longword
      // alone causes the refusal.
      p.b.poke32(saved_sp(p.b, 1) + 28, 0x80000009);
    }
    tvn_ctx_t c = p.running(0x005840);
    EXPECT_EQ(p.b.call(Kr_005840, c).rc, -1);
  }
}

TEST(Lines, FullFadeWaitsForItsFrames) {
  for (bool resumed_here : {false, true}) {
    SCOPED_TRACE(resumed_here ? "a task resumed in the same wait: interpreted" : "the pass ends");
    Pass p;
    if (resumed_here) {
      uint32_t regs[15] = {};
      p.park(1, slot(1) + 460, regs, 0x0058D2);
    }
    tvn_ctx_t c = p.running(0x0058AE), in = c;
    c.d[1] = 0x12340007;
    CallResult r = p.b.call(Kr_0058AE, c);
    if (resumed_here) {
      EXPECT_EQ(r.rc, -1);
      continue;
    }
    ASSERT_EQ(r.rc, 0);
    EXPECT_EQ(c.pc, MAIN_LOOP_RETURN);
    EXPECT_EQ(p.b.peek16(SCREEN_FADE), 0xFFFF);
    EXPECT_EQ(p.b.peek8(FORCE), 0xFF);
    uint32_t sp = in.a[7] - 20 - 66;
    EXPECT_EQ(saved_sp(p.b, 0), sp);
    EXPECT_EQ(p.b.peek16(sp + 64), 7);  // D1.w frames
    EXPECT_EQ(p.b.peek32(sp + 60), 0x0058D2u);
    EXPECT_EQ(saved_reg(p.b, 0, 7), 0x80000000u);
  }
}

// ---- The widening transition ------------------------------------------------------

constexpr uint32_t BAND = 0x62623E, BAND_FLIPPED = 0x626202;
constexpr uint32_t FILLED = 0x620400;

TEST(Lines, TransitionFirstFrameFadesEveryVisibleLine) {
  for (uint8_t flip : {0, 1}) {
    SCOPED_TRACE(flip ? "flipped" : "upright");
    Pass p;
    p.b.poke8(FLIP, flip);
    p.b.poke8(BUFFER, 0);
    p.b.poke8(FORCE, 0x80);
    p.b.poke16(SCREEN_FADE, 0x4567);
    tvn_ctx_t c = p.running(0x0056AA), in = c;
    CallResult r = p.b.call(Kr_0056AA, c);
    ASSERT_EQ(r.rc, 0);
    EXPECT_EQ(c.pc, MAIN_LOOP_RETURN) << "the pass goes on; the task resumes interpreted";
    EXPECT_EQ(p.b.peek8(HOLD_FADE), 0xFF);
    uint32_t band = flip ? BAND_FLIPPED : BAND;
    for (uint32_t n = 0; n < 224; n++) ASSERT_EQ(p.b.peek16(band + 2 * n), 0x4567) << n;
    for (uint32_t n = 0; n < 256; n++) {
      bool edge = flip ? n >= 224 || n == 0 : n < 32 || n == 255;
      ASSERT_EQ(p.b.peek16(FILLED + 2 * n), edge ? 0x180F : 0x1802) << n;
    }
    // The old A6 is pushed at A7 - 4 and the locals lie below it. The bounds at -32 and -28 are
    // 16.16 fixed point: 0xFFD08000 is -47.5 and 0x01108000 is 272.5.
    uint32_t frame = in.a[7] - 4;
    EXPECT_EQ(p.b.peek32(frame), in.a[6]) << "the fill's return slot holds the old A6";
    EXPECT_EQ(p.b.peek32(frame - 32), 0xFFD08000u);
    EXPECT_EQ(p.b.peek32(frame - 28), 0x01108000u);
    uint32_t sp = frame - 32 - 66;
    EXPECT_EQ(saved_sp(p.b, 0), sp);
    EXPECT_EQ(p.b.peek32(sp + 60), 0x00571Cu);
    EXPECT_EQ(saved_reg(p.b, 0, 14), frame);  // A6
    EXPECT_EQ(saved_reg(p.b, 0, 12), band);   // A4
  }
}

// A task parked in the transition's wait with its bounds, its band in a
// column of its own; the next pass resumes it, runs one frame and then
// either ends the pass or returns.
constexpr uint32_t OWN_BAND = 0x627000;

struct Lines {
  uint16_t first, last;  // inclusive; last < first: none
};

struct TransitionFrame {
  const char *what;
  // A frame draws with the old bounds, then moves top 1/32 of the way to 176 and bottom 1/32 of
  // the way to 48. From 80 the top gains 96 / 32 = 3, and from 160 the bottom loses 112 / 32 =
  // 3.5.
  uint32_t top, bottom, top_after, bottom_after;
  Lines band, upper, lower;  // the fade word; the graded edges, level 8 at the bound
  bool returns;
};

const TransitionFrame TRANSITION_FRAMES[] = {
    {"first frame: the whole band, no edge on screen",
     0xFFD08000, 0x01108000, 0xFFD77C00, 0x01097C00, {0, 223}, {1, 0}, {1, 0}, false},
    {"opening: both edges graded, the upper cut after line 112",
     0x00500000, 0x00A00000, 0x00530000, 0x009C8000, {1, 0}, {80, 112}, {113, 160}, false},
    {"edges meeting at line 112: the lower one written last",
     0x00500000, 0x00780000, 0x00530000, 0x0075C000, {1, 0}, {80, 112}, {112, 120}, false},
    {"last frame: both bounds past the middle",
     0x00AF0000, 0x00310000, 0x00AF0800, 0x0030F800, {1, 0}, {1, 0}, {1, 0}, true},
};

TEST(Lines, TransitionFrameAsTheResumedTask) {
  // Levels 1 to 8 of the fade word 0x0125.
  const uint16_t LEVEL[9] = {0, 0x8888, 0x9999, 0xAAAA, 0xBBBB, 0xCCCC, 0xDDDD, 0xEEEE, 0xFFFF};
  for (const TransitionFrame &k : TRANSITION_FRAMES) {
    SCOPED_TRACE(k.what);
    Pass p;
    p.b.poke8(FORCE, 0);
    p.b.poke16(BASE_FADE, 0x0125);
    uint32_t frame = slot(1) + 470;
    p.b.poke32(frame, 0xA6A6A6A6);
    p.b.poke32(frame + 4, 0x0B0000);
    p.b.poke32(frame - 32, k.top);
    p.b.poke32(frame - 28, k.bottom);
    uint32_t regs[15] = {};
    regs[12] = OWN_BAND;
    regs[14] = frame;
    p.park(1, frame - 32, regs, 0x00571C);
    p.b.fill(OWN_BAND, 448, 0x33);
    tvn_ctx_t c = p.running(0x0056AA);
    CallResult r = p.b.call(Kr_0056AA, c);
    ASSERT_EQ(r.rc, 0);
    EXPECT_EQ(p.b.peek32(frame - 32), k.top_after);
    EXPECT_EQ(p.b.peek32(frame - 28), k.bottom_after);
    for (uint32_t g = 1; g <= 8; g++) EXPECT_EQ(p.b.peek16(frame - 24 + 2 * (g - 1)), LEVEL[g]);
    std::vector<uint16_t> want(224, 0x3333);
    for (int n = k.band.first; n <= k.band.last; n++) want[n] = 0x0125;
    for (int n = k.upper.first; n <= k.upper.last; n++) want[n] = LEVEL[8 - (n - k.upper.first) / 6];
    for (int n = k.lower.first; n <= k.lower.last; n++) want[n] = LEVEL[8 - (k.lower.last - n) / 6];
    // The outermost two lines are at full fade after each resumed frame, whatever the band or the
    // edges put there.
    want[0] = want[223] = 0xFFFF;
    for (uint32_t n = 0; n < 224; n++) ASSERT_EQ(p.b.peek16(OWN_BAND + 2 * n), want[n]) << "line " << n;
    if (k.returns) {
      EXPECT_EQ(c.pc, 0x0B0000u);
      EXPECT_EQ(c.a[6], 0xA6A6A6A6u);
      EXPECT_EQ(c.a[7], frame + 8);
    } else {
      EXPECT_EQ(c.pc, MAIN_LOOP_RETURN);
      EXPECT_EQ(p.b.peek32(saved_sp(p.b, 1) + 60), 0x00571Cu) << "waits again";
    }
  }
}

}  // namespace
