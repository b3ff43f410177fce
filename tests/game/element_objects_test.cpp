// The element-table objects: the class-area clear, scattered and cycling
// elements, the free-entry search, the trail chain, the bolt, and the
// element launcher with its aim and extending arm.
#include <gtest/gtest.h>

#include <cmath>

#include "native/kr_routines.h"
#include "tests/game/routine_board.h"
#include "tests/game/sound_board.h"

namespace {

constexpr uint32_t REC = 0x413008;
constexpr uint32_t POS_X = REC + 8, POS_Y = REC + 12, POS_Z = REC + 16, VEL_X = REC + 24, VEL_Y = REC + 28;
constexpr uint32_t SCREEN_X = REC + 36, SCREEN_Y = REC + 38, SPAWN_WORD = REC + 52, HEADING = REC + 56;
constexpr uint32_t HIT_FLASH = REC + 58, FIRST_SPAWN = REC + 65, SECOND_SPAWN = REC + 66;
// Several classes lay out this area in their own way: 8-byte entries for scattered elements and
// trail points, 16-byte entries for cycling ones. The launcher keeps its launch speed in the first
// word and starts its slots 32 bytes further on.
constexpr uint32_t TABLE = REC + 128;
constexpr uint32_t RNG = 0x4000F6, CAMERA_X = 0x405698, DIFFICULTY = 0x402310;
constexpr uint32_t TARGETABLE = 0x404B12, PLAYER_1 = 0x404B14;
constexpr uint32_t SINE = 0x9EF6, DIRECTIONS = 0xB9E0;

// 16384 x the sine of a, 256 steps a turn.
int16_t sine_word(unsigned a) { return int16_t(std::lround(16384.0 * std::sin(a * 6.283185307179586 / 256.0))); }

// A zeroed record with the tables its routines read. After a run, c holds the registers as the
// routine left them and in holds them as they went in, so a test can tell a kept register from a
// written one.
class Field {
 public:
  Field() {
    b.fill(REC, 768, 0);
    b.poke8(TARGETABLE, 0);
    // 64 words beyond the full turn let a cosine be read as the sine at a + 64 without wrapping:
    // for a = 255 that is word 319, the last one.
    for (unsigned a = 0; a < 320; a++) b.rom16(SINE + 2 * a, uint16_t(sine_word(a)));
  }
  // The direction table read as {first-quadrant direction, distance / 2}
  // everywhere: points under 64 screen units apart then measure `distance`.
  void directions(uint8_t direction, uint16_t distance) {
    for (uint32_t e = 0; e < 8192; e += 2) {
      b.rom8(DIRECTIONS + e, direction);
      // The distance is stored halved in one byte, so an odd distance loses its last unit and 510
      // is the largest that fits.
      b.rom8(DIRECTIONS + e + 1, uint8_t(distance / 2));
    }
  }
  // Player 1 targetable, its bullet-hit box the square of half size 256
  // about (x, y).
  void player_point_box(uint32_t x, uint32_t y) {
    b.poke8(TARGETABLE, 1);
    // Bit 7 of this byte is what player_hit reads, so it has to be clear before the run.
    b.poke8(PLAYER_1 + 40, 0);
    b.poke32(PLAYER_1 + 80, x - 256);
    b.poke32(PLAYER_1 + 84, x + 256);
    b.poke32(PLAYER_1 + 88, y - 256);
    b.poke32(PLAYER_1 + 92, y + 256);
  }
  bool player_hit() { return b.peek8(PLAYER_1 + 40) & 0x80; }
  int run(tvn_native_fn fn, uint32_t entry) {
    c = b.context(entry);
    c.a[4] = REC;
    in = c;
    return b.call(fn, c).rc;
  }
  // Like run, but hands back the whole result, for tests that also check the changed memory or the
  // sound writes.
  CallResult run_whole(tvn_native_fn fn, uint32_t entry) {
    c = b.context(entry);
    c.a[4] = REC;
    in = c;
    return b.call(fn, c);
  }
  // s must stay declared before b: members are initialised in this order, and b refers to the
  // board inside s.
  SoundBoard s;
  RoutineBoard &b = s.b;
  tvn_ctx_t c{}, in{};
};

// ---- Clear ------------------------------------------------------------------------

TEST(ElementClear, ClearsTheClassAreaAndNothingBelowIt) {
  Field f;
  f.b.fill(REC, 768, 0x5A);
  // A guard byte just past the 768 bytes, to catch a clear that runs one step too far.
  f.b.poke8(REC + 768, 0x77);
  ASSERT_EQ(f.run(Kr_090F24, 0x090F24), 0);
  // The first 96 bytes belong to the common part of the record and must survive; the 672 bytes
  // after them are the class area.
  for (uint32_t k = 0; k < 96; k++) ASSERT_EQ(f.b.peek8(REC + k), 0x5A) << k;
  for (uint32_t k = 96; k < 768; k++) ASSERT_EQ(f.b.peek8(REC + k), 0) << k;
  EXPECT_EQ(f.b.peek8(REC + 768), 0x77);
  for (int n : {0, 1, 2, 3}) EXPECT_EQ(f.c.d[n], 0u);
  EXPECT_EQ(f.c.d[4], 0xFFFFu);
  EXPECT_EQ(f.c.a[3], REC + 96);
  // The stack pointer ends 4 higher because the routine's return pops its 32-bit return address.
  EXPECT_EQ(f.c.a[7], f.in.a[7] + 4);
}

// ---- Scatter ------------------------------------------------------------------------

constexpr uint32_t CLOCK = REC + 100, COUNT = REC + 102;
constexpr uint32_t SCATTER_RNG = 0x9E3779B9;  // slot 0: kind 1, draws -10, 5, 17, 23, 5 units

// A placement needs a clock above 60 and a count below the quota. Both tests are signed, so a
// clock of -1 and a quota of 0x80 place nothing.
void scatter_ready(Field &f, int16_t clock, uint8_t count, uint8_t quota) {
  f.b.poke16(CLOCK, uint16_t(clock));
  f.b.poke8(COUNT, count);
  f.b.poke8(FIRST_SPAWN, quota);
  f.b.poke32(RNG, SCATTER_RNG);
}

TEST(ElementScatter, PlacesOnlyPastTheClockAndBelowTheQuota) {
  const struct {
    int16_t clock;
    uint8_t count, quota;
    bool placed;
  } cases[] = {
      {60, 0, 3, false}, {61, 0, 3, true}, {-1, 0, 3, false}, {61, 3, 3, false}, {61, 2, 3, true},
      {61, 0, 0x80, false},  // a quota of -128 as a signed byte
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(testing::Message() << k.clock << " " << int(k.count) << " " << int(k.quota));
    Field f;
    scatter_ready(f, k.clock, k.count, k.quota);
    ASSERT_EQ(f.run(Kr_091A7A, 0x091A7A), 0);
    EXPECT_EQ(f.b.peek16(TABLE), k.placed ? 1 : 0);
    EXPECT_EQ(f.b.peek8(COUNT), k.count + (k.placed ? 1 : 0));
    // D0 to D2 and A3 come back unchanged on either path. D3 is written only when an element is
    // placed, where it counts the draws that were too near.
    for (int n : {0, 1, 2}) EXPECT_EQ(f.c.d[n], f.in.d[n]) << "kept D" << n;
    EXPECT_EQ(f.c.a[3], f.in.a[3]);
    EXPECT_EQ(f.c.a[7], f.in.a[7] + 4);
    if (k.placed) {
      // The random long is rotated right by the slots left after this one, 31 for slot 0, which
      // turns 0x9E3779B9 into 0x3C6EF373. The low byte 0x73 is 115, and 115 mod 6 is 1.
      EXPECT_EQ(f.b.peek8(TABLE + 2), 1) << "(0x3C6EF373 low byte) mod 6";
      // Rotating right by 3 more gives 0x678DDE6E. Its low word is 56942, 56942 mod 48 is 14, and
      // 14 - 24 gives -10 units of 256.
      EXPECT_EQ(int32_t(f.b.peek32(TABLE + 4)), -10 * 256);
      EXPECT_EQ(f.c.d[3], 0u);
    } else {
      EXPECT_EQ(f.c.d[3], f.in.d[3]);
    }
  }
}

// Two elements are too near when their offsets differ by less than 2048, or 8 units. A near draw
// rotates the random long by 3 more and tries again; the fifth draw is kept whatever its distance,
// so the search cannot run on. D3 is then 5 after only four redraws, since it counts the kept draw
// as near too.
TEST(ElementScatter, DrawsAgainWhileTooNearAnotherElementAtMostFourTimes) {
  const struct {
    const char *what;
    std::vector<int32_t> others;  // x offsets of placed elements in slots 1..
    int32_t x;
    uint32_t redraws;
  } cases[] = {
      {"just far enough", {-2560 + 2048}, -2560, 0},
      {"just too near", {-2560 - 2047}, 5 * 256, 1},
      {"a free slot's offset is not compared", {}, -2560, 0},
      {"every draw near: the fifth is taken", {-22 * 256, -14 * 256, -6 * 256, 2 * 256, 10 * 256, 18 * 256}, 5 * 256, 5},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    Field f;
    scatter_ready(f, 100, 0, 10);
    // Slot 20 is free but holds exactly the first draw's offset. Comparing it without looking at
    // its state would force a redraw in every case.
    f.b.poke32(TABLE + 8 * 20 + 4, uint32_t(-2560));  // free: its offset does not count
    for (size_t n = 0; n < k.others.size(); n++) {
      // Slot 0 is left free so that the new element lands there; the neighbours start at slot 1.
      f.b.poke16(TABLE + 8 * uint32_t(n + 1), 1);
      f.b.poke32(TABLE + 8 * uint32_t(n + 1) + 4, uint32_t(k.others[n]));
    }
    ASSERT_EQ(f.run(Kr_091A7A, 0x091A7A), 0);
    EXPECT_EQ(int32_t(f.b.peek32(TABLE + 4)), k.x);
    EXPECT_EQ(f.c.d[3], k.redraws);
    EXPECT_EQ(f.b.peek8(COUNT), 1);
  }
}

TEST(ElementScatter, TakesTheFirstFreeSlotAndRotatesByItsCountdown) {
  Field f;
  scatter_ready(f, 100, 0, 40);
  for (uint32_t n = 0; n < 5; n++) f.b.poke16(TABLE + 8 * n, 1);
  // These offsets are far from any draw, so the first draw is accepted and the expected values
  // need only one rotation by 3.
  for (uint32_t n = 0; n < 5; n++) f.b.poke32(TABLE + 8 * n + 4, 0x40000000);
  f.b.poke32(RNG, 0x00000600);  // rotated right by 26: 0x18000; low byte 0, kind 0
  ASSERT_EQ(f.run(Kr_091A7A, 0x091A7A), 0);
  EXPECT_EQ(f.b.peek16(TABLE + 40), 1);
  EXPECT_EQ(f.b.peek8(TABLE + 42), 0);
  // 0x18000 ror 3 = 0x3000: 12288 mod 48 = 0, so -24 units.
  EXPECT_EQ(int32_t(f.b.peek32(TABLE + 44)), -24 * 256);

  Field full;
  // The quota of 40 is above the 32 slots, so it is the full table and not the quota that stops
  // this placement.
  scatter_ready(full, 100, 0, 40);
  for (uint32_t n = 0; n < 32; n++) full.b.poke16(TABLE + 8 * n, 1);
  const CallResult r = full.run_whole(Kr_091A7A, 0x091A7A);
  ASSERT_EQ(r.rc, 0);
  EXPECT_EQ(full.b.peek8(COUNT), 0) << "no free slot: nothing placed";
}

// ---- Cycling elements ---------------------------------------------------------------------

TEST(ElementCycle, CountersAdvanceByHalfAFrameAndWrapAfterFive) {
  const struct {
    uint16_t state;
    uint32_t counter, after;
    uint16_t timer, timer_after;
  } cases[] = {
      {0, 0x00058000, 0x00000000, 3, 2},  // 5.5 becomes 6.0, then 0
      {0, 0x00048000, 0x00050000, 0, 0},
      {1, 0x0005FFFF, 0x00007FFF, 1, 0},  // the low word stays
      {0, 0x00000000, 0x00008000, 0xFFFF, 0xFFFE},
      {0x8000, 0x00058000, 0x00058000, 3, 3},  // idle: untouched
  };
  // A counter has its whole part in the high word and grows by 0x8000. When the whole part reaches
  // 6, only that word is cleared: 0x0005FFFF becomes 0x00067FFF and then 0x00007FFF. The timer
  // stops at 0, and 0xFFFF still counts down because it is tested for zero, not for its sign.
  Field f;
  for (uint32_t n = 0; n < 5; n++) {
    const uint32_t slot = TABLE + 16 * n;
    f.b.poke16(slot, cases[n].state);
    f.b.poke16(slot + 2, cases[n].timer);
    f.b.poke32(slot + 4, cases[n].counter);
    // The second counter differs by one whole step from the first, so the two wrap at different
    // times and a routine that copied one into the other would be caught.
    f.b.poke32(slot + 8, cases[n].counter ^ 0x00010000);
  }
  // The table has six entries. The last is made idle so that it plays no part in the checks below.
  f.b.poke16(TABLE + 80, 0xFFFF);
  ASSERT_EQ(f.run(Kr_091BD4, 0x091BD4), 0);
  for (uint32_t n = 0; n < 5; n++) {
    SCOPED_TRACE(n);
    const uint32_t slot = TABLE + 16 * n;
    EXPECT_EQ(f.b.peek32(slot + 4), cases[n].after);
    EXPECT_EQ(f.b.peek16(slot + 2), cases[n].timer_after);
  }
  EXPECT_EQ(f.b.peek32(TABLE + 8), 0x00050000u) << "4.5 becomes 5.0 and stays";
  EXPECT_EQ(f.c.a[3], REC + 224);
  EXPECT_EQ(f.c.d[0], 0xFFFFFFFFu);
}

TEST(ElementCycle, ReviveRestartsTheFirstIdleElementAtARandomPoint) {
  Field f;
  f.b.poke16(TABLE, 0x0001);
  // 0x7F02 has most of its high byte set but not bit 15, so it is a running element. Only bit 15
  // makes an entry idle.
  f.b.poke16(TABLE + 16, 0x7F02);
  f.b.poke16(TABLE + 32, 0x8003);
  f.b.poke16(TABLE + 48, 0x8004);
  f.b.poke32(RNG, 0x000103E8);
  ASSERT_EQ(f.run(Kr_091C1C, 0x091C1C), 0);
  EXPECT_EQ(f.b.peek16(TABLE + 32), 0x0003) << "its high byte cleared";
  // The second idle entry is untouched: a call revives one element at most.
  EXPECT_EQ(f.b.peek16(TABLE + 48), 0x8004);
  EXPECT_EQ(f.b.peek16(TABLE + 34), 4);
  // The first coordinate comes from the low word of the random long as it stands, 0x03E8; the
  // second needs a rotation first. Both are shifted left by 8 into position units.
  EXPECT_EQ(f.b.peek32(TABLE + 36), 400u << 8) << "1000 mod 600";
  // 0x000103E8 ror 3 = 0x0000207D: 8317 mod 600 = 517.
  EXPECT_EQ(f.b.peek32(TABLE + 40), 517u << 8);
  EXPECT_EQ(f.c.d[0], 0x0000207Du);
  EXPECT_EQ(f.c.d[1], 517u << 8);
  EXPECT_EQ(f.c.a[3], TABLE + 32);

  Field none;
  for (uint32_t n = 0; n < 6; n++) none.b.poke16(TABLE + 16 * n, uint16_t(n));
  none.b.poke16(TABLE + 96, 0x8000);  // a seventh entry is not part of the table
  const CallResult r = none.run_whole(Kr_091C1C, 0x091C1C);
  ASSERT_EQ(r.rc, 0);
  EXPECT_EQ(none.c.a[3], REC + 224);
  // The high word of D0 is the caller's. A failed search changes the low word alone, and no random
  // number is drawn into D0 or D1.
  EXPECT_EQ(none.c.d[0], (none.in.d[0] & 0xFFFF0000) | 0xFFFF) << "a word countdown run out";
  EXPECT_EQ(none.c.d[1], none.in.d[1]);
  EXPECT_EQ(none.b.peek16(TABLE + 96), 0x8000);
}

// ---- Free entry ---------------------------------------------------------------------

TEST(ElementFreeEntry, FindsTheFirstEntryWithBit15) {
  // D0 tells the result, 0 for found and 1 for a full table. The low word of D6 is the number of
  // entries left after the one found: 11 for the first, 6 for entry 5, and 0xFFFF once all twelve
  // have been passed.
  const struct {
    int free;  // -1: none
    uint32_t a0, d0;
    uint16_t d6;
  } cases[] = {{0, TABLE, 0, 11}, {5, TABLE + 80, 0, 6}, {11, TABLE + 176, 0, 0}, {-1, REC + 320, 1, 0xFFFF}};
  for (const auto &k : cases) {
    SCOPED_TRACE(k.free);
    Field f;
    for (uint32_t n = 0; n < 12; n++) f.b.poke16(TABLE + 16 * n, 0x7FFF);
    if (k.free >= 0) f.b.poke16(TABLE + 16 * uint32_t(k.free), 0x8000);
    // The next entry is freed as well, so a search that took the last free entry instead of the
    // first would fail.
    if (k.free >= 0 && k.free < 11) f.b.poke16(TABLE + 16 * uint32_t(k.free + 1), 0x8000);
    ASSERT_EQ(f.run(Kr_09215E, 0x09215E), 0);
    EXPECT_EQ(f.c.a[0], k.a0);
    EXPECT_EQ(f.c.d[0], k.d0);
    EXPECT_EQ(uint16_t(f.c.d[6]), k.d6);
    EXPECT_EQ(f.c.d[6] >> 16, f.in.d[6] >> 16);
  }
}

// ---- Trail chain ---------------------------------------------------------------------

TEST(TrailChain, TheHeadMovesAndTheChainShiftsBackByOnePoint) {
  Field f;
  f.b.poke32(CAMERA_X, 0x10000);
  f.b.poke32(POS_X, 0x10000 + 0x3000);
  f.b.poke32(POS_Y, 0x2000);
  f.b.poke32(VEL_X, 0x180);
  f.b.poke32(VEL_Y, uint32_t(-0x40));
  f.b.poke16(REC + 68, 0x1234);
  f.b.poke8(HEADING, 0x9C);
  // A point is 8 bytes: x and y offset words from the point before it, a live word, an end byte
  // and a heading byte.
  for (uint32_t n = 0; n < 32; n++) {
    const uint32_t p = TABLE + 8 * n;
    f.b.poke32(p, 0x01000100 * (n + 1));
    f.b.poke16(p + 4, uint16_t(n));  // live word
    f.b.poke8(p + 6, uint8_t(n == 7));
    f.b.poke8(p + 7, uint8_t(0xA0 + n));
  }
  ASSERT_EQ(f.run(Kr_092C92, 0x092C92), 0);
  // The position before the move is kept at offsets 40 and 44; the velocity is added to the
  // position itself.
  EXPECT_EQ(f.b.peek32(REC + 40), 0x13000u);
  EXPECT_EQ(f.b.peek32(REC + 44), 0x2000u);
  EXPECT_EQ(f.b.peek32(POS_X), 0x13180u);
  EXPECT_EQ(f.b.peek32(POS_Y), 0x1FC0u);
  EXPECT_EQ(f.b.peek16(REC + 68), 0);
  // The head's own point is at no distance from the head. The step it just took goes into point 1
  // with its sign turned, so the old places of the chain still add up: -0x180 in x and 0x40 in y.
  EXPECT_EQ(f.b.peek32(TABLE), 0u);
  EXPECT_EQ(f.b.peek8(TABLE + 7), 0x9C);
  EXPECT_EQ(f.b.peek16(TABLE + 8), uint16_t(-0x180)) << "the head's step, moved back one point";
  EXPECT_EQ(f.b.peek16(TABLE + 10), 0x40);
  EXPECT_EQ(f.b.peek8(TABLE + 15), 0xA0);
  // Offsets and headings move back one point, while the live word and end byte belong to the place
  // in the chain and stay. Moving them along would shift the chain's end at every step.
  for (uint32_t n = 2; n < 32; n++) {
    SCOPED_TRACE(n);
    const uint32_t p = TABLE + 8 * n;
    EXPECT_EQ(f.b.peek32(p), 0x01000100 * n);
    EXPECT_EQ(f.b.peek8(p + 7), 0xA0 + n - 1);
    EXPECT_EQ(f.b.peek16(p + 4), n) << "live words stay";
    EXPECT_EQ(f.b.peek8(p + 6), n == 7) << "end bytes stay";
  }
  // Screen x is the position less the camera, in whole units, less 8: 0x13180 - 0x10000 is 0x3180,
  // so 0x31 - 8. The moved position is used, not the old one.
  EXPECT_EQ(f.b.peek16(SCREEN_X), 0x31 - 8);
  EXPECT_EQ(f.b.peek16(SCREEN_Y), 0x1F - 8);
  EXPECT_EQ(f.c.d[0], 0x31u - 8);
  EXPECT_EQ(f.c.d[1], 0x1Fu - 8);
  // The pointers finish at the front of the chain, the source one point below the target. Copying
  // from the tail forward lets each offset be read before it is overwritten.
  EXPECT_EQ(f.c.a[2], REC + 120);
  EXPECT_EQ(f.c.a[3], REC + 128);
}

// The walk adds up the offsets and stops before the point whose end byte is set, or after 16
// points. An end byte at point 3 leaves points 0, 1 and 2 tested, and one at point 0 tests none
// and keeps D0 and D1.
TEST(TrailChain, ContactWalksBackUpToTheEndOrSixteenPoints) {
  const struct {
    int end_at;  // -1: no end byte
    uint32_t tested;
  } cases[] = {{3, 3}, {0, 0}, {-1, 16}, {16, 16}};
  for (const auto &k : cases) {
    SCOPED_TRACE(k.end_at);
    Field f;
    f.b.poke32(POS_X, 0x100000);
    f.b.poke32(POS_Y, 0x200000);
    for (uint32_t n = 0; n < 20; n++) {
      f.b.poke16(TABLE + 8 * n, uint16_t(-0x100));
      f.b.poke16(TABLE + 8 * n + 2, 0x200);
      f.b.poke8(TABLE + 8 * n + 6, int(n) == k.end_at ? 1 : 0);
    }
    ASSERT_EQ(f.run(Kr_092892, 0x092892), 0);
    // Offsets 40 and 44 hold the running point, starting at the object's position. With three
    // points tested, x ends at 0x100000 - 0x300.
    EXPECT_EQ(f.b.peek32(REC + 40), 0x100000 - 0x100 * k.tested);
    EXPECT_EQ(f.b.peek32(REC + 44), 0x200000 + 0x200 * k.tested);
    EXPECT_EQ(f.c.d[0], k.tested ? 0x100000 - 0x100 * k.tested : f.in.d[0]);
    EXPECT_EQ(f.c.d[1], k.tested ? 0x200000 + 0x200 * k.tested : f.in.d[1]);
  }
}

TEST(TrailChain, ContactTestsEachPointAgainstThePlayers) {
  const struct {
    uint32_t point;  // the point the player's box holds
    bool hit;
  } cases[] = {{2, true}, {3, false}};  // the chain ends at point 3
  for (const auto &k : cases) {
    SCOPED_TRACE(k.point);
    Field f;
    f.b.poke32(POS_X, 0x100000);
    f.b.poke32(POS_Y, 0x200000);
    for (uint32_t n = 0; n < 8; n++) f.b.poke16(TABLE + 8 * n, 0x1000);
    f.b.poke8(TABLE + 8 * 3 + 6, 1);
    // Point n lies n + 1 offsets from the object, as point 0 has an offset of its own. The points
    // are 0x1000 apart and the box reaches 256 each way, so it can hold just one of them.
    f.player_point_box(0x100000 + 0x1000 * (k.point + 1), 0x200000);
    ASSERT_EQ(f.run(Kr_092892, 0x092892), 0);
    EXPECT_EQ(f.player_hit(), k.hit);
  }
}

TEST(TrailChain, TheEndCountsLivePointsOnThePlaneOnly) {
  const struct {
    uint32_t z;
    std::vector<uint32_t> live;
    uint16_t spawn_word;
  } cases[] = {{1, {}, 0}, {1, {4}, 0}, {0, {}, 1}, {0, {0, 9, 31}, 0}};
  for (const auto &k : cases) {
    SCOPED_TRACE(k.live.size());
    Field f;
    f.b.poke32(POS_Z, k.z);
    // A value that is neither 0 nor 1 shows that the word is written in all four cases.
    f.b.poke16(SPAWN_WORD, 0x5555);
    // The live word is set in its high byte only, so testing a single low byte would miss these
    // points.
    for (uint32_t n : k.live) f.b.poke16(TABLE + 8 * n + 4, 0x0100);
    f.b.poke16(TABLE + 8 * 32 + 4, 1);  // past the chain
    ASSERT_EQ(f.run(Kr_092D18, 0x092D18), 0);
    EXPECT_EQ(f.b.peek16(SPAWN_WORD), k.spawn_word);
    // With a nonzero z the points are not counted, so D1 and A3 say nothing there. At z 0 the
    // spawn word becomes 1 only when no live point is left.
    if (k.z == 0) {
      EXPECT_EQ(f.c.d[1], k.live.size());
      EXPECT_EQ(f.c.a[3], REC + 384);
    }
  }
}

// ---- Bolt ------------------------------------------------------------------------

constexpr uint32_t DEVIATION_LOW = 0x0937A8, DEVIATION_HIGH = 0x0937AA, BOLT_STEPS = 0x0939D0;

// A bolt from screen (100, 50) toward a point 40 units to the right, every
// direction stepping one unit right, so that the target stays ahead.
void bolt_ready(Field &f, uint16_t distance, uint32_t rng, int16_t low = -100, int16_t high = 100) {
  f.directions(0, distance);
  f.b.poke16(SCREEN_X, 100);
  f.b.poke16(SCREEN_Y, 50);
  f.b.poke16(REC + 40, 140);
  f.b.poke16(REC + 44, 50);
  f.b.poke16(REC + 2, 0);
  f.b.poke32(RNG, rng);
  f.b.rom16(DEVIATION_LOW, uint16_t(low));
  f.b.rom16(DEVIATION_HIGH, uint16_t(high));
  for (uint32_t d = 0; d < 16; d++) {
    f.b.rom16(BOLT_STEPS + 4 * d, 0x100);
    f.b.rom16(BOLT_STEPS + 4 * d + 2, uint16_t(d));
  }
  // The fill covers the twenty segment words and two more, so a word the bolt did not write still
  // reads 0x3333.
  f.b.fill(REC + 160, 44, 0x33);
}

TEST(Bolt, EndsWithAMarkOnceWithin40) {
  Field f;
  bolt_ready(f, 30, 0x20);
  ASSERT_EQ(f.run(Kr_0936D8, 0x0936D8), 0);
  // The distance is measured before the step but acted on after it: one segment is laid and the
  // position moves one unit before the end mark 0xFFFF follows.
  EXPECT_EQ(f.b.peek16(REC + 160), 0);
  EXPECT_EQ(f.b.peek16(REC + 162), 0xFFFF);
  EXPECT_EQ(f.b.peek16(REC + 164), 0x3333);
  EXPECT_EQ(f.b.peek32(REC + 128), (100u << 8) + 0x100);
  EXPECT_EQ(f.b.peek32(REC + 132), 50u << 8);
  EXPECT_EQ(f.b.peek16(REC + 142), 0);
  EXPECT_EQ(f.b.peek16(REC + 144), 30);
  EXPECT_EQ(f.c.a[3], REC + 160);
}

TEST(Bolt, TwentySegmentsWithoutAMarkAndNoDeviationWithin64) {
  Field f;
  // The random long is the one used for the deviating bolt below, so the straight segments here
  // come from the distance alone.
  bolt_ready(f, 50, 0x20);
  ASSERT_EQ(f.run(Kr_0936D8, 0x0936D8), 0);
  for (uint32_t n = 0; n < 20; n++) EXPECT_EQ(f.b.peek16(REC + 160 + 2 * n), 0) << n;
  // A full bolt has no end mark, so whoever reads the segments must also stop after twenty.
  EXPECT_EQ(f.b.peek16(REC + 200), 0x3333) << "no mark";
  EXPECT_EQ(f.b.peek32(REC + 128), (100u << 8) + 20 * 0x100);
  EXPECT_EQ(f.c.a[3], REC + 200);
}

TEST(Bolt, FarSegmentsDeviateAndTheDeviationIsReflectedAtItsBounds) {
  // 0x20 rotated right by 3 gives low bytes 4, 0, 0: deviations 2, -2, -2.
  const struct {
    int16_t low, high;
    uint16_t first, second, third;
  } cases[] = {
      {-100, 100, 2, 14, 14},
      {-1, 1, 14, 2, 2},  // each step that would leave -1..1 is reflected: sums -2, 0, 2
  };
  // Directions count 16 to a turn, so a deviation of -2 from direction 0 is written as 14. With
  // bounds of -1 and 1, the first 2 would make the sum 2 and becomes -2; the next -2 would make it
  // -4 and becomes 2. The sum may still lie outside the bounds after a reflection.
  for (const auto &k : cases) {
    SCOPED_TRACE(k.low);
    Field f;
    bolt_ready(f, 80, 0x20, k.low, k.high);
    ASSERT_EQ(f.run(Kr_0936D8, 0x0936D8), 0);
    EXPECT_EQ(f.b.peek16(REC + 160), k.first);
    EXPECT_EQ(f.b.peek16(REC + 162), k.second);
    EXPECT_EQ(f.b.peek16(REC + 164), k.third);
    EXPECT_EQ(f.c.a[3], REC + 200);
  }
}

// ---- Element launcher ---------------------------------------------------------------------

constexpr uint32_t SLOTS = REC + 160, SLOT = 30;
// TRAVEL_SPEED is a long, but aiming and the arm take their speed from its high word: 0x02000000
// is a speed of 0x200.
constexpr uint32_t LAUNCH_SPEED = REC + 128, TRAVEL_SPEED = REC + 116;

TEST(ElementLauncher, CountsTheElementsNotGone) {
  Field f;
  // Bit 15 means gone, so 0xFFFF, 0x8000, 0xFFFE and 0xC000 drop out and 8 of the 12 remain. A
  // state of 0 is counted as well.
  const uint16_t states[12] = {0, 1, 0xFFFF, 0x8000, 0x7FFF, 1, 0xFFFE, 0, 0, 1, 1, 0xC000};
  for (uint32_t n = 0; n < 12; n++) f.b.poke16(SLOTS + SLOT * n, states[n]);
  // A thirteenth slot that would count, to show the walk stops at twelve.
  f.b.poke16(SLOTS + SLOT * 12, 1);
  ASSERT_EQ(f.run(Kr_095092, 0x095092), 0);
  EXPECT_EQ(f.c.d[0], 8u);
  EXPECT_EQ(f.c.a[0], REC + 520);
  EXPECT_EQ(uint16_t(f.c.d[1]), 0xFFFF);
}

constexpr uint32_t LAUNCH_DIRECTIONS = 0x095174;

// Only slots 4 and 7 are 0, which is the free state for a launch; a negative state is not free
// here. The first spawn byte, 3, selects direction 0x20 from the table.
void launcher_ready(Field &f, Kind sound_kind) {
  f.b.poke32(POS_X, 0x123400);
  f.b.poke32(POS_Y, 0x5600);
  f.b.poke32(POS_Z, 0x700);
  f.b.poke8(FIRST_SPAWN, 3);
  f.b.rom8(LAUNCH_DIRECTIONS + 3, 0x20);
  f.b.poke16(LAUNCH_SPEED, 0x300);
  f.b.poke16(HIT_FLASH, 0x0005);
  for (uint32_t n = 0; n < 12; n++) f.b.poke16(SLOTS + SLOT * n, n == 4 || n == 7 ? 0 : 0xFFFF);
  f.s.entry(31, sound_kind, {1, 0x11, 2, 0x22, 0x33, 0x44});
}

TEST(ElementLauncher, LaunchesFromTheFirstFreeSlotWithItsSound) {
  Field f;
  launcher_ready(f, VOICE);
  const CallResult r = f.run_whole(Kr_095102, 0x095102);
  ASSERT_EQ(r.rc, 0);
  const uint32_t slot = SLOTS + SLOT * 4;
  EXPECT_EQ(f.b.peek16(slot), 1);
  EXPECT_EQ(f.b.peek16(SLOTS + SLOT * 7), 0);
  EXPECT_EQ(f.b.peek8(slot + 2), 0x20);
  EXPECT_EQ(f.b.peek8(slot + 3), 0x20);
  EXPECT_EQ(f.b.peek32(slot + 4), 0x123400u);
  EXPECT_EQ(f.b.peek32(slot + 8), 0x5600u);
  EXPECT_EQ(f.b.peek32(slot + 12), 0x700u);
  // (table word x 0x300) >> 14 along 0x20 (45 degrees): 11585 x 768 >> 14.
  EXPECT_EQ(f.b.peek32(slot + 16), uint32_t((11585 * 768) >> 14));
  // At 45 degrees sine and cosine are equal, so both velocities are 8897280 >> 14 = 543.
  EXPECT_EQ(f.b.peek32(slot + 20), uint32_t((11585 * 768) >> 14));
  // The flash word is cleared by a launch; the next test shows that it stays at 5 when no slot is
  // free.
  EXPECT_EQ(f.b.peek16(HIT_FLASH), 0);
  EXPECT_EQ(f.c.a[1], slot);
  EXPECT_EQ(f.c.d[0], 0x20u);
  EXPECT_EQ(uint8_t(f.c.d[1]), 0x20);
  EXPECT_EQ(f.c.d[2], 0x700u);
  EXPECT_EQ(f.c.a[0], SINE);
  EXPECT_EQ(f.c.a[7], f.in.a[7] + 4);
  EXPECT_EQ(r.mmio, ring(0, {{6, 0x8D, 1, 2, 0x22, 0x33}, {6, 0x8E, 1, 2, 0x44, 0x11}}));
}

TEST(ElementLauncher, AllBusyLaunchesNothingAndAnotherSoundKindGivesUp) {
  Field f;
  launcher_ready(f, VOICE);
  f.b.poke16(SLOTS + SLOT * 4, 1);
  f.b.poke16(SLOTS + SLOT * 7, 0x8000);
  f.b.poke16(SLOTS + SLOT * 12, 0);  // past the table
  const CallResult r = f.run_whole(Kr_095102, 0x095102);
  ASSERT_EQ(r.rc, 0);
  EXPECT_TRUE(r.changed.empty());
  EXPECT_EQ(f.b.peek16(HIT_FLASH), 5);
  EXPECT_EQ(f.c.a[1], REC + 520);
  EXPECT_EQ(uint16_t(f.c.d[0]), 0xFFFF);
  EXPECT_TRUE(r.mmio.empty());

  // The sound's kind is checked before the slot is filled. Giving up later would leave an element
  // launched without its sound.
  for (Kind k : {CHANNEL, RAW, NONE}) {
    SCOPED_TRACE(int(k));
    Field g;
    launcher_ready(g, k);
    const CallResult q = g.run_whole(Kr_095102, 0x095102);
    EXPECT_EQ(q.rc, -1);
    EXPECT_TRUE(q.mmio.empty());
    EXPECT_TRUE(q.changed.empty()) << "given up before anything is written";
  }
}

constexpr uint32_t ROWS = 0x095406, TRAVEL_SPEEDS = 0x095606;

TEST(ElementLauncher, SetUpTakesTheDifficultyRowBySpawnBits) {
  const struct {
    uint8_t first, second;
    uint16_t heading, rate120, rate126, length, speed, rate130;
    uint32_t travel;
    uint8_t direction;
  } cases[] = {
      {0, 0, 0x1000, 0x0C00, 0x0400, 0x0000, 0x1000, 0x1200, 0x00010000, 0x08},
      {1, 0, 0x0A00, 0x0E00, 0x0600, 0x0000, 0x1000, 0x1200, 0x00010000, 0x05},
      {0, 3, 0x1000, 0x0C00, 0x0400, 0x0200, 0x1400, 0x1600, 0x00030000, 0x08},
      {0xFF, 0xFE, 0xFFFF, 0x0E00, 0x0600, 0x0000, 0x1000, 0x1200, 0x00010000, 0x7F},
  };
  // Bit 0 of the first spawn byte picks one of two values for the heading and the rates at 120 and
  // 126; bit 0 of the second does so for the length, both speeds and the rate at 130. The other
  // bits do not count: 0xFE acts like 0, and 3 like 1.
  for (const auto &k : cases) {
    SCOPED_TRACE(testing::Message() << int(k.first) << " " << int(k.second));
    Field f;
    f.b.poke16(DIFFICULTY, 2);
    // Rows are 32 bytes apart, so difficulty 2 starts at 64.
    const uint32_t row = ROWS + 64;
    // Each word carries its own offset in its high byte, so a wrong result tells which word was
    // read: 0x0C00 came from offset 12. Offsets 8 and 10 are then replaced by the headings.
    for (uint32_t w = 0; w < 24; w += 2) f.b.rom16(row + w, uint16_t(w << 8));
    f.b.rom16(row + 8, 0x1000);
    f.b.rom16(row + 10, k.heading == 0xFFFF ? 0xFFFF : 0x0A00);
    f.b.rom32(TRAVEL_SPEEDS, 0x00010000);
    f.b.rom32(TRAVEL_SPEEDS + 4, 0x00030000);
    f.b.poke8(FIRST_SPAWN, k.first);
    f.b.poke8(SECOND_SPAWN, k.second);
    for (uint32_t n = 0; n < 12; n++) f.b.fill(SLOTS + SLOT * n, SLOT, 0x99);
    ASSERT_EQ(f.run(Kr_09538C, 0x09538C), 0);
    EXPECT_EQ(f.b.peek16(HEADING), k.heading);
    EXPECT_EQ(f.b.peek16(REC + 120), k.rate120);
    EXPECT_EQ(f.b.peek16(REC + 126), k.rate126);
    EXPECT_EQ(f.b.peek16(REC + 132), k.length);
    EXPECT_EQ(f.b.peek16(LAUNCH_SPEED), k.speed);
    EXPECT_EQ(f.b.peek16(REC + 130), k.rate130);
    EXPECT_EQ(f.b.peek32(TRAVEL_SPEED), k.travel);
    for (uint32_t n = 0; n < 12; n++) {
      const uint32_t s = SLOTS + SLOT * n;
      ASSERT_EQ(f.b.peek16(s), 0);
      // The slot direction is the heading's high byte halved without its sign: 0x10 gives 0x08,
      // and 0xFF gives 0x7F.
      ASSERT_EQ(f.b.peek8(s + 2), k.direction);
      ASSERT_EQ(f.b.peek8(s + 3), k.direction);
      ASSERT_EQ(f.b.peek8(s + 4), 0x99) << "the position stays";
      ASSERT_EQ(f.b.peek16(s + 24), 143);
      ASSERT_EQ(f.b.peek16(s + 26), 0);
      ASSERT_EQ(f.b.peek16(s + 28), 0);
    }
    EXPECT_EQ(uint16_t(f.c.d[0]), k.direction);
    EXPECT_EQ(uint16_t(f.c.d[1]), 143);
    EXPECT_EQ(uint16_t(f.c.d[2]), 0xFFFF);
    EXPECT_EQ(f.c.a[0], row);
    EXPECT_EQ(f.c.a[3], REC + 520);
  }
}

TEST(ElementLauncher, AimTurnsTowardThePlayerWithANearOrFarDeviation) {
  // Direction 0x24 gives 5 of 32; r = 291: near 291 mod 6 - 4 = -1, far 291 mod 10 - 6 = -5.
  const struct {
    uint16_t distance;
    uint16_t heading;
    uint32_t d2_high;
  } cases[] = {{56, 0x2000, 48}, {58, 0x0000, 29}, {2, 0x2000, 48}};
  // Distance 56 counts as near and 58 as far. Near, 5 - 1 = 4 steps of 8 give heading 0x20; far, 5
  // - 5 = 0 gives heading 0.
  for (const auto &k : cases) {
    SCOPED_TRACE(k.distance);
    Field f;
    f.directions(0x24, k.distance);
    f.b.poke8(TARGETABLE, 1);
    f.b.poke32(POS_X, 0x10000);
    f.b.poke32(POS_Y, 0x20000);
    f.b.poke32(PLAYER_1 + 8, 0x10000 + 0x1000);
    f.b.poke32(PLAYER_1 + 12, 0x20000 + 0x800);
    // The bits above the low twelve are set to show that they are masked off before the division.
    f.b.poke32(RNG, 0xABCD0000 | 0x7000 | 291);
    f.b.poke32(TRAVEL_SPEED, 0x02000000);
    ASSERT_EQ(f.run(Kr_0959F0, 0x0959F0), 0);
    EXPECT_EQ(f.b.peek32(REC + 112), PLAYER_1);
    EXPECT_EQ(f.b.peek16(HEADING), k.heading);
    const uint8_t a = uint8_t(k.heading >> 8);
    // Cosine is the sine a quarter turn on, at a + 64. For heading 0x20 both parts are 11585 x 512
    // >> 14 = 362; for heading 0 the whole speed of 512 goes into x.
    const int32_t vx = (0x200 * sine_word(a + 64u)) >> 14, vy = (0x200 * sine_word(a)) >> 14;
    EXPECT_EQ(int32_t(f.b.peek32(VEL_X)), vx);
    EXPECT_EQ(int32_t(f.b.peek32(VEL_Y)), vy);
    EXPECT_EQ(int32_t(f.c.d[0]), vy);
    // The high word keeps the quotient of the deviation's division, 291 / 6 = 48 or 291 / 10 = 29,
    // and the low word the speed.
    EXPECT_EQ(f.c.d[2], k.d2_high << 16 | 0x200);
    EXPECT_EQ(f.c.a[0], SINE);
    EXPECT_EQ(f.c.a[1], PLAYER_1);
  }
}

// ---- Extending arm ------------------------------------------------------------------------

constexpr uint32_t REACH_RETRACT = REC + 124, REACH_LENGTH = REC + 132, POINTS = REC + 160;

TEST(ExtendingArm, ContactTestsItsFourPoints) {
  for (uint32_t held : {0u, 3u}) {
    SCOPED_TRACE(held);
    Field f;
    for (uint32_t n = 0; n < 5; n++) {
      f.b.poke32(POINTS + 8 * n, 0x100000 + 0x10000 * n);
      f.b.poke32(POINTS + 8 * n + 4, 0x80000);
    }
    f.player_point_box(0x100000 + 0x10000 * held, 0x80000);
    ASSERT_EQ(f.run(Kr_095A74, 0x095A74), 0);
    EXPECT_TRUE(f.player_hit());
    // D0 and D1 hold the fourth point even when the first one hit, so a hit does not end the walk
    // early.
    EXPECT_EQ(f.c.d[0], 0x130000u);
    EXPECT_EQ(f.c.d[1], 0x80000u);
    EXPECT_EQ(f.c.d[7], f.in.d[7]);
    EXPECT_EQ(f.c.a[3], REC + 192);
  }
  Field past;
  for (uint32_t n = 0; n < 5; n++) past.b.poke32(POINTS + 8 * n, 0x100000 + 0x10000 * n);
  past.player_point_box(0x140000, 0);  // the fifth long pair is not a point
  ASSERT_EQ(past.run(Kr_095A74, 0x095A74), 0);
  EXPECT_FALSE(past.player_hit());
}

TEST(ExtendingArm, ExtendsOrRetractsAndLaysItsSegmentsAwayFromTheHeading) {
  // At right angles the table words are 0 and +-16384, so a step is the
  // segment length itself along the axis away from the heading.
  const struct {
    const char *what;
    uint16_t retract, length, speed;
    uint8_t heading;
    uint16_t length_after, retract_after;
    int32_t step_x, step_y;
    bool moves;
  } cases[] = {
      {"held at its full length", 0, 0x2F00, 0x200, 0x40, 0x3000, 0, 0, -4096, true},
      {"extending", 0, 0x0100, 0x200, 0x80, 0x0300, 0, 256, 0, true},
      {"retracting", 1, 0x0900, 0x300, 0x00, 0x0600, 1, -512, 0, false},
      {"retracted at 512: length 0, segments of 170", 1, 0x0300, 0x100, 0x00, 0, 0, -170, 0, false},
  };
  // The length grows or shrinks by the speed and is then divided into three segments. Growing
  // stops at 0x3000: 0x2F00 + 0x200 is cut to 12288, or 4096 a segment. Shrinking 0x300 by 0x100
  // leaves 512, which resets length and retract flag to 0, yet the segments are still laid from
  // 512 / 3 = 170.
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    Field f;
    f.b.poke16(REACH_RETRACT, k.retract);
    f.b.poke16(REACH_LENGTH, k.length);
    f.b.poke32(TRAVEL_SPEED, uint32_t(k.speed) << 16 | 0x1234);
    f.b.poke8(HEADING, k.heading);
    f.b.poke32(POS_X, 0x40000);
    f.b.poke32(POS_Y, 0x50000);
    f.b.poke32(VEL_X, 0x300);
    f.b.poke32(VEL_Y, 0x100);
    // This first point differs from the object's position, which shows whether the arm starts from
    // the old point or from the moved object.
    f.b.poke32(POINTS, 0x11000);
    f.b.poke32(POINTS + 4, 0x22000);
    ASSERT_EQ(f.run(Kr_095D4A, 0x095D4A), 0);
    EXPECT_EQ(f.b.peek16(REACH_LENGTH), k.length_after);
    EXPECT_EQ(f.b.peek16(REACH_RETRACT), k.retract_after);
    EXPECT_EQ(int32_t(f.b.peek32(REC + 104)), k.step_x);
    EXPECT_EQ(int32_t(f.b.peek32(REC + 108)), k.step_y);
    // While extending, the object moves by its velocity and the first point follows it. While
    // retracting, both stay where they were and the other three points are laid from the old first
    // point.
    const uint32_t x0 = k.moves ? 0x40300 : 0x11000, y0 = k.moves ? 0x50100 : 0x22000;
    EXPECT_EQ(f.b.peek32(POS_X), k.moves ? 0x40300u : 0x40000u);
    EXPECT_EQ(f.b.peek32(POS_Y), k.moves ? 0x50100u : 0x50000u);
    EXPECT_EQ(f.b.peek32(POINTS), x0);
    EXPECT_EQ(f.b.peek32(POINTS + 4), y0);
    for (uint32_t n = 1; n < 4; n++) {
      EXPECT_EQ(f.b.peek32(POINTS + 8 * n), x0 + n * uint32_t(k.step_x)) << n;
      EXPECT_EQ(f.b.peek32(POINTS + 8 * n + 4), y0 + n * uint32_t(k.step_y)) << n;
    }
    EXPECT_EQ(f.c.d[0], x0 + 3 * uint32_t(k.step_x));
    EXPECT_EQ(f.c.d[1], y0 + 3 * uint32_t(k.step_y));
    // Away from the heading is half a turn back, as a byte: 0x40 - 128 wraps to 0xC0.
    EXPECT_EQ(uint8_t(f.c.d[2]), uint8_t(k.heading - 128));
    EXPECT_EQ(f.c.a[0], f.in.a[0]);
    EXPECT_EQ(f.c.a[2], REC + 184);
    EXPECT_EQ(f.c.a[3], REC + 192);
    EXPECT_EQ(f.c.a[7], f.in.a[7] + 4);
  }
}

TEST(ExtendingArm, ResetClearsItsPoints) {
  Field f;
  f.b.fill(POINTS, 40, 0x6C);
  f.b.poke16(HEADING, 0xA57F);
  ASSERT_EQ(f.run(Kr_095F12, 0x095F12), 0);
  // Four points of 8 bytes are cleared, the same four that contact tests; the byte after them
  // keeps its fill.
  for (uint32_t k = 0; k < 32; k++) ASSERT_EQ(f.b.peek8(POINTS + k), 0) << k;
  EXPECT_EQ(f.b.peek8(POINTS + 32), 0x6C);
  // D3 carries the heading's high byte in its upper word. The low byte 0x7F is dropped.
  EXPECT_EQ(f.c.d[3], 0x00A50000u);
  for (int n : {0, 1, 2}) EXPECT_EQ(f.c.d[n], 0u);
  EXPECT_EQ(uint16_t(f.c.d[4]), 0xFFFF);
  EXPECT_EQ(f.c.a[3], REC + 192);
}

}  // namespace
