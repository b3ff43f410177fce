// The carrier enemy and its helpers: the once-only four-bullet volley, the
// set-up from depth, the climb, the open phase's sub-phases and frees, the
// child launch's direction tries, and the two target pickers.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>

#include "native/kr_routines.h"
#include "tests/game/gun_flyer_fixture.h"
#include "tests/game/routine_board.h"
#include "tests/game/routine_expect.h"

namespace {

// The carrier's record, 384 bytes with the fields below at fixed offsets. Positions count 256 to a
// screen unit. A type word of 0 means that the record is free, which is how the tests tell that a
// carrier has gone.
constexpr uint32_t REC = 0x413C08;
constexpr uint32_t TYPE = REC, STATE = REC + 4, POS_X = REC + 8, POS_Y = REC + 12, POS_Z = REC + 16;
constexpr uint32_t VEL_Y = REC + 28, HIT_POINTS = REC + 54, HIT_FLASH = REC + 58, LOCKS = REC + 60;
constexpr uint32_t VARIANT = REC + 65, SIDE = REC + 66, ATTR = REC + 70;
constexpr uint32_t EXTENT_X = REC + 96, EXTENT_Y = REC + 100, PHASE = REC + 112, SUB_PHASE = REC + 114;
constexpr uint32_t OPENING = REC + 120, LAUNCHED = REC + 122, CLIMBED = REC + 134;
constexpr uint32_t LAST_DIRECTION = REC + 138, COUNTDOWN = REC + 139, INTERVAL = REC + 140, ANIM = REC + 368;

// PHASES is a table of code addresses in ROM; CLIMB and OPEN are the two addresses the native
// routines are shown to carry out from it.
constexpr uint32_t PHASES = 0x04EA8C, CLIMB = 0x04EA98, OPEN = 0x04EC82;
constexpr uint32_t INTERVALS = 0x04EA28, SPEEDS = 0x04EA38;
constexpr uint32_t PLAYER_1 = 0x404B14, PLAYER_2 = 0x404C14;
constexpr uint32_t IN_PLAY = 0x404B11, TARGETABLE = 0x404B12, CAMERA_X = 0x405698, RNG = 0x4000F6;
constexpr uint32_t KILL_TALLY = 0x4038CE;
constexpr uint32_t LASER_1 = 0x40C600;  // player 1's first laser record

// A carrier record on a quiet board with the camera at 0: nothing shoots
// it, nobody can lock on, the lists are empty.
class Carrier {
 public:
  Carrier() {
    gun_flyer::quiet_world(b);
    b.poke32(CAMERA_X, 0);
    b.fill(REC, 384, 0);
    b.poke16(TYPE, 5);
    b.poke16(HIT_FLASH, 0xFFFF);
    phases(OPEN, OPEN, OPEN);
    b.rom8(INTERVALS, 7);
    b.rom32(SPEEDS, uint32_t(-0x300));
  }
  void phases(uint32_t p0, uint32_t p1, uint32_t p2) {
    // Phase p is looked up at PHASES + 4 x p, so pointing the entries at CLIMB or OPEN picks the
    // code that a start or a state call reaches.
    b.rom32(PHASES, p0);
    b.rom32(PHASES + 4, p1);
    b.rom32(PHASES + 8, p2);
  }
  // The open phase at (x, y) screen units, still.
  void open_at(int32_t x, int32_t y, uint16_t sub) {
    b.poke32(POS_X, uint32_t(x));
    b.poke32(POS_Y, uint32_t(y));
    b.poke16(SUB_PHASE, sub);
    b.poke16(HIT_POINTS, 100);
  }
  // Laser 0 of player 1 locked on the carrier and striking.
  void striking_laser() {
    // A laser hurts the carrier when its bit is set in LOCKS and the word at byte 72 of its own
    // record is set. It then takes 16 hit points in a call.
    b.poke8(LOCKS, 1);
    b.poke16(LASER_1 + 72, 1);
    b.poke8(TARGETABLE, 1);
  }
  int run(tvn_native_fn fn, uint32_t entry, tvn_ctx_t *out = nullptr) {
    tvn_ctx_t c = b.context(entry);
    c.a[4] = REC;
    const int rc = b.call(fn, c).rc;
    if (out) *out = c;
    return rc;
  }
  RoutineBoard b;
};

// ---- Volley -------------------------------------------------------------------------

constexpr uint32_t BULLETS = 0x40E220, BULLET_SIZE = 36;

class Volley : public Carrier {
 public:
  Volley() {
    b.poke8(IN_PLAY, 1);
    b.poke16(0x40231C, 0);
    b.fill(BULLETS, 48 * BULLET_SIZE, 0xFF);
    const uint32_t row = 0x3CB80 + 12 * 7;
    b.rom32(row, 0);
    b.rom32(row + 4, 0x03D000);
    b.rom32(row + 8, 0x03D100);
    b.rom16(0x03D100, 5);
    // With an axis value of 0x4000 this speed gives 0x100 x 0x4000 x 64 >> 16 = 4096, the velocity
    // the volley test expects.
    b.rom16(0x3C59C, 0x100);
    // Directions 0, 64, 128 and 192 along the axes; the cosine table is the
    // sine table 64 steps on.
    const int16_t sine[5] = {0, 0x4000, 0, -0x4000, 0};
    // Five points a quarter turn apart are enough: direction 192 reads its cosine at 192 + 64 =
    // 256, the fifth.
    for (int q = 0; q < 5; q++) b.rom16(0x9EF6 + 2 * 64 * q, uint16_t(sine[q]));
    // These two are the low words of the longs called EXTENT_X and EXTENT_Y. The volley has its
    // own use for them: REC + 102 becomes 1 once it has been fired.
    b.poke16(REC + 98, 1);
    b.poke16(REC + 102, 0);
    const uint8_t dirs[4] = {0, 64, 128, 192};
    // Two offset pairs serve four bullets: directions 0 and 64 use (0x1000, 0x200) and (0x3000,
    // -0x400) as they stand, 128 and 192 use the same pairs with x negated.
    for (uint32_t i = 0; i < 4; i++) b.rom8(0x04D910 + i, dirs[i]);
    b.rom32(0x04D8DC, 0x1000);
    b.rom32(0x04D8E0, 0x200);
    b.rom32(0x04D8E4, 0x3000);
    b.rom32(0x04D8E8, uint32_t(-0x400));
    b.poke32(POS_X, 0x100000);
    b.poke32(POS_Y, 0x80000);
  }
  // Every taken entry: position and velocity.
  std::set<std::tuple<int32_t, int32_t, int32_t, int32_t>> taken() {
    std::set<std::tuple<int32_t, int32_t, int32_t, int32_t>> s;
    for (uint32_t e = BULLETS; e < BULLETS + 48 * BULLET_SIZE; e += BULLET_SIZE)
      if (!(b.peek32(e) & 0x80000000))
        s.insert({int32_t(b.peek32(e + 12)), int32_t(b.peek32(e + 16)), int32_t(b.peek32(e + 20)),
                  int32_t(b.peek32(e + 24))});
    return s;
  }
};

TEST(CarrierVolley, FiresTwoMirroredPairsAlongTheirDirectionsOnce) {
  Volley t;
  ASSERT_EQ(t.run(Kr_04D828, 0x04D828), 0);
  const int32_t x = 0x100000, y = 0x80000;
  const std::set<std::tuple<int32_t, int32_t, int32_t, int32_t>> want = {
      {x + 0x1000, y + 0x200, 4096, 0},
      {x + 0x3000, y - 0x400, 0, 4096},
      {x - 0x1000, y + 0x200, -4096, 0},
      {x - 0x3000, y - 0x400, 0, -4096},
  };
  EXPECT_EQ(t.taken(), want);
  EXPECT_EQ(t.b.peek16(REC + 102), 1);

  // Fired: a second call writes nothing at all.
  tvn_ctx_t c = t.b.context(0x04D828);
  c.a[4] = REC;
  expect_call(t.b, Kr_04D828, c, Want{});
}

// The fired mark is set although no bullet stays in the pool, so the volley is spent and does not
// come later when a player joins.
TEST(CarrierVolley, NobodyInPlayTakesNoBulletButStillCountsAsFired) {
  Volley t;
  t.b.poke8(IN_PLAY, 0);
  ASSERT_EQ(t.run(Kr_04D828, 0x04D828), 0);
  EXPECT_TRUE(t.taken().empty());
  EXPECT_EQ(t.b.peek16(REC + 102), 1);
}

TEST(CarrierVolley, GivesUpWhenABulletCannotBeTaken) {
  {
    Volley t;
    t.b.poke16(0x40231C, 1);
    EXPECT_EQ(t.run(Kr_04D828, 0x04D828), -1) << "shots cancelled";
  }
  {
    Volley t;
    // Entry 0 stays free and a zero long marks the other 47 busy, so the first bullet finds room
    // and the second does not.
    t.b.fill(BULLETS + BULLET_SIZE, 47 * BULLET_SIZE, 0);  // one entry free
    EXPECT_EQ(t.run(Kr_04D828, 0x04D828), -1) << "the pool runs full";
  }
}

// ---- Start and climb ----------------------------------------------------------------

TEST(CarrierStart, TheBoxAndStartHeightFollowTheDepth) {
  // The rows fit d = 256 + z / 256, an x extent of 184 x d + 4096 and a y extent of 160 x d +
  // 6144. For z = -0x8000, d is 128, which gives 27648 = 0x6C00 and 26624 = 0x6800.
  const struct {
    int32_t z;
    uint32_t extent_x, extent_y;
  } cases[] = {
      {0, 0xC800, 0xB800},  // d = 256
      {0x10000, 0x18000, 0x15800},
      {-0x8000, 0x6C00, 0x6800},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.z);
    Carrier t;
    t.phases(CLIMB, OPEN, OPEN);
    t.b.poke32(POS_Z, uint32_t(k.z));
    ASSERT_EQ(t.run(Kr_04E968, 0x04E968), 0);
    EXPECT_EQ(t.b.peek32(EXTENT_X), k.extent_x);
    EXPECT_EQ(t.b.peek32(EXTENT_Y), k.extent_y);
    EXPECT_EQ(t.b.peek32(POS_Y), k.extent_y - 1024) << "placed at the extent, then one climb step";
    EXPECT_EQ(t.b.peek16(HIT_POINTS), 73);
    EXPECT_EQ(t.b.peek32(STATE), 0x04EA80u);
    // The climb lowers y and ends at 0x9000 or less. The third row gets there in its first step:
    // 0x6800 - 0x400 = 0x6400.
    EXPECT_EQ(t.b.peek16(PHASE), k.extent_y - 1024 <= 0x9000 ? 1 : 0) << "a start this shallow has climbed";
    EXPECT_EQ(t.b.peek16(ATTR), 34);
    EXPECT_EQ(t.b.peek8(LAST_DIRECTION), 192);
    EXPECT_EQ(t.b.peek16(REC + 130), 0xFFFF);
    EXPECT_EQ(t.b.peek8(INTERVAL), 7);
    EXPECT_EQ(t.b.peek16(REC + 56), 0xC000);
    EXPECT_NE(t.b.peek16(TYPE), 0);
  }
}

TEST(CarrierStart, TheVariantStartsInItsOwnPhaseWithMoreHitPoints) {
  Carrier t;
  // The variant begins in phase 2, so OPEN stands third in the table and the start runs it at
  // once. Its speed comes from ROM, -0x300 here, instead of the plain carrier's step of 1024.
  t.phases(CLIMB, CLIMB, OPEN);
  t.b.poke8(VARIANT, 1);
  ASSERT_EQ(t.run(Kr_04E968, 0x04E968), 0);
  EXPECT_EQ(t.b.peek16(PHASE), 2);
  EXPECT_EQ(t.b.peek16(HIT_POINTS), 121);
  EXPECT_EQ(int32_t(t.b.peek32(VEL_Y)), -0x300);
  EXPECT_EQ(t.b.peek32(POS_Y), 0xB800u - 0x300) << "the open phase moved it";
  EXPECT_EQ(t.b.peek16(ATTR), 28);
}

TEST(CarrierStart, TheClimbEndsAtItsTopAndSetsUpTheAnimation) {
  // From the start height 0xB800 the two speeds reach 0x9000 and 0x9001, one on either side of the
  // climb's end.
  for (int32_t speed : {-0x2800, -0x27FF}) {
    SCOPED_TRACE(speed);
    Carrier t;
    t.phases(CLIMB, CLIMB, CLIMB);
    t.b.poke8(VARIANT, 1);
    t.b.rom32(SPEEDS, uint32_t(speed));
    // The animation set up at the top takes a routine address from one table and a script address
    // from another. The script's first step is a long and a word, six bytes, so the pointer kept
    // at ANIM + 4 is 0x0F0006, just past it.
    t.b.rom32(0x047ECC + 24, 0x029BD8);
    t.b.rom32(0x047EEC + 12, 0x0F0000);
    t.b.rom32(0x0F0000, 0xC5000);
    t.b.rom16(0x0F0004, 2);
    ASSERT_EQ(t.run(Kr_04E968, 0x04E968), 0);
    const bool ends = speed == -0x2800;  // reaches 0x9000 exactly
    EXPECT_EQ(t.b.peek16(PHASE), ends ? 3 : 2);
    EXPECT_EQ(t.b.peek16(CLIMBED), ends ? 1 : 0);
    if (ends) {
      EXPECT_EQ(t.b.peek16(ANIM), 0xFFFF);
      EXPECT_EQ(t.b.peek16(ANIM + 2), 2);
      EXPECT_EQ(t.b.peek32(ANIM + 4), 0x0F0006u);
      EXPECT_EQ(t.b.peek32(ANIM + 8), 0xC5000u);
      EXPECT_EQ(t.b.peek32(ANIM + 12), 0x029BD8u);
    }
  }
}

TEST(CarrierStart, AClimbOutsideTheBoxFreesTheCarrierAndReleasesItsLocks) {
  // 0xC800 is the x extent at z = 0. A position on the edge stays; one beyond it on either side
  // frees the record, clears LOCKS and writes 0xFF to byte 74 of the laser that had it locked.
  for (uint32_t x : {0xC800u, 0xC801u, uint32_t(-0xC801)}) {
    SCOPED_TRACE(x);
    Carrier t;
    t.phases(CLIMB, OPEN, OPEN);
    t.b.poke32(POS_X, x);
    t.b.poke8(LOCKS, 1);
    t.b.poke8(LASER_1 + 74, 0);
    ASSERT_EQ(t.run(Kr_04E968, 0x04E968), 0);
    const bool freed = x != 0xC800u;
    EXPECT_EQ(t.b.peek16(TYPE) == 0, freed);
    EXPECT_EQ(t.b.peek8(LASER_1 + 74), freed ? 0xFF : 0);
    if (freed) {
      EXPECT_EQ(t.b.peek32(LOCKS), 0u);
    }
  }
}

TEST(CarrierStart, LasersHurtTheClimbAndADestructionIsTheInterpreters) {
  const struct {
    unsigned lasers;  // striking, 16 each, against 73 hit points
    int rc;
  } cases[] = {{1, 0}, {4, 0}, {5, -1}};
  for (const auto &k : cases) {
    SCOPED_TRACE(k.lasers);
    Carrier t;
    t.phases(CLIMB, OPEN, OPEN);
    t.b.poke8(TARGETABLE, 1);
    t.b.poke8(LOCKS, uint8_t((1u << k.lasers) - 1));
    // All eight laser records, 448 bytes apart, are striking, so the bits in LOCKS decide how many
    // count. Four take 64 of the 73 hit points; five would take 80, and the routine returns -1.
    for (uint32_t n = 0; n < 8; n++) t.b.poke16(LASER_1 + 448 * n + 72, 1);
    ASSERT_EQ(t.run(Kr_04E968, 0x04E968), k.rc);
    if (k.rc == 0) {
      EXPECT_EQ(t.b.peek16(HIT_POINTS), 73 - 16 * k.lasers);
      EXPECT_EQ(t.b.peek16(HIT_FLASH), 0) << "started at 1, then counted down by the draw";
    }
  }
}

TEST(CarrierState, GivesUpOnAPhaseItDoesNotCarry) {
  Carrier t;
  // The zeroed record is in phase 0. The state routine turns the climb down there, although the
  // start runs it, and the start in turn gives up on the address 0x04F000.
  t.phases(CLIMB, OPEN, OPEN);
  EXPECT_EQ(t.run(Kr_04EA80, 0x04EA80), -1) << "the climb is the start's only";
  t.phases(0x04F000, OPEN, OPEN);
  EXPECT_EQ(t.run(Kr_04E968, 0x04E968), -1);
}

// ---- Open phase ---------------------------------------------------------------------

TEST(CarrierOpen, SubPhasesOpenLaunchAndClose) {
  // Sub-phase 0 adds 96 to OPENING once y is 0x7000 or less, and 6 x 96 = 576 moves on to the
  // launches. Sub-phase 1 counts to 50, sub-phase 2 takes 48 off OPENING until it is 0, and
  // sub-phase 3 leaves these fields alone. The child countdown runs in sub-phase 1.
  const struct {
    const char *what;
    uint16_t sub;
    int32_t y;
    uint16_t opening, launched;
    uint16_t sub_after, opening_after, launched_after;
  } cases[] = {
      {"rising above the opening height", 0, 0x7001, 480, 0, 0, 480, 0},
      {"rising at the height opens", 0, 0x7000, 0, 0, 0, 96, 0},
      {"the sixth opening frame launches", 0, 0x7000, 480, 0, 1, 576, 0},
      {"launch counted", 1, 0x7000, 0, 48, 1, 0, 49},
      {"the fiftieth launch closes", 1, 0x7000, 0, 49, 2, 0, 50},
      {"closing", 2, 0x7000, 96, 0, 2, 48, 0},
      {"closed", 2, 0x7000, 48, 0, 3, 0, 0},
      {"done moves on", 3, 0x7000, 0, 0, 3, 0, 0},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    Carrier t;
    t.open_at(0, k.y, k.sub);
    t.b.poke16(OPENING, k.opening);
    t.b.poke16(LAUNCHED, k.launched);
    t.b.poke8(COUNTDOWN, 5);  // no child this frame
    ASSERT_EQ(t.run(Kr_04EA80, 0x04EA80), 0);
    EXPECT_EQ(t.b.peek16(SUB_PHASE), k.sub_after);
    EXPECT_EQ(t.b.peek16(OPENING), k.opening_after);
    EXPECT_EQ(t.b.peek16(LAUNCHED), k.launched_after);
    EXPECT_EQ(t.b.peek8(COUNTDOWN), k.sub == 1 ? 4 : 5);
    EXPECT_EQ(t.b.peek16(ATTR), 28);
    EXPECT_NE(t.b.peek16(TYPE), 0);
  }
}

TEST(CarrierOpen, LeavingTheScreenFreesTheCarrier) {
  const struct {
    // With the camera at 0, 128 units sideways and 184 up or down are still inside; one unit more
    // frees the carrier. Sub-phase 3 keeps opening and launching out of the way.
    int32_t x, y;
    bool freed;
  } cases[] = {
      {128 * 256, 0x7000, false}, {129 * 256, 0x7000, true},   {-128 * 256, 0x7000, false},
      {-129 * 256, 0x7000, true}, {0, 184 * 256, false},       {0, 185 * 256, true},
      {0, -184 * 256, false},     {0, -185 * 256, true},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(testing::Message() << k.x << ", " << k.y);
    Carrier t;
    t.open_at(k.x, k.y, 3);
    ASSERT_EQ(t.run(Kr_04EA80, 0x04EA80), 0);
    EXPECT_EQ(t.b.peek16(TYPE) == 0, k.freed);
  }
}

TEST(CarrierOpen, DestructionsLeftToTheInterpreter) {
  {
    Carrier t;
    t.open_at(0, 0x7000, 3);
    // One laser takes 16. From 15 hit points that goes below 0 and counts as a destruction; from
    // 16, in the next block, it reaches exactly 0 and does not.
    t.b.poke16(HIT_POINTS, 15);
    t.striking_laser();
    EXPECT_EQ(t.run(Kr_04EA80, 0x04EA80), -1) << "by lasers";
  }
  {
    Carrier t;
    t.open_at(0, 0x7000, 3);
    t.b.poke16(HIT_POINTS, 16);
    t.striking_laser();
    EXPECT_EQ(t.run(Kr_04EA80, 0x04EA80), 0) << "down to 0 survives";
    EXPECT_EQ(t.b.peek16(HIT_POINTS), 0);
  }
  {
    Carrier t;
    // The variant starts in phase 2, which the constructor points at OPEN, so the start reaches
    // the open phase within this one call.
    t.b.poke8(VARIANT, 1);
    gun_flyer::shot_everywhere(t.b, 200);
    EXPECT_EQ(t.run(Kr_04E968, 0x04E968), -1) << "the start's copy, by shots";
  }
}

// ---- Child launch -------------------------------------------------------------------

constexpr uint32_t CHILDREN = 0x414208;

// On a frame without a launch A1 keeps what the caller had in it, while a full pool sets it to 0.
// A1 therefore says something about a child just when the countdown has run out.
TEST(CarrierLaunch, CountsDownBetweenLaunches) {
  Carrier t;
  t.b.poke8(COUNTDOWN, 3);
  tvn_ctx_t c;
  ASSERT_EQ(t.run(Kr_04EED0, 0x04EED0, &c), 0);
  EXPECT_EQ(t.b.peek8(COUNTDOWN), 2);
  EXPECT_EQ(c.a[1], 0xA0A0A0A1u) << "A1 untouched";
}

TEST(CarrierLaunch, TriesForADirectionAwayFromThePreviousOne) {
  // The random word 8 rotated right by 3 gives 1 on the first try, then
  // values whose low seven bits are 0: directions 0x11, then 0x10.
  const struct {
    const char *what;
    uint8_t previous;
    uint8_t direction;
  } cases[] = {
      {"the first try is far enough", 0x40, 0x11},
      {"every try within 20: the fourth is taken", 0x11, 0x10},
      {"21 away is far enough", 0x11 + 21, 0x11},
      {"20 away is not", 0x10 + 20, 0x10},
  };
  // A distance of 20 is still too close: from 36, both 0x11 (19 away) and 0x10 (20 away) are
  // turned down. The fourth try is taken whatever its distance, so the launch goes ahead.
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    Carrier t;
    t.b.fill(CHILDREN, 48 * 384, 0);
    t.b.poke8(0x40E209, 0xFF);  // upward from the first
    t.b.rom32(0x3904C + 4 * 42, 0x05A000);
    t.b.poke32(RNG, 0x00080000);
    t.b.poke16(REC + 2, 0x10);
    t.b.poke8(LAST_DIRECTION, k.previous);
    t.b.poke8(COUNTDOWN, 0);
    t.b.poke8(INTERVAL, 9);
    t.b.poke32(POS_X, 0x1234);
    t.b.poke32(POS_Y, 0x5000);
    t.b.poke32(POS_Z, 0x700);
    tvn_ctx_t c = t.b.context(0x04EED0);
    c.a[4] = REC;
    c.d[1] = 0;
    ASSERT_EQ(t.b.call(Kr_04EED0, c).rc, 0);
    EXPECT_EQ(c.a[1], CHILDREN);
    EXPECT_EQ(t.b.peek8(LAST_DIRECTION), k.direction);
    EXPECT_EQ(t.b.peek8(COUNTDOWN), 9);
    EXPECT_EQ(t.b.peek16(CHILDREN), 42);
    EXPECT_EQ(t.b.peek32(CHILDREN + 4), 0x05A000u);
    EXPECT_EQ(t.b.peek32(CHILDREN + 8), 0x1234u);
    EXPECT_EQ(t.b.peek32(CHILDREN + 12), 0x5000u + 3584);
    EXPECT_EQ(t.b.peek32(CHILDREN + 16), 0x700u);
    // Directions 0x10 and 0x11 both come to 12 + 17 = 29 here; LAST_DIRECTION, checked above, is
    // what tells them apart.
    const uint32_t s = ((k.direction * 3u) >> 2) + 17;
    EXPECT_EQ(t.b.peek32(CHILDREN + 64), s << 16 | 4);
  }
}

TEST(CarrierLaunch, AFullPoolLaunchesNothing) {
  Carrier t;
  t.b.fill(CHILDREN, 48 * 384, 1);
  t.b.poke8(COUNTDOWN, 0);
  tvn_ctx_t c;
  ASSERT_EQ(t.run(Kr_04EED0, 0x04EED0, &c), 0);
  EXPECT_EQ(c.a[1], 0u);
}

// ---- Target pickers -----------------------------------------------------------------

TEST(CarrierTargetX, BesideThePlayersOrTheCameraWithASpread) {
  constexpr int32_t CAM = 0x400000;
  // A single player left of the camera sends the target to its right, one at or right of it to its
  // left, 84 units out or 112 for the variant. With both in play the low word of player 2's halved
  // position decides: 95 gives a place beside the camera, 96 the midpoint, which is the sum of the
  // two halves.
  const struct {
    const char *what;
    uint8_t in_play;
    int32_t p1, p2;
    uint8_t variant, side;
    int32_t x;
  } cases[] = {
      {"nobody, side bit set", 0, 0, 0, 0, 1, CAM + 8192},
      {"nobody, side bit clear", 0, 0, 0, 0, 2, CAM - 8192},
      {"player 1 left of the camera", 1, CAM - 0x100, 0, 0, 0, CAM + 0x5400},
      {"player 1, the variant further", 1, CAM - 0x100, 0, 1, 0, CAM + 0x5400 + 0x1C00},
      {"player 2 at the camera", 2, 0, CAM, 0, 0, CAM - 0x5400},
      {"player 2, the variant further", 2, 0, CAM + 0x100, 1, 0, CAM - 0x5400 - 0x1C00},
      {"both, the midpoint", 3, CAM + 0x20000, CAM + 0x20100, 0, 0, (CAM + 0x20000) / 2 + (CAM + 0x20100) / 2},
      {"both, player 2's half with a low word of 95: beside the camera", 3, CAM - 0x1000, CAM + 0xBE, 0, 0,
       CAM + 0x5400},
      {"both, a low word of 96: the midpoint", 3, CAM - 0x1000, CAM + 0xC0, 0, 0, (CAM - 0x1000) / 2 + (CAM + 0xC0) / 2},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    Carrier t;
    t.b.poke32(CAMERA_X, uint32_t(CAM));
    t.b.poke8(IN_PLAY, k.in_play);
    t.b.poke32(PLAYER_1 + 8, uint32_t(k.p1));
    t.b.poke32(PLAYER_2 + 8, uint32_t(k.p2));
    t.b.poke8(VARIANT, k.variant);
    t.b.poke8(SIDE, k.side);
    t.b.poke32(RNG, 0xE0000000);  // spread (0x2000) - 8191 = 1
    tvn_ctx_t c;
    ASSERT_EQ(t.run(Kr_04F292, 0x04F292, &c), 0);
    EXPECT_EQ(int32_t(c.d[0]), k.x + 1);
    EXPECT_EQ(c.d[1], 1u);
  }
}

TEST(CarrierTargetX, TheSpreadCoversMinus8191To8192) {
  // The spread uses the low 14 bits of the random word: 0xC000 masks to 0 and gives -8191 like
  // 0x0000, while 0x3FFF gives 8192.
  for (uint32_t r : {0x00000000u, 0x3FFF0000u, 0xC0000000u}) {
    Carrier t;
    t.b.poke8(IN_PLAY, 0);
    t.b.poke8(SIDE, 1);
    t.b.poke32(RNG, r);
    tvn_ctx_t c;
    ASSERT_EQ(t.run(Kr_04F292, 0x04F292, &c), 0);
    EXPECT_EQ(int32_t(c.d[1]), int32_t((r >> 16) & 0x3FFF) - 8191);
  }
}

TEST(CarrierNearerPlayer, PlayerOneOnlyWhenStrictlyNearer) {
  const struct {
    const char *what;
    uint8_t in_play;
    int32_t d1, d2;  // screen units from the owner
    uint32_t player;
    uint16_t distance;
  } cases[] = {
      {"nobody", 0, 10, 20, PLAYER_1, 0},
      {"player 1 only", 1, 30, 10, PLAYER_1, 0},
      {"player 2 only", 2, 10, 30, PLAYER_2, 0},
      {"player 1 nearer", 3, 10, 20, PLAYER_1, 10},
      {"player 2 nearer", 3, 20, -10, PLAYER_2, 10},
      {"a tie goes to player 2", 3, -10, 10, PLAYER_2, 10},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    Carrier t;
    // The distance is the second byte of a table pair, hence the odd start address. Entry n is
    // given distance n, so 10 units read back as 10.
    for (uint32_t e = 0; e < 128; e += 2) t.b.rom8(0xB9E1 + e, uint8_t(e / 2));  // distance = the entry
    t.b.poke32(POS_X, 0x100000);
    t.b.poke8(IN_PLAY, k.in_play);
    t.b.poke32(PLAYER_1 + 8, uint32_t(0x100000 + k.d1 * 256));
    t.b.poke32(PLAYER_2 + 8, uint32_t(0x100000 + k.d2 * 256));
    tvn_ctx_t c;
    ASSERT_EQ(t.run(Kr_04F748, 0x04F748, &c), 0);
    // With nobody in play player 1 is returned, so A1 alone does not say that there is a target.
    // The distance in D1 is filled in when both are in play and is 0 otherwise.
    EXPECT_EQ(c.a[1], k.player);
    EXPECT_EQ(uint16_t(c.d[1]), k.distance);
    // With both in play D4's low word holds player 1's distance.
    if (k.in_play != 3) EXPECT_EQ(uint8_t(c.d[4]), k.in_play);
    else EXPECT_EQ(uint16_t(c.d[4]), uint16_t(k.d1 < 0 ? -k.d1 : k.d1));
  }
}

}  // namespace
