// The hinged object: its opening and closing steps, the damped drift, the
// geometry and frames made from the opening, the salvos while open, and
// its hit zones.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <vector>

#include "native/kr_routines.h"
#include "tests/game/routine_board.h"

namespace {

// Each test writes an object's state into a RoutineBoard's memory, runs one native routine on it
// with the record's address in a4, and compares memory and registers with worked-out values. The
// routines tested here meet through fields of that record: the motion steps move the opening and
// the phase, geometry and frames are made from the opening's whole part, salvos need the open
// phase, and the zone test uses both the phase and the part offsets. The tests seed those fields
// by hand, so a routine runs without the ones that would normally come before it. Registers left
// behind by a routine are part of the expected result too.
constexpr uint32_t REC = 0x413308;
constexpr uint32_t POS_X = REC + 8, POS_Y = REC + 12, VEL_X = REC + 24, VEL_Y = REC + 28;
constexpr uint32_t HIT_POINTS = REC + 54, HIT_FLASH = REC + 58;
// OPENING is a word with eight fraction bits and its high byte first, so peek8 at the same address
// gives the whole part: 0x3F0A reads as 0x3F, or 63. OPEN repeats that whole part as a word of its
// own.
constexpr uint32_t SALVO_FLAGS = REC + 117, OPENING = REC + 118;
constexpr uint32_t SALVO_DELAY = REC + 128, SALVO_INTERVAL = REC + 129, SALVOS_LEFT = REC + 130;
constexpr uint32_t PARTS = REC + 132, OPEN = REC + 164, OPEN_DONE = REC + 166;
// These are packed arrays of words: two angle rates, four reach rates, then two angles, two sines,
// two cosines and four frames. Element n is at the base plus 2 * n, and one index too far lands in
// the next array.
constexpr uint32_t ANGLE_RATES = REC + 168, REACH_RATES = REC + 172, ANGLES = REC + 180;
// PHASE is 1 when shut, 2 while opening, 3 when open and 4 while closing, as the motion tests
// below show.
constexpr uint32_t SINES = REC + 184, COSINES = REC + 188, FRAMES = REC + 192, PHASE = REC + 200;
constexpr uint32_t DESTROYED = REC + 202, ACCEL = REC + 208, SPEED = REC + 212;
constexpr uint32_t STEP_DELAY = REC + 252, STEP = REC + 253, ZONE_HITS = REC + 258, HIT_ZONE = REC + 260;

// Owns the board and the registers of the latest call. A routine works on the context in place, so
// the registers at entry survive only in the copy named in, and both are overwritten by the next
// run.
class Hinge {
 public:
  // With a zeroed record OPEN equals OPEN_DONE, which the geometry and frame routines take as
  // nothing to do. Tests that want their output must first give OPEN_DONE another value.
  Hinge() { b.fill(REC, 512, 0); }
  // For tests that look only at the return code, the registers and chosen addresses. The copy is
  // taken after a4 is set, so in holds exactly what the routine received.
  int run(tvn_native_fn fn, uint32_t entry) {
    c = b.context(entry);
    c.a[4] = REC;
    in = c;
    return b.call(fn, c).rc;
  }
  // Same set-up as run, but hands back the whole CallResult, so that a test can require its
  // changed list to be empty and so prove that no memory was altered.
  CallResult run_whole(tvn_native_fn fn, uint32_t entry) {
    c = b.context(entry);
    c.a[4] = REC;
    in = c;
    return b.call(fn, c);
  }
  RoutineBoard b;
  tvn_ctx_t c{}, in{};
};

// ---- Opening and closing ----------------------------------------------------------

TEST(HingeMotion, OpensIn47StepsAndIsHeldOpenByThe48th) {
  Hinge h;
  // The first step is this speed without its low eight bits, 0x200, so the speed must be seeded;
  // on a zeroed record the step counts below would not hold.
  h.b.poke32(SPEED, 0x20000);
  const struct {
    int call;
    uint16_t open, opening;
  } marks[] = {{1, 2, 0x200}, {2, 3, 0x3FF}, {46, 62, 0x3EF9}, {47, 63, 0x3F0A}};
  // The marks are sorted by call number, and next moves on only after a match, so a new mark has
  // to be added in call order and the limit of 4 raised. They show the steps shrinking: 0x200 on
  // call 1, 0x1FF on call 2 and 0x11 on call 47.
  unsigned next = 0;
  for (int n = 1; n <= 47; n++) {
    ASSERT_EQ(h.run(Kr_097088, 0x097088), 0);
    ASSERT_EQ(h.b.peek16(PHASE), 2) << n;
    ASSERT_EQ(h.c.d[0], h.b.peek16(OPEN)) << n;
    ASSERT_EQ(h.b.peek16(OPEN), h.b.peek8(OPENING)) << n;
    if (next < 4 && marks[next].call == n) {
      EXPECT_EQ(h.b.peek16(OPEN), marks[next].open) << n;
      EXPECT_EQ(h.b.peek16(OPENING), marks[next].opening) << n;
      next++;
    }
  }
  // The acceleration grows by 117 on each opening call and is cleared only by the call that ends
  // the movement.
  EXPECT_EQ(h.b.peek32(ACCEL), 47u * 117);
  // The 47th call already reached 63 but left the phase at 2. This one cuts the overshoot from
  // 0x3F0A to exactly 0x3F00, sets the phase and puts the acceleration and speed back, ready for a
  // movement the other way.
  ASSERT_EQ(h.run(Kr_097088, 0x097088), 0);
  EXPECT_EQ(h.b.peek16(PHASE), 3);
  EXPECT_EQ(h.b.peek16(OPENING), 0x3F00);
  EXPECT_EQ(h.b.peek32(ACCEL), 0u);
  EXPECT_EQ(h.b.peek32(SPEED), 0x20000u);
  EXPECT_EQ(h.c.d[0], 63u);
}

TEST(HingeMotion, ClosesIn46StepsAndTheNextCallEndsItClosed) {
  Hinge h;
  h.b.poke16(OPENING, 0x3F00);
  h.b.poke32(SPEED, 0x20000);
  // The first two steps, 0x200 and 0x1FF, are those of the opening. There 46 steps add up to
  // 0x3EF9; the same amount taken from 0x3F00 leaves 7, less than the 0x11 of a 47th step, which
  // is why the movement ends on the call after this loop.
  for (int n = 1; n <= 46; n++) {
    ASSERT_EQ(h.run(Kr_0970DA, 0x0970DA), 0);
    ASSERT_EQ(h.b.peek16(PHASE), 4) << n;
    ASSERT_EQ(h.c.d[0], h.b.peek8(OPENING)) << n;
    ASSERT_EQ(h.b.peek16(OPEN), h.b.peek8(OPENING)) << n;
    if (n == 1) {
      EXPECT_EQ(h.b.peek16(OPENING), 0x3D00);
    }
    if (n == 2) {
      EXPECT_EQ(h.b.peek16(OPENING), 0x3B01);
    }
  }
  ASSERT_EQ(h.run(Kr_0970DA, 0x0970DA), 0);
  EXPECT_EQ(h.b.peek16(PHASE), 1);
  EXPECT_EQ(h.b.peek16(OPENING), 0);
  EXPECT_EQ(h.b.peek16(OPEN), 0);
  EXPECT_EQ(h.b.peek32(ACCEL), 0u);
  EXPECT_EQ(h.b.peek32(SPEED), 0x20000u);
  EXPECT_EQ(h.c.d[0], 0u);
}

TEST(HingeMotion, ClosingFromShutOrBelowEndsAtOnce) {
  // Read as signed words, 0x8000 and 0xFF00 are negative, so an opening that has passed below zero
  // must end like one of exactly zero and must not count as a wide one.
  for (uint16_t opening : {uint16_t(0), uint16_t(0x8000), uint16_t(0xFF00)}) {
    SCOPED_TRACE(opening);
    Hinge h;
    h.b.poke16(OPENING, opening);
    // Stale values in the open word, acceleration and speed show that the ending call resets them
    // all, even when there was no distance left to close.
    h.b.poke16(OPEN, 7);
    h.b.poke32(ACCEL, 1234);
    h.b.poke32(SPEED, 0x5000);
    ASSERT_EQ(h.run(Kr_0970DA, 0x0970DA), 0);
    EXPECT_EQ(h.b.peek16(PHASE), 1);
    EXPECT_EQ(h.b.peek16(OPENING), 0);
    EXPECT_EQ(h.b.peek16(OPEN), 0);
    EXPECT_EQ(h.b.peek32(ACCEL), 0u);
    EXPECT_EQ(h.b.peek32(SPEED), 0x20000u);
  }
}

TEST(HingeMotion, DriftDampsXBy64thsAndYBy32nds) {
  const struct {
    int32_t vx, vx_after, vy, vy_after;
  } cases[] = {{64, 63, 31, 31}, {-64, -63, -32, -31}, {0x4000, 0x3F00, 0x4000, 0x3E00}, {-1, 0, -1, 0}};
  for (const auto &k : cases) {
    SCOPED_TRACE(k.vx);
    Hinge h;
    h.b.poke32(POS_X, 0x1000);
    h.b.poke32(POS_Y, 0x2000);
    h.b.poke32(VEL_X, uint32_t(k.vx));
    h.b.poke32(VEL_Y, uint32_t(k.vy));
    ASSERT_EQ(h.run(Kr_097282, 0x097282), 0);
    EXPECT_EQ(int32_t(h.b.peek32(VEL_X)), k.vx_after);
    EXPECT_EQ(int32_t(h.b.peek32(VEL_Y)), k.vy_after);
    // The position moves by the velocity after damping: 64 becomes 63 first, and x ends at 0x1000
    // + 63.
    EXPECT_EQ(h.b.peek32(POS_X), uint32_t(0x1000 + k.vx_after));
    EXPECT_EQ(h.b.peek32(POS_Y), uint32_t(0x2000 + k.vy_after));
    EXPECT_EQ(int32_t(h.c.d[0]), k.vy_after);
    EXPECT_EQ(int32_t(h.c.d[1]), k.vy >> 5);
  }
}

// ---- Geometry and frames ------------------------------------------------------------

constexpr uint32_t QUARTER_WAVE = 0x00A46C;
// 512 steps make half a turn, so a full circle is 1024 and index 256 is a right angle with the
// value 16384. The cosine helper mirrors the index, and since it is unsigned, an angle above 256
// would wrap to a huge one.
int16_t quarter(unsigned k) { return int16_t(std::lround(16384.0 * std::sin(k * 3.141592653589793 / 512.0))); }
// Sine and cosine of a 10-bit angle below 256 from the quarter wave.
int16_t sine10(unsigned a) { return quarter(a); }
int16_t cosine10(unsigned a) { return quarter(256 - a); }

// The table word loses 4 bits, so a full sine counts as 1024, or 10 bits; the radius carries 8
// fraction bits, and the shift by 18 removes both. For the word 16384 and radius 3847 that is
// 3939328 >> 18 = 15 units, returned as 0xF00. The cast comes before the left shift so that a
// negative offset is shifted as unsigned.
uint32_t part_offset(int16_t table_word, int16_t r) {
  return uint32_t((int32_t(int16_t(table_word >> 4)) * r) >> 18) << 8;
}

TEST(HingeGeometry, AnglesRadiiAndPartOffsetsFollowTheOpening) {
  const struct {
    uint16_t o;
    int16_t rate1, rate2;
    int16_t reach[4];
    uint16_t angle1, angle2;
    int16_t r[4];
  } cases[] = {
      {0, 3000, -3000, {100, 100, 100, 100}, 203, 234, {3847, 4290, 3235, 2109}},
      {10, -300, 500, {40, -20, 3000, 0}, 191, 253, {4247, 4090, int16_t(33235 - 65536), 2109}},
  };
  // The first case, at opening 0, shows the base angles and radii whatever the rates are. At
  // opening 10 an angle gains the product shifted down by 8, rounded down: -300 * 10 gives -12,
  // and 203 becomes 191. A radius gains the unshifted product and wraps at 16 bits: 3235 + 30000
  // is 33235, stored as -32301.
  for (const auto &k : cases) {
    SCOPED_TRACE(k.o);
    Hinge h;
    // The wave has 257 entries, because the cosine of angle 0 reads index 256.
    for (unsigned i = 0; i <= 256; i++) h.b.rom16(QUARTER_WAVE + 2 * i, uint16_t(quarter(i)));
    h.b.poke16(OPEN, k.o);
    h.b.poke16(OPEN_DONE, 0xFFFF);
    h.b.poke16(ANGLE_RATES, uint16_t(k.rate1));
    h.b.poke16(ANGLE_RATES + 2, uint16_t(k.rate2));
    for (uint32_t n = 0; n < 4; n++) h.b.poke16(REACH_RATES + 2 * n, uint16_t(k.reach[n]));
    ASSERT_EQ(h.run(Kr_097348, 0x097348), 0);
    EXPECT_EQ(h.b.peek16(ANGLES), k.angle1);
    EXPECT_EQ(h.b.peek16(ANGLES + 2), k.angle2);
    const int16_t s1 = sine10(k.angle1), c1 = cosine10(k.angle1), s2 = sine10(k.angle2), c2 = cosine10(k.angle2);
    EXPECT_EQ(int16_t(h.b.peek16(SINES)), s1 >> 4);
    EXPECT_EQ(int16_t(h.b.peek16(SINES + 2)), s2 >> 4);
    EXPECT_EQ(int16_t(h.b.peek16(COSINES)), c1 >> 4);
    EXPECT_EQ(int16_t(h.b.peek16(COSINES + 2)), c2 >> 4);
    EXPECT_EQ(h.b.peek32(PARTS), part_offset(c2, k.r[0])) << "part 0 lies along angle 2";
    EXPECT_EQ(h.b.peek32(PARTS + 4), part_offset(s2, k.r[0]));
    // Parts 1 to 3 share angle 1 and differ only in radius. Each part takes eight bytes, x from
    // the cosine and then y from the sine.
    for (uint32_t n = 1; n < 4; n++) {
      EXPECT_EQ(h.b.peek32(PARTS + 8 * n), part_offset(c1, k.r[n])) << n;
      EXPECT_EQ(h.b.peek32(PARTS + 8 * n + 4), part_offset(s1, k.r[n])) << n;
      EXPECT_EQ(h.b.peek32(PARTS + 8 * n) & 0xFF, 0u) << "whole screen units";
    }
    // These are the working values left after the last part, so they follow part 3: its y offset,
    // the first sine and its radius sign-extended to 32 bits.
    EXPECT_EQ(h.c.d[0], h.b.peek32(PARTS + 28));
    EXPECT_EQ(uint16_t(h.c.d[1]), h.b.peek16(SINES));
    EXPECT_EQ(h.c.d[1] >> 16, k.rate2 < 0 ? 0xFFFFu : 0u);
    EXPECT_EQ(h.c.d[2], uint32_t(int32_t(k.r[3])));
    EXPECT_EQ(h.c.d[3], 10u);
  }
}

TEST(HingeGeometry, NothingIsMadeForAnUnchangedOpening) {
  Hinge h;
  h.b.poke16(OPEN, 40);
  h.b.poke16(OPEN_DONE, 40);
  for (auto fn : {Kr_097348, Kr_0974A2}) {
    const CallResult r = h.run_whole(fn, 0x097348);
    ASSERT_EQ(r.rc, 0);
    EXPECT_TRUE(r.changed.empty());
    // Only the low word of d0 is loaded, with the opening that was compared; the high word and the
    // other data registers must come back as they went in.
    EXPECT_EQ(h.c.d[0], (h.in.d[0] & 0xFFFF0000) | 40);
    for (int n = 1; n < 8; n++) EXPECT_EQ(h.c.d[n], h.in.d[n]);
  }
}

TEST(HingeFrames, ShutOpenOrGrowingWithTheOpening) {
  const struct {
    uint16_t o;
    uint16_t frames[4];
  } cases[] = {
      {0, {0, 0, 0, 0}},
      {63, {0x05AB, 0x06AB, 0x08AB, 0x06AB}},  // only the high bytes
      {10, {200, 240, 330, 240}},
      {62, {1240, 1488, 2046, 1488}},
  };
  // Between the ends a frame word is the opening times 20, 24, 33 or 24, so 10 gives 200, 240, 330
  // and 240. At 62 the high bytes are 4, 5, 7 and 5, and full opening sets them straight to 5, 6,
  // 8 and 6.
  for (const auto &k : cases) {
    SCOPED_TRACE(k.o);
    Hinge h;
    // The filler tells a word write from a byte write: when shut the whole word is cleared, but
    // when fully open the low byte 0xAB has to survive.
    for (uint32_t n = 0; n < 4; n++) h.b.poke16(FRAMES + 2 * n, 0x12AB);
    h.b.poke16(OPEN, k.o);
    h.b.poke16(OPEN_DONE, 0xFFFF);
    ASSERT_EQ(h.run(Kr_0974A2, 0x0974A2), 0);
    for (uint32_t n = 0; n < 4; n++) EXPECT_EQ(h.b.peek16(FRAMES + 2 * n), k.frames[n]) << n;
    // Both ends return before any multiplying, so d1 is untouched and d0 holds just the opening.
    // Otherwise d0 keeps the last product, the opening times 24.
    if (k.o == 0 || k.o == 63) {
      EXPECT_EQ(h.c.d[0], (h.in.d[0] & 0xFFFF0000) | k.o);
      EXPECT_EQ(h.c.d[1], h.in.d[1]);
    } else {
      EXPECT_EQ(h.c.d[0], k.o * 24u);
      EXPECT_EQ(uint16_t(h.c.d[1]), k.o);
    }
  }
}

// ---- Salvos -----------------------------------------------------------------------

constexpr uint32_t GUN_OFFSETS = 0x096E4E, SHOT_CANCEL = 0x40231C;

// Whether the call fired: its second bullet's return address is left just
// below the entry stack pointer.
bool fired(Hinge &h) { return h.b.peek32(h.in.a[7] - 4) == 0x096E24; }

TEST(HingeSalvos, FireOnlyWhileOpen) {
  for (uint16_t phase : {1, 2, 4}) {
    SCOPED_TRACE(phase);
    Hinge h;
    h.b.poke16(PHASE, phase);
    // A running delay would be counted down by an open object, so it would show up in the changed
    // list if the phase were not tested first.
    h.b.poke8(SALVO_DELAY, 5);
    const CallResult r = h.run_whole(Kr_096D7C, 0x096D7C);
    ASSERT_EQ(r.rc, 0);
    EXPECT_TRUE(r.changed.empty()) << "not even the countdowns";
  }
}

TEST(HingeSalvos, ASeriesOfThreeSalvosOfThreeStepsAndTheNextSeriesAtOnce) {
  Hinge h;
  h.b.poke16(SHOT_CANCEL, 1);  // the bullets themselves are not wanted here
  h.b.poke16(PHASE, 3);
  h.b.poke8(SALVO_DELAY, 9);  // set again when the series is armed
  std::vector<int> fires;
  for (int n = 1; n <= 62; n++) {
    // The firing check reads a return address left on the stack. Without clearing it before every
    // call, one salvo would make all the later calls look like salvos.
    h.b.fill(TEST_STACK - 16, 16, 0);
    ASSERT_EQ(h.run(Kr_096D7C, 0x096D7C), 0);
    if (fired(h)) fires.push_back(n);
    // Call 61 fires the ninth and last step, and the series ends with the delay already set to 17
    // again. Call 62 still fires at once, because arming a new series sets the delay afresh.
    if (n == 61) {
      EXPECT_EQ(h.b.peek8(SALVOS_LEFT), 0);
      EXPECT_EQ(h.b.peek8(SALVO_FLAGS) & 2, 0) << "the series over";
      EXPECT_EQ(h.b.peek8(SALVO_DELAY), 17);
    }
  }
  // Steps of one salvo are 4 calls apart, since a step delay of 3 is counted out first. Salvos are
  // 18 calls apart, last step to first, for the interval of 17: 9 to 27 and 35 to 53.
  EXPECT_EQ(fires, (std::vector<int>{1, 5, 9, 27, 31, 35, 53, 57, 61, 62}));
  EXPECT_EQ(h.b.peek8(SALVO_INTERVAL), 17);
  EXPECT_EQ(h.b.peek8(SALVOS_LEFT), 3);
  EXPECT_EQ(h.b.peek8(STEP), 1);
  EXPECT_EQ(h.b.peek8(STEP_DELAY), 3);
}

TEST(HingeSalvos, EachStepFiresFromBothGunsOfItsRow) {
  Hinge h;
  h.b.poke16(SHOT_CANCEL, 1);
  h.b.poke16(PHASE, 3);
  // Flag 2 marks a series as under way, so the step set below is kept and not started again from
  // the first. The delays are zero, so this call fires.
  h.b.poke8(SALVO_FLAGS, 2);
  h.b.poke8(STEP, 1);
  h.b.poke32(POS_X, 0x50000);
  h.b.poke32(POS_Y, 0x60000);
  const int16_t row[4] = {0x0300, -0x0400, -0x0500, 0x0600};
  // A row is 8 bytes, an x and y offset for each of two guns, so step 1 reads from 8 bytes into
  // the table.
  for (uint32_t n = 0; n < 4; n++) h.b.rom16(GUN_OFFSETS + 8 + 2 * n, uint16_t(row[n]));
  ASSERT_EQ(h.run(Kr_096D7C, 0x096D7C), 0);
  EXPECT_TRUE(fired(h));
  // The second gun is handled last, so d0 and d1 hold its position: the object's plus the row's
  // second pair, 0x4FB00 and 0x60600.
  EXPECT_EQ(h.c.d[0], 0x50000u - 0x500);
  EXPECT_EQ(h.c.d[1], 0x60000u + 0x600);
  EXPECT_EQ(h.c.d[4], 0x50001u);
  EXPECT_EQ(h.c.a[0], POS_X);
  EXPECT_EQ(h.b.peek8(STEP), 2);
  EXPECT_EQ(h.b.peek8(STEP_DELAY), 3);
}

// ---- Hit zones -----------------------------------------------------------------------

constexpr uint32_t CENTRE_LISTS = 0x097A48, PART0_LISTS = 0x097A60, PART_LISTS = 0x097A7C, CORE_LISTS = 0x097AB0;
constexpr uint32_t CORE_LIST = 0x0C1000, PART_LIST = 0x0C1100, CENTRE_LIST = 0x0C1200, EMPTY_LIST = 0x0C1300;
constexpr uint32_t SHOT_COUNT = 0x404308, SHOT_TABLE = 0x404310, SHOT_FLAGS = 0x40F800;
constexpr uint32_t TARGETABLE = 0x404B12, PLAYER_1 = 0x404B14, PLAYER_2 = 0x404C14;
constexpr uint32_t KILL_TALLY = 0x4038CE, GAME_FLAGS = 0x4022E4, SCORE_1 = 0x4022EA;
constexpr int32_t X = 0x100000, Y = 0x80000;
// Falling distances put part 3 innermost, which the zones follow from the inside out: zones 1 and
// 2 are part 3 on the right and left, zones 7 and 8 are part 0.
constexpr int32_t PART_X[4] = {120, 100, 80, 60};  // parts 0..3, in screen units

// A list is a word holding the number of boxes less one, then four signed bytes per box in the
// order x min, y min, x max, y max. No boxes would give 0xFFFF, the same count as the empty list.
void list(RoutineBoard &b, uint32_t at, std::vector<std::vector<int8_t>> boxes) {
  b.rom16(at, uint16_t(boxes.size() - 1));
  for (size_t n = 0; n < boxes.size(); n++)
    for (size_t e = 0; e < 4; e++) b.rom8(at + 2 + 4 * uint32_t(n) + uint32_t(e), uint8_t(boxes[n][e]));
}

// The object open at (X, Y): core boxes at -40..-30, -10..10 and 30..40
// units, each part's box 2..6 units out from its offset (mirrored on the
// right), the centre box far off.
class Zones : public Hinge {
 public:
  Zones() {
    list(b, CORE_LIST, {{-40, -40, -30, -30}, {-10, -10, 10, 10}, {30, 30, 40, 40}});
    list(b, PART_LIST, {{2, -2, 6, 2}});
    list(b, CENTRE_LIST, {{-100, -100, -90, -90}});
    b.rom16(EMPTY_LIST, 0xFFFF);
    // The list tables overlap as their frame bytes allow: only the entries
    // of frame 0 (and frame 1 of the core) are set.
    for (uint32_t n : {0, 1}) b.rom32(CORE_LISTS + 4 * n, CORE_LIST);
    for (uint32_t n : {0, 2, 4}) b.rom32(PART_LISTS + 4 * n, PART_LIST);
    b.rom32(PART0_LISTS, PART_LIST);
    b.rom32(CENTRE_LISTS, CENTRE_LIST);
    b.poke32(POS_X, uint32_t(X));
    b.poke32(POS_Y, uint32_t(Y));
    for (uint32_t p = 0; p < 4; p++) {
      b.poke32(PARTS + 8 * p, uint32_t(PART_X[p] * 256));
      // 3584 is 14 units of 256. The zone test takes that much off, and the tests below expect a y
      // offset of 0.
      b.poke32(PARTS + 8 * p + 4, 3584);  // level with the object once raised
    }
    b.poke16(PHASE, 3);
    b.poke16(HIT_POINTS, 1000);
    b.poke16(HIT_FLASH, 0xFFFF);
    b.poke16(ZONE_HITS, 5);
    b.poke16(SHOT_COUNT, 0xFFFF);
    // With no targetable player, shots are spent but yield no damage, so no zone could be reported
    // as hit.
    b.poke8(TARGETABLE, 1);
    for (uint32_t p : {PLAYER_1, PLAYER_2}) {
      b.poke32(p + 64, 0x70000000);  // bodies far away
      b.poke32(p + 68, 0x70000001);
      b.poke32(p + 72, 0x70000000);
      b.poke32(p + 76, 0x70000001);
    }
  }
  // A shot over units x1..x2 (inclusive, relative to the object) at y 0.
  void shot(int32_t x1, int32_t x2, uint16_t damage) {
    // The count is kept less one, so 0xFFFF is read as -1 and the first shot gets index 0. Sign
    // extension matters here: as an unsigned value it would give index 65536.
    const uint32_t n = uint32_t(int16_t(b.peek16(SHOT_COUNT)) + 1), e = SHOT_TABLE + 32 * n;
    b.poke16(SHOT_COUNT, uint16_t(n));
    b.poke32(e + 0, uint32_t(Y));
    b.poke32(e + 4, uint32_t(Y + 255));
    b.poke32(e + 8, uint32_t(X + x1 * 256));
    b.poke32(e + 12, uint32_t(X + x2 * 256 + 255));
    b.poke16(e + 16, 0);
    b.poke16(e + 18, damage);
    b.poke32(e + 28, SHOT_FLAGS + n);
    b.poke8(SHOT_FLAGS + n, 3);
  }
  // A shot over units x1..x2 at y units y1.
  void shot_at(int32_t x1, int32_t x2, int32_t y1, uint16_t damage) {
    // The base call must come first, since it adds the entry and raises the count that then serves
    // as the index of the entry to move.
    shot(x1, x2, damage);
    const uint32_t e = SHOT_TABLE + 32 * b.peek16(SHOT_COUNT);
    b.poke32(e + 0, uint32_t(Y + y1 * 256));
    b.poke32(e + 4, uint32_t(Y + y1 * 256 + 255));
  }
};

// Indexed by zone, 0 for the core up to 9 for the centre. A hit takes the return address of its
// box test off the stack into a0, which shows which of the ten tests ended the search.
constexpr uint32_t ZONE_RETURNS[10] = {0x0976BE, 0x09770C, 0x097742, 0x097774, 0x0977AA,
                                       0x0977DC, 0x097812, 0x097844, 0x097878, 0x097894};

TEST(HingeZones, TheCoreTakesTheDamageAndTheBoxTestsReturnAddressEndsInA0) {
  Zones z;
  z.shot(-5, 58, 0x4123);  // over the core and zone 1: the core counts
  ASSERT_EQ(z.run(Kr_0976A6, 0x0976A6), 0);
  EXPECT_EQ(z.b.peek16(HIT_ZONE), 0);
  EXPECT_EQ(z.b.peek16(ZONE_HITS), 6);
  // The credit bit 14 is not damage: 0x4123 takes 0x123, or 291, and leaves 709 points.
  EXPECT_EQ(z.b.peek16(HIT_POINTS), 1000 - 0x123);
  EXPECT_EQ(z.b.peek16(HIT_FLASH), 1);
  EXPECT_EQ(uint16_t(z.c.d[0]), 0x123);
  EXPECT_EQ(uint16_t(z.c.d[1]), 0x4123);
  EXPECT_EQ(uint16_t(z.c.d[6]), 1) << "the second of three boxes";
  EXPECT_EQ(z.c.a[2], CORE_LIST + 2 + 8);
  EXPECT_EQ(z.c.a[0], ZONE_RETURNS[0]);
  EXPECT_EQ(z.c.a[7], z.in.a[7]) << "the caller's return address left for the wrapper's pop";
}

TEST(HingeZones, TheCoreBonusOnItsSecondToLastBox) {
  const struct {
    uint8_t core_frame;
    int32_t x;  // the core box hit
    uint16_t damage, taken;
  } cases[] = {
      {1, 0, 0x40, 0x44}, {1, 35, 0x40, 0x40}, {1, -35, 0x40, 0x40}, {0, 0, 0x40, 0x40},
      {1, 0, 0x4040, 0x44},  // the credit bit shifted into bit 10 is masked off
      {1, 0, 0x8040, 0x44},
      {1, 0, 0x0300, 0x0330},
  };
  // Both core frames use the same box list, so the frame alone switches the bonus on. It adds a
  // sixteenth: 0x40 becomes 0x44 and 0x300 becomes 0x330. All the amounts stay below 1000 points,
  // clear of the fatal path.
  for (const auto &k : cases) {
    SCOPED_TRACE(testing::Message() << int(k.core_frame) << " " << k.x << " " << k.damage);
    Zones z;
    z.b.poke8(FRAMES + 6, k.core_frame);
    // The core boxes lie on a diagonal, so y has to move along with x to reach the first or last
    // one.
    z.shot_at(k.x, k.x, k.x, k.damage);
    ASSERT_EQ(z.run(Kr_0976A6, 0x0976A6), 0);
    EXPECT_EQ(z.b.peek16(HIT_ZONE), 0);
    EXPECT_EQ(uint16_t(z.c.d[0]), k.taken);
    EXPECT_EQ(z.b.peek16(HIT_POINTS), 1000 - k.taken);
  }
}

TEST(HingeZones, PartsAbsorbShotsInZoneOrderWithoutDamage) {
  const struct {
    int32_t x1, x2;
    uint16_t zone;
  } cases[] = {
      {54, 58, 1},  {-58, -54, 2}, {74, 78, 3},   {-78, -74, 4},   {94, 98, 5},
      {-98, -94, 6}, {114, 118, 7}, {-118, -114, 8}, {54, 78, 1},  // over two parts: the lower zone
      {-78, -54, 2},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.x1);
    Zones z;
    z.b.poke16(HIT_FLASH, 0x8000);
    z.shot(k.x1, k.x2, 0x77);
    ASSERT_EQ(z.run(Kr_0976A6, 0x0976A6), 0);
    EXPECT_EQ(z.b.peek16(HIT_ZONE), k.zone);
    EXPECT_EQ(z.b.peek16(ZONE_HITS), 6);
    EXPECT_EQ(z.b.peek16(HIT_POINTS), 1000);
    EXPECT_EQ(z.b.peek16(HIT_FLASH), 1) << "the flash restarts";
    EXPECT_EQ(uint16_t(z.c.d[0]), 0);
    EXPECT_EQ(z.c.a[0], ZONE_RETURNS[k.zone]);
    // Integer division pairs the zones: 7 / 2 and 6 / 2 are both 3, for zones 1 and 2. Odd zones
    // are on the right, even ones use the mirrored x offset.
    const uint32_t p = (8 - k.zone) / 2;  // zones 1, 2: part 3 ... zones 7, 8: part 0
    EXPECT_EQ(z.b.peek32(REC + 216), uint32_t(k.zone & 1 ? PART_X[p] * 256 : -PART_X[p] * 256));
    EXPECT_EQ(z.b.peek32(REC + 220), 0u);
    EXPECT_EQ(z.c.a[7], z.in.a[7]);
  }
}

TEST(HingeZones, TheCentreAbsorbsAndAMissEndsAtMinusOne) {
  Zones z;
  z.shot_at(-95, -95, -95, 0x10);
  ASSERT_EQ(z.run(Kr_0976A6, 0x0976A6), 0);
  EXPECT_EQ(z.b.peek16(HIT_ZONE), 9);
  EXPECT_EQ(z.c.a[0], ZONE_RETURNS[9]);
  EXPECT_EQ(z.b.peek32(REC + 216), 0u);
  EXPECT_EQ(z.b.peek16(HIT_POINTS), 1000);

  Zones miss;
  miss.shot(200, 210, 0x10);
  ASSERT_EQ(miss.run(Kr_0976A6, 0x0976A6), 0);
  EXPECT_EQ(miss.b.peek16(HIT_ZONE), 0xFFFF);
  EXPECT_EQ(miss.b.peek16(ZONE_HITS), 5);
  EXPECT_EQ(miss.b.peek16(HIT_FLASH), 0xFFFF);
  EXPECT_EQ(miss.c.a[0], SENTINEL_RETURN);
  // A miss pops the caller's own return address into a0, so the stack ends 4 higher than at entry,
  // while a hit leaves it level.
  EXPECT_EQ(miss.c.a[7], miss.in.a[7] + 4);
  EXPECT_EQ(uint16_t(miss.c.d[1]), 0);
  // The box counter has run past its last box to -1, and a2 stands just behind the centre list's
  // only box.
  EXPECT_EQ(uint16_t(miss.c.d[6]), 0xFFFF);
  EXPECT_EQ(miss.c.a[2], CENTRE_LIST + 2 + 4);
}

TEST(HingeZones, AnEmptyCoreListGoesOnToThePartsAndEmptyListsTestNothing) {
  Zones z;
  z.b.rom32(CORE_LISTS, EMPTY_LIST);
  // The shot covers both the core and zone 1, so zone 1 can be reported only if the empty core
  // list is passed over.
  z.shot(-5, 58, 0x40);
  ASSERT_EQ(z.run(Kr_0976A6, 0x0976A6), 0);
  EXPECT_EQ(z.b.peek16(HIT_ZONE), 1);
  EXPECT_EQ(z.b.peek16(HIT_POINTS), 1000);

  Zones none;
  none.b.rom32(CENTRE_LISTS, EMPTY_LIST);
  ASSERT_EQ(none.run(Kr_0976A6, 0x0976A6), 0);
  EXPECT_EQ(none.b.peek16(HIT_ZONE), 0xFFFF);
  EXPECT_EQ(uint16_t(none.c.d[6]), 0xFFFF) << "the negative count of the empty centre list";
  EXPECT_EQ(none.c.a[2], EMPTY_LIST + 2);
}

TEST(HingeZones, WhileShutShotsAreOnlyStopped) {
  Zones z;
  z.b.poke16(PHASE, 1);
  z.shot(-5, 58, 0x40);
  z.shot(200, 210, 0x40);
  ASSERT_EQ(z.run(Kr_0976A6, 0x0976A6), 0);
  EXPECT_EQ(z.b.peek16(HIT_ZONE), 0xFFFF) << "every zone tested";
  EXPECT_EQ(z.b.peek16(ZONE_HITS), 5);
  EXPECT_EQ(z.b.peek16(HIT_POINTS), 1000);
  // The flags go from 3 to 0 and not to 0x0C: the alive bits are cleared without hit marks, as in
  // the shield test of the hit-box tests.
  EXPECT_EQ(z.b.peek8(SHOT_FLAGS + 0), 0) << "the shot over the object can no longer hit";
  EXPECT_EQ(z.b.peek8(SHOT_FLAGS + 1), 3);
  EXPECT_EQ(z.c.a[0], SENTINEL_RETURN);
  EXPECT_EQ(z.c.a[7], z.in.a[7] + 4);
  EXPECT_EQ(z.c.d[7], z.in.d[7]);
}

TEST(HingeZones, TheFatalHitScoresAndMarksTheObjectDestroyed) {
  Zones z;
  z.b.poke16(HIT_POINTS, 0x20);
  z.b.poke8(GAME_FLAGS, 0x80);
  z.b.poke16(0x4022E6, 0x0100);  // player 1 in the game
  z.b.poke32(SCORE_1, 0x00001234);
  z.b.poke16(KILL_TALLY, 100);
  z.shot(0, 0, 0x4040);
  ASSERT_EQ(z.run(Kr_0976A6, 0x0976A6), 0);
  // Hit points are not held at zero; 0x20 less 0x40 is stored as -0x20. Core frame 0 gives no
  // bonus here.
  EXPECT_EQ(int16_t(z.b.peek16(HIT_POINTS)), 0x20 - 0x40);
  EXPECT_EQ(z.b.peek32(SCORE_1), 0x00011234u);
  EXPECT_EQ(z.b.peek16(KILL_TALLY), 115);
  EXPECT_EQ(z.b.peek16(DESTROYED), 0xFFFF);
  EXPECT_EQ(z.b.peek16(HIT_FLASH), 0xFFFF);
  EXPECT_EQ(z.c.d[0], 0x10000u);
  // The box test's return address had already been popped, so the score call reused its stack
  // slot. This pins the order: hit test first, score afterwards.
  EXPECT_EQ(z.b.peek32(z.in.a[7] - 4), 0x0979E0u) << "the score's return address over the box test's";
  EXPECT_EQ(z.c.a[7], z.in.a[7]);
}

}  // namespace
