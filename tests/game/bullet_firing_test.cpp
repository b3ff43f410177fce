// Firing enemy bullets: the entry take with its refusals and its search
// direction, the aimed bullet's choice of player, rounding and spread, the
// bullet along an angle, the pool clear and the group entry.
#include <gtest/gtest.h>

#include <cmath>

#include "native/kr_routines.h"
#include "tests/game/routine_board.h"
#include "tests/game/routine_expect.h"

namespace {

// Addresses in the emulated memory. The pool is 48 entries of 36 bytes, so LAST is POOL + 36 x 47
// = 0x40E8BC, and the toggle byte lies four bytes before the first entry.
constexpr uint32_t POOL = 0x40E220, LAST = 0x40E8BC, TOGGLE = 0x40E21C, CANCEL = 0x40231C;
constexpr uint32_t IN_PLAY = 0x404B11, DIFFICULTY = 0x402310, RNG_BYTE = 0x4000F7;
constexpr uint32_t P1 = 0x404B14, P2 = 0x404C14;
// COSINE is SINE plus 128 bytes, 64 words on: one table serves both, read a quarter turn further
// for the cosine.
constexpr uint32_t ROWS = 0x3CB80, SPEEDS = 0x3C59C, SINE = 0x9EF6, COSINE = 0x9F76;
constexpr uint32_t DIRECTIONS = 0xB9E0;
constexpr uint32_t SHOOTER = 0x404000, STRING = 0x0A0000, TILE_WORD = 0x0A0100;
constexpr uint32_t FLAT_F = 0x407576;

uint32_t entry(unsigned k) { return POOL + 36 * k; }

// The ROM a firing reads: type row 2 {flash kind 5, string, base-tile word
// 0x0340}, speeds 0x100 + 16 x row + difficulty, a sine curve of amplitude
// 0x4000, and a direction and distance table for the first quadrant
// (direction 64 per quarter turn, distance in the table's scale).
void place_rom(RoutineBoard &b) {
  // Rows are 12 bytes long, so row 2 starts at ROWS + 24. A taken entry receives the low word, 5;
  // the string address goes in whole, while the base tile is reached through a pointer to its
  // word.
  b.rom32(ROWS + 24, 0x00AA0005);
  b.rom32(ROWS + 28, STRING);
  b.rom32(ROWS + 32, TILE_WORD);
  b.rom16(TILE_WORD, 0x0340);
  for (uint32_t i = 0; i < 64; i++) b.rom16(SPEEDS + 2 * i, uint16_t(0x100 + i));
  // 320 words are one turn of 256 and a quarter more, because a cosine at angle 255 reads index
  // 255 + 64 = 319.
  for (uint32_t a = 0; a < 320; a++)
    b.rom16(SINE + 2 * a, uint16_t(int16_t(std::lround(0x4000 * std::sin(a * M_PI / 128)))));
  for (uint32_t i = 0; i < 64; i++)
    for (uint32_t j = 0; j < 64; j++) {
      const uint32_t at = DIRECTIONS + 128 * i + 2 * j;
      b.rom8(at, uint8_t(std::lround(std::atan2(double(i), double(j)) * 128 / M_PI)));
      b.rom8(at + 1, uint8_t(std::lround(std::hypot(double(i), double(j)))));
    }
}

// A pool whose entries are all free, the shooter at (0x1000, 0x2000).
void place_pool(RoutineBoard &b) {
  place_rom(b);
  b.poke16(CANCEL, 0);
  // A take inverts this byte and then searches: 0x00 becomes 0xFF and the search runs down from
  // LAST, 0xFF becomes 0x00 and it runs up from POOL.
  b.poke8(TOGGLE, 0x00);
  // A set top bit marks a free entry. The index in the low bits keeps these values different from
  // 0xFFFFFFFF, so a test can see when an entry has been handed back.
  for (unsigned k = 0; k < 48; k++) b.poke32(entry(k), 0x80000000 | k);
  b.poke32(SHOOTER, 0x1000);
  b.poke32(SHOOTER + 4, 0x2000);
}

tvn_ctx_t firing(RoutineBoard &b, uint32_t at, uint32_t x, uint32_t y) {
  tvn_ctx_t c = b.context(at);
  c.d[0] = x;
  c.d[1] = y;
  // The high word of D4 is the type row, 2. The low word is a speed row for the aimed routine but
  // the speed itself for the routine along an angle.
  c.d[4] = 0x00020000;
  c.a[0] = SHOOTER;
  return c;
}

// The bytes of a taken entry for a bullet at (x, y) fired by SHOOTER.
Bytes taken(uint32_t e, uint32_t x, uint32_t y, uint16_t fx, uint16_t fy) {
  // Bytes 20 to 27, the velocity, are absent because the take leaves them alone; the aimed and
  // angle routines fill them in. fx and fy are the distance from the shooter in whole units, less
  // 8. STRING has its top bit clear, so writing it also marks the entry busy.
  Bytes w;
  put32(w, e, STRING);
  put16(w, e + 4, 0x0340);
  put16(w, e + 6, 6);
  put16(w, e + 8, 5);
  put16(w, e + 10, 0);
  put32(w, e + 12, x);
  put32(w, e + 16, y);
  put16(w, e + 28, fx);
  put16(w, e + 30, fy);
  put32(w, e + 32, SHOOTER);
  return w;
}

TEST(BulletTake, WritesTheEntryFromTheTypeRow) {
  RoutineBoard b;
  place_pool(b);
  b.poke8(TOGGLE, 0xFF);  // becomes 0: upward
  tvn_ctx_t c = firing(b, 0x03C61C, 0x3480, 0x0E00);
  Want w;
  w.writes = taken(POOL, 0x3480, 0x0E00, 0x001C, 0xFFE6);  // 0x24 - 8, -0x12 - 8
  w.writes[TOGGLE] = 0x00;
  w.regs = {{2, low_word(c.d[2], 0x001C)}, {3, low_word(c.d[3], 0xFFE6)}, {6, 47}, {9, POOL}};
  expect_call(b, Kr_03C61C, c, w);
}

TEST(BulletTake, SkipsBusyEntriesCountingDown) {
  const struct {
    const char *what;
    uint8_t toggle;
    unsigned busy;  // entries busy from the end searched first
    uint32_t a1;
    uint32_t d6;
  } cases[] = {
      {"upward past three busy entries", 0xFF, 3, entry(3), 44},
      {"downward past two", 0x00, 2, entry(45), 45},
      {"all busy: none", 0xFF, 48, 0, 0xFFFF},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    place_pool(b);
    b.poke8(TOGGLE, k.toggle);
    // Repeats the routine's inversion to learn which end is searched first, so that the busy
    // entries stand in its way. With toggle 0x00 the search runs down, finds 47 and 46 busy and
    // takes entry 45, with D6 at 47 - 2 = 45.
    const bool up = !(uint8_t(~k.toggle) & 0x80);
    for (unsigned i = 0; i < k.busy; i++) b.poke32(entry(up ? i : 47 - i), STRING);
    tvn_ctx_t c = firing(b, 0x03C61C, 0x1000, 0x2000);
    Want w;
    w.writes[TOGGLE] = uint8_t(~k.toggle);
    // With all 48 entries busy the low word of D6 counts past 0 to 0xFFFF and A1 returns 0. The
    // toggle has been inverted even so.
    w.regs = {{6, k.a1 ? k.d6 : low_word(47, uint16_t(k.d6))}, {9, k.a1}};
    if (k.a1) {
      Bytes e = taken(k.a1, 0x1000, 0x2000, 0xFFF8, 0xFFF8);
      w.writes.insert(e.begin(), e.end());
      w.regs[2] = low_word(c.d[2], 0xFFF8);
      w.regs[3] = low_word(c.d[3], 0xFFF8);
    }
    expect_call(b, Kr_03C61C, c, w);
  }
}

// A refused take leaves the toggle as it was, so the next one still starts from the same end. The
// cancel flag is tested as a word: 0x0100 refuses although its low byte is 0. The limit on y
// includes -32768 itself, while -32767 passes.
TEST(BulletTake, RefusesWithoutTouchingThePool) {
  const struct {
    const char *what;
    uint16_t cancel;
    uint32_t y;
    bool taken;
  } cases[] = {
      {"shots cancelled", 1, 0x2000, false},
      {"shots cancelled by the high byte", 0x0100, 0x2000, false},
      {"y at -128 units", 0, uint32_t(-32768), false},
      {"y one below", 0, uint32_t(-32767), true},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    place_pool(b);
    b.poke16(CANCEL, k.cancel);
    tvn_ctx_t c = firing(b, 0x03C61C, 0x1000, k.y);
    CallResult r = b.call(Kr_03C61C, c);
    ASSERT_EQ(r.rc, 0);
    EXPECT_EQ(c.a[1], k.taken ? POOL + 36 * 47 : 0u);
    EXPECT_EQ(b.peek8(TOGGLE), k.taken ? 0xFF : 0x00);
    if (!k.taken) {
      EXPECT_TRUE(r.changed.empty());
    }
  }
}

TEST(BulletTake, AfterTheClearTheLastEntryThenTheFirst) {
  RoutineBoard b;
  place_pool(b);
  b.poke8(TOGGLE, 0x5A);
  // Entry 0 is among the busy ones, so the second take below can return POOL just because the
  // clear has freed it.
  for (unsigned k = 0; k < 48; k += 5) b.poke32(entry(k), STRING);
  tvn_ctx_t c = b.context(0x03C584);
  Want w;
  for (unsigned k = 0; k < 48; k++) put32(w.writes, entry(k), 0xFFFFFFFF);
  w.writes[TOGGLE] = 0;
  w.regs = {{0, 0xFFFFFFFF}, {8, 0x40E8E0}, {7, low_word(c.d[7], 0xFFFF)}};
  expect_call(b, Kr_03C584, c, w);

  // The clear leaves the toggle at 0, so the first take inverts it to 0xFF and starts at LAST, and
  // the second inverts it back and starts at POOL.
  for (uint32_t want : {LAST, POOL}) {
    tvn_ctx_t f = firing(b, 0x03C61C, 0x1000, 0x2000);
    ASSERT_EQ(b.call(Kr_03C61C, f).rc, 0);
    EXPECT_EQ(f.a[1], want);
  }
}

// ---- Aimed bullets ---------------------------------------------------------------

struct Aim {
  const char *what;
  uint8_t in_play;
  int32_t p1x, p1y, p2x, p2y;  // players' positions in units from the bullet
  // In the cases below the spread is the low four bits less 7: 0x0F gives 15 - 7 = 8, 0xF0 gives
  // -7 and 0x37 gives 0. At 100 units it is not applied.
  uint8_t rng;
  bool fired;
  uint8_t direction;
};

// A player who is not in play must be ignored even when nearer: in the first case player 2 stands
// 90 units away, and in the second player 1 is at the bullet's own position.
TEST(AimedBullet, ChoosesThePlayerAndTheDirection) {
  const Aim cases[] = {
      {"player 1 alone, 100 units along x: straight", 1, 100, 0, 0, 90, 0x0F, true, 0},
      {"player 2 alone, 100 units along y", 2, 0, 0, 0, 100, 0x0F, true, 64},
      {"both at equal distance: player 2", 3, 100, 0, 0, 100, 0x0F, true, 64},
      {"both, player 1 nearer", 3, 100, 0, 0, 120, 0x0F, true, 0},
      {"128 units: rounded, spread +8", 1, 128, 0, 0, 0, 0x0F, true, 8},
      {"128 units: spread -7", 1, 128, 0, 0, 0, 0xF0, true, 0xF9},
      {"128 units: spread 0", 1, 128, 0, 0, 0, 0x37, true, 0},
      {"200 units at direction 62: rounded to 64", 1, 10, 200, 0, 0, 0x07, true, 64},
      {"too close: no bullet", 1, 60, 0, 0, 0, 0, false, 0},
      {"nobody in play: the entry goes back", 0, 100, 0, 100, 0, 0, false, 0},
  };
  for (const Aim &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    place_pool(b);
    b.poke8(IN_PLAY, k.in_play);
    b.poke16(DIFFICULTY, 3);
    b.poke8(RNG_BYTE, k.rng);
    const uint32_t x0 = 0x40000, y0 = 0x20000;
    b.poke32(P1 + 8, uint32_t(x0 + k.p1x * 256));
    b.poke32(P1 + 12, uint32_t(y0 + k.p1y * 256));
    b.poke32(P2 + 8, uint32_t(x0 + k.p2x * 256));
    b.poke32(P2 + 12, uint32_t(y0 + k.p2y * 256));
    b.poke32(LAST + 20, 0x11111111);
    b.poke32(LAST + 24, 0x22222222);
    tvn_ctx_t c = firing(b, 0x03C6B8, x0, y0);
    c.d[4] = 0x00020001;
    CallResult r = b.call(Kr_03C6B8, c);
    ASSERT_EQ(r.rc, 0);
    // Speed index 16 x 1 + 3 = 19 reads 0x100 + 19 = 0x113, which replaces the row in D4's low
    // word. A shot that is not fired gets this far too: its entry is taken first, which inverts
    // the toggle, and then handed back by writing 0xFFFFFFFF to its first long.
    EXPECT_EQ(c.d[4], 0x00020113u);  // speed row 1, difficulty 3
    EXPECT_EQ(b.peek8(TOGGLE), 0xFF);
    if (!k.fired) {
      EXPECT_EQ(c.a[1], 0u);
      EXPECT_EQ(b.peek32(LAST), 0xFFFFFFFF);
      EXPECT_EQ(b.peek32(LAST + 20), 0x11111111u);
      continue;
    }
    ASSERT_EQ(c.a[1], LAST);
    EXPECT_EQ(c.d[1] & 0xFF, k.direction);
    const double a = k.direction * M_PI / 128;
    const int16_t cs = int16_t(std::lround(0x4000 * std::cos(a))), sn = int16_t(std::lround(0x4000 * std::sin(a)));
    // The product is made unsigned before the shift left, so that no negative value is shifted
    // left, and signed again before the shift right, which must carry the sign down.
    EXPECT_EQ(b.peek32(LAST + 20), uint32_t(int32_t(uint32_t(0x113 * cs) << 6) >> 16));
    EXPECT_EQ(b.peek32(LAST + 24), uint32_t(int32_t(uint32_t(0x113 * sn) << 6) >> 16));
  }
}

TEST(AimedBullet, VelocityFiguresAlongTheAxes) {
  // Speed 0x113 at direction 0 and 64: 0x113 x 0x4000 x 64 >> 16 = 0x1130.
  const struct {
    uint8_t in_play;
    uint32_t vx, vy;
  } cases[] = {{1, 0x1130, 0}, {2, 0, 0x1130}};
  for (const auto &k : cases) {
    RoutineBoard b;
    place_pool(b);
    b.poke8(IN_PLAY, k.in_play);
    b.poke16(DIFFICULTY, 3);
    b.poke32(P1 + 8, 100 * 256);
    b.poke32(P1 + 12, 0);
    b.poke32(P2 + 8, 0);
    b.poke32(P2 + 12, 100 * 256);
    tvn_ctx_t c = firing(b, 0x03C6B8, 0, 0);
    c.d[4] = 0x00020001;
    ASSERT_EQ(b.call(Kr_03C6B8, c).rc, 0);
    EXPECT_EQ(b.peek32(LAST + 20), k.vx);
    EXPECT_EQ(b.peek32(LAST + 24), k.vy);
  }
}

TEST(AimedBullet, SpeedOffsetIsASignedWord) {
  // Row 1 at difficulty 0x7FF0: the byte offset 2 x 0x8000 wraps to 0, and
  // row 0 at 0x7FF0 reads 32 bytes before the table.
  const struct {
    uint16_t difficulty;
    uint32_t row;
    uint32_t at;
  } cases[] = {{0x7FF0, 1, SPEEDS}, {0x7FF0, 0, SPEEDS - 32}, {0xFFFF, 0, SPEEDS - 2}};
  // The third case is negative as well: 2 x 0xFFFF is 0xFFFE as a word, or -2, the word just
  // before the table.
  for (const auto &k : cases) {
    RoutineBoard b;
    place_pool(b);
    b.rom16(k.at, 0x0777);
    b.poke8(IN_PLAY, 1);
    b.poke16(DIFFICULTY, k.difficulty);
    b.poke32(P1 + 8, 100 * 256);
    b.poke32(P1 + 12, 0);
    tvn_ctx_t c = firing(b, 0x03C6B8, 0, 0);
    c.d[4] = 0x00020000 | k.row;
    ASSERT_EQ(b.call(Kr_03C6B8, c).rc, 0);
    EXPECT_EQ(c.d[4], 0x00020777u);
  }
}

// ---- Bullets along an angle ----------------------------------------------------

TEST(AngleBullet, FiresAlongTheAngleAtTheGivenSpeed) {
  const struct {
    const char *what;
    uint8_t in_play, angle;
    int16_t cosine, sine;
    uint32_t vx, vy;
  } cases[] = {
      {"positive words", 1, 8, 0x3B21, 0x0C7C, 0x0EC8, 0x031F},
      {"negative words shift down to the next lower value", 2, 0x93, -0x3B21, -0x0C7D, 0xFFFFF137, 0xFFFFFCE0},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    place_pool(b);
    b.poke8(IN_PLAY, k.in_play);
    b.rom16(COSINE + 2 * k.angle, uint16_t(k.cosine));
    b.rom16(SINE + 2 * k.angle, uint16_t(k.sine));
    tvn_ctx_t c = firing(b, 0x03C886, 0x1000, 0x2000);
    // The speed 0x100 makes the velocity a quarter of the table word (x 0x100 x 64 >> 16): 0x3B21
    // gives 0x0EC8, and -0x3B21 gives -0x0EC9 because the shift rounds down.
    c.d[4] = 0x00020100;
    // Filled upper bytes in D5 show that the low byte alone is the angle.
    c.d[5] = 0x12345600 | k.angle;
    Want w;
    w.writes = taken(LAST, 0x1000, 0x2000, 0xFFF8, 0xFFF8);
    w.writes[TOGGLE] = 0xFF;
    put32(w.writes, LAST + 20, k.vx);
    put32(w.writes, LAST + 24, k.vy);
    w.regs = {{0, low_byte(c.d[0], k.angle)}, {1, low_byte(c.d[1], k.angle)}, {2, low_word(c.d[2], 0xFFF8)},
              {3, low_word(c.d[3], 0xFFF8)}, {6, 47}, {9, LAST}};
    w.scratch_stack = 16;
    expect_call(b, Kr_03C886, c, w);
  }
}

// A bullet along an angle needs no target, yet with nobody in play it is given back as an aimed
// one is. The toggle stays inverted, so the next take starts from the other end.
TEST(AngleBullet, NobodyInPlayGivesTheEntryBack) {
  RoutineBoard b;
  place_pool(b);
  b.poke8(IN_PLAY, 0);
  tvn_ctx_t c = firing(b, 0x03C886, 0x1000, 0x2000);
  ASSERT_EQ(b.call(Kr_03C886, c).rc, 0);
  EXPECT_EQ(c.a[1], 0u);
  EXPECT_EQ(b.peek8(TOGGLE), 0xFF);
  EXPECT_EQ(b.peek32(LAST), 0xFFFFFFFF);
}

// ---- The group entry --------------------------------------------------------------

TEST(BulletGroup, QueuesThePoolInFlatListF) {
  RoutineBoard b;
  const uint32_t at = 0x407600;
  // The list header holds the address where the next item goes and, four bytes on, the count. The
  // item gets 0xFFFF, the pool's address at byte 6 and the routine's at byte 12.
  b.poke32(FLAT_F, at);
  b.poke16(FLAT_F + 4, 6);
  tvn_ctx_t c = b.context(0x03C9BA);
  CallResult r = b.call(Kr_03C9BA, c);
  ASSERT_EQ(r.rc, 0);
  EXPECT_EQ(c.a[4], POOL);
  EXPECT_EQ(c.a[0], 0x3C9C8u);
  EXPECT_EQ(b.peek16(at), 0xFFFF);
  EXPECT_EQ(b.peek32(at + 6), POOL);
  EXPECT_EQ(b.peek32(at + 12), 0x3C9C8u);
  EXPECT_EQ(b.peek16(FLAT_F + 4), 7);
}

}  // namespace
