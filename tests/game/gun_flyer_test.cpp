// The gun flyer's shared routines: the motion steps, the turret's aim, the
// draw-and-lock steps below the player plane and the common update over it.
#include <gtest/gtest.h>

#include "native/kr_helpers.h"
#include "native/kr_routines.h"
#include "tests/game/depth_list_fixture.h"
#include "tests/game/gun_flyer_fixture.h"
#include "tests/game/routine_board.h"
#include "tests/game/routine_expect.h"

namespace {

using namespace gun_flyer;

// ---- Motion steps ---------------------------------------------------------------

struct Motion {
  const char *what;
  // Raw signed table words and the speed's low word. The expected velocities below depend on each
  // shift rounding down, so negative words come out one step larger in size than positive ones.
  int16_t cosine, sine, speed;
  int32_t vx, vy;          // on entry
  int32_t new_vx, new_vy;  // and after
};

// A flyer at (0x1000, 0x2000) heading along direction byte 0x20, whose
// table words the case gives.
tvn_ctx_t flyer_moving(RoutineBoard &b, const Motion &k, uint32_t entry) {
  // The tables hold one 16-bit word per direction byte, hence the factor of 2.
  b.rom16(COSINE + 2 * 0x20, uint16_t(k.cosine));
  b.rom16(SINE + 2 * 0x20, uint16_t(k.sine));
  b.poke32(POS_X, 0x1000);
  b.poke32(POS_Y, 0x2000);
  b.poke32(VEL_X, uint32_t(k.vx));
  b.poke32(VEL_Y, uint32_t(k.vy));
  // The direction is the high byte, 0x20; the low byte 0x77 is there to show that it does not
  // disturb the table index.
  b.poke16(HEADING, 0x2077);
  b.poke32(SPEED, 0xFFFF0000u | uint16_t(k.speed));  // only the low word counts
  tvn_ctx_t c = b.context(entry);
  c.a[4] = FLYER;
  // Speed and direction are also supplied in registers, with junk above the low word of D2 and the
  // low byte of D6, so a routine that used the full register would miss the table entry or the
  // speed.
  c.d[2] = 0xBEEF0000u | uint16_t(k.speed);
  c.d[6] = 0x11111120;
  return c;
}

Want moved(const tvn_ctx_t &c, const Motion &k) {
  Want w;
  put32(w.writes, VEL_X, uint32_t(k.new_vx));
  put32(w.writes, VEL_Y, uint32_t(k.new_vy));
  // The position moves by the new velocity, not by the one on entry, so the order of easing first
  // and adding second is part of what is checked.
  put32(w.writes, POS_X, uint32_t(0x1000 + k.new_vx));
  put32(w.writes, POS_Y, uint32_t(0x2000 + k.new_vy));
  // The sine is looked up after the cosine, so its word is what stays in the low half of D0, while
  // the upper half keeps its entry value.
  w.regs[0] = low_word(c.d[0], uint16_t(k.sine));  // the last lookup's word
  w.regs[8] = SINE;
  w.scratch_stack = 8;
  return w;
}

TEST(GunFlyerMotion, SteerEasesAQuarterOfTheWayIn64ths) {
  // x: (speed x (cos >> 10)) >> 4, eased by 1/64.
  const Motion cases[] = {
      {"from rest", 23170, 23170, 1024, 0, 0, 22, 22},
      {"negative words round down", -23170, 23170, 1024, 100, -100, 75, -77},
      {"a negative speed", 23170, 0, -1024, 0, 64, -22, 63},
      {"at the target", 16384, -16384, 1024, 1024, -1024, 1024, -1024},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    // Each case gets a new board, so no write of an earlier case can hide a missing one.
    RoutineBoard b;
    tvn_ctx_t c = flyer_moving(b, k, 0x03F2B2);
    expect_call(b, Kr_03F2B2, c, moved(c, k));
  }
}

TEST(GunFlyerMotion, AccelerateAndCruiseFollowTheHeadingAtTheSpeedsLowWord) {
  // Rounding down makes the easing lopsided. In the second case the target is 1024 and the gap
  // from 1000 is 24, less than a 32nd step, so x stays at 1000 for good; a velocity above its
  // target still loses at least 1 a frame.
  const struct {
    tvn_native_fn fn;
    uint32_t entry;
    Motion k;
  } cases[] = {
      // (speed x (cos >> 10)) >> 5, eased by 1/32.
      {Kr_03F262, 0x03F262, {"accelerate", 23170, -23170, 1024, 0, 0, 22, -23}},
      {Kr_03F262, 0x03F262, {"accelerate, near", 16384, 0, 2048, 1000, 1024, 1000, 992}},
      // (speed x (cos >> 6)) >> 8, eased by 1/64.
      {Kr_03EEBA, 0x03EEBA, {"cruise", 23170, -23170, 1024, 0, 0, 22, -23}},
      {Kr_03EEBA, 0x03EEBA, {"cruise, near", 16384, 0, 512, 512, 0x8000, 512, 0x7E00}},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.k.what);
    RoutineBoard b;
    tvn_ctx_t c = flyer_moving(b, k.k, k.entry);
    c.d[6] = 0x99;  // the heading counts, not D6
    expect_call(b, k.fn, c, moved(c, k.k));
  }
}

TEST(GunFlyerMotion, GlideLosesA64thOfTheVelocity) {
  const struct {
    // The loss is v >> 6, rounded down: 1000 loses 15, while -1000 loses -16 and becomes -984. So
    // a positive velocity below 64 never decays, and a small negative one creeps up to 0.
    int32_t v, after;
  } cases[] = {{1000, 985}, {-1000, -984}, {1, 1}, {-1, 0}, {0, 0}, {64, 63}};
  for (const auto &k : cases) {
    SCOPED_TRACE(k.v);
    RoutineBoard b;
    b.poke32(POS_X, 0x1000);
    b.poke32(POS_Y, 0x2000);
    b.poke32(VEL_X, uint32_t(k.v));
    // y gets the opposite sign of x, so each case runs the rounding in both directions.
    b.poke32(VEL_Y, uint32_t(-k.v));
    tvn_ctx_t c = b.context(0x03EF06);
    c.a[4] = FLYER;
    const int32_t after_y = -k.v - ((-k.v) >> 6);
    Want w;
    put32(w.writes, VEL_X, uint32_t(k.after));
    put32(w.writes, VEL_Y, uint32_t(after_y));
    put32(w.writes, POS_X, uint32_t(0x1000 + k.after));
    put32(w.writes, POS_Y, uint32_t(0x2000 + after_y));
    expect_call(b, Kr_03EF06, c, w);
  }
}

// ---- Gun aim --------------------------------------------------------------------

// The turret at `angle`, its aim direction `aim` and the clock before the
// call; the target is player 2.
tvn_ctx_t aiming(RoutineBoard &b, uint16_t clock, uint16_t angle, uint8_t aim) {
  b.poke16(AIM_CLOCK, clock);
  b.poke16(GUN_ANGLE, angle);
  b.poke8(AIM_DIR, aim);
  b.poke32(TARGET, PLAYER_2);
  b.poke32(POS_X, 0x00100000);
  b.poke32(POS_Y, 0x00080000);
  // The target has the flyer's y and a larger x, so the direction between them lies along the x
  // axis.
  b.poke32(PLAYER_2 + 8, 0x00180000);
  b.poke32(PLAYER_2 + 12, 0x00080000);
  tvn_ctx_t c = b.context(0x03F2E8);
  c.a[4] = FLYER;
  return c;
}

TEST(GunFlyerAim, TheTurretTurnsTowardTheAimAndReportsWhenItPointsThere) {
  // The turret goes half its gap to the middle of the aim byte: from 0x3F00 to 0x4080 the gap is
  // 0x180, so it reaches 0x3FC0 and its high byte is still 0x3F. Aimed means that the high byte
  // equals the aim after the turn. For 0x70 half the gap would be 0x3840, so the limit 0x0580
  // applies.
  const struct {
    const char *what;
    uint16_t angle;
    uint8_t aim;
    uint16_t turned;
    bool aimed;
  } cases[] = {
      {"on the aim's middle", 0x4080, 0x40, 0x4080, true},
      {"half the gap, still short", 0x3F00, 0x40, 0x3FC0, false},
      {"from above, into the byte", 0x4100, 0x40, 0x40C0, true},
      {"at most 1408 a frame", 0x0000, 0x70, 0x0580, false},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    // The clock goes from 0x10 to 0x11; its low three bits are then 1, which is also what D1 holds
    // afterwards, and only 0 there leads to a new aim.
    tvn_ctx_t c = aiming(b, 0x0010, k.angle, k.aim);
    ASSERT_EQ(b.call(Kr_03F2E8, c).rc, 0);
    EXPECT_EQ(b.peek16(AIM_CLOCK), 0x0011);
    EXPECT_EQ(b.peek16(GUN_ANGLE), k.turned);
    EXPECT_EQ(uint16_t(c.d[0]), k.turned);
    EXPECT_EQ(c.d[7], k.aimed ? 0xFFu : 0u);
    EXPECT_EQ(uint8_t(c.d[2]), 0x80) << "the turn's target word";
    EXPECT_EQ(uint8_t(c.d[4]), k.aim);
    EXPECT_EQ(uint16_t(c.d[1]), 1);
    // The register still holds the value the context gave it; it is loaded with the target's
    // address only on a re-aim frame.
    EXPECT_EQ(c.a[1], 0xA0A0A0A1) << "no re-aim";
    EXPECT_EQ(c.a[7], TEST_STACK) << "returned";
  }
}

TEST(GunFlyerAim, EveryEighthFrameReAimsAndNeverReportsAimed) {
  RoutineBoard b;
  // The direction the geometry routine gives from the flyer to player 2.
  tvn_ctx_t d = b.context(0x00AFA4);
  d.d[0] = 0x00100000, d.d[1] = 0x00080000, d.d[2] = 0x00180000, d.d[3] = 0x00080000;
  ASSERT_EQ(b.call(Kr_00AFA4, d).rc, 0);
  // The expected direction is taken from the geometry routine itself, so the check holds whatever
  // direction the tables give for these two points.
  const uint8_t dir = uint8_t(d.d[0]);

  // The clock wraps from 0xFFFF to 0, a re-aim frame. The old aim is one off, so it must be
  // rewritten, and the turret already stands in the middle of the new one, so it does not move.
  tvn_ctx_t c = aiming(b, 0xFFFF, uint16_t(dir << 8 | 0x80), uint8_t(dir + 1));
  ASSERT_EQ(b.call(Kr_03F2E8, c).rc, 0);
  EXPECT_EQ(b.peek16(AIM_CLOCK), 0);
  EXPECT_EQ(b.peek8(AIM_DIR), dir);
  EXPECT_EQ(b.peek16(AIM_AUX), uint16_t(d.d[1]));
  EXPECT_EQ(b.peek16(GUN_ANGLE), uint16_t(dir << 8 | 0x80)) << "already on it";
  // The turret points exactly along the new aim, yet the result is 0, so a caller waiting for it
  // has to wait for a frame without a re-aim.
  EXPECT_EQ(c.d[7], 0u);
  EXPECT_EQ(c.a[1], PLAYER_2);
  EXPECT_EQ(uint16_t(c.d[1]), 0);
}

// ---- Common update -------------------------------------------------------------

uint16_t flat_colour(RoutineBoard &b) { return b.peek16(FLAT_G_FIRST + 4); }

TEST(GunFlyerUpdate, AHitToExactlyZeroFlashesForOneFrame) {
  RoutineBoard b;
  quiet_flyer(b);
  // The hit takes 16 from 16 points. Exactly 0 survives; only a result below zero destroys the
  // flyer, as the 15 points in the next test show.
  b.poke16(HIT_POINTS, 16);
  shot_everywhere(b, 0x4010);  // 16, player 1's credit bit dropped
  tvn_ctx_t c = flyer_context(b, 0x03F4EA);
  ASSERT_EQ(b.call(Kr_03F4EA, c).rc, 0);
  EXPECT_EQ(b.peek16(HIT_POINTS), 0);
  EXPECT_EQ(b.peek16(HIT_FLASH), 0) << "set to 1 and counted down";
  EXPECT_EQ(flat_colour(b), 2);

  // The second frame runs on the same record without a hit: the flash counter goes on from 0 to
  // 0xFFFF and the colour is no longer the flash's 2.
  quiet_world(b);
  tvn_ctx_t next = flyer_context(b, 0x03F4EA);
  ASSERT_EQ(b.call(Kr_03F4EA, next).rc, 0);
  EXPECT_EQ(b.peek16(HIT_FLASH), 0xFFFF);
  EXPECT_EQ(flat_colour(b), 28);
}

TEST(GunFlyerUpdate, DestructionAndAStrikingLaserGiveUp) {
  const struct {
    const char *what;
    bool shot, laser;
  } cases[] = {{"a hit below zero", true, false}, {"a locked laser strikes", false, true}};
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    quiet_flyer(b);
    // One point less than the shot's damage, so 15 - 16 drops below zero.
    b.poke16(HIT_POINTS, 15);
    if (k.shot) shot_everywhere(b, 16);
    if (k.laser) {
      b.poke8(TARGETABLE, 2);
      b.poke8(LOCKS + 2, 0x04);  // player 2's laser 2
      // The laser records are 448 bytes apart and bit n of the lock mask belongs to record n, so
      // mask 0x04 needs record 2. A non-zero word at +72 marks the laser as striking.
      b.poke16(0x40D400 + 2 * 448 + 72, 1);
    }
    tvn_ctx_t c = flyer_context(b, 0x03F4EA);
    EXPECT_EQ(b.call(Kr_03F4EA, c).rc, -1);
  }
}

TEST(GunFlyerUpdate, LeavingTheScreenBoxReleasesTheLocksAndFreesTheRecord) {
  // The box reaches to 216 across and 256 down, with the edge itself still inside; one step past
  // it on either axis frees the record.
  const struct {
    int16_t sx, sy;
    bool freed;
  } cases[] = {{216, 256, false}, {-216, -256, false}, {217, 0, true}, {0, 257, true},
               {-217, 0, true},   {0, -257, true}};
  for (const auto &k : cases) {
    SCOPED_TRACE(testing::Message() << k.sx << ", " << k.sy);
    RoutineBoard b;
    quiet_flyer(b, k.sx, k.sy);
    // The mask is the first byte of the 32-bit lock word, so 0x02 reads back as 0x02000000 as long
    // as the flyer keeps its lock.
    b.poke8(LOCKS, 0x02);  // player 1's laser 1, not striking
    b.poke16(LASER_1 + 448 + 72, 0);
    tvn_ctx_t c = flyer_context(b, 0x03F4EA);
    ASSERT_EQ(b.call(Kr_03F4EA, c).rc, 0);
    EXPECT_EQ(b.peek16(SCREEN_X), uint16_t(k.sx));
    EXPECT_EQ(b.peek16(SCREEN_Y), uint16_t(k.sy));
    // A type of 0 marks a free record; 3 is the type the flyer came in with.
    EXPECT_EQ(b.peek16(TYPE), k.freed ? 0 : 3);
    EXPECT_EQ(b.peek32(LOCKS), k.freed ? 0u : 0x02000000u);
    if (k.freed) {
      EXPECT_EQ(b.peek8(LASER_1 + 448 + 74), 0xFF) << "released";
    }
    EXPECT_EQ(c.a[7], TEST_STACK);
  }
}

// The turret along `turret`, firing with the clock word `clock`; its muzzle
// at the flyer and the target there too, `distance` apart by the table.
void firing(RoutineBoard &b, uint8_t turret, uint16_t clock, uint8_t distance_byte) {
  b.poke16(GUN_ANGLE, uint16_t(turret << 8));
  b.poke16(FIRE_CLOCK, clock);
  // The muzzle uses the nearest of 16 directions: adding 8 before masking takes 0x3C to 0x40, and
  // 0xFF wraps around to 0x00.
  const uint8_t a = uint8_t((turret + 8) & 0xF0);
  // With both words at 0 the muzzle has no offset and sits on the flyer.
  b.rom16(SINE + 2 * a, 0);
  b.rom16(COSINE + 2 * a, 0);
  b.poke32(PLAYER_2 + 8, b.peek32(POS_X));
  b.poke32(PLAYER_2 + 12, b.peek32(POS_Y));
  // The target is at the same point, so this first table entry gives the distance, and the routine
  // doubles it: a byte of 40 means 80 away.
  b.rom8(DISTANCE_BYTE, distance_byte);
  b.poke8(PLAYERS_IN_PLAY, 1);  // a due shot gives up
}

TEST(GunFlyerUpdate, TheFireClockMakesAShotDueEvery8Or16Frames) {
  // At difficulty 8 and 0x18 a shot is due when the clock is a multiple of 8, at 0 only on
  // multiples of 16: 0x0008 fires at the one and not at the other. With the clock's top bit set
  // none is due.
  const struct {
    uint16_t clock, difficulty;
    bool due;
  } cases[] = {
      {0x0000, 8, true},  {0x0008, 8, true},  {0x0010, 8, true},   {0x0004, 8, false},
      {0x0000, 0, true},  {0x0008, 0, false}, {0x0010, 0, true},   {0x0030, 7, true},
      {0x7F20, 0, true},  {0x8000, 8, false}, {0xFF00, 8, false},  {0x0108, 0x18, true},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << k.clock << " difficulty " << k.difficulty);
    RoutineBoard b;
    quiet_flyer(b);
    b.poke16(DIFFICULTY, k.difficulty);
    firing(b, 0xC0, k.clock, 40);  // 80 away, downward: due
    tvn_ctx_t c = flyer_context(b, 0x03F4EA);
    // A due shot shows only as -1, because a player is in play and the native routine leaves the
    // firing to the interpreter.
    EXPECT_EQ(b.call(Kr_03F4EA, c).rc, k.due ? -1 : 0);
  }
}

TEST(GunFlyerUpdate, TheDistanceRuleDependsOnTheTurretsHalf) {
  // Turret bytes from 0x81 up count as downward and need a distance of at least 64, but not a far
  // target. 0x00 to 0x80 count as upward and need less than 160 or a far target, and in addition a
  // clear lowest random bit.
  const struct {
    const char *what;
    uint8_t turret, distance_byte, random;
    bool far, due;
  } cases[] = {
      {"downward, 80 away", 0xC0, 40, 1, false, true},
      {"downward, 62 away", 0xC0, 31, 0, false, false},
      {"downward, 64 away", 0x81, 32, 0, false, true},
      {"downward, far", 0xFF, 40, 0, true, false},
      {"upward, 158 away, random bit clear", 0x40, 79, 0xFE, false, true},
      {"upward, 160 away", 0x80, 80, 0, false, false},
      {"upward, random bit set", 0x00, 20, 1, false, false},
      {"upward, far, random bit clear", 0x10, 20, 0, true, true},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    quiet_flyer(b);
    firing(b, k.turret, 0x0000, k.distance_byte);
    b.poke8(RANDOM_BYTE, k.random);
    // This takes the target out of the distance table's reach, so the distance byte no longer
    // decides.
    if (k.far) b.poke32(PLAYER_2 + 8, b.peek32(POS_X) + 0x200000);
    tvn_ctx_t c = flyer_context(b, 0x03F4EA);
    EXPECT_EQ(b.call(Kr_03F4EA, c).rc, k.due ? -1 : 0);
  }
}

TEST(GunFlyerUpdate, NoShotOutsideTheMiddleOfTheScreen) {
  // Both edges, 96 and -96, still allow the shot; the turret, clock and distance are set so that
  // nothing else could hold it back.
  const struct {
    int16_t sx;
    bool due;
  } cases[] = {{96, true}, {-96, true}, {97, false}, {-97, false}};
  for (const auto &k : cases) {
    SCOPED_TRACE(k.sx);
    RoutineBoard b;
    quiet_flyer(b, k.sx, 0);
    firing(b, 0xC0, 0, 40);
    tvn_ctx_t c = flyer_context(b, 0x03F4EA);
    EXPECT_EQ(b.call(Kr_03F4EA, c).rc, k.due ? -1 : 0);
  }
}

TEST(GunFlyerUpdate, ADueShotWithNobodyInPlayIsNotFiredButLeavesTheMuzzle) {
  RoutineBoard b;
  quiet_flyer(b, 10, 20);
  firing(b, 0x3C, 0, 20);  // a = 0x40
  b.poke8(PLAYERS_IN_PLAY, 0);
  b.poke8(RANDOM_BYTE, 0);
  // A quarter and an eighth of the table word are added separately: 0x4000 gives 0x1000 + 0x800 in
  // y, and -16 gives -4 - 2 = -6 in x.
  b.rom16(SINE + 2 * 0x40, 0x4000);
  b.rom16(COSINE + 2 * 0x40, 0xFFF0);  // -16: -4 and -2
  // The target is placed right on the offset muzzle, so the distance again comes from the first
  // table entry: 2 x 20 = 40, close enough for an upward shot with the random bit clear.
  b.poke32(PLAYER_2 + 8, b.peek32(POS_X) - 6);
  b.poke32(PLAYER_2 + 12, b.peek32(POS_Y) + 0x1800);
  tvn_ctx_t c = flyer_context(b, 0x03F4EA);
  ASSERT_EQ(b.call(Kr_03F4EA, c).rc, 0);
  EXPECT_EQ(c.d[4], 1u);
  // The muzzle is left in D0 and D1 even though no shot follows, so code running after the call
  // can see it and the native routine has to reproduce it.
  EXPECT_EQ(c.d[0], CAMERA + 10 * 256 - 6);
  EXPECT_EQ(c.d[1], uint32_t(20 * 256 + 0x1000 + 0x800));
  EXPECT_EQ(b.peek16(TYPE), 3);
}

// ---- Drawing below the player plane -------------------------------------------------

struct DepthRequest {
  uint16_t y, frame;
  uint32_t definition;
};
DepthRequest depth_request(RoutineBoard &b, int16_t n) {
  // A request is stored under the value the count word had before it was added. The count is -1
  // for an empty list, so request 0 is found under -1, and the count reads 0 after one request.
  const uint32_t r = depth_list::request_at(int16_t(n - 1));
  return {b.peek16(r + 8), b.peek16(r + 10), b.peek32(r + 12)};
}

TEST(GunFlyerDraw, ThePhaseChoosesTheGroundFrameOrTheFlightSprites) {
  // From phase 8 to 119 the ground frame is (phase - 8) >> 4, so 24 gives 1 and 119 gives 6.
  // Phases 120 to 135 use the flight sprites, with the turret as a second request, and the others
  // fall back to ground frame 0.
  const struct {
    uint8_t phase;
    uint16_t frame;
    uint32_t definition;
    int16_t requests;  // count word after
  } cases[] = {
      {8, 0, 0xC0D90, 0},   {24, 1, 0xC0D90, 0},  {119, 6, 0xC0D90, 0}, {120, 12, 0xC0C10, 1},
      {135, 12, 0xC0C10, 1}, {136, 0, 0xC0D90, 0}, {255, 0, 0xC0D90, 0}, {0, 0, 0xC0D90, 0},
      {7, 0, 0xC0D90, 0},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(int(k.phase));
    RoutineBoard b;
    quiet_flyer(b, 5, 6);
    b.poke8(PHASE, k.phase);
    tvn_ctx_t c = flyer_context(b, 0x03F436);
    ASSERT_EQ(b.call(Kr_03F436, c).rc, 0);
    const DepthRequest r = depth_request(b, 0);
    EXPECT_EQ(r.frame, k.frame);
    EXPECT_EQ(r.definition, k.definition);
    EXPECT_EQ(int16_t(b.peek16(depth_list::COUNT)), k.requests) << "the turret at depth in flight";
    if (k.requests == 1) {
      EXPECT_EQ(depth_request(b, 1).definition, 0xC0C70u);
    }
    EXPECT_EQ(b.peek16(SCREEN_X), 5);
    EXPECT_EQ(b.peek16(SCREEN_Y), 6);
    EXPECT_EQ(c.a[7], TEST_STACK);
  }
}

TEST(GunFlyerDraw, TheEffectSpriteSitsWhereThePhasePutsIt) {
  // Phases outside 8 to 135 use fixed values, direction 0 and 2048 up, so no table words are set
  // for 200 and 3.
  const struct {
    uint8_t phase;
    uint16_t dir;
    int16_t dy;
  } cases[] = {{200, 0, -2048}, {3, 0, -2048}, {8, 0x11, 0x0100}, {40, 0x33, -0x0300}, {135, 0x88, 0x0400}};
  for (const auto &k : cases) {
    SCOPED_TRACE(int(k.phase));
    RoutineBoard b;
    quiet_flyer(b, 0, 0);
    b.poke32(POS_Y, 0x10100);
    b.poke8(PHASE, k.phase);
    b.poke8(EFFECT_ON, 0xFF);
    effect_record(b);
    if (k.phase >= 8 && k.phase <= 135) {
      // The tables have one entry per 16 phases from 8 on: phase 8 reads entry 0, 40 entry 2 and
      // 135 entry 7.
      const uint32_t i = uint32_t(k.phase - 8) >> 4;
      b.rom16(EFFECT_DIRS + 2 * i, k.dir);
      b.rom16(EFFECT_DY + 2 * i, uint16_t(k.dy));
    }
    tvn_ctx_t c = flyer_context(b, 0x03F436);
    ASSERT_EQ(b.call(Kr_03F436, c).rc, 0);
    const DepthRequest e = depth_request(b, 1);
    EXPECT_EQ(e.definition, EFFECT_DEFINITIONS + 6 * 7) << "mode 2, frame 1";
    EXPECT_EQ(e.frame, k.dir);
    // One depth step further: divided by 257.
    EXPECT_EQ(e.y, uint16_t((0x10100 + k.dy) / 257));
    EXPECT_EQ(b.peek16(ANIM), 1);
    EXPECT_EQ(c.a[3], DEPTH_EMITTER);
  }
}

TEST(GunFlyerDraw, AnEffectRecordTheSequencerCannotDrawGivesUp) {
  // Each case spoils one of the two things the native sequencer depends on, the mode or the
  // emitter's address, and leaves the other as it is.
  const struct {
    const char *what;
    uint16_t mode;
    uint32_t emitter;
  } cases[] = {{"mode 5", 5, DEPTH_EMITTER}, {"another emitter", 2, 0x029B76}};
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    quiet_flyer(b);
    b.poke8(EFFECT_ON, 0xFF);
    effect_record(b, k.mode, k.emitter);
    tvn_ctx_t c = flyer_context(b, 0x03F436);
    EXPECT_EQ(b.call(Kr_03F436, c).rc, -1);
  }
}

// A layer-3 tile map drawn everywhere but at `empty` cells of the block
// the probe reads at screen (0, 0); the layer unzoomed and unscrolled.
void tiles_over(RoutineBoard &b, bool one_empty) {
  // Every map word becomes non-zero, which counts as drawn; a single zero word is enough to
  // uncover the flyer.
  b.fill(0x616000, 0x2000, 0x11);
  b.poke8(0x4000CC + 6, 0);
  b.poke16(0x40390E + 0x600, 0);
  b.poke16(0x40390E + 0x602, 0);
  if (one_empty) b.poke16(0x616000 + 0x700 + 40 + 2, 0);  // the third cell
}

TEST(GunFlyerDraw, AHiddenFlyerStaysUnlockableWhileAllFourCellsAreDrawn) {
  for (bool one_empty : {false, true}) {
    SCOPED_TRACE(one_empty);
    RoutineBoard b;
    quiet_flyer(b);
    tiles_over(b, one_empty);
    b.poke8(UNDER_TILES, 0xFF);
    b.poke8(LOCKS, 0x01);  // a lock the lock step would see
    b.poke16(LASER_1 + 72, 0);
    // 0x5A is neither of the two values the lock step writes, so finding it again proves that the
    // step was skipped.
    b.poke8(LOCKED, 0x5A);
    b.poke8(PHASE, 50);
    tvn_ctx_t c = flyer_context(b, 0x03F436);
    ASSERT_EQ(b.call(Kr_03F436, c).rc, 0);
    EXPECT_EQ(b.peek8(UNDER_TILES), one_empty ? 0 : 0xFF);
    EXPECT_EQ(b.peek8(LOCKED), one_empty ? 0xFF : 0x5A) << "the lock step runs once uncovered";
  }
}

TEST(GunFlyerDraw, TheLockStepTellsWhetherEitherPlayersMaskIsSet) {
  // Only the first and third byte of the lock word are masks, for player 1 and player 2.
  // 0x00060000 sets bits in the second byte, which are dropped, so the flyer is not locked and D2
  // is 0.
  const struct {
    uint32_t locks;
    uint8_t locked;
    uint32_t d2;
  } cases[] = {{0x00000000, 0, 0}, {0x00060000, 0, 0}, {0x00000100, 0xFF, 0x00000100}, {0x80000000, 0xFF, 0x80000000}};
  for (const auto &k : cases) {
    SCOPED_TRACE(k.locks);
    RoutineBoard b;
    quiet_flyer(b);
    b.poke32(LOCKS, k.locks);
    // With every laser record cleared no lock can count as striking, which would end the call with
    // -1.
    b.fill(LASER_1, 8 * 448, 0);
    b.fill(0x40D400, 8 * 448, 0);
    tvn_ctx_t c = flyer_context(b, 0x03F344);
    ASSERT_EQ(b.call(Kr_03F344, c).rc, 0);
    EXPECT_EQ(b.peek8(LOCKED), k.locked);
    EXPECT_EQ(c.d[2], k.d2);
    EXPECT_EQ(b.peek8(ZOOM_ROW), b.peek8(0x2EE74 + 256)) << "the zoom byte of depth 256";
  }
}

TEST(GunFlyerDraw, LeavingTheLockBoxFreesTheFlyerNearTheGroundAndGivesUpInTheAir) {
  // The lock box, 160 by 176 with its edges inside, is smaller than the screen box of the common
  // update.
  const struct {
    int16_t sx, sy;
    bool outside;
  } cases[] = {{160, 176, false}, {-160, -176, false}, {161, 0, true}, {0, 177, true}, {-161, 0, true}, {0, -177, true}};
  for (const auto &k : cases) {
    SCOPED_TRACE(testing::Message() << k.sx << ", " << k.sy);
    for (bool in_air : {false, true}) {
      RoutineBoard b;
      quiet_flyer(b, k.sx, k.sy);
      b.poke8(FREE_OUTSIDE, 0xFF);
      b.poke8(PHASE, 120);
      tvn_ctx_t c = flyer_context(b, in_air ? 0x03F344 : 0x03F436);
      const int rc = b.call(in_air ? Kr_03F344 : Kr_03F436, c).rc;
      // The same position ends differently by entry: near the ground the native step frees the
      // record and returns 0, in the air it returns -1 and leaves the removal to the interpreter.
      EXPECT_EQ(rc, in_air && k.outside ? -1 : 0) << in_air;
      if (!in_air) {
        EXPECT_EQ(b.peek16(TYPE), k.outside ? 0 : 3);
      }
    }
  }
}

TEST(GunFlyerDraw, InTheAirTheEffectSpriteAndAHiddenFlyerGiveUp) {
  const struct {
    const char *what;
    bool effect, hidden;
  } cases[] = {{"effect sprite on", true, false}, {"under the tiles", false, true}};
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    quiet_flyer(b);
    // One cell is empty, which near the ground would uncover the flyer and let the step go on; in
    // the air the hidden flag alone is enough to give up.
    tiles_over(b, true);
    effect_record(b);
    b.poke8(EFFECT_ON, k.effect ? 0xFF : 0);
    b.poke8(UNDER_TILES, k.hidden ? 0xFF : 0);
    tvn_ctx_t c = flyer_context(b, 0x03F344);
    EXPECT_EQ(b.call(Kr_03F344, c).rc, -1);
  }
}

TEST(GunFlyerDraw, AStrikingLaserGivesUpInBothSteps) {
  for (bool in_air : {false, true}) {
    SCOPED_TRACE(in_air);
    RoutineBoard b;
    quiet_flyer(b);
    b.poke8(TARGETABLE, 1);
    // Bit 7 goes with the last of player 1's eight laser records, so the strike word is set in
    // record 7. TARGETABLE is 1 for player 1's lasers and 2 for player 2's.
    b.poke8(LOCKS, 0x80);
    b.poke16(LASER_1 + 7 * 448 + 72, 0x4000);
    tvn_ctx_t c = flyer_context(b, 0x03F344);
    EXPECT_EQ(b.call(in_air ? Kr_03F344 : Kr_03F436, c).rc, -1);
  }
}

}  // namespace
