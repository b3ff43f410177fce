// The frame service run at interrupt time: video registers, line RAM, input
// latch, switches, outputs and the sound board's start-up sequence. Video
// registers and ports are memory-mapped, so what a case checks there is the
// exact sequence of byte writes.
#include <gtest/gtest.h>

#include <tuple>
#include <utility>
#include <vector>

#include "native/kr_routines.h"
#include "tests/game/routine_board.h"

namespace {

using Mmio = std::vector<std::pair<uint32_t, uint8_t>>;

// Word writes as the bus sees them: high byte first.
Mmio words(std::initializer_list<std::pair<uint32_t, uint16_t>> list) {
  // The order of the list is the order expected on the bus, so comparing the result with r.mmio
  // checks the sequence as well as the values. For example {0x660018, 0x00F0} becomes 0x00 at
  // 0x660018 and then 0xF0 at 0x660019.
  Mmio out;
  for (auto [addr, v] : list) {
    out.push_back({addr, uint8_t(v >> 8)});
    out.push_back({addr + 1, uint8_t(v)});
  }
  return out;
}

constexpr uint32_t VIDEO_UPDATE_ENABLE = 0x4000A2;
constexpr uint32_t SCREEN_FLIP = 0x4022AF;

// ---- Video registers -----------------------------------------------------------

class VideoRegisters : public ::testing::Test {
 protected:
  void SetUp() override {
    // Base words: the two offsets, then x and y per playfield; the flipped
    // table's in another range so that a word of the wrong table shows.
    b.rom16(0x000D76, 0x0100);
    b.rom16(0x000D78, 0x0200);
    b.rom16(0x000D8A, 0x0500);
    b.rom16(0x000D8C, 0x0600);
    // Base words for x and y alternate, four bytes to a playfield, and each differs by 0x100 from
    // its neighbour's, so a mixed-up playfield shows in the register value.
    for (uint32_t n = 0; n < 4; n++) {
      b.rom16(0x000D7A + 4 * n, uint16_t(0x1000 + 0x100 * n));
      b.rom16(0x000D7C + 4 * n, uint16_t(0x2000 + 0x100 * n));
      b.rom16(0x000D8E + 4 * n, uint16_t(0x3000 + 0x100 * n));
      b.rom16(0x000D90 + 4 * n, uint16_t(0x4000 + 0x100 * n));
    }
    // The offsets are subtracted from their base words: 0x0100 - 0x0010 gives 0x00F0 upright, and
    // 0x0200 - 0x0300 wraps to 0xFF00. The flipped bases give 0x04F0 and 0x0300.
    b.poke16(0x4000CA, 0x0010);
    b.poke16(0x4000C8, 0x0300);  // larger than its base: the register wraps
    // x (second long) and y (first long) of each playfield: a top bit that
    // an arithmetic shift would spread, zero, and values whose shifted-out
    // bits are set.
    const uint32_t x[] = {0x00012C00, 0x80000000, 0, 0x000FFC00};
    // y is shifted right by 9 and its low word added to the base: 0x3400 gives 0x1A, so 0x2000
    // becomes 0x201A. Flipped, it is subtracted instead: 0x4000 - 0x1A = 0x3FE6. 0xFFFFFE00 acts
    // as -1 and turns 0x2100 into 0x20FF.
    const uint32_t y[] = {0x00003400, 0xFFFFFE00, 0x00000200, 0x01000000};
    for (uint32_t n = 0; n < 4; n++) {
      b.poke32(0x4000AC + 8 * n, x[n]);
      b.poke32(0x4000A8 + 8 * n, y[n]);
    }
    b.poke8(VIDEO_UPDATE_ENABLE, 1);
  }
  RoutineBoard b;
};

// D0 is left with the last register word, the y of playfield 3. A1 ends just past the table used:
// ten words from 0x000D76 end at 0x000D8A, where the flipped table begins, and that one ends at
// 0x000D9E.
struct VideoCase {
  const char *name;
  uint8_t flip;
  Mmio writes;
  uint16_t last;  // D0.w
  uint32_t a1;
};

// x is shifted right by 10 and its low six bits are inverted before the base is added. 0x12C00
// gives 0x4B, inverted to 0x74, so the register gets 0x1074. Flipped, the shifted value is negated
// before the inversion: -0x4B is 0xFFB5, inverted to 0xFF8A, and 0x3000 plus that wraps to 0x2F8A.
const VideoCase VIDEO_CASES[] = {
    {"upright",
     0,
     words({{0x660018, 0x00F0},
            {0x66001A, 0xFF00},
            {0x660000, 0x1074},
            {0x660008, 0x201A},
            {0x660002, 0x113F},
            {0x66000A, 0x20FF},
            {0x660004, 0x123F},
            {0x66000C, 0x2201},
            {0x660006, 0x16C0},
            {0x66000E, 0xA300}}),
     0xA300,
     0x000D8A},
    {"flipped",
     0xFF,
     words({{0x660018, 0x04F0},
            {0x66001A, 0x0300},
            {0x660000, 0x2F8A},
            {0x660008, 0x3FE6},
            {0x660002, 0x313F},
            {0x66000A, 0x4101},
            {0x660004, 0x323F},
            {0x66000C, 0x41FF},
            {0x660006, 0x2F3E},
            {0x66000E, 0xC300}}),
     0xC300,
     0x000D9E},
};

TEST_F(VideoRegisters, BaseWordsPlusShiftedScroll) {
  // Both entry points must do the same work while updates are on. The switch itself is tested
  // below through 0x000D9E.
  for (tvn_native_fn fn : {Kr_000DA6, Kr_000D9E})
    for (const VideoCase &k : VIDEO_CASES) {
      SCOPED_TRACE(k.name);
      b.poke8(SCREEN_FLIP, k.flip);
      tvn_ctx_t c = b.context(0x000DA6);
      const tvn_ctx_t in = c;
      CallResult r = b.call(fn, c);
      ASSERT_EQ(r.rc, 0);
      EXPECT_EQ(r.mmio, k.writes);
      EXPECT_TRUE(r.changed.empty());
      EXPECT_EQ(c.d[0] & 0xFFFF, k.last);
      // D4 and D5 are left holding the two shift counts, 10 for x and 9 for y. Registers are
      // checked too, since code that runs after the routine may rely on them.
      EXPECT_EQ(c.d[4], 10u);
      EXPECT_EQ(c.d[5], 9u);
      EXPECT_EQ(c.a[0], 0x660000u);
      EXPECT_EQ(c.a[1], k.a1);
      EXPECT_EQ(c.a[7], in.a[7] + 4);
      EXPECT_EQ(c.pc, in.pc);
    }
}

TEST_F(VideoRegisters, NothingWhileVideoUpdatesAreOff) {
  // With the switch off the routine must return before it loads any register: all but A7 keep
  // their values, and A7 moves by the popped return address.
  b.poke8(VIDEO_UPDATE_ENABLE, 0);
  tvn_ctx_t c = b.context(0x000D9E);
  const tvn_ctx_t in = c;
  CallResult r = b.call(Kr_000D9E, c);
  ASSERT_EQ(r.rc, 0);
  EXPECT_TRUE(r.mmio.empty());
  EXPECT_TRUE(r.changed.empty());
  for (int n = 0; n < 7; n++) EXPECT_EQ(c.a[n], in.a[n]);
  for (int n = 0; n < 8; n++) EXPECT_EQ(c.d[n], in.d[n]);
  EXPECT_EQ(c.a[7], in.a[7] + 4);
}

// ---- Line RAM -------------------------------------------------------------------

constexpr uint32_t BASE = 0x62443E, FLIPPED_BASE = 0x6245C0;

// The RAM a call changed outside the stack window below its entry A7.
Bytes outside_stack(const CallResult &r, uint32_t sp) {
  // The window runs from 256 bytes below sp to 8 above it. What a routine pushes there is scratch
  // and would otherwise count as an unexpected change.
  Bytes out;
  for (auto [addr, v] : r.changed)
    if (addr < sp - 256 || addr >= sp + 8) out[addr] = v;
  return out;
}

class LineRam : public ::testing::Test {
 protected:
  // Video updates on, upright, no flags, no fade override, no raster copy.
  void SetUp() override {
    b.poke8(VIDEO_UPDATE_ENABLE, 1);
    b.poke8(SCREEN_FLIP, 0);
    // These ten bytes hold the two raster copy requests, the double-buffer byte at 0x402332, and
    // three flags bytes, each followed by its copy from the last frame.
    b.fill(0x402330, 10, 0);
    b.poke8(0x4000EC, 0);
    b.poke8(0x4000ED, 0);
  }
  // The writes of every frame: the ten control words and the fade word.
  Bytes every_frame(uint32_t base, uint32_t fade_from = 0x4000D6) {
    const std::pair<uint32_t, uint32_t> controls[] = {
        {0x4000D4, 0x1C00}, {0x4000D8, 0x2000}, {0x4000DA, 0x2200}, {0x4000DC, 0x2E00}, {0x4000DE, 0x3000},
        {0x4000E0, 0x3200}, {0x4000E2, 0x6C00}, {0x4000E4, 0x6E00}, {0x4000E6, 0x7000}, {0x4000E8, 0x7200}};
    Bytes w;
    for (auto [word, column] : controls) put16(w, base + column, b.peek16(word));
    // A zero fade_from means that no fade word is expected this frame.
    if (fade_from) put16(w, base + 0x1E00, b.peek16(fade_from));
    // The flags bytes' copies of themselves.
    for (uint32_t f : {0x402334u, 0x402336u, 0x402338u}) w[f + 1] = b.peek8(f);
    return w;
  }
  // A column filled with e outside the visible band and f inside it.
  static void column(Bytes &w, uint32_t at, bool flipped, uint16_t e, uint16_t f) {
    for (uint32_t n = 0; n < 256; n++) {
      bool outside = flipped ? (n == 0 || n >= 224) : (n < 32 || n == 255);
      put16(w, at + 2 * n, outside ? e : f);
    }
  }
  CallResult run(const Bytes &want) {
    // The expected writes are turned into expected changes before the call, while RAM still holds
    // its old contents. Done afterwards, the comparison would be against bytes already written.
    Bytes changed = b.changes(want);
    tvn_ctx_t c = b.context(0x000ED4);
    CallResult r = b.call(Kr_000ED4, c);
    EXPECT_EQ(r.rc, 0);
    EXPECT_EQ(outside_stack(r, TEST_STACK - 4), changed);
    EXPECT_TRUE(r.mmio.empty());
    EXPECT_EQ(c.a[7], TEST_STACK);
    // The registers are kept for the cases that check where a column fill stopped.
    last = c;
    return r;
  }
  RoutineBoard b;
  tvn_ctx_t last{};
};

TEST_F(LineRam, NothingWhileVideoUpdatesAreOff) {
  b.poke8(VIDEO_UPDATE_ENABLE, 0);
  // A flags byte and a full raster copy are both requested, so the unchanged RAM shows that the
  // update switch comes before either.
  b.poke8(0x402334, 0x1F);
  b.poke8(0x402330, 1);
  run({});
}

TEST_F(LineRam, ControlAndFadeWords) {
  // Bit 7 decides in both override bytes. With force at 0x80 the fade word comes from 0x4000EA
  // instead of 0x4000D6. Hold at 0x80 then stops the write altogether, while 0x7F has no effect.
  struct Case {
    const char *name;
    uint8_t flip, force, hold;
    uint32_t base, fade_from;
  } cases[] = {
      {"upright", 0, 0x00, 0x00, BASE, 0x4000D6},
      {"flipped", 1, 0x00, 0x00, FLIPPED_BASE, 0x4000D6},
      {"forced fade", 0, 0x80, 0x7F, BASE, 0x4000EA},
      {"held fade", 0, 0x80, 0x80, BASE, 0},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.name);
    // The cases share one board, so the switches are put back each time. Line RAM keeps what the
    // last case wrote, which is harmless because the expected changes are worked out against its
    // present contents.
    SetUp();
    b.poke8(SCREEN_FLIP, k.flip);
    b.poke8(0x4000EC, k.force);
    b.poke8(0x4000ED, k.hold);
    run(every_frame(k.base, k.fade_from));
  }
}

TEST_F(LineRam, FlaggedWordsAndTheirColumns) {
  // Bits 0 to 3 of a flags byte select the words, and each goes to two columns 0x800 apart. The
  // column is filled if the byte differs from last frame's copy or has bit 4 set. Outside the band
  // it gets the flags with bits 0 to 3 all set, inside it the selected bits are cleared: flags
  // 0x2C in group 3 give 0x202F and 0x2023. Double-buffering drops bit 4, so 0x281F becomes
  // 0x280F.
  struct Case {
    const char *name;
    uint32_t flags;
    uint8_t now, before;
    bool flipped, double_buffer;
    std::vector<std::tuple<uint32_t, uint32_t, uint32_t>> words;  // word, first, second
    uint32_t column_at;                                          // 0: no fill
    uint16_t e, f;
  } cases[] = {
      {"group 1 unchanged", 0x402334, 0x0C, 0x0C, false, false,
       {{0x402364, 0x0000, 0x0800}, {0x402366, 0x0200, 0x0A00}}, 0, 0, 0},
      {"group 1 changed", 0x402334, 0x04, 0x0C, false, false, {{0x402364, 0x0000, 0x0800}}, 0x620000, 0x100F, 0x100B},
      {"group 2 bit 4 refills unchanged", 0x402336, 0x13, 0x13, false, false,
       {{0x402368, 0x5C00, 0x6400}, {0x40236A, 0x5E00, 0x6600}}, 0x620C00, 0x281F, 0x281C},
      {"group 2 double-buffered", 0x402336, 0x13, 0x13, false, true,
       {{0x402368, 0x5C00, 0x6400}, {0x40236A, 0x5E00, 0x6600}}, 0x620C00, 0x280F, 0x280C},
      {"group 3 flipped", 0x402338, 0x2C, 0x00, true, false,
       {{0x4000D0, 0x4000, 0x4800}, {0x4000D2, 0x4200, 0x4A00}}, 0x620800, 0x202F, 0x2023},
      {"group 3 all words", 0x402338, 0x0F, 0x0F, false, false,
       {{0x4000CC, 0x3C00, 0x4400}, {0x4000CE, 0x3E00, 0x4600}, {0x4000D0, 0x4000, 0x4800}, {0x4000D2, 0x4200, 0x4A00}},
       0, 0, 0},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.name);
    SetUp();
    b.poke8(SCREEN_FLIP, k.flipped);
    b.poke8(0x402332, k.double_buffer);
    b.poke8(k.flags, k.now);
    b.poke8(k.flags + 1, k.before);
    // Seen from the column start at 0x624400, the upright base is word 31 (0x3E) and the flipped
    // one word 224 (0x1C0).
    uint32_t base = k.flipped ? FLIPPED_BASE : BASE;
    Bytes want = every_frame(base);
    for (auto [word, first, second] : k.words) {
      put16(want, base + first, b.peek16(word));
      put16(want, base + second, b.peek16(word));
    }
    if (k.column_at) column(want, k.column_at, k.flipped, k.e, k.f);
    run(want);
    if (k.column_at) {
      EXPECT_EQ(last.d[0] & 0xFFFF, k.e);
      EXPECT_EQ(last.d[1] & 0xFFFF, 0xFFFFu);
      EXPECT_EQ(last.a[0], k.column_at + (k.flipped ? 0 : 510));
    }
  }
}

TEST_F(LineRam, RasterTablesFromTheFirstVisibleLine) {
  struct Case {
    const char *name;
    uint8_t full, short_copy, flip;
    std::vector<std::pair<uint32_t, uint32_t>> copies;  // table, to
  } cases[] = {
      {"full", 1, 0, 0, {{0x402374, 0x62443E}, {0x4026FC, 0x62843E}, {0x402538, 0x62A43E}}},
      {"full flipped", 1, 0, 1, {{0x402374, 0x624402}, {0x4026FC, 0x628402}, {0x402538, 0x62A402}}},
      {"short", 0, 1, 0, {{0x402374, 0x62443E}, {0x4026FC, 0x62503E}}},
      {"both", 1, 1, 0,
       {{0x402374, 0x62443E}, {0x4026FC, 0x62843E}, {0x402538, 0x62A43E}, {0x4026FC, 0x62503E}}},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.name);
    SetUp();
    b.poke8(0x402330, k.full);
    b.poke8(0x402331, k.short_copy);
    b.poke8(SCREEN_FLIP, k.flip);
    Bytes want = every_frame(k.flip ? FLIPPED_BASE : BASE);
    for (auto [table, to] : k.copies)
      for (uint32_t n = 0; n < 448; n++) want[to + n] = b.peek8(table + n);
    run(want);
  }
}

// ---- Input latch ------------------------------------------------------------------

TEST(InputLatch, PlayersFromThePortsWithNewPresses) {
  // Lines are active low. The low digit of each player comes from the direction port: 0x3C gives C
  // to player 1 and 3 to player 2. A new press is a bit low now and high last frame, so the new
  // byte is the current one OR the inverted old one: 0xA3 after 0x43 gives 0xA3 | 0xBC = 0xBF, and
  // an unchanged line reads 1.
  struct Case {
    uint8_t b, c, d;           // ports 0x4A0002, 0x4A0003, 0x4A0007
    uint8_t p1_was, p2_was;    // the latched bytes of the last frame
    uint8_t p1, p2, p1_new, p2_new;
  } cases[] = {
      {0xEF, 0xA5, 0x3C, 0xFF, 0xA1, 0x5C, 0xA3, 0x5C, 0xFF},
      {0xDF, 0x5A, 0xC3, 0x43, 0xFF, 0xA3, 0x5C, 0xBF, 0x5C},
      {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << int(k.b) << " " << int(k.c) << " " << int(k.d));
    RoutineBoard b;
    b.m()->in_buttons = uint16_t(k.b << 8 | k.c);
    b.m()->in_dirs = k.d;
    b.poke8(0x400099, k.p1_was);
    b.poke8(0x40009B, k.p2_was);
    tvn_ctx_t c = b.context(0x000FE0);
    const tvn_ctx_t in = c;
    ASSERT_EQ(b.call(Kr_000FE0, c).rc, 0);
    // The last frame's bytes must be moved to the even addresses before the new ones are stored,
    // or the history would be lost.
    EXPECT_EQ(b.peek8(0x400098), k.p1_was);
    EXPECT_EQ(b.peek8(0x40009A), k.p2_was);
    EXPECT_EQ(b.peek8(0x400099), k.p1);
    EXPECT_EQ(b.peek8(0x40009B), k.p2);
    EXPECT_EQ(b.peek8(0x40009C), k.p1_new);
    EXPECT_EQ(b.peek8(0x40009D), k.p2_new);
    EXPECT_EQ(c.d[0] & 0xFF, k.p2_new);
    EXPECT_EQ(c.d[1] & 0xFF, k.p2);
    EXPECT_EQ(c.d[7] & 0xFF, uint32_t(k.d >> 4));
    EXPECT_EQ(c.a[7], in.a[7] + 4);
  }
}

// ---- Task-set restart ----------------------------------------------------------

constexpr uint32_t slot(int n) { return 0x410000 + 512 * uint32_t(n); }

TEST(TaskSetRestart, FreesEveryTaskAndCreatesTypeTwo) {
  // Three conditions must hold together: the input line low, bit 7 of the service byte clear and
  // bit 7 of the start-up byte set. The value 0x7F shows that the other bits of the last do not
  // count.
  struct Case {
    const char *name;
    uint8_t system;  // in_system: bit 1 low asks for the restart
    uint8_t service, startup;
    bool restarts;
  } cases[] = {
      {"line low", 0xFD, 0x00, 0x80, true},
      {"line high", 0xFF, 0x00, 0x80, false},
      {"service mode", 0xFD, 0x80, 0x80, false},
      {"not started up", 0xFD, 0x00, 0x7F, false},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.name);
    RoutineBoard b;
    for (uint32_t t = 0; t < 64; t++) b.rom32(0x001746 + 4 * t, 0x020000 + 0x100 * t);
    // All 24 slots start out in use with a type other than 2, so a slot that is not freed, or a
    // type that is not written, is noticed.
    for (int n = 0; n < 24; n++) {
      b.poke16(slot(n), 0xFFFF);
      b.poke16(slot(n) + 6, 9);
    }
    b.m()->in_system = k.system;
    b.poke8(0x402320, k.service);
    b.poke8(0x40000E, k.startup);
    tvn_ctx_t c = b.context(0x000C54);
    const tvn_ctx_t in = c;
    ASSERT_EQ(b.call(Kr_000C54, c).rc, 0);
    EXPECT_EQ(c.a[7], in.a[7] + 4);
    // These SR bits are the 68000 interrupt mask. The routine has to leave it as it was at entry,
    // whether or not it restarts the tasks.
    EXPECT_EQ(c.sr & 0x0700, in.sr & 0x0700);
    if (!k.restarts) {
      EXPECT_EQ(b.peek16(slot(0)), 0xFFFF);
      continue;
    }
    EXPECT_EQ(b.peek16(slot(0)), 0xFF01);
    EXPECT_EQ(b.peek16(slot(0) + 6), 2);
    for (int n = 1; n < 24; n++) EXPECT_EQ(b.peek16(slot(n)), 0) << n;
    EXPECT_EQ(c.d[1], 0u);
    EXPECT_EQ(c.d[0] & 0xFFFF, 0xFFFFu);
    // A0 ends one past the last slot: 0x410000 + 24 x 512 = 0x413000.
    EXPECT_EQ(c.a[0], 0x413000u);
  }
}

// ---- Sound board start-up ----------------------------------------------------------

constexpr uint32_t SOUND_RESTART = 0x4000A4, SOUND_RESTART_TIMER = 0x4000A6;

TEST(SoundStartUp, ArmingStartsTheSequenceOnce) {
  // Bit 7 marks a running sequence. Without it, even at 0x7F, the byte becomes 0xFF and the timer
  // 0. With it, neither changes, so asking again cannot set a sequence back to its first frame.
  struct Case {
    uint8_t before, after;
    uint16_t timer_after;
  } cases[] = {{0x00, 0xFF, 0}, {0x7F, 0xFF, 0}, {0x80, 0x80, 77}};
  for (const Case &k : cases) {
    RoutineBoard b;
    b.poke8(SOUND_RESTART, k.before);
    b.poke16(SOUND_RESTART_TIMER, 77);
    tvn_ctx_t c = b.context(0x00141C);
    ASSERT_EQ(b.call(Kr_00141C, c).rc, 0);
    EXPECT_EQ(b.peek8(SOUND_RESTART), k.after);
    EXPECT_EQ(b.peek16(SOUND_RESTART_TIMER), k.timer_after);
  }
}

class SoundStartUpStep : public ::testing::Test {
 protected:
  void SetUp() override {
    b.poke8(SOUND_RESTART, 0xFF);
    b.poke8(0x40F0A0, 0);
    b.poke32(0x40F09C, 0x0B5CFC);
    b.rom16(0x0B5EB4, 5);
    // Codes 0 to 2: raw bytes, a 4-byte packet, none, a 3-byte packet.
    const std::vector<uint8_t> entries[] = {{9, 4, 4, 0x86, 5, 9}, {9, 0}, {9, 3, 3, 0x81, 7}};
    // The codes get their own 16-byte areas, reached through the pointer table at 0x0B5CFC. In an
    // entry the first byte is the kind, 9 for raw bytes, the second the number of bytes, and the
    // rest is the packet as it goes into the ring.
    for (uint32_t code = 0; code < 3; code++) {
      uint32_t at = 0x0C0000 + 0x10 * code;
      b.rom32(0x0B5CFC + 4 * code, at);
      for (size_t n = 0; n < entries[code].size(); n++) b.rom8(at + uint32_t(n), entries[code][n]);
    }
    b.rom16(0x0B568E + 2 * 9, 300);
    b.rom16(0x0B568E + 2 * 2, 192);
    // The ring index is stored doubled, so this places the next write at offset 0x3FE, two bytes
    // before the end of the 1024-byte ring.
    b.shared16(0xC00480, 2 * 0x3FE);
  }
  // Runs the sequence at a chosen frame by setting its timer first. A finished call must leave the
  // frame in D7 and the timer one further. If the routine gives up, neither is checked.
  CallResult step(uint16_t frame, tvn_ctx_t *out = nullptr) {
    b.poke16(SOUND_RESTART_TIMER, frame);
    tvn_ctx_t c = b.context(0x00142C);
    CallResult r = b.call(Kr_00142C, c);
    if (r.rc == 0) {
      EXPECT_EQ(c.d[7] & 0xFFFF, frame);
      EXPECT_EQ(b.peek16(SOUND_RESTART_TIMER), uint16_t(frame + 1));
    }
    if (out) *out = c;
    return r;
  }
  RoutineBoard b;
};

TEST_F(SoundStartUpStep, FirstFrameClearsTheRing) {
  tvn_ctx_t c;
  CallResult r = step(0, &c);
  ASSERT_EQ(r.rc, 0);
  // The order counts: the byte at 0xC00488 goes out first, then the four index bytes, and the 1024
  // ring bytes last.
  Mmio want = {{0xC00488, 0xFF}, {0xC00480, 0}, {0xC00481, 0}, {0xC00482, 0}, {0xC00483, 0}};
  for (uint32_t a = 0xC00000; a < 0xC00400; a++) want.push_back({a, 0});
  EXPECT_EQ(r.mmio, want);
  EXPECT_EQ(c.d[0], 0u);
  EXPECT_EQ(c.d[1] & 0xFFFF, 0xFFFFu);
  EXPECT_EQ(c.a[0], 0xC00400u);
}

TEST_F(SoundStartUpStep, LevelBytesThenTheStartUpSounds) {
  // The levels start equal at v. q = |v x p| / 32, rounded down, is taken from the left byte if
  // the product is positive and from the right if it is negative. 64 and 16 give q = 32, so 32 and
  // 64. 1 and -20 give q = 0 and leave both at 1. 100 and 100 give 100 - 312 = -212, stored as
  // 0x2C.
  struct Case {
    int8_t v, p;
    uint8_t left, right;
  } cases[] = {
      {64, 16, 32, 64},
      {64, -16, 64, 32},
      {1, -20, 1, 1},
      {-40, 0, 0xD8, 0xD8},
      {-64, 16, 0xC0, 0xA0},  // v x p = -1024: the second byte lowered
      {100, 100, 0x2C, 100},  // q = 312: the byte wraps
  };
  // The second round swallows the shared-RAM writes, so a routine that read the index back from
  // there for the next request would start at the old place. The same bytes are expected in both
  // rounds.
  for (bool held_back : {false, true}) {
    for (const Case &k : cases) {
      SCOPED_TRACE(testing::Message() << int(k.v) << " " << int(k.p) << (held_back ? " held back" : ""));
      // Under verification the board holds shared-RAM writes back: each
      // request must start where the last one ended all the same.
      b.m()->dpram_write = held_back ? +[](void *, uint32_t, uint8_t) {} : nullptr;
      b.poke8(0x4022BA, uint8_t(k.v));
      b.poke8(0x4022BB, uint8_t(k.p));
      // A step moves the index on, so it is put back before each case. Four bytes from 0x3FE end
      // at offset 2, stored as 4, and three more end at 5, stored as 10.
      b.shared16(0xC00480, 2 * 0x3FE);
      CallResult r = step(180);
      ASSERT_EQ(r.rc, 0);
      // The 4-byte packet wraps from offset 0x3FE; the empty entry stores the
      // index unchanged.
      Mmio want = {{0xC007FA, k.left}, {0xC007FB, k.right},
                   {0xC003FE, 4},      {0xC003FF, 0x86},
                   {0xC00000, 5},      {0xC00001, 9},
                   {0xC00480, 0},      {0xC00481, 4},
                   {0xC00480, 0},      {0xC00481, 4},
                   {0xC00002, 3},      {0xC00003, 0x81},
                   {0xC00004, 7},      {0xC00480, 0},
                   {0xC00481, 10}};
      EXPECT_EQ(r.mmio, want);
      EXPECT_EQ(b.peek8(SOUND_RESTART), 0xFF);
    }
  }
}

TEST_F(SoundStartUpStep, AnotherKindGivesUpBeforeTheLevels) {
  b.rom8(0x0C0010, 2);  // code 1 becomes a voice start
  CallResult r = step(180);
  EXPECT_EQ(r.rc, -1);
  // Code 0 is still a valid packet, yet it is not sent either. The kinds must be checked before
  // the first write, so that the interpreter can do the whole frame again without sending anything
  // twice.
  EXPECT_TRUE(r.mmio.empty());
}

TEST_F(SoundStartUpStep, MutedSoundsStillSetTheLevels) {
  b.poke8(0x40F0A0, 1);
  b.rom8(0x0C0010, 2);  // never looked at while muted
  b.poke8(0x4022BA, 10);
  b.poke8(0x4022BB, 0);
  CallResult r = step(180);
  ASSERT_EQ(r.rc, 0);
  // With p = 0 nothing is taken off either side, so both levels equal v.
  EXPECT_EQ(r.mmio, (Mmio{{0xC007FA, 10}, {0xC007FB, 10}}));
}

TEST_F(SoundStartUpStep, SequenceEndsFromFrame240) {
  // The end is tested as 240 or later, not as equal to 240, so a timer already past it still stops
  // the sequence. The frames between the set steps just count.
  struct Case {
    uint16_t frame;
    uint8_t after;
  } cases[] = {{1, 0xFF}, {179, 0xFF}, {239, 0xFF}, {240, 0}, {241, 0}, {5000, 0}};
  for (const Case &k : cases) {
    SCOPED_TRACE(k.frame);
    b.poke8(SOUND_RESTART, 0xFF);
    CallResult r = step(k.frame);
    ASSERT_EQ(r.rc, 0);
    EXPECT_TRUE(r.mmio.empty());
    EXPECT_EQ(b.peek8(SOUND_RESTART), k.after);
  }
}

TEST_F(SoundStartUpStep, NothingWhileNotRunning) {
  b.poke8(SOUND_RESTART, 0x7F);
  // Frame 0 would clear the ring if the sequence were running, so the silence here is due to bit 7
  // alone. The timer does not count either.
  b.poke16(SOUND_RESTART_TIMER, 0);
  tvn_ctx_t c = b.context(0x00142C);
  CallResult r = b.call(Kr_00142C, c);
  ASSERT_EQ(r.rc, 0);
  EXPECT_TRUE(r.mmio.empty());
  EXPECT_TRUE(r.changed.empty());
}

// ---- First half of the frame service ----------------------------------------------

struct FirstHalfCase {
  const char *name;
  uint8_t coin_inputs;  // in_system, read back at 0x4A0001 with its fixed bits
  uint8_t system_buttons;  // 0x4A0002
  uint8_t game_flags, service_mode;
  bool serial_byte;
  int rc;
  // Coin 1 appears as bit 0 of this word and the service switch as bit 7, both low when active:
  // 0x00FE and 0x007F.
  uint16_t switch_word;
  uint16_t credits = 0;
};

const FirstHalfCase FIRST_HALF[] = {
    {"idle game", 0xFF, 0xFF, 0x80, 0x00, true, 0, 0x00FF},
    {"coin 1 down", 0xEE, 0xFF, 0x80, 0x00, false, 0, 0x00FE},
    {"no game: no outputs", 0xFF, 0xFF, 0x00, 0x00, true, 0, 0x00FF},
    {"service switch", 0xFF, 0xFE, 0x80, 0x00, true, -1, 0},
    {"service switch in service mode", 0xFF, 0xFE, 0x80, 0x80, false, 0, 0x007F},
    // The coin logic gives up before the first port write.
    {"credits out of range", 0xFF, 0xFF, 0x80, 0x00, true, -1, 0x00FF, 10},
};

TEST(FrameServiceFirstHalf, SwitchesOutputsSerialAndWatchdog) {
  for (const FirstHalfCase &k : FIRST_HALF) {
    SCOPED_TRACE(k.name);
    RoutineBoard b;
    b.m()->in_system = k.coin_inputs;
    b.m()->in_buttons = uint16_t(k.system_buttons << 8 | 0xFF);
    b.m()->port_latch04 = 0xA5FF;
    b.m()->port_latch14 = 0x5AFF;
    // Coins idle: switches settled as the ports read them, standard
    // coinage, nothing pending, no credits.
    b.poke16(0x402274, k.switch_word);
    // Output writes are expected only with the game flag set. The third case clears it and must
    // still send the serial byte and reach the last write.
    b.poke8(0x4022E4, k.game_flags);
    b.poke8(0x4022E5, 0);
    b.fill(0x402264, 8, 0);
    b.poke16(0x402264, k.credits);
    b.fill(0x402288, 0x1A, 0);
    b.poke32(0x4022A6, 0x00349A);
    b.poke16(0x4022A4, 0);
    b.poke16(0x402278, 0x00F1);  // the step sets the lockouts: 0x00F3
    b.poke8(0x402320, k.service_mode);
    // One byte on the serial link, or none.
    b.poke16(0x400180, k.serial_byte ? 6 : 5);
    // The two serial indexes differ by one when a byte is waiting. Equal indexes mean that there
    // is nothing to send.
    b.poke16(0x400182, 5);
    b.poke8(0x400103, 0x41);
    b.poke8(0x40017E, 0x03);
    // Video updates are off, so no video register write can appear in the expected list.
    b.poke8(VIDEO_UPDATE_ENABLE, 0);
    b.poke8(0x401598, 0xFF);  // palette queue busy: left for the next frame
    tvn_ctx_t c = b.context(0x000C14);
    CallResult r = b.call(Kr_000C14, c);
    ASSERT_EQ(r.rc, k.rc);
    if (k.rc < 0) {
      // Nothing reaches the board; the service path is found before even
      // the switch words are written.
      EXPECT_TRUE(r.mmio.empty());
      // The service path must leave RAM untouched as well, so that the interpreter can start the
      // frame afresh. The credits case is exempt, as its switch words are already written by then.
      if (!k.credits) {
        EXPECT_TRUE(r.changed.empty());
      }
      continue;
    }
    Mmio want;
    // Each output keeps the high digit of its port latch and gets a new low digit: 0xA5 becomes
    // 0xAF and 0x5A becomes 0x5C.
    if (k.game_flags) want = {{0x4A0004, 0xAF}, {0x4A0014, 0x5C}};
    // The byte 0x41 goes out as a 0 start bit, eight data bits from the lowest up and a 1 stop
    // bit. Bit 0 of the port carries the data and bit 1 the clock, which goes high, low and high
    // again for each, making 30 writes in all.
    if (k.serial_byte)
      for (int bit : {0, 1, 0, 0, 0, 0, 0, 1, 0, 1})
        for (uint8_t v : {uint8_t(bit | 2), uint8_t(bit), uint8_t(bit | 2)}) want.push_back({0x4A0013, v});
    // This write comes last and does not depend on the game flag or the serial byte, so it is
    // expected in each case that returns 0.
    want.push_back({0x4A0000, 0});
    EXPECT_EQ(r.mmio, want);
    EXPECT_EQ(b.peek16(0x402274), k.switch_word);
    EXPECT_EQ(b.peek16(0x402276), k.switch_word);
    EXPECT_EQ(c.a[7], TEST_STACK);
  }
}

// ---- Second half of the frame service ------------------------------------------------

TEST(FrameServiceSecondHalf, LineRamFrameFlagAndStartUpStep) {
  RoutineBoard b;
  // With updates off the line RAM part adds no writes, which leaves three expected changes: the
  // long at 0x400004 cleared, the timer counted from 300 to 301, and the sequence ended because
  // 300 is past 240.
  b.poke8(VIDEO_UPDATE_ENABLE, 0);
  b.poke8(SOUND_RESTART, 0x80);
  b.poke16(SOUND_RESTART_TIMER, 300);
  tvn_ctx_t c = b.context(0x000C44);
  Bytes want;
  put32(want, 0x400004, 0);
  put16(want, SOUND_RESTART_TIMER, 301);
  want[SOUND_RESTART] = 0;
  Bytes changed = b.changes(want);
  CallResult r = b.call(Kr_000C44, c);
  ASSERT_EQ(r.rc, 0);
  EXPECT_EQ(outside_stack(r, TEST_STACK - 4), changed);
  EXPECT_TRUE(r.mmio.empty());
  EXPECT_EQ(c.a[7], TEST_STACK);
}

}  // namespace
