// The boss's arms: set-up and routine setters, the arm body's drawing, lock
// point and laser damage, the left arm's destruction, and the end, release,
// explode and fall sequences frame by frame.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "game/boss_core/kr_boss_arms.h"
#include "native/kr_routines.h"
#include "tests/game/depth_list_fixture.h"
#include "tests/game/routine_board.h"
#include "tests/game/routine_expect.h"

namespace {

constexpr uint32_t BOSS = 0x413008;
constexpr uint32_t POS_X = 8, POS_Y = 12, POS_Z = 16, VEL_X = 24, VEL_Y = 28, VEL_Z = 32;
constexpr uint32_t ATTR = 70, LASERS_HARMLESS = 111;
constexpr uint32_t STATUS = 0, HP = 2, ROUTINE = 4, FLASH = 8, ZOOM = 11, SCREEN_X = 12, SCREEN_Y = 14;
constexpr uint32_t APOS = 16, AVEL = 28, LOCKS = 40, TIMER = 44, RELEASED = 46;
constexpr uint32_t LEFT_ARM = 480, RIGHT_ARM = 528, LEFT_GUN = 240, LEFT_SHOULDER = 384;

constexpr uint32_t PLAYERS_TARGETABLE = 0x404B12, FRAME_PARITY = 0x40009E, GAME_FLAGS = 0x4022E4;
constexpr uint32_t P1_IN_GAME = 0x4022E6, P1_SCORE = 0x4022EA, KILL_TALLY = 0x4038CE, RNG = 0x4000F6;
constexpr uint32_t LASERS_P1 = 0x40C600, LASER_SIZE = 448, STRIKE = 72, RELEASE = 74, TARGET_SCREEN = 56;
constexpr uint32_t TARGET_X = 60;
constexpr uint32_t LAST_ENEMIES = 0x414208, ENEMY_SIZE = 384;
constexpr uint32_t ZOOM_BYTES = 0x2EE74, LOCK_WIDTHS = 0x3505A;

// The body sits at (0x100000, 0x80000, -256): an arm that follows it lies
// at depth 0, so its own sprite projects at d = 256.
constexpr int32_t BX = 0x100000, BY = 0x80000, BZ = -256;
constexpr uint8_t ARM_ZOOM = 5;
constexpr uint16_t HALF_WIDTH = 12;

struct Point {
  int32_t x, y, z;
};

struct Request {
  uint16_t colour, x, y;
  uint32_t definition, draw;
  uint16_t depth;
};

class ArmBoard {
 public:
  RoutineBoard b;

  ArmBoard() {
    depth_list::place(b, -1);
    b.poke32(depth_list::CAMERA_X, 0);
    b.poke32(BOSS + POS_X, uint32_t(BX)), b.poke32(BOSS + POS_Y, uint32_t(BY)), b.poke32(BOSS + POS_Z, uint32_t(BZ));
    b.poke8(BOSS + LASERS_HARMLESS, 0);
    b.poke16(BOSS + ATTR, 42);
    b.poke8(PLAYERS_TARGETABLE, 1);
    // Frames serve player 1, who is not in the game: the lock test only
    // moves the lasers already locked.
    b.poke16(FRAME_PARITY, 0);
    b.poke8(P1_IN_GAME, 0);
    b.poke8(GAME_FLAGS, 0);
    b.fill(LAST_ENEMIES, 48 * ENEMY_SIZE, 0);
    b.rom8(ZOOM_BYTES + 256, ARM_ZOOM);
    b.rom16(LOCK_WIDTHS + 64 * ARM_ZOOM, HALF_WIDTH);
    for (uint32_t slot : {LEFT_ARM, RIGHT_ARM}) arm(slot, 1567, 0xFFFF);
  }

  void arm(uint32_t slot, int16_t hp, uint16_t flash, uint16_t timer = 10) {
    const uint32_t s = BOSS + slot;
    b.poke16(s + STATUS, 0xFFFF);
    b.poke16(s + HP, uint16_t(hp));
    b.poke16(s + FLASH, flash);
    b.poke32(s + LOCKS, 0);
    b.poke16(s + TIMER, timer);
    b.poke8(s + RELEASED, 0);
    for (uint32_t i = 0; i < 3; i++) b.poke32(s + AVEL + 4 * i, 0);
  }

  // Player 1's laser k locked through the arm's lock area, striking or not.
  void lock(uint32_t slot, unsigned k, bool striking) {
    b.poke8(BOSS + slot + LOCKS, uint8_t(b.peek8(BOSS + slot + LOCKS) | 1u << k));
    b.poke16(LASERS_P1 + LASER_SIZE * k + STRIKE, striking ? 0x4000 : 0);
    b.poke8(LASERS_P1 + LASER_SIZE * k + RELEASE, 0);
  }

  int run(tvn_native_fn fn) {
    tvn_ctx_t c = b.context(0x047682);
    c.a[4] = BOSS;
    return b.call(fn, c).rc;
  }

  Point arm_position(uint32_t slot) {
    const uint32_t s = BOSS + slot + APOS;
    return {int32_t(b.peek32(s)), int32_t(b.peek32(s + 4)), int32_t(b.peek32(s + 8))};
  }
  Point arm_velocity(uint32_t slot) {
    const uint32_t s = BOSS + slot + AVEL;
    return {int32_t(b.peek32(s)), int32_t(b.peek32(s + 4)), int32_t(b.peek32(s + 8))};
  }

  int requests() { return int16_t(b.peek16(depth_list::COUNT)) + 1; }
  Request request(int i) {
    const uint32_t r = depth_list::request_at(int16_t(i - 1));
    return {b.peek16(r + 4), b.peek16(r + 6), b.peek16(r + 8), b.peek32(r + 12), b.peek32(r + 16),
            b.peek16(depth_list::key_at(int16_t(i - 1)) + 2)};
  }

  // The enemy record an explosion took, or 0.
  uint32_t explosion() {
    for (uint32_t r = LAST_ENEMIES; r < LAST_ENEMIES + 48 * ENEMY_SIZE; r += ENEMY_SIZE)
      if (b.peek16(r) != 0) return r;
    return 0;
  }
};

// What the depth emitters make of a world point.
Request projected(Point p, uint32_t definition, uint32_t draw, uint16_t colour) {
  const int32_t d = (p.z >> 8) + 256;
  return {colour, uint16_t(p.x / d), uint16_t(p.y / d), definition, draw, uint16_t(d)};
}

void expect_request(const Request &got, const Request &want) {
  EXPECT_EQ(got.definition, want.definition);
  EXPECT_EQ(got.draw, want.draw);
  EXPECT_EQ(got.colour, want.colour);
  EXPECT_EQ(got.x, want.x);
  EXPECT_EQ(got.y, want.y);
  EXPECT_EQ(got.depth, want.depth);
}

// ---- Set-up and routine setters ------------------------------------------------------

TEST(BossArms, SetUpMakesTheArmPresentWithFullHitPointsAndNothingLocked) {
  const struct {
    tvn_native_fn fn;
    uint32_t slot, body;
  } cases[] = {{Kr_0474A6, LEFT_ARM, 0x0474E8}, {Kr_047722, RIGHT_ARM, 0x047764}};
  for (const auto &k : cases) {
    SCOPED_TRACE(k.slot);
    RoutineBoard b;  // every byte starts as a pattern: the set-up must write each field
    tvn_ctx_t c = b.context(0x0474A6);
    c.a[4] = BOSS;
    const uint32_t s = BOSS + k.slot;
    Want w;
    put16(w.writes, s + STATUS, 0xFFFF);
    put16(w.writes, s + HP, 1567);
    put32(w.writes, s + ROUTINE, k.body);
    put16(w.writes, s + FLASH, 0xFFFF);
    w.writes[s + 10] = 0;
    for (uint32_t i = 0; i < 4; i++) put32(w.writes, s + AVEL + 4 * i, 0);  // velocity and lock area
    w.writes[s + RELEASED] = 0;  // but not the shoulder's byte behind it
    w.regs[0] = 0;
    expect_call(b, k.fn, c, w);
  }
}

TEST(BossArms, SettersHandTheRoutineOnlyToAnArmWithHitPoints) {
  const struct {
    tvn_native_fn fn;
    uint32_t slot;
    int16_t hp;
    bool stored;
  } cases[] = {
      {Kr_0474DC, LEFT_ARM, 1567, true}, {Kr_0474DC, LEFT_ARM, 0, true}, {Kr_0474DC, LEFT_ARM, -1, false},
      {Kr_047758, RIGHT_ARM, 0, true},   {Kr_047758, RIGHT_ARM, -32768, false},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(testing::Message() << k.slot << " hp " << k.hp);
    RoutineBoard b;
    b.poke16(BOSS + k.slot + HP, uint16_t(k.hp));
    b.poke32(BOSS + k.slot + ROUTINE, 0x0474E8);
    tvn_ctx_t c = b.context(0x0474DC);
    c.a[4] = BOSS;
    c.a[0] = 0x0478E6;
    Want w;
    if (k.stored) put32(w.writes, BOSS + k.slot + ROUTINE, 0x0478E6);
    expect_call(b, k.fn, c, w);  // every register kept
  }
}

// ---- The arm body -----------------------------------------------------------------------

TEST(BossArms, TheBodyHangsTheArmBesideTheBodyWithItsLinksAndLockPoint) {
  const struct {
    uint32_t slot;
    tvn_native_fn fn;  // an explode wait with time left runs the whole body
    int32_t out;
    uint32_t links, arm;
  } cases[] = {{LEFT_ARM, Kr_047682, -1, 0xC1400, 0xC13F2}, {RIGHT_ARM, Kr_047966, +1, 0xC1414, 0xC1406}};
  for (const auto &k : cases) {
    SCOPED_TRACE(k.slot);
    ArmBoard a;
    a.lock(k.slot, 3, false);  // locked, not striking: the lock test moves it
    const Point at{BX + k.out * 10240, BY, BZ + 256};
    if (k.slot == RIGHT_ARM) {
      // The right arm's drift step moves it by its own velocity instead.
      a.b.poke32(BOSS + k.slot + APOS, uint32_t(at.x));
      a.b.poke32(BOSS + k.slot + APOS + 4, uint32_t(at.y));
      a.b.poke32(BOSS + k.slot + APOS + 8, uint32_t(at.z));
    }
    ASSERT_EQ(a.run(k.fn), 0);
    const Point p = a.arm_position(k.slot);
    EXPECT_EQ(p.x, at.x);
    EXPECT_EQ(p.y, at.y);
    EXPECT_EQ(p.z, at.z);

    ASSERT_EQ(a.requests(), 4);
    const Point links[3] = {{at.x + k.out * 5632, at.y + 1536, at.z - 6144},
                            {at.x + k.out * 5120, at.y + 1024, at.z - 4096},
                            {at.x + k.out * 4608, at.y + 512, at.z - 2048}};
    for (int i = 0; i < 3; i++) {
      SCOPED_TRACE(i);
      expect_request(a.request(i), projected(links[i], k.links, 0x032686, 42));
    }
    const Request arm = projected({at.x - k.out * 10240, at.y, at.z}, k.arm, 0x032404, 42);
    expect_request(a.request(3), arm);

    // The lock point lies a lock box's half width outside the arm sprite.
    const uint32_t s = BOSS + k.slot;
    EXPECT_EQ(a.b.peek8(s + ZOOM), ARM_ZOOM);
    EXPECT_EQ(a.b.peek16(s + SCREEN_X), uint16_t(arm.x + k.out * HALF_WIDTH));
    EXPECT_EQ(a.b.peek16(s + SCREEN_Y), arm.y);
    const uint32_t laser = LASERS_P1 + 3 * LASER_SIZE;
    EXPECT_EQ(a.b.peek32(laser + TARGET_SCREEN), uint32_t(uint16_t(arm.x + k.out * HALF_WIDTH)) << 16 | arm.y);
    EXPECT_EQ(a.b.peek32(laser + TARGET_X), uint32_t(at.x));
  }
}

TEST(BossArms, OnlyStrikingLasersTakeHitPointsAndEveryStrikeFlashes) {
  const struct {
    const char *what;
    int strikes;
    bool harmless;
    int16_t hp;
    uint16_t flash;
    int16_t hp_after;
    uint16_t flash_after, colour;
  } cases[] = {
      {"one strike", 1, false, 1567, 0xFFFF, 1551, 0, 2},
      {"two strikes take exactly all", 2, false, 32, 0xFFFF, 0, 0, 2},
      {"harmless: a flash but no damage", 3, true, 1567, 0xFFFF, 1567, 0, 2},
      {"a strike while flashing leaves the flash running", 1, false, 100, 2, 84, 1, 2},
      {"no strike: the last flash frame", 0, false, 100, 0, 100, 0xFFFF, 42},
      {"no strike, idle", 0, false, 100, 0xFFFF, 100, 0xFFFF, 42},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    ArmBoard a;
    a.arm(LEFT_ARM, k.hp, k.flash);
    a.b.poke8(BOSS + LASERS_HARMLESS, k.harmless ? 0xFF : 0);
    for (int i = 0; i < k.strikes; i++) a.lock(LEFT_ARM, unsigned(i), true);
    ASSERT_EQ(a.run(Kr_047682), 0);
    EXPECT_EQ(int16_t(a.b.peek16(BOSS + LEFT_ARM + HP)), k.hp_after);
    EXPECT_EQ(a.b.peek16(BOSS + LEFT_ARM + FLASH), k.flash_after);
    ASSERT_EQ(a.requests(), 4);
    for (int i = 0; i < 4; i++) EXPECT_EQ(a.request(i).colour, k.colour);
  }
}

TEST(BossArms, ALostArmIsDrawnButNotLocked) {
  ArmBoard a;
  a.arm(RIGHT_ARM, -1, 0xFFFF);
  a.lock(RIGHT_ARM, 0, false);
  a.b.poke32(LASERS_P1 + TARGET_SCREEN, 0x12345678);
  ASSERT_EQ(a.run(Kr_047966), 0);
  EXPECT_EQ(a.requests(), 4);
  EXPECT_EQ(a.b.peek32(LASERS_P1 + TARGET_SCREEN), 0x12345678u);
}

TEST(BossArms, ALaserLossGivesUpWhereTheRoutineDoesNotCarryIt) {
  // Only the left arm's fall carries its destruction; the right arm's has
  // no native code at all.
  const std::pair<tvn_native_fn, uint32_t> cases[] = {{Kr_047682, LEFT_ARM}, {Kr_047966, RIGHT_ARM}, {Kr_047990, RIGHT_ARM}};
  for (auto [fn, slot] : cases) {
    ArmBoard a;
    a.arm(slot, 15, 0xFFFF, 10);
    a.lock(slot, 0, true);
    EXPECT_EQ(a.run(fn), -1);
  }
}

TEST(BossArms, ALetGoArmMovesByItsOwnVelocityInTheEndRoutines) {
  const struct {
    tvn_native_fn fn;
    int32_t vx_after;  // the explode wait lets the velocity decay first
  } cases[] = {{Kr_04766A, 0x100}, {Kr_047682, 0xF0}};
  for (const auto &k : cases) {
    ArmBoard a;
    const uint32_t s = BOSS + LEFT_ARM;
    a.b.poke8(s + RELEASED, 0xFF);
    a.b.poke32(s + APOS, 0x50000), a.b.poke32(s + APOS + 4, 0x60000), a.b.poke32(s + APOS + 8, 0);
    a.b.poke32(s + AVEL, 0x100);
    ASSERT_EQ(a.run(k.fn), 0);
    EXPECT_EQ(a.arm_velocity(LEFT_ARM).x, k.vx_after);
    EXPECT_EQ(a.arm_position(LEFT_ARM).x, 0x50000 + k.vx_after);
    EXPECT_EQ(a.arm_position(LEFT_ARM).y, 0x60000);
  }
}

TEST(BossArms, TheDispatchCopiesOfTheBodyGiveUpOnALetGoArm) {
  const struct {
    tvn_native_fn body;
    uint32_t slot;
  } cases[] = {{kr::arms::sKr_0474E8, LEFT_ARM}, {kr::arms::sKr_047764, RIGHT_ARM}};
  for (const auto &k : cases) {
    ArmBoard a;
    EXPECT_EQ(a.run(k.body), 0);
    EXPECT_EQ(a.requests(), 4);
    a.b.poke8(BOSS + k.slot + RELEASED, 1);
    EXPECT_EQ(a.run(k.body), -1);
  }
}

// ---- The left arm's destruction ---------------------------------------------------------

TEST(BossArms, TheLeftArmDestroyedInItsFallTakesTheGunAndShoulderAlong) {
  const struct {
    const char *what;
    int16_t gun_hp, shoulder_hp;
    bool gun_routine, shoulder_routine;
  } cases[] = {
      {"both still there", 629, 0, true, true},
      {"both already lost", -5, -1, false, false},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    ArmBoard a;
    const uint32_t s = BOSS + LEFT_ARM;
    a.arm(LEFT_ARM, 10, 0xFFFF, 3);
    a.lock(LEFT_ARM, 2, true);
    a.b.poke32(s + APOS, 0x40000), a.b.poke32(s + APOS + 4, 0x30000), a.b.poke32(s + APOS + 8, 0x800);
    a.b.poke32(s + AVEL, 32), a.b.poke32(s + AVEL + 4, uint32_t(-16));
    a.b.poke8(GAME_FLAGS, 0x80);
    a.b.poke8(P1_IN_GAME, 1);
    a.b.poke32(P1_SCORE, 0x00001234);
    a.b.poke16(KILL_TALLY, 7);
    a.b.poke8(RNG, 0x06);
    a.b.poke16(BOSS + LEFT_GUN + HP, uint16_t(k.gun_hp));
    a.b.poke32(BOSS + LEFT_GUN + ROUTINE, 0x045CF8);
    a.b.poke16(BOSS + LEFT_SHOULDER + HP, uint16_t(k.shoulder_hp));
    a.b.poke32(BOSS + LEFT_SHOULDER + ROUTINE, 0x046B56);

    ASSERT_EQ(a.run(Kr_0476AC), 0);
    EXPECT_EQ(a.b.peek32(P1_SCORE), 0x00004234u);
    EXPECT_EQ(a.b.peek16(KILL_TALLY), 12);
    EXPECT_EQ(a.b.peek8(LASERS_P1 + 2 * LASER_SIZE + RELEASE), 0xFF);
    EXPECT_EQ(a.b.peek32(s + LOCKS), 0u);
    EXPECT_EQ(a.b.peek32(BOSS + LEFT_GUN + ROUTINE), k.gun_routine ? 0x045F7Eu : 0x045CF8u);
    EXPECT_EQ(a.b.peek16(BOSS + LEFT_GUN + HP), 0xFFFF);
    EXPECT_EQ(a.b.peek32(BOSS + LEFT_SHOULDER + ROUTINE), k.shoulder_routine ? 0x046DE0u : 0x046B56u);
    EXPECT_EQ(a.b.peek16(BOSS + LEFT_SHOULDER + HP), 0xFFFF);
    EXPECT_EQ(int16_t(a.b.peek16(s + HP)), -6);

    // The fall starts anew, and its first step runs at once: the velocity
    // decays twice in the frame and the arm moves twice.
    EXPECT_EQ(a.b.peek32(s + ROUTINE), 0x0476ACu);
    EXPECT_EQ(a.b.peek16(s + TIMER), 3);
    EXPECT_EQ(a.arm_velocity(LEFT_ARM).x, 29);   // 32 - 2, then 30 - 1
    EXPECT_EQ(a.arm_velocity(LEFT_ARM).y, -14);  // -16 + 1, then -15 + 1
    EXPECT_EQ(a.arm_position(LEFT_ARM).x, 0x40000 + 30 + 29);
    EXPECT_EQ(a.arm_position(LEFT_ARM).y, 0x30000 - 15 - 14);

    const uint32_t e = a.explosion();
    ASSERT_NE(e, 0u);
    EXPECT_EQ(a.b.peek16(e), 11);
    EXPECT_EQ(a.b.peek32(e + 64), 42u << 16 | 2);  // variant: the random byte's low two bits
    EXPECT_EQ(a.b.peek32(e + 96), s + APOS);
    EXPECT_EQ(a.b.peek32(e + 100), 0x044F04u);
    EXPECT_EQ(a.requests(), 4);  // drawn once, though lost
  }
}

// ---- End, release, explode and fall over the frames ---------------------------------------

struct Frame {
  int explosions;  // explosion objects so far
  bool drawn;
};

// Runs the arm's routine frame after frame, as the part dispatch would,
// until its status is 0, recording what each frame left.
std::vector<Frame> run_until_gone(ArmBoard &a, uint32_t slot, tvn_native_fn first) {
  const std::map<uint32_t, tvn_native_fn> routines = {{0x047682, Kr_047682}, {0x0476AC, Kr_0476AC},
                                                      {0x047966, Kr_047966}, {0x047990, Kr_047990}};
  std::vector<Frame> frames;
  tvn_native_fn fn = first;
  while (frames.size() < 80) {
    depth_list::place(a.b, -1);
    EXPECT_EQ(a.run(fn), 0);
    int explosions = 0;
    for (uint32_t r = LAST_ENEMIES; r < LAST_ENEMIES + 48 * ENEMY_SIZE; r += ENEMY_SIZE) explosions += a.b.peek16(r) != 0;
    frames.push_back({explosions, a.requests() == 4});
    if (a.b.peek16(BOSS + slot + STATUS) == 0) break;
    const auto next = routines.find(a.b.peek32(BOSS + slot + ROUTINE));
    if (next == routines.end()) {
      ADD_FAILURE() << std::hex << a.b.peek32(BOSS + slot + ROUTINE);
      break;
    }
    fn = next->second;
  }
  return frames;
}

TEST(BossArms, TheLeftArmsEndWaitsOnTheBodyThenFallsAndVanishes) {
  ArmBoard a;
  a.lock(LEFT_ARM, 1, false);
  const std::vector<Frame> f = run_until_gone(a, LEFT_ARM, Kr_04766A);
  // 4 frames on the body, the explosion on the 5th, which begins the fall;
  // 4 frames of fall drawn, then gone without a sprite.
  ASSERT_EQ(f.size(), 9u);
  for (int i = 0; i < 4; i++) EXPECT_EQ(f[i].explosions, 0) << i;
  for (int i = 4; i < 9; i++) EXPECT_EQ(f[i].explosions, 1) << i;
  for (int i = 0; i < 8; i++) EXPECT_TRUE(f[i].drawn) << i;
  EXPECT_FALSE(f[8].drawn);
  EXPECT_EQ(a.b.peek8(LASERS_P1 + LASER_SIZE + RELEASE), 0xFF);
}

TEST(BossArms, TheRightArmsReleaseDriftsOffThenExplodesAndVanishes) {
  ArmBoard a;
  const uint32_t s = BOSS + RIGHT_ARM;
  a.lock(RIGHT_ARM, 0, false);
  a.b.poke32(BOSS + VEL_X, uint32_t(-64)), a.b.poke32(BOSS + VEL_Y, 48), a.b.poke32(BOSS + VEL_Z, 0);
  a.b.poke32(s + APOS, 0x200000), a.b.poke32(s + APOS + 4, 0x80000), a.b.poke32(s + APOS + 8, 0);

  depth_list::place(a.b, -1);
  ASSERT_EQ(a.run(Kr_047936), 0);
  EXPECT_EQ(int16_t(a.b.peek16(s + HP)), -1);
  EXPECT_EQ(a.b.peek8(LASERS_P1 + RELEASE), 0xFF);
  EXPECT_EQ(a.b.peek32(s + LOCKS), 0u);
  EXPECT_EQ(a.b.peek32(s + ROUTINE), 0x047966u);
  EXPECT_EQ(a.b.peek16(s + TIMER), 47);
  // The body's velocity plus 384 in x, already decayed by a sixteenth.
  EXPECT_EQ(a.arm_velocity(RIGHT_ARM).x, 320 - 20);
  EXPECT_EQ(a.arm_velocity(RIGHT_ARM).y, 48 - 3);
  EXPECT_EQ(a.arm_position(RIGHT_ARM).x, 0x200000 + 300);

  const std::vector<Frame> f = run_until_gone(a, RIGHT_ARM, Kr_047966);
  // 47 more drifting frames, the explosion on the next, 4 frames of fall,
  // then gone.
  ASSERT_EQ(f.size(), 52u);
  EXPECT_EQ(f[46].explosions, 0);
  EXPECT_EQ(f[47].explosions, 1);
  EXPECT_TRUE(f[50].drawn);
  EXPECT_FALSE(f[51].drawn);
}

}  // namespace
