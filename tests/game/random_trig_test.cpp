// Random numbers, sine and cosine, direction and distance, on ROM tables
// whose entries differ from their neighbours so an off-by-one shows.
#include <gtest/gtest.h>

#include "native/kr_helpers.h"
#include "native/kr_routines.h"
#include "tests/game/routine_board.h"

namespace {

constexpr uint32_t RNG_STATE = 0x4000F6;

TEST(Random, SequenceFromStateZeroAndTheOverflowPath) {
  // The first three cases form a chain, each result being the next state. The divisor is 0x1357:
  // 0x1356FFFF gives quotient 0xFFFF, the largest that fits 16 bits, while 0x13570000 would need
  // 0x10000. The 68000 then leaves the dividend as it was, and the result must be built from that.
  struct Case {
    uint32_t state, next;
  } cases[] = {
      {0x00000000, 0x52A3D712},
      {0x52A3D712, 0xCFB7C2E0},
      {0xCFB7C2E0, 0x0DB0BB90},
      {0x1356FFFF, 0x60E87323},  // the last state the division takes
      {0x13570000, 0x52CC738E},  // the division overflows and leaves it
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << k.state);
    RoutineBoard b;
    b.poke32(RNG_STATE, k.state);
    tvn_ctx_t c = b.context(0x002946), in = c;
    CallResult r = b.call(Kr_002946, c);
    ASSERT_EQ(r.rc, 0);
    EXPECT_EQ(c.d[0], k.next);
    EXPECT_EQ(b.peek32(RNG_STATE), k.next);
    EXPECT_EQ(c.a[7], in.a[7] + 4);
    for (int n = 1; n < 8; n++) EXPECT_EQ(c.d[n], in.d[n]);
    for (int n = 0; n < 7; n++) EXPECT_EQ(c.a[n], in.a[n]);
    EXPECT_EQ(c.sr & 0xF, (k.next & 0x80000000 ? kr::CC_N : 0) | (k.next ? 0 : kr::CC_Z));
    // Nothing but the four bytes of the state may be written.
    for (const auto &[addr, v] : r.changed) EXPECT_TRUE(addr >= RNG_STATE && addr < RNG_STATE + 4) << std::hex << addr;
    EXPECT_TRUE(r.mmio.empty());
  }
}

// ---- Sine and cosine ---------------------------------------------------------

constexpr uint16_t sine_entry(unsigned k) { return uint16_t(0x1000 + 7 * k); }

// A circle is 1024 steps and the table covers a quarter, both ends included. Rising quarters index
// from the start, falling ones back from the end: 0x1C0 is 0xC0 into the second quarter and takes
// entry 256 - 0xC0 = 64. Cosine is sine a quarter ahead, so 0x310 wraps to 0x010. A0 shows which
// end was used.
TEST(SineCosine, QuadrantsTableEndsAndPartialRegisters) {
  struct Case {
    uint32_t angle;
    bool cosine;
    int32_t value;  // of sine_entry
    uint32_t a0;
  } cases[] = {
      {0x000, false, sine_entry(0), 0x00A46C},
      {0x01F, false, sine_entry(31), 0x00A46C},
      {0x100, false, sine_entry(256), 0x00A66C},
      {0x500, false, sine_entry(256), 0x00A66C},  // only bits 0-9 count
      {0x1C0, false, sine_entry(256 - 0xC0), 0x00A66C},
      {0x240, false, -sine_entry(0x40), 0x00A46C},
      {0x300, false, -sine_entry(256), 0x00A66C},
      {0x3FF, false, -sine_entry(1), 0x00A66C},
      {0x000, true, sine_entry(256), 0x00A66C},
      {0x140, true, -sine_entry(0x40), 0x00A46C},
      {0x2C0, true, -sine_entry(256 - 0xC0), 0x00A66C},
      {0xFFFF0310, true, sine_entry(0x10), 0x00A46C},
  };
  RoutineBoard b;
  for (unsigned k = 0; k <= 256; k++) b.rom16(0x00A46C + 2 * k, sine_entry(k));
  for (const Case &k : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << k.angle << (k.cosine ? " cos" : " sin"));
    tvn_ctx_t c = b.context(k.cosine ? 0x00A454 : 0x00A3F6), in = c;
    c.d[0] = in.d[0] = k.angle;
    CallResult r = b.call(k.cosine ? Kr_00A454 : Kr_00A3F6, c);
    ASSERT_EQ(r.rc, 0);
    EXPECT_EQ(int32_t(c.d[0]), k.value);
    EXPECT_EQ(c.a[0], k.a0);
    EXPECT_EQ(c.a[7], in.a[7] + 4);
    for (int n = 1; n < 8; n++) EXPECT_EQ(c.d[n], in.d[n]);
    EXPECT_TRUE(r.changed.empty());
  }
}

// ---- Direction and distance -------------------------------------------------

constexpr uint32_t DIRECTIONS = 0x00B9E0;
constexpr uint32_t DD_TABLES[4] = {0x00A71C, 0x00A92E, 0x00AB78, 0x00ADA8};
constexpr uint32_t DIR_TABLES[4] = {0x00AFFE, 0x00B1DC, 0x00B3F2, 0x00B5EE};
constexpr uint32_t DISTANCE_WORDS = 0x00B804;

// Entry m (byte offset, even) of the direction/distance table.
constexpr uint8_t direction_at(unsigned m) { return uint8_t(m / 2 * 3 + m / 128 * 7); }
constexpr uint8_t distance_at(unsigned m) { return uint8_t(m / 2 * 5 + m / 128 * 11 + 1); }
// Word k of word table t (0-3 direction and distance, 4-7 direction only, 8
// distance words).
constexpr uint16_t table_word(unsigned t, unsigned k) {
  return uint16_t(((k + 64 * t) & 0xFF) << 8 | ((3 * k + 17 * t) & 0xFF));
}

class Geometry : public ::testing::Test {
 protected:
  void SetUp() override {
    for (unsigned m = 0; m < 8192; m += 2) {
      b.rom8(DIRECTIONS + m, direction_at(m));
      b.rom8(DIRECTIONS + m + 1, distance_at(m));
    }
    for (unsigned k = 0; k < 128; k++) {
      for (unsigned q = 0; q < 4; q++) {
        b.rom16(DD_TABLES[q] + 2 * k, table_word(q, k));
        b.rom16(DIR_TABLES[q] + 2 * k, table_word(4 + q, k));
      }
      b.rom16(DISTANCE_WORDS + 2 * k, table_word(8, k));
    }
  }
  RoutineBoard b;
};

enum class Kind { longs, words };

// dx, dy in screen units, put as point 2 - point 1 in either form.
struct Points {
  int dx, dy;
};
// The long form is 24.8, hence the factor 256, with a fraction in the starting point. In the word
// form y starts at 0xFF00 and may wrap past 0; the 16-bit difference is still right.
tvn_ctx_t with_points(RoutineBoard &b, uint32_t entry, Kind kind, Points p) {
  tvn_ctx_t c = b.context(entry);
  if (kind == Kind::longs) {
    c.d[0] = 0x00123456;
    c.d[1] = 0xFFF01234;
    c.d[2] = c.d[0] + uint32_t(p.dx * 256);
    c.d[3] = c.d[1] + uint32_t(p.dy * 256);
  } else {
    c.d[0] = 0x55550123;  // upper words take no part
    c.d[1] = 0x6666FF00;
    c.d[2] = 0x77770000 | uint16_t(0x0123 + p.dx);
    c.d[3] = 0x88880000 | uint16_t(0xFF00 + p.dy);
  }
  return c;
}

// The direction byte o of the entry turned into the quadrant's direction.
uint8_t turned(uint8_t o, unsigned quadrant) {
  const uint8_t by_quadrant[4] = {o, uint8_t(128 - o), uint8_t(o + 128), uint8_t(256 - o)};
  return by_quadrant[quadrant];
}

// The worked examples: k = M >> 6, e = log2 k, R the row offset, m the entry.
struct Lookup {
  Points p;
  unsigned quadrant, k, e, row, entry;
};
// M is the larger of |dx| and |dy| plus 64. For (1000, 20) M = 1064, k = 16 and e = 4, so one
// table unit is 2^5 = 32. Rounded to the nearest unit, x is 31 and y is 1, giving row 1 * 128 and
// entry 128 + 2 * 31 = 190.
const Lookup LOOKUPS[] = {
    {{0, 0}, 0, 1, 0, 0, 0},
    {{100, 0}, 0, 2, 1, 0, 50},
    {{-100, 0}, 1, 2, 1, 0, 50},
    {{-100, -30}, 2, 2, 1, 1024, 1074},
    {{100, -30}, 3, 2, 1, 1024, 1074},
    {{3, 63}, 0, 1, 0, 4096, 4100},
    {{1000, 20}, 0, 16, 4, 128, 190},
    {{8127, 0}, 0, 127, 6, 0, 126},
    {{-8127, 8127}, 1, 127, 6, 8064, 8190},
};

TEST_F(Geometry, DirectionAndDistanceByQuadrant) {
  for (Kind kind : {Kind::longs, Kind::words})
    for (const Lookup &k : LOOKUPS) {
      SCOPED_TRACE(testing::Message() << (kind == Kind::longs ? "longs " : "words ") << k.p.dx << ","
                                      << k.p.dy);
      tvn_ctx_t c = with_points(b, kind == Kind::longs ? 0x00A6C2 : 0x00A6EA, kind, k.p), in = c;
      CallResult r = b.call(kind == Kind::longs ? Kr_00A6C2 : Kr_00A6EA, c);
      ASSERT_EQ(r.rc, 0);
      EXPECT_EQ(c.d[0] >> 16, in.d[0] >> 16);
      EXPECT_EQ(c.d[0] >> 8 & 0xFF, table_word(k.quadrant, k.k) >> 8u);
      // The distance byte is in table units, so it is scaled back by the same 2^(e + 1).
      EXPECT_EQ(c.d[1], uint32_t(distance_at(k.entry)) << (k.e + 1));
      EXPECT_EQ(c.d[2] & 0xFFFF, k.entry);
      EXPECT_EQ(c.d[3] & 0xFFFF, k.row);
      EXPECT_EQ(c.a[0], DIRECTIONS + 1 + k.entry);
      EXPECT_EQ(c.d[0] & 0xFF, turned(direction_at(k.entry), k.quadrant));
      EXPECT_EQ(c.a[7], in.a[7] + 4);
      EXPECT_EQ(c.d[4], in.d[4]);
      EXPECT_TRUE(r.changed.empty());
    }
}

TEST_F(Geometry, DirectionOnlyAndDistanceOnly) {
  for (const Lookup &k : LOOKUPS) {
    SCOPED_TRACE(testing::Message() << k.p.dx << "," << k.p.dy);
    tvn_ctx_t c = with_points(b, 0x00AFA4, Kind::longs, k.p), in = c;
    ASSERT_EQ(b.call(Kr_00AFA4, c).rc, 0);
    EXPECT_EQ(c.d[0] >> 8, (in.d[0] >> 16 << 8) | table_word(4 + k.quadrant, k.k) >> 8u);
    EXPECT_EQ(c.d[0] & 0xFF, turned(direction_at(k.entry), k.quadrant));
    // D1 changes only from k = 16 upwards, where it ends as 1 << e: 16 for (1000, 20).
    EXPECT_EQ(c.d[1], k.k >= 16 ? 1u << k.e : in.d[1]);
    EXPECT_EQ(c.d[2] & 0xFFFF, k.entry);
    EXPECT_EQ(c.d[3] & 0xFFFF, k.row);
    EXPECT_EQ(c.a[0], DIRECTIONS);

    for (Kind kind : {Kind::longs, Kind::words}) {
      c = with_points(b, 0, kind, k.p), in = c;
      ASSERT_EQ(b.call(kind == Kind::longs ? Kr_00B7B6 : Kr_00B7D2, c).rc, 0);
      EXPECT_EQ(c.d[0], (in.d[0] & 0xFFFF0000) | table_word(8, k.k));
      EXPECT_EQ(c.d[1], uint32_t(distance_at(k.entry)) << (k.e + 1));
      EXPECT_EQ(c.d[2] & 0xFFFF, k.entry);
      EXPECT_EQ(c.d[3] & 0xFFFF, k.row);
      EXPECT_EQ(c.a[0], DIRECTIONS);
    }
  }
}

// At 8128, k becomes 128, one past the tables, so D0 and D1 return all ones. D2 and D3 keep the
// magnitudes for the caller. In the long form only the low word is negated: -1 ends as 0xFFFF0001.
TEST_F(Geometry, FarPointsKeepTheirMagnitudes) {
  struct Case {
    Kind kind;
    Points p;
    uint32_t d2, d3;  // low words only for the word routines
  } cases[] = {
      {Kind::words, {8128, 0}, 8128, 0},
      {Kind::words, {-9000, 5}, 9000, 5},
      {Kind::longs, {8128, -1}, 8128, 0xFFFF0001},
      {Kind::longs, {-8200, 3}, 0xFFFF2008, 3},
  };
  for (const Case &k : cases)
    for (tvn_native_fn fn : {Kr_00A6C2, Kr_00A6EA, Kr_00AFA4, Kr_00B7B6, Kr_00B7D2}) {
      bool words = fn == Kr_00A6EA || fn == Kr_00B7D2;
      // A routine is run only on points in the form it takes.
      if (words != (k.kind == Kind::words)) continue;
      SCOPED_TRACE(testing::Message() << k.p.dx << "," << k.p.dy);
      tvn_ctx_t c = with_points(b, 0, k.kind, k.p);
      ASSERT_EQ(b.call(fn, c).rc, 0);
      EXPECT_EQ(c.d[0], 0xFFFFFFFFu);
      EXPECT_EQ(c.d[1], 0xFFFFFFFFu);
      EXPECT_EQ(words ? c.d[2] & 0xFFFF : c.d[2], k.d2);
      EXPECT_EQ(words ? c.d[3] & 0xFFFF : c.d[3], k.d3);
      EXPECT_EQ(c.a[0], DIRECTIONS);
    }
}

}  // namespace
