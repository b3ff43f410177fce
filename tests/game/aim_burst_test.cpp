// The tables of 32-byte entries: aiming at the nearer targetable player,
// counting free entries, the fragment burst, the flash and the sprite that
// frees its record off screen.
#include <gtest/gtest.h>

#include "native/kr_routines.h"
#include "tests/game/depth_list_fixture.h"
#include "tests/game/routine_board.h"

namespace {

// The record under test; entry i of its table starts at REC + 128 + 32 * i.
constexpr uint32_t REC = 0x414808;
constexpr uint32_t P1 = 0x404B14, P2 = 0x404C14, TARGETABLE = 0x404B12, RNG = 0x4000F6;
constexpr uint32_t SINE = 0x9EF6;

// Gives each table index its own value and both signs: curve(135) is -5 and curve(136) is 32, so a
// wrong index or a lost sign shows up.
int32_t curve(uint32_t i) { return int32_t(i) * 37 - 5000; }

tvn_ctx_t at(RoutineBoard &b, uint32_t entry) {
  tvn_ctx_t c = b.context(entry);
  // The routines called through this helper find their record in A4.
  c.a[4] = REC;
  return c;
}

// ---- Aiming and counting -------------------------------------------------------------

TEST(AimEntries, TheNearerTargetablePlayerAndTheDirectionToIt) {
  // Bit 0 of targetable stands for player 1 and bit 1 for player 2. In the first three cases the
  // expected player is the farther one, so a choice by distance alone would fail.
  const struct {
    const char *what;
    uint8_t targetable;
    int32_t p1_x, p2_x;
    uint32_t target;
  } cases[] = {
      {"none targetable: player 1", 0, 0x1000, 0x100, P1},
      {"only player 2", 2, 0x100, 0x1000, P2},
      {"only player 1", 1, 0x1000, 0x100, P1},
      {"both, the same distance: player 2", 3, 0x1000, -0x1000, P2},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    b.poke8(TARGETABLE, k.targetable);
    b.poke32(P1 + 8, uint32_t(k.p1_x)), b.poke32(P1 + 12, 0x2000);
    b.poke32(P2 + 8, uint32_t(k.p2_x)), b.poke32(P2 + 12, 0x2000);
    // The six entries share the players' second coordinate, 0x2000, so only the first one decides
    // distance and direction.
    for (uint32_t i = 0; i < 6; i++) {
      b.poke32(REC + 128 + 32 * i + 12, 0);
      b.poke32(REC + 128 + 32 * i + 16, 0x2000);
    }
    tvn_ctx_t c = at(b, 0x0685DC);
    ASSERT_EQ(b.call(Kr_0685DC, c).rc, 0);
    EXPECT_EQ(uint16_t(c.d[7]), 0xFFFF);
    // 320 is 128 + 6 * 32, the address just past the sixth entry.
    EXPECT_EQ(c.a[3], REC + 320);
    EXPECT_EQ(c.a[7], TEST_STACK);
    // The direction the angle routine gives for the same two points.
    RoutineBoard r;
    tvn_ctx_t d = r.context(0x00AFA4);
    d.d[0] = 0, d.d[1] = 0x2000, d.d[2] = b.peek32(k.target + 8), d.d[3] = 0x2000;
    ASSERT_EQ(r.call(Kr_00AFA4, d).rc, 0);
    // The angle is a byte in D0 and the entries hold it in the high byte of a word: 0x40 becomes
    // 0x4000.
    const uint16_t dir = uint16_t(uint8_t(d.d[0]) << 8);
    for (uint32_t i = 0; i < 6; i++) {
      const uint32_t e = REC + 128 + 32 * i;
      EXPECT_EQ(b.peek32(e + 8), k.target) << i;
      EXPECT_EQ(b.peek16(e + 4), 0) << i;
      EXPECT_EQ(b.peek16(e + 2), dir) << i;
      EXPECT_EQ(b.peek16(e + 6), dir) << i;
    }
  }
}

TEST(AimEntries, CountingFreeAimEntriesAndFreeFragments) {
  RoutineBoard b;
  // Entries 1 and 4 are the only free ones, so the count must be 2; the scan ends after six
  // entries, as A3 shows below.
  for (uint32_t i = 0; i < 8; i++) b.poke16(REC + 128 + 32 * i, (i == 1 || i == 4) ? 0 : 0x0100);
  tvn_ctx_t c = at(b, 0x0685BE);
  ASSERT_EQ(b.call(Kr_0685BE, c).rc, 0);
  EXPECT_EQ(c.d[1], 2u);
  EXPECT_EQ(uint16_t(c.d[0]), 0xFFFF);
  EXPECT_EQ(c.a[3], REC + 320);

  // Fragments: the state byte only; a state 0 with a non-zero byte +1 is free.
  const struct {
    uint16_t count;
    uint32_t free_entries;
  } cases[] = {{0, 0}, {1, 0}, {2, 1}, {5, 1}, {8, 1}};
  // The count at REC + 98 limits the scan. Entry 1 is the only free one, so counts 0 and 1 stop
  // before it and larger counts find exactly one.
  for (const auto &k : cases) {
    SCOPED_TRACE(k.count);
    RoutineBoard f;
    for (uint32_t i = 0; i < 8; i++) f.poke16(REC + 128 + 32 * i, i == 1 ? 0x00FF : 0x0200);
    f.poke16(REC + 98, k.count);
    tvn_ctx_t g = at(f, 0x068F8C);
    ASSERT_EQ(f.call(Kr_068F8C, g).rc, 0);
    EXPECT_EQ(g.d[0], k.free_entries);
    EXPECT_EQ(g.d[7], 0xFFFFu);
    EXPECT_EQ(g.a[3], REC + 128 + 32u * k.count);
  }
}

// ---- The fragment burst ------------------------------------------------------------------

TEST(FragmentBurst, EntriesFromTheRandomLongWhichStaysAsItWas) {
  // In these cases the number filled equals the low two bits of g plus 3: 0x12345677 ends in
  // binary 11, giving 3 + 3 = 6, and 0x8000A5F0 ends in 00, giving 3.
  const struct {
    uint32_t g;
    uint16_t filled;
  } cases[] = {{0x12345677, 6}, {0x8000A5F0, 3}, {0xFFFFFFFD, 4}};
  for (const auto &k : cases) {
    SCOPED_TRACE(k.g);
    RoutineBoard b;
    b.poke32(RNG, k.g);
    b.poke8(REC + 65, 0x40);
    b.poke32(REC + 8, 0x11223344), b.poke32(REC + 12, 0x55667788);
    // One curve: the cosine table is the sine's 64 steps on.
    for (uint32_t a = 0; a < 320; a++) b.rom16(SINE + 2 * a, uint16_t(curve(a)));
    tvn_ctx_t c = at(b, 0x068FAC);
    ASSERT_EQ(b.call(Kr_068FAC, c).rc, 0);
    EXPECT_EQ(b.peek16(REC + 98), k.filled);
    EXPECT_EQ(b.peek32(RNG), k.g);
    // g replays the random bits in a local copy, so the expected fields are worked out apart from
    // the routine.
    uint32_t g = k.g, last_y = 0;
    for (uint32_t i = 0; i < 8; i++) {
      const uint32_t e = REC + 128 + 32 * i;
      SCOPED_TRACE(i);
      if (i >= k.filled) {
        EXPECT_EQ(b.peek8(e), 0);
        continue;
      }
      // The angle spreads from 16 below to 15 above the byte stored at REC + 65. For g =
      // 0x12345677 the five bits are 14, so u is 0x40 + 14 - 16 = 0x3E.
      const uint8_t u = uint8_t(0x40 + ((g >> 3) & 31) - 16);
      // Speeds run from 768 to 1279. The same g gives 179 + 768 = 947, and the byte at +7 is then
      // 29 + 14 = 43.
      const int32_t speed = int32_t((g >> 5) & 0x1FF) + 768;
      EXPECT_EQ(b.peek8(e), 2);
      EXPECT_EQ(b.peek8(e + 1), ((g >> 14) & 3) ^ 3);
      EXPECT_EQ(b.peek8(e + 2), 0);
      EXPECT_EQ(b.peek8(e + 3), (((g >> 8) & 3) ^ 3) + 2);
      EXPECT_EQ(b.peek16(e + 4), 5);
      EXPECT_EQ(b.peek8(e + 6), 0);
      EXPECT_EQ(b.peek8(e + 7), uint8_t((speed >> 5) + (speed >> 6)));
      EXPECT_EQ(b.peek32(e + 8), 0x11223344u);
      EXPECT_EQ(b.peek32(e + 12), 0x55667788u);
      EXPECT_EQ(b.peek32(e + 16), 0u);
      // The product is signed and the shift rounds down: with u = 0x3E and speed 947, curve(126)
      // is -338, and -338 * 947 >> 14 is -20.
      EXPECT_EQ(b.peek32(e + 20), uint32_t(curve(u + 64u) * speed >> 14));
      last_y = uint32_t(curve(u) * speed >> 14);
      EXPECT_EQ(b.peek32(e + 24), last_y);
      EXPECT_EQ(b.peek32(e + 28), 0u);
      // Rotating right by 3 gives the next entry a different view of the same 32 bits.
      g = g >> 3 | g << 29;
    }
    EXPECT_EQ(c.d[0], last_y);
    EXPECT_EQ(uint16_t(c.d[5]), 0);
    EXPECT_EQ(uint16_t(c.d[6]), 0xFFFF);
    // D7 holds the long after one rotation per filled entry, while the copy in memory must be
    // unchanged.
    EXPECT_EQ(c.d[7], g);
    EXPECT_EQ(c.a[0], SINE);
    // 384 is 128 + 8 * 32: the pointer passes all eight entries even when fewer are filled.
    EXPECT_EQ(c.a[3], REC + 384);
    // Read but not advanced: the same burst again.
    tvn_ctx_t again = at(b, 0x068FAC);
    EXPECT_TRUE(b.call(Kr_068FAC, again).changed.empty());
  }
}

// ---- Flash and the self-removing sprite ------------------------------------------------

TEST(Flash, FramesPlayFromTheCountDownToEntryZero) {
  // The count is also the frame index: 2 draws entry 2 and stores 1, 0 draws the last frame and
  // stores -1, and -1 draws nothing and changes no memory.
  const struct {
    int16_t count;
    bool drawn;
  } cases[] = {{2, true}, {0, true}, {-1, false}};
  for (const auto &k : cases) {
    SCOPED_TRACE(k.count);
    RoutineBoard b;
    b.poke16(REC + 102, uint16_t(k.count));
    b.poke32(REC + 104, 0x3000), b.poke32(REC + 108, 0x1000);
    // Consecutive values from 0x30 reveal which entry was read; count 2 must leave 0x32 in D5.
    for (uint32_t i = 0; i < 3; i++) b.rom16(0x0686A2 + 2 * i, uint16_t(0x30 + i));
    tvn_ctx_t c = at(b, 0x06863A);
    const CallResult r = b.call(Kr_06863A, c);
    ASSERT_EQ(r.rc, 0);
    EXPECT_EQ(int16_t(b.peek16(REC + 102)), k.drawn ? k.count - 1 : -1);
    if (k.drawn) {
      EXPECT_EQ(uint16_t(c.d[5]), 0x30 + k.count);
      EXPECT_EQ(c.a[0], 0xC056Cu);
      EXPECT_EQ(b.peek32(TEST_STACK - 8), 0x068664u);
    } else {
      EXPECT_TRUE(r.changed.empty());
    }
  }
}

// Depth 0: one screen pixel per 256 of x from the camera.
TEST(SelfRemovingSprite, KeptOnScreenAndFreedOffItOrWhenRefused) {
  // The limits are inclusive: 120 pixels to either side and 168 in y are kept, and one pixel more
  // frees the record. List value 127 makes the sprite be refused even in mid-screen.
  const struct {
    const char *what;
    int32_t x, y;
    int16_t list;
    bool kept;
  } cases[] = {
      {"x 120", 120, 0, 5, true},   {"x 121", 121, 0, 5, false}, {"x -120", -120, 0, 5, true},
      {"x -121", -121, 0, 5, false}, {"y 168", 0, 168, 5, true}, {"y 169", 0, 169, 5, false},
      {"a full list", 0, 0, 127, false},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    b.poke32(depth_list::CAMERA_X, 0x00120000);
    depth_list::place(b, k.list);
    b.poke16(REC, 44);
    // Positions are 256 units per pixel from a non-zero camera, so x 121 is stored as 0x00120000 +
    // 0x7900 and forgetting to subtract the camera would show.
    b.poke32(REC + 8, uint32_t(0x00120000 + 256 * k.x));
    b.poke32(REC + 12, uint32_t(256 * k.y));
    b.poke32(REC + 16, 0);
    b.poke8(REC + 102, 3);
    tvn_ctx_t c = at(b, 0x068D1E);
    ASSERT_EQ(b.call(Kr_068D1E, c).rc, 0);
    // Freeing clears the record's first word, 44 before the call.
    EXPECT_EQ(b.peek16(REC), k.kept ? 44 : 0);
    // The screen position is written even for a record that is freed off screen; with the full
    // list, +36 holds 0x7FF instead.
    if (k.list != 127) {
      EXPECT_EQ(int16_t(b.peek16(REC + 36)), k.x);
      EXPECT_EQ(int16_t(b.peek16(REC + 38)), k.y);
    } else {
      EXPECT_EQ(b.peek16(REC + 36), 0x7FF);
    }
    EXPECT_EQ(b.peek32(TEST_STACK - 8), 0x068D3Au);
  }
}

}  // namespace
