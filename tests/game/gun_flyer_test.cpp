// The gun flyer's shared routines: the motion steps, the turret's aim, the
// draw-and-lock steps below the player plane and the common update over it.
#include <gtest/gtest.h>

#include "native/kr_helpers.h"
#include "native/kr_routines.h"
#include "tests/game/routine_board.h"
#include "tests/game/routine_expect.h"

namespace {

constexpr uint32_t FLYER = 0x413C08;
constexpr uint32_t POS_X = FLYER + 8, POS_Y = FLYER + 12, VEL_X = FLYER + 24, VEL_Y = FLYER + 28;
constexpr uint32_t HEADING = FLYER + 56, GUN_ANGLE = FLYER + 98, SPEED = FLYER + 100;
constexpr uint32_t TARGET = FLYER + 120, AIM_DIR = FLYER + 192, AIM_AUX = FLYER + 194, AIM_CLOCK = FLYER + 204;
constexpr uint32_t SINE = 0x9EF6, COSINE = 0x9F76;
constexpr uint32_t PLAYER_2 = 0x404C14;

// ---- Motion steps ---------------------------------------------------------------

struct Motion {
  const char *what;
  int16_t cosine, sine, speed;
  int32_t vx, vy;          // on entry
  int32_t new_vx, new_vy;  // and after
};

// A flyer at (0x1000, 0x2000) heading along direction byte 0x20, whose
// table words the case gives.
tvn_ctx_t flyer_moving(RoutineBoard &b, const Motion &k, uint32_t entry) {
  b.rom16(COSINE + 2 * 0x20, uint16_t(k.cosine));
  b.rom16(SINE + 2 * 0x20, uint16_t(k.sine));
  b.poke32(POS_X, 0x1000);
  b.poke32(POS_Y, 0x2000);
  b.poke32(VEL_X, uint32_t(k.vx));
  b.poke32(VEL_Y, uint32_t(k.vy));
  b.poke16(HEADING, 0x2077);
  b.poke32(SPEED, 0xFFFF0000u | uint16_t(k.speed));  // only the low word counts
  tvn_ctx_t c = b.context(entry);
  c.a[4] = FLYER;
  c.d[2] = 0xBEEF0000u | uint16_t(k.speed);
  c.d[6] = 0x11111120;
  return c;
}

Want moved(const tvn_ctx_t &c, const Motion &k) {
  Want w;
  put32(w.writes, VEL_X, uint32_t(k.new_vx));
  put32(w.writes, VEL_Y, uint32_t(k.new_vy));
  put32(w.writes, POS_X, uint32_t(0x1000 + k.new_vx));
  put32(w.writes, POS_Y, uint32_t(0x2000 + k.new_vy));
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
    RoutineBoard b;
    tvn_ctx_t c = flyer_moving(b, k, 0x03F2B2);
    expect_call(b, Kr_03F2B2, c, moved(c, k));
  }
}

TEST(GunFlyerMotion, AccelerateAndCruiseFollowTheHeadingAtTheSpeedsLowWord) {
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
    int32_t v, after;
  } cases[] = {{1000, 985}, {-1000, -984}, {1, 1}, {-1, 0}, {0, 0}, {64, 63}};
  for (const auto &k : cases) {
    SCOPED_TRACE(k.v);
    RoutineBoard b;
    b.poke32(POS_X, 0x1000);
    b.poke32(POS_Y, 0x2000);
    b.poke32(VEL_X, uint32_t(k.v));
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
  b.poke32(PLAYER_2 + 8, 0x00180000);
  b.poke32(PLAYER_2 + 12, 0x00080000);
  tvn_ctx_t c = b.context(0x03F2E8);
  c.a[4] = FLYER;
  return c;
}

TEST(GunFlyerAim, TheTurretTurnsTowardTheAimAndReportsWhenItPointsThere) {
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
    tvn_ctx_t c = aiming(b, 0x0010, k.angle, k.aim);
    ASSERT_EQ(b.call(Kr_03F2E8, c).rc, 0);
    EXPECT_EQ(b.peek16(AIM_CLOCK), 0x0011);
    EXPECT_EQ(b.peek16(GUN_ANGLE), k.turned);
    EXPECT_EQ(uint16_t(c.d[0]), k.turned);
    EXPECT_EQ(c.d[7], k.aimed ? 0xFFu : 0u);
    EXPECT_EQ(uint8_t(c.d[2]), 0x80) << "the turn's target word";
    EXPECT_EQ(uint8_t(c.d[4]), k.aim);
    EXPECT_EQ(uint16_t(c.d[1]), 1);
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
  const uint8_t dir = uint8_t(d.d[0]);

  tvn_ctx_t c = aiming(b, 0xFFFF, uint16_t(dir << 8 | 0x80), uint8_t(dir + 1));
  ASSERT_EQ(b.call(Kr_03F2E8, c).rc, 0);
  EXPECT_EQ(b.peek16(AIM_CLOCK), 0);
  EXPECT_EQ(b.peek8(AIM_DIR), dir);
  EXPECT_EQ(b.peek16(AIM_AUX), uint16_t(d.d[1]));
  EXPECT_EQ(b.peek16(GUN_ANGLE), uint16_t(dir << 8 | 0x80)) << "already on it";
  EXPECT_EQ(c.d[7], 0u);
  EXPECT_EQ(c.a[1], PLAYER_2);
  EXPECT_EQ(uint16_t(c.d[1]), 0);
}

}  // namespace
