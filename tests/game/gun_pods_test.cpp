// The gun pods of a carrier on the zoomed layer (damage and destruction,
// drawing, aiming, turning, the firing tests and the explosions) and the
// falling debris piece.
#include <gtest/gtest.h>

#include "native/kr_routines.h"
#include "tests/game/depth_list_fixture.h"
#include "tests/game/ground_vehicle_fixture.h"

namespace {

using ground_vehicle::REC;
using ground_vehicle::Vehicle;

// Fields of the carrier's own record, as absolute addresses, while the P_ values are offsets to be
// added to the address that pod(k) returns.
constexpr uint32_t TYPE = REC, STATE = REC + 4, POS_X = REC + 8, POS_Y = REC + 12, POS_Z = REC + 16;
constexpr uint32_t LAYER_X = REC + 72, LAYER_Y = REC + 74, DESTROYED = REC + 100, SEED = REC + 104;
constexpr uint32_t FRAME_WORD = REC + 108;
constexpr uint32_t P_DISTANCE = 2, P_OFF_X = 4, P_OFF_Y = 6, P_RELOAD = 8, P_AIM = 10, P_AIM_OFFSET = 11;
constexpr uint32_t P_HEADING = 12, P_HP = 14, P_LOCK = 16, P_SCREEN_X = 20, P_SCREEN_Y = 22;

constexpr uint32_t RNG = 0x4000F6, PARITY = 0x40009E, KILL_TALLY = 0x4038CE, DIFFICULTY = 0x402310;
constexpr uint32_t GAME_FLAGS = 0x4022E4, ATTRACT_SOUND = 0x4022B0, ATTRACT_GATE = 0x402309;
constexpr uint32_t SCROLL_DY = 0x4056B4, PLAYER_1 = 0x404B14;
// The pool runs from EFFECTS up to, but not including, EFFECTS_END: 0x1800 bytes, or 48 records of
// 128 bytes.
constexpr uint32_t EFFECTS = 0x41C608, EFFECTS_END = 0x41DE08, EFFECT_TOGGLE = 0x40E20D;
constexpr uint32_t EFFECT_ROUTINES = 0x394B4;

// The pods lie inside the carrier's record, 24 bytes each from offset 112, so pod 3 starts at REC
// + 184.
uint32_t pod(unsigned k) { return REC + 112 + 24 * k; }

// A carrier at layer point (0, 0) whose four pods are destroyed unless
// made alive; the effect pool holds one free record, sound is not allowed.
struct Carrier : Vehicle {
  Carrier() : Vehicle(0, 0, 0x40, 100) {
    RoutineBoard &r = board();
    r.poke16(LAYER_X, 0);
    r.poke16(LAYER_Y, 0);
    r.poke8(DESTROYED, 0);
    // 1 is not a multiple of 32, so the zero seed is not replaced by the random word and a pod's
    // reload falls by exactly 256 a frame.
    r.poke16(FRAME_WORD, 1);
    r.poke32(SEED, 0);
    r.poke16(DIFFICULTY, 0);
    for (unsigned k = 0; k < 4; k++) {
      r.fill(pod(k), 24, 0);
      // 0xFFFF in a pod's first word marks it as destroyed; 0 would be a living pod at the start
      // of its aim cycle.
      r.poke16(pod(k), 0xFFFF);
    }
    r.poke8(GAME_FLAGS, 0);
    r.poke8(ATTRACT_SOUND, 0);
    r.poke8(ATTRACT_GATE, 0);
    r.poke32(SCROLL_DY, 12);
    // A non-zero first word means taken, so the pool is full until a test opens a record through
    // free_effect, and that must come after construction.
    for (uint32_t a = EFFECTS; a < EFFECTS_END; a += 128) r.poke16(a, 1);
    r.poke8(EFFECT_TOGGLE, 0xFF);
    r.rom32(EFFECT_ROUTINES + 4 * 29, 0x03B000);
    r.poke16(PLAYER_1 + 36, 0);
    r.poke16(PLAYER_1 + 38, 0);
  }
  // Pod k alive at layer offset (x, y), full hit points, out of aim, and
  // low enough on the screen not to turn.
  uint32_t alive(unsigned k, int16_t x = 0, int16_t y = 160) {
    const uint32_t p = pod(k);
    RoutineBoard &r = board();
    r.poke16(p, 1);
    r.poke16(p + P_OFF_X, uint16_t(x));
    r.poke16(p + P_OFF_Y, uint16_t(y));
    r.poke16(p + P_HP, 100);
    // At 256 a frame this reload does not run out within a test, so a pod fires only where the
    // reload is set lower.
    r.poke16(p + P_RELOAD, 0x7000);
    return p;
  }
  void free_effect(uint32_t at) { board().poke16(at, 0); }
};

// ---- Damage and destruction -------------------------------------------------------

TEST(GunPods, TakesLaserDamageAndFlashesOnOddFrames) {
  // The laser takes 16 points, and a pod left with exactly 0 lives on. The flash colour 2 appears
  // only when PARITY is odd.
  const struct {
    uint16_t hp, parity, colour;
  } cases[] = {{16, 0, 102}, {16, 1, 2}, {100, 1, 2}};
  for (const auto &k : cases) {
    SCOPED_TRACE(testing::Message() << k.hp << " " << k.parity);
    Carrier t;
    RoutineBoard &b = t.board();
    const uint32_t p = t.alive(0);
    b.poke16(p + P_HP, k.hp);
    b.poke8(p + P_LOCK, 1);
    b.poke16(ground_vehicle::LASER_1_STRIKE, 0x4000);
    b.poke8(gun_flyer::TARGETABLE, 1);
    b.poke16(PARITY, k.parity);
    ASSERT_EQ(t.run(Kr_09D6C6, 0x09D6C6), 0);
    EXPECT_EQ(b.peek16(p + P_HP), k.hp - 16) << "exactly 0 survives";
    EXPECT_EQ(b.peek16(p), 2);
    ASSERT_EQ(t.requests(), 1u);
    EXPECT_EQ(t.request(0).colour, k.colour);
  }
}

TEST(GunPods, BelowZeroThePodIsDestroyedScoredAndExplodes) {
  Carrier t;
  RoutineBoard &b = t.board();
  const uint32_t p = t.alive(1, 3, -2);
  // The offsets return in the explosion's position at 512 units per layer step: 3 gives +1536 in x
  // and -2 gives -1024 in y.
  b.poke16(p + P_HP, 15);
  b.poke8(p + P_LOCK, 1);
  b.poke16(ground_vehicle::LASER_1_STRIKE, 0x4000);
  b.poke8(gun_flyer::TARGETABLE, 1);
  b.poke16(KILL_TALLY, 7);
  b.poke32(POS_X, 0x10000);
  b.poke32(POS_Y, 0x20000);
  b.poke32(POS_Z, 0x3000);
  // Record 5 is the only free one, so the search has to go past the five taken records before it.
  const uint32_t effect = EFFECTS + 128 * 5;
  t.free_effect(effect);
  ASSERT_EQ(t.run(Kr_09D6C6, 0x09D6C6), 0);
  EXPECT_EQ(b.peek16(p), 0xFFFF);
  EXPECT_EQ(b.peek16(KILL_TALLY), 8);
  EXPECT_EQ(b.peek32(p + P_LOCK), 0u) << "the lock-on award released its lasers";
  EXPECT_EQ(t.requests(), 0u) << "not drawn";
  EXPECT_EQ(b.peek16(effect), 29);
  EXPECT_EQ(b.peek32(effect + 4), 0x03B000u);
  EXPECT_EQ(b.peek32(effect + 8), 0x10000u + 3 * 512);
  EXPECT_EQ(b.peek32(effect + 12), 0x20000u - 2 * 512);
  EXPECT_EQ(b.peek32(effect + 16), 0x3000u - 2048);
  EXPECT_EQ(b.peek32(effect + 64), 32u);
  EXPECT_EQ(b.peek32(effect + 24), 0u);
  // The explosion drifts with the scrolling: this is the 12 that SCROLL_DY was set to.
  EXPECT_EQ(b.peek32(effect + 28), 12u);
  EXPECT_EQ(b.peek32(effect + 32), 32u);
}

TEST(GunPods, WhileTheCarrierIsDestroyedEveryLivingPodExplodesEachFrame) {
  Carrier t;
  RoutineBoard &b = t.board();
  t.alive(0);
  t.alive(2);
  b.poke8(DESTROYED, 0x80);
  t.free_effect(EFFECTS);  // room for one: the second finds the pool full
  ASSERT_EQ(t.run(Kr_09D6C6, 0x09D6C6), 0);
  EXPECT_EQ(b.peek16(EFFECTS), 29);
  // The first word is also the pod's frame counter, so an unchanged 1 shows that the normal pod
  // update, which would make it 2, did not run.
  EXPECT_EQ(b.peek16(pod(0)), 1) << "state unchanged";
  EXPECT_EQ(b.peek16(pod(2)), 1);
  EXPECT_EQ(t.requests(), 0u);

  Carrier heard;
  heard.alive(3);
  heard.board().poke8(DESTROYED, 0x80);
  // With this flag sound is allowed, so the explosion would have to make one, and the native
  // routine gives up instead.
  heard.board().poke8(GAME_FLAGS, 0x80);
  EXPECT_EQ(heard.run(Kr_09D6C6, 0x09D6C6), -1) << "the explosion's sound is the interpreter's";
}

TEST(GunPods, AnExplosionWhoseSoundIsDueGivesUpBeforeAnyPodIsRun) {
  Carrier t;
  RoutineBoard &b = t.board();
  // Pod 3 is the one that will explode, but pod 0 comes before it in the loop. The sound must be
  // foreseen before pod 0 is touched, because after a -1 the interpreter runs the whole frame and
  // would draw pod 0 a second time.
  const uint32_t first = t.alive(0);
  const uint32_t last = t.alive(3);
  b.poke16(last + P_HP, 15);
  b.poke8(last + P_LOCK + 2, 1);  // player 2's laser 0
  b.poke16(0x40D400 + 72, 0x8000);
  b.poke8(gun_flyer::TARGETABLE, 2);
  b.poke8(ATTRACT_SOUND, 1);
  b.poke8(ATTRACT_GATE, 1);
  tvn_ctx_t c = b.context(0x09D6C6);
  c.a[4] = REC;
  const CallResult r = b.call(Kr_09D6C6, c);
  EXPECT_EQ(r.rc, -1);
  EXPECT_EQ(t.requests(), 0u) << "the first pod was not drawn (nor locked on)";
  EXPECT_EQ(b.peek16(first), 1);
  EXPECT_TRUE(r.mmio.empty());

  // The refused call changed nothing, so the same board can be run again. With the gate at 0 the
  // explosion is silent, pod 3 is destroyed and only pod 0 is drawn.
  b.poke8(ATTRACT_GATE, 0);  // no sound to make: the pods run
  c = b.context(0x09D6C6);
  c.a[4] = REC;
  ASSERT_EQ(b.call(Kr_09D6C6, c).rc, 0);
  EXPECT_EQ(b.peek16(last), 0xFFFF);
  EXPECT_EQ(t.requests(), 1u);
}

// ---- Drawing, aim and turn ------------------------------------------------------------

TEST(GunPods, DrawsAtItsOffsetWithItsHeadingsFrame) {
  // The frame is the heading rounded to the nearest sixteenth of a turn: 0x07 stays at 0, 0x08
  // goes up to 1, and 0xF8 wraps round to 0.
  const struct {
    uint8_t heading;
    uint16_t frame;
  } cases[] = {{0x00, 0}, {0x07, 0}, {0x08, 1}, {0xF8, 0}, {0xF7, 15}};
  for (const auto &k : cases) {
    SCOPED_TRACE(int(k.heading));
    Carrier t;
    RoutineBoard &b = t.board();
    b.poke16(LAYER_X, 30);
    // 0xFFF0 is -16 as a signed word, so the pod's y is -16 + 200 = 184, and its x is 30 - 5 = 25.
    b.poke16(LAYER_Y, 0xFFF0);
    const uint32_t p = t.alive(2, -5, 200);
    b.poke8(p + P_HEADING, k.heading);
    ASSERT_EQ(t.run(Kr_09D6C6, 0x09D6C6), 0);
    ASSERT_EQ(t.requests(), 1u);
    EXPECT_EQ(t.request(0).frame, k.frame);
    EXPECT_EQ(t.request(0).x, 25);
    EXPECT_EQ(t.request(0).y, 184);
    EXPECT_EQ(b.peek16(p + P_SCREEN_X), 25);
    EXPECT_EQ(b.peek16(p + P_SCREEN_Y), 184);
  }
}

TEST(GunPods, AimsEveryEighthFrameAndTurnsOnlyAboveTheLowerEdge) {
  // The state word counts 0 to 7, and the pod aims in the frame in which it wraps to 0. Turning is
  // separate and needs a y below 152; toward 0x3080 half the gap would be 0x1040, so the limit of
  // 512 gives 0x1200.
  const struct {
    uint16_t state, after;
    int16_t y;
    bool aims;
    uint16_t heading_after;
  } cases[] = {
      {6, 7, 160, false, 0x1000}, {7, 0, 160, true, 0x1000},
      {1, 2, 152, false, 0x1000},  // exactly 152: no turn
      {1, 2, 151, false, 0x1200},  // toward 0x3080 by at most 512
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(testing::Message() << k.state << " " << k.y);
    Carrier t;
    RoutineBoard &b = t.board();
    const uint32_t p = t.alive(0, 0, k.y);
    b.poke16(p, k.state);
    b.poke8(p + P_AIM, 0x30);
    b.poke8(p + P_AIM_OFFSET, 4);
    b.poke16(p + P_DISTANCE, 77);
    b.poke16(p + P_HEADING, 0x1000);
    ASSERT_EQ(t.run(Kr_09D6C6, 0x09D6C6), 0);
    EXPECT_EQ(b.peek16(p), k.after);
    EXPECT_EQ(b.peek8(p + P_AIM), k.aims ? 0xC0 + 4 : 0x30) << "direction plus the pod's offset";
    EXPECT_EQ(b.peek16(p + P_DISTANCE), k.aims ? 400 : 77) << "the table's 100 at the scale of 160 away";
    EXPECT_EQ(b.peek16(p + P_HEADING), k.heading_after);
  }
}

// ---- Firing -------------------------------------------------------------------------------

TEST(GunPods, FiresOnlyWhenEveryTestHolds) {
  // The reload falls by 256 first, and only a result below zero leads to a try: 256 ends at
  // exactly 0 and waits. A try that fails a later test sets the reload to 15360, while one that
  // passes them all shows as -1.
  const struct {
    const char *what;
    uint16_t level, reload, distance;
    int16_t x, y;
    uint8_t aim, heading;
    int rc;
    uint16_t reload_after;
  } cases[] = {
      {"all hold", 0, 0, 104, 0, 160, 0x40, 0x40, -1, 0},
      {"reload still running", 0, 0x200, 200, 0, 160, 0x40, 0x40, 0, 0x200 - 256},
      {"reload exactly 0", 0, 256, 200, 0, 160, 0x40, 0x40, 0, 0},
      {"too near", 0, 0, 103, 0, 160, 0x40, 0x40, 0, 15360},
      {"level 0: above -16", 0, 0, 200, 0, -15, 0x40, 0x40, -1, 0},
      {"level 0: -16 fails", 0, 0, 200, 0, -16, 0x40, 0x40, 0, 15360},
      {"level 4: -31 fires", 4, 0, 200, 0, -31, 0x40, 0x40, -1, 0},
      {"level 4: -32 fails", 4, 0, 200, 0, -32, 0x40, 0x40, 0, 15360},
      {"x 112", 0, 0, 200, 112, 160, 0x40, 0x40, -1, 0},
      {"x 113", 0, 0, 200, 113, 160, 0x40, 0x40, 0, 15360},
      {"x -112", 0, 0, 200, -112, 160, 0x40, 0x40, -1, 0},
      {"x -113", 0, 0, 200, -113, 160, 0x40, 0x40, 0, 15360},
      {"aim +12", 0, 0, 200, 0, 160, 0x4C, 0x40, -1, 0},
      {"aim +13", 0, 0, 200, 0, 160, 0x4D, 0x40, 0, 15360},
      {"aim -12", 0, 0, 200, 0, 160, 0x34, 0x40, -1, 0},
      {"aim -13", 0, 0, 200, 0, 160, 0x33, 0x40, 0, 15360},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    Carrier t;
    RoutineBoard &b = t.board();
    b.poke16(DIFFICULTY, k.level);
    const uint32_t p = t.alive(0, k.x, k.y);
    b.poke16(p + P_RELOAD, uint16_t(k.reload - 16 * k.level));  // the level's own share taken back
    b.poke16(p + P_DISTANCE, k.distance);
    b.poke8(p + P_AIM, k.aim);
    b.poke16(p + P_HEADING, uint16_t(k.heading << 8));
    // The limits are inclusive for x at 112 and for the aim at 12 to either side, and the distance
    // must be at least 104. The y must be above -16 at level 0 and above -32 at level 4.
    ASSERT_EQ(t.run(Kr_09D6C6, 0x09D6C6), k.rc);
    if (k.rc == 0) {
      EXPECT_EQ(b.peek16(p + P_RELOAD), k.reload_after);
    }
  }
  Carrier held;
  const uint32_t p = held.alive(0);
  held.board().poke8(DESTROYED, 1);
  held.board().poke16(p + P_RELOAD, 0);
  held.board().poke16(p + P_DISTANCE, 200);
  ASSERT_EQ(held.run(Kr_09D6C6, 0x09D6C6), 0) << "a carrier with pods lost holds its fire";
  // Still 0 rather than -256, so the countdown itself is skipped and not just the shot.
  EXPECT_EQ(held.board().peek16(p + P_RELOAD), 0);
}

TEST(GunPods, TheSeedIsTakenEvery32FramesAndTurnsEachTry) {
  for (uint16_t frame : {0x40, 0x41}) {
    Carrier t;
    RoutineBoard &b = t.board();
    b.poke16(FRAME_WORD, frame);
    b.poke32(RNG, 0x12345678);
    b.poke32(SEED, 0xAABBCCDD);
    const uint32_t p = t.alive(0);
    b.poke16(p + P_RELOAD, 0x7000);
    ASSERT_EQ(t.run(Kr_09D6C6, 0x09D6C6), 0);
    // On a multiple of 32 the random word replaces the old seed. In both cases the seed is then
    // rotated right by one byte, once for the one living pod, so 0x12345678 becomes 0x78123456.
    const uint32_t seed = frame == 0x40 ? 0x78123456 : 0xDDAABBCC;
    EXPECT_EQ(b.peek32(SEED), seed) << frame;
    // The rotated seed's low byte speeds up the reload: 0x56 on top of the 256 gives 0x7000 -
    // 0x100 - 0x56 = 0x6EAA.
    EXPECT_EQ(b.peek16(p + P_RELOAD), uint16_t(0x7000 - 256 - (seed & 0xFF)));
  }
}

// ---- Falling debris -----------------------------------------------------------------------

TEST(FallingDebris, StartsAtTheLowerEdgeForItsDepthAndLeavesTheScreen) {
  Vehicle t;
  RoutineBoard &b = t.board();
  b.poke32(POS_X, gun_flyer::CAMERA);
  b.poke32(POS_Z, 0x00012300);  // the word at +17: 0x0123
  b.poke32(SCROLL_DY, 0);
  ASSERT_EQ(t.run(Kr_09D982, 0x09D982), 0);
  EXPECT_EQ(b.peek16(REC + 70), 166);
  // The start is worked back from the screen: at a depth of 0x123 + 256 = 547, row 224 is y 547 x
  // 224 = 122528.
  EXPECT_EQ(b.peek32(POS_Y), uint32_t((0x123 + 256) * 224));
  EXPECT_EQ(b.peek32(STATE), 0x09D9A2u);
  EXPECT_EQ(int16_t(b.peek16(depth_list::COUNT)), 0) << "drawn at once";
  EXPECT_EQ(b.peek16(TYPE), 5) << "224: still on the screen";

  const struct {
    int32_t y;
    bool freed;
  } cases[] = {{224, false}, {225, true}, {-224, false}, {-225, true}};
  for (const auto &k : cases) {
    Vehicle u;
    RoutineBoard &c = u.board();
    c.poke32(POS_X, gun_flyer::CAMERA);
    c.poke32(POS_Z, 0);
    // The scroll step of 100 is added before the row is tested, so starting 100 short puts the
    // piece exactly on row k.y at depth 256.
    c.poke32(POS_Y, uint32_t(k.y * 256 - 100));
    c.poke32(SCROLL_DY, 100);
    ASSERT_EQ(u.run(Kr_09D9A2, 0x09D9A2), 0);
    EXPECT_EQ(c.peek16(TYPE), k.freed ? 0 : 5) << k.y;
  }
  Vehicle full;
  // The depth list has no room left, so the request is refused although y 0 is on the screen.
  depth_list::place(full.board(), 127);
  full.board().poke32(POS_Y, 0);
  ASSERT_EQ(full.run(Kr_09D9A2, 0x09D9A2), 0);
  EXPECT_EQ(full.board().peek16(TYPE), 0) << "a refused request frees it";
}

}  // namespace
