// The shot hit-box table and the collision tests: beams that hit once and
// are spent, damage summed with saturation and credits, the gap of a
// two-beam shot, the shield, player contact and the point tests' edges.
#include <gtest/gtest.h>

#include <vector>

#include "native/kr_routines.h"
#include "tests/game/routine_board.h"
#include "tests/game/routine_expect.h"

namespace {

// These tests build a table of shot boxes and player boxes in a RoutineBoard, run one collision
// routine, and compare its memory writes and registers with a Want. The place functions fill the
// table, the object and the player bodies, while with_box passes a ready box in d2 to d5 to the
// routines that do not make it from a record. Coordinates pass through the helpers in whole units
// and are scaled by 256, except in the point tests, which use raw values. Shot flags are the state
// that lasts from call to call: a beam that has hit loses its alive bit and cannot hit again.
constexpr uint32_t COUNT = 0x404308, WRITE_PTR = 0x40430C, TABLE = 0x404310, TARGETABLE = 0x404B12;
constexpr uint32_t P[2] = {0x404B14, 0x404C14};
constexpr uint32_t FLAGS = 0x404000;  // shot i's flags byte at FLAGS + 4 i
constexpr uint32_t OBJECT = 0x413C08;

// One table entry: bounds in whole units (24.8 in the table), two beams when
// split_l < split_r.
struct Shot {
  int32_t x_min, x_max, y_min, y_max;
  uint16_t damage;
  // Bits 0 and 1 say that the left and right beams are alive, bits 2 and 3 that they have hit. A
  // damaging hit by the left beam turns 3 into 6: bit 0 cleared, bit 2 set. The upper four bits
  // are left alone.
  uint8_t flags;
  // Equal defaults mean a single box, so a shot written without these two fields spends both alive
  // bits together.
  int32_t split_l = 0, split_r = 0;
};

constexpr int32_t U = 256;

// In targetable, bit 0 stands for player 1 and bit 1 for player 2, so the default lets both be
// hit.
void place_shots(RoutineBoard &b, const std::vector<Shot> &shots, uint8_t targetable = 3) {
  b.poke8(TARGETABLE, targetable);
  // The table stores the number of shots less one, and an empty list becomes 0xFFFF, which is also
  // the mark of an empty table.
  b.poke16(COUNT, uint16_t(shots.size() - 1));
  for (size_t i = 0; i < shots.size(); i++) {
    const Shot &s = shots[i];
    const uint32_t e = TABLE + 32 * uint32_t(i);
    b.poke32(e, uint32_t(s.y_min * U));
    b.poke32(e + 4, uint32_t(s.y_max * U));
    b.poke32(e + 8, uint32_t(s.x_min * U));
    b.poke32(e + 12, uint32_t(s.x_max * U));
    b.poke16(e + 16, s.split_l < s.split_r ? 1 : 0);
    b.poke16(e + 18, s.damage);
    b.poke32(e + 20, uint32_t(s.split_l * U));
    b.poke32(e + 24, uint32_t(s.split_r * U));
    b.poke32(e + 28, FLAGS + 4 * uint32_t(i));
    b.poke8(FLAGS + 4 * uint32_t(i), s.flags);
  }
}

// The box goes in as x min, x max, y min, y max in d2 to d5. The shots in memory have y before x,
// so the two orders must not be mixed up.
tvn_ctx_t with_box(RoutineBoard &b, int32_t x_min, int32_t x_max, int32_t y_min, int32_t y_max) {
  tvn_ctx_t c = b.context(0x0256AA);
  c.d[2] = uint32_t(x_min * U);
  c.d[3] = uint32_t(x_max * U);
  c.d[4] = uint32_t(y_min * U);
  c.d[5] = uint32_t(y_max * U);
  return c;
}

// Shots from player 1 (bit 14) and player 2 (bit 15).
constexpr uint16_t P1_SHOT = 0x4000, P2_SHOT = 0x8000;

// The damage word has the amount in its low 14 bits and the credits in the top two. The sum
// saturates in those 14 bits: 0x3000 + 0x2000 exceeds 0x3FFF, and with both credits the result is
// 0xFFFF. Two beams that both hit count twice, 2 + 2 = 4.
TEST(ShotLoop, DamageAndTheBeamsThatHit) {
  const struct {
    const char *what;
    std::vector<Shot> shots;
    uint8_t targetable;
    uint16_t damage;
    std::vector<uint8_t> flags;
  } cases[] = {
      {"one box", {{-10, 10, -10, 10, P1_SHOT | 5, 3}}, 3, P1_SHOT | 5, {0x0C}},
      {"one box with one beam left alive", {{-10, 10, -10, 10, P1_SHOT | 5, 0xF2}}, 3, P1_SHOT | 5, {0x0C | 0xF0}},
      {"one box already spent", {{-10, 10, -10, 10, P1_SHOT | 5, 0x0C}}, 3, 0, {0x0C}},
      {"both beams over the object", {{-30, 30, -10, 10, P2_SHOT | 2, 3, -2, 2}}, 3, P2_SHOT | 4, {0x0C}},
      {"left beam only", {{-30, 30, -10, 10, P2_SHOT | 2, 3, -2, 5}}, 3, P2_SHOT | 2, {0x06}},
      {"right beam only", {{-30, 30, -10, 10, P2_SHOT | 2, 3, -5, 2}}, 3, P2_SHOT | 2, {0x09}},
      {"object in the gap", {{-30, 30, -10, 10, P2_SHOT | 2, 3, -4, 4}}, 3, 0, {0x03}},
      {"left beam dead, right over it", {{-30, 30, -10, 10, P2_SHOT | 2, 2, -2, 2}}, 3, P2_SHOT | 2, {0x08}},
      {"damage sums saturate, both credits",
       {{-10, 10, -10, 10, P1_SHOT | 0x3000, 3}, {-10, 10, -10, 10, P2_SHOT | 0x2000, 3}},
       3,
       0xFFFF,
       {0x0C, 0x0C}},
      {"nobody targetable: spent, no damage", {{-10, 10, -10, 10, P1_SHOT | 5, 3}}, 0, 0, {0x0C}},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    place_shots(b, k.shots, k.targetable);
    // The object: x -3..3, y -3..3.
    tvn_ctx_t c = with_box(b, -3, 3, -3, 3);
    // A known value in the high word shows that only the low word of d1 is replaced by the damage.
    c.d[1] = 0x12345678;
    Want w;
    // Flags are expected for every shot, including those that miss, whose byte must keep its
    // value.
    for (size_t i = 0; i < k.flags.size(); i++) w.writes[FLAGS + 4 * uint32_t(i)] = k.flags[i];
    w.regs[1] = low_word(c.d[1], k.damage);
    w.scratch_regs = {0, 8, 9};
    expect_call(b, Kr_0256AA, c, w);
  }
}

// The edges are not symmetric: the object's max must be greater than the shot's min, but its min
// may equal the shot's max. With the shot at 0..10, an object ending at 0 misses while one
// starting at 10 hits, and the same holds for y.
TEST(ShotLoop, BoundsOfTheOverlap) {
  // The shot: x 0..10, y 0..10; the object's box on each side of it.
  const struct {
    const char *what;
    int32_t x_min, x_max, y_min, y_max;
    bool hit;
  } cases[] = {
      {"object's x max on the shot's x min: no", -5, 0, 2, 4, false},
      {"one past it: yes", -5, 1, 2, 4, true},
      {"object's x min on the shot's x max: yes", 10, 15, 2, 4, true},
      {"one past it: no", 11, 15, 2, 4, false},
      {"object's y max on the shot's y min: no", 2, 4, -5, 0, false},
      {"object's y min on the shot's y max: yes", 2, 4, 10, 12, true},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    place_shots(b, {{0, 10, 0, 10, P1_SHOT | 1, 3}});
    tvn_ctx_t c = with_box(b, k.x_min, k.x_max, k.y_min, k.y_max);
    ASSERT_EQ(b.call(Kr_0256AA, c).rc, 0);
    EXPECT_EQ(uint16_t(c.d[1]), k.hit ? P1_SHOT | 1 : 0);
  }
}

TEST(ShotLoop, EmptyTableTouchesNothing) {
  RoutineBoard b;
  place_shots(b, {{-10, 10, -10, 10, P1_SHOT | 5, 3}});
  // The live shot stays in the table and overlaps the object, so only the count of 0xFFFF can keep
  // it from hitting.
  b.poke16(COUNT, 0xFFFF);
  tvn_ctx_t c = with_box(b, -3, 3, -3, 3);
  c.d[1] = 0x12345678;
  Want w;
  w.regs[1] = 0x12340000;
  w.scratch_regs = {0, 8, 9};
  expect_call(b, Kr_0256AA, c, w);
}

TEST(ShotLoop, TheFirstObjectTestedSpendsTheShot) {
  // The board is made outside the loop on purpose: the second call must find the flags the first
  // one left, 0x0C with no beam alive, and so gets no damage.
  RoutineBoard b;
  place_shots(b, {{-10, 10, -10, 10, P1_SHOT | 5, 3}});
  for (uint16_t want : {uint16_t(P1_SHOT | 5), uint16_t(0)}) {
    tvn_ctx_t c = with_box(b, -3, 3, -3, 3);
    ASSERT_EQ(b.call(Kr_0256AA, c).rc, 0);
    EXPECT_EQ(uint16_t(c.d[1]), want);
  }
}

// ---- Object boxes and player contact ------------------------------------------------

// The object at (0, 0) with half sizes 3 x 3; player p's body box given.
void place_object(RoutineBoard &b) {
  b.poke32(OBJECT + 8, 0);
  b.poke32(OBJECT + 12, 0);
  // The routine makes its box as position less and plus these half sizes, here -768 to 768 on both
  // axes.
  b.poke32(OBJECT + 40, 3 * U);
  b.poke32(OBJECT + 44, 3 * U);
}

void place_body(RoutineBoard &b, unsigned p, int32_t x_min, int32_t x_max, int32_t y_min, int32_t y_max) {
  b.poke32(P[p] + 64, uint32_t(x_min * U));
  b.poke32(P[p] + 68, uint32_t(x_max * U));
  b.poke32(P[p] + 72, uint32_t(y_min * U));
  b.poke32(P[p] + 76, uint32_t(y_max * U));
  // The start value has bit 7 clear and other bits set, so a contact, 0x21 to 0xA1, shows that the
  // mark is added without disturbing the rest.
  b.poke8(P[p] + 40, 0x21);
}

// Contact and shot damage are separate results: d0 is -1 when a targetable player touches and 0
// otherwise, d1 has the damage. With only player 2 targetable, player 1's contact is ignored, yet
// player 1's shot still does its 7 points.
TEST(ObjectHits, BoxFromTheRecordAndPlayerContact) {
  const struct {
    const char *what;
    uint8_t targetable;
    bool p1_touches, p2_touches;
    uint32_t d0;
    bool p1_marked, p2_marked;
  } cases[] = {
      {"both touch: both marked", 3, true, true, 0xFFFFFFFF, true, true},
      {"only player 2 touches", 3, false, true, 0xFFFFFFFF, false, true},
      {"player 1 touches but is not targetable", 2, true, false, 0, false, false},
      {"nobody targetable", 0, true, true, 0, false, false},
      {"nobody touches", 3, false, false, 0, false, false},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    place_shots(b, {{-10, 10, -10, 10, P1_SHOT | 7, 3}}, k.targetable);
    place_object(b);
    // Touching: its x max one unit into the object (> -3); not: on its x min.
    place_body(b, 0, -20, k.p1_touches ? -3 : -4, -5, 5);
    place_body(b, 1, k.p2_touches ? 2 : 3, 20, -5, 5);
    tvn_ctx_t c = b.context(0x025632);
    c.a[4] = OBJECT;
    Want w;
    // The shot is spent in each case, even with nobody targetable; only its damage is then
    // dropped.
    w.writes[FLAGS] = 0x0C;
    if (k.p1_marked) w.writes[P[0] + 40] = 0xA1;
    if (k.p2_marked) w.writes[P[1] + 40] = 0xA1;
    w.regs = {{0, k.d0}, {1, low_word(c.d[1], k.targetable ? P1_SHOT | 7 : 0)}, {2, uint32_t(-3 * U)},
              {3, uint32_t(3 * U)}, {4, uint32_t(-3 * U)}, {5, uint32_t(3 * U)}};
    w.scratch_regs = {8, 9};
    expect_call(b, Kr_025632, c, w);
  }
}

TEST(ObjectHits, ShotsOnlyForTheOtherObjectRoutine) {
  RoutineBoard b;
  place_shots(b, {{-10, 10, -10, 10, P2_SHOT | 7, 3}});
  place_object(b);
  // This body covers the whole object, so a contact test would mark it. No write to the player is
  // expected, which sets this routine apart from the one above.
  place_body(b, 0, -20, 20, -20, 20);
  tvn_ctx_t c = b.context(0x025656);
  c.a[4] = OBJECT;
  Want w;
  w.writes[FLAGS] = 0x0C;
  w.regs = {{1, low_word(c.d[1], P2_SHOT | 7)}, {2, uint32_t(-3 * U)}, {3, uint32_t(3 * U)},
            {4, uint32_t(-3 * U)}, {5, uint32_t(3 * U)}};
  w.scratch_regs = {0, 8, 9};
  expect_call(b, Kr_025656, c, w);
}

// ---- The shield ---------------------------------------------------------------------

TEST(Shield, StopsTheBeamsItMeets) {
  const struct {
    const char *what;
    Shot shot;
    uint8_t flags;
  } cases[] = {
      {"one box: both alive bits cleared", {-10, 10, -10, 10, P1_SHOT | 5, 0x0F}, 0x0C},
      {"two beams over it", {-30, 30, -10, 10, P1_SHOT | 5, 0x03, -2, 2}, 0x00},
      {"left beam only", {-30, 30, -10, 10, P1_SHOT | 5, 0x03, -2, 5}, 0x02},
      {"in the gap", {-30, 30, -10, 10, P1_SHOT | 5, 0x03, -4, 4}, 0x03},
      {"not overlapping", {10, 30, -10, 10, P1_SHOT | 5, 0x03}, 0x03},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    // Nobody is targetable here, and beams are stopped all the same.
    place_shots(b, {k.shot}, 0);
    tvn_ctx_t c = with_box(b, -3, 3, -3, 3);
    Want w;
    w.writes[FLAGS] = k.flags;
    w.scratch_regs = {0, 8, 9};
    expect_call(b, Kr_0257EA, c, w);
  }
}

// ---- Opening and closing the table --------------------------------------------------

TEST(ShotTable, OpenThenCloseCountsTheEntries) {
  // Closing works the count out from the write pointer: its distance from the table start over 32,
  // less one. For 64 entries that is 2048 / 32 - 1 = 63, and for none it is -1, stored as 0xFFFF.
  const struct {
    uint32_t entries;
    uint16_t count;
  } cases[] = {{0, 0xFFFF}, {1, 0}, {64, 63}};
  for (const auto &k : cases) {
    SCOPED_TRACE(k.entries);
    RoutineBoard b;
    tvn_ctx_t c = b.context(0x02560E);
    Want open;
    put16(open.writes, COUNT, 0xFFFF);
    put32(open.writes, WRITE_PTR, TABLE);
    expect_call(b, Kr_02560E, c, open);
    // Moving the pointer stands in for adding entries, as closing needs nothing from their
    // contents.
    b.poke32(WRITE_PTR, TABLE + 32 * k.entries);
    c = b.context(0x02561E);
    Want close;
    put16(close.writes, COUNT, k.count);
    close.regs[0] = low_word(c.d[0], k.count);
    expect_call(b, Kr_02561E, c, close);
  }
}

// ---- Point tests --------------------------------------------------------------------

// Touch boxes x 0x1000..0x2000, y 0x3000..0x4000 for both players.
TEST(TouchTest, FirstTargetablePlayerHoldingThePoint) {
  const struct {
    const char *what;
    uint8_t targetable;
    uint32_t x, y, d0;
    // Only the last case sets this. It narrows player 1's box so that the point lies on its outer
    // edge, and the search has to go on to player 2.
    uint32_t p1_x_max = 0x2000;
  } cases[] = {
      {"both hold it: player 1", 3, 0x1800, 0x3800, 1},
      {"player 1 not targetable: player 2", 2, 0x1800, 0x3800, 2},
      {"nobody targetable", 0, 0x1800, 0x3800, 0},
      {"x min and y min inside", 3, 0x1000, 0x3000, 1},
      {"x max outside", 3, 0x2000, 0x3800, 0},
      {"y max outside", 3, 0x1800, 0x4000, 0},
      {"just below x min", 3, 0x0FFF, 0x3800, 0},
      {"on player 1's x max, inside player 2's box", 3, 0x1800, 0x3800, 2, 0x1800},
  };
  // A point is inside when min <= value < max on both axes: 0x1000 is in, 0x2000 is out. The
  // answer is the player's number, or 0 for none, and player 1 is tried first.
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    b.poke8(TARGETABLE, k.targetable);
    for (unsigned p = 0; p < 2; p++) {
      b.poke32(P[p] + 112, 0x1000);
      b.poke32(P[p] + 116, p ? 0x2000 : k.p1_x_max);
      b.poke32(P[p] + 120, 0x3000);
      b.poke32(P[p] + 124, 0x4000);
      b.poke32(P[p] + 80, 0);  // the point box is not the one tested
      b.poke32(P[p] + 84, 0);
    }
    tvn_ctx_t c = b.context(0x0259C2);
    c.d[0] = k.x;
    c.d[1] = k.y;
    Want w;
    // The whole of d0 is the answer here, high word included, unlike the damage word in d1.
    w.regs = {{0, k.d0}};
    expect_call(b, Kr_0259C2, c, w);
  }
}

}  // namespace
