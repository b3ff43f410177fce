// The spinner: its start for each variant, the aim at a player, the body's
// damage, death and departure, the puff trail's cadence and lifetimes, the
// variant-4 spin, aim and dash, and the small trail routines.
#include <gtest/gtest.h>

#include "native/kr_routines.h"
#include "tests/game/routine_board.h"

namespace {

// Runs the spinner's native routines on a board whose ROM tables and RAM records hold just enough
// for one frame, then reads the record, sprite list, puff slots and effect records back. The
// Spinner fixture builds a record ready for the start routine; running() overwrites it with
// mid-life values so that a later state can be entered directly. Control passes through the state
// address in the record: start, then chase, swing or spin, from spin to aim to dash, and to a
// departing state once the body dies or leaves the screen. Positions and velocities are in 256ths
// of a pixel, and angles have 256 steps to a turn.
constexpr uint32_t SPINNER = 0x414208;
constexpr uint32_t TYPE = SPINNER, STATE = SPINNER + 4, POS_X = SPINNER + 8, POS_Y = SPINNER + 12;
constexpr uint32_t VEL_X = SPINNER + 24, VEL_Y = SPINNER + 28, SCREEN_X = SPINNER + 36, SCREEN_Y = SPINNER + 38;
constexpr uint32_t HIT_POINTS = SPINNER + 54, HEADING = SPINNER + 56, HIT_FLASH = SPINNER + 58;
constexpr uint32_t SPAWN = SPINNER + 64, ATTR = SPINNER + 70;
constexpr uint32_t TARGET = SPINNER + 100, AIM = SPINNER + 104, AIM_TICK = SPINNER + 105;
constexpr uint32_t AIM_DISTANCE = SPINNER + 106, CHASE_TIMER = SPINNER + 112, SPRITE_SET = SPINNER + 116;
constexpr uint32_t STEER = SPINNER + 120, TURNS = SPINNER + 122, GATE = SPINNER + 124;
constexpr uint32_t SPEED = SPINNER + 128, SPIN_RATE = SPINNER + 130, SPIN_SIDE = SPINNER + 132;
// Ten puff slots of 20 bytes follow the spinner's own fields. In a slot, word 0 is the kind, with
// 0 for free, word 2 the frames left, and longs 4, 8 and 12 are x, y and the x velocity.
constexpr uint32_t TRAIL = SPINNER + 160, PUFF = 20;

constexpr uint32_t PLAYER_1 = 0x404B14, PLAYER_2 = 0x404C14;
constexpr uint32_t PLAYERS_IN_PLAY = 0x404B11, TARGETABLE = 0x404B12, DIFFICULTY = 0x402310;
constexpr uint32_t GAME_FLAGS = 0x4022E4, ATTRACT_SOUND = 0x4022B0, SOUND_MUTE = 0x40F0A0;
constexpr uint32_t SHOT_COUNT = 0x404308, SHOT_TABLE = 0x404310, SHOT_FLAGS = 0x404800;
constexpr uint32_t CAMERA_X = 0x405698, LIST_F = 0x407576;
constexpr uint32_t EFFECTS = 0x41C608, EFFECTS_LAST = 0x41DD88, EFFECT_TOGGLE = 0x40E20D;
constexpr uint32_t EFFECT_ROUTINES = 0x394B4;
constexpr uint32_t SINE = 0x9EF6, COSINE = 0x9F76, SPEEDS = 0x41BC8;
constexpr uint32_t DIRECTIONS = 0xB9E0;  // {direction, distance} by the points' entry
constexpr uint32_t HIGHEST_CODE = 0x0B5EB4;

// A spinner of the given spawn bytes at the screen centre, on a board where
// nobody can be hit, sounds are off, the lists are empty and heading 0 has
// cosine 0x4000.
struct Spinner {
  // The defaults keep unrelated systems quiet, so a test turns on just the one it needs. Tests
  // that need other values poke them after construction and before run.
  explicit Spinner(uint8_t look = 0, uint8_t variant = 0, uint8_t heading = 0) {
    b.poke8(PLAYERS_IN_PLAY, 1);
    b.poke8(TARGETABLE, 0);
    b.poke8(GAME_FLAGS, 0);
    b.poke8(ATTRACT_SOUND, 0);
    // The count is one less than the number of shots, so 0xFFFF means none and 0 means one.
    b.poke16(SHOT_COUNT, 0xFFFF);
    b.poke32(CAMERA_X, 0);
    // The list has a 6-byte header, a write pointer and a count that is also one less than the
    // entries. The pointer starts at the first entry, and 0xFFFF marks the list empty.
    b.poke32(LIST_F, LIST_F + 6);
    b.poke16(LIST_F + 4, 0xFFFF);
    b.poke16(DIFFICULTY, 2);
    // The speed table holds words, so difficulty 2 reads the one at offset 4.
    b.rom16(SPEEDS + 4, 0x30);
    b.rom16(COSINE, 0x4000);
    b.rom16(SINE, 0);
    // A nonzero first word marks an effect record as taken. With all 48 taken no explosion can be
    // placed until a test frees one.
    for (uint32_t a = EFFECTS; a <= EFFECTS_LAST; a += 128) b.poke16(a, 1);
    b.poke8(EFFECT_TOGGLE, 0xFF);
    for (uint32_t p : {PLAYER_1, PLAYER_2}) {
      b.poke8(p + 41, 0);
      b.poke32(p + 8, 0x0400);  // 4 pixels along x: the direction table's entry 4
      b.poke32(p + 12, 0);
    }
    b.rom8(DIRECTIONS + 4, 0);
    b.rom8(DIRECTIONS + 5, 3);
    b.poke16(TYPE, 9);
    b.poke16(SPINNER + 2, 0);
    b.poke32(STATE, 0x41402);
    b.poke32(POS_X, 0);
    b.poke32(POS_Y, 0);
    b.poke16(SCREEN_X, 0x7FF);
    b.poke16(SCREEN_Y, 0x7FF);
    b.poke16(HIT_FLASH, 0xFFFF);
    // The spawn long carries the heading in byte 1, the look in byte 2 and the variant in byte 3:
    // look 1 with variant 1 is 0x00000101.
    b.poke32(SPAWN, uint32_t(heading << 16 | look << 8 | variant));
  }
  // The routine run is chosen by fn alone; the context's address stays that of the start in every
  // call. A4 must point at the record.
  int run(tvn_native_fn fn) {
    tvn_ctx_t c = b.context(0x041402);
    c.a[4] = SPINNER;
    return b.call(fn, c).rc;
  }
  // A spinner already running: its fields as the start leaves them.
  void running(uint32_t state) {
    // The state is given by the caller and should belong to the routine run next, since several
    // tests expect it unchanged afterwards.
    b.poke32(STATE, state);
    b.poke16(HIT_POINTS, 5);
    b.poke32(SPINNER + 40, 2048);
    b.poke32(SPINNER + 44, 2048);
    b.poke16(ATTR, 270);
    b.poke16(HEADING, 0);
    b.poke32(VEL_X, 0);
    b.poke32(VEL_Y, 0);
    b.poke32(SPRITE_SET, 0xC1556);
    b.poke32(TARGET, PLAYER_2);
    b.poke16(CHASE_TIMER, 0xFFFF);
    b.poke16(STEER, 12);
    b.poke16(TURNS, 40);
    b.poke16(GATE, 0x0100);
    b.poke16(SPEED, 0x30);
    // An aim of 100 against heading 0 is far off, so the puffs stay short and the steering goes on
    // unless a test brings the two together.
    b.poke8(AIM, 100);
    for (uint32_t k = 0; k < 10; k++) b.poke16(TRAIL + PUFF * k, 0);
  }
  unsigned live_puffs() {
    unsigned n = 0;
    for (uint32_t k = 0; k < 10; k++) n += b.peek16(TRAIL + PUFF * k) != 0;
    return n;
  }
  RoutineBoard b;
};

// A type word of 0 frees the record; the state address is left alone because it means nothing in a
// free record.
TEST(SpinnerStart, NobodyInPlayFreesTheRecord) {
  Spinner t;
  t.b.poke8(PLAYERS_IN_PLAY, 0);
  ASSERT_EQ(t.run(Kr_041402), 0);
  EXPECT_EQ(t.b.peek16(TYPE), 0);
  EXPECT_EQ(t.b.peek32(STATE), 0x41402u);
}

TEST(SpinnerStart, EachVariantsSetUpAndFirstFrame) {
  const struct {
    const char *what;
    uint8_t look, variant;
    uint32_t state, sprites;
    // The first frame already counts: a chase set to 480 shows 479 and the short one 179. The
    // stationary, swing and spin cases do not count and keep the full 480.
    uint16_t chase_timer;
    // The spin case loses a 64th and a 32nd of 0x400, 16 and 32, and ends at 0x3D0.
    int32_t x;  // after the first frame: the velocity 0x400 along x (halved for 3)
    uint16_t steer;
  } cases[] = {
      // Aimed along its heading: the first puff, a long one, ends the steering.
      {"chase", 0, 0, 0x414F8, 0xC1556, 479, 0x400, 0xFFFF},
      {"short chase, look 1", 1, 1, 0x414F8, 0xC15D8, 179, 0x400, 0xFFFF},
      {"chase, look 2", 2, 2, 0x414F8, 0xC1698, 479, 0x400, 0xFFFF},
      {"look 3 as look 2", 3, 0, 0x414F8, 0xC1698, 479, 0x400, 0xFFFF},
      {"stationary: no countdown, no move", 0, 0x80, 0x414F8, 0xC1556, 480, 0, 0xFFFF},
      {"swing: half speed", 0, 3, 0x4166E, 0xC1556, 480, 0x200, 0xFFFF},
      // The spin brakes the velocity by 3/64 before moving.
      {"spin", 0, 4, 0x41752, 0xC1556, 480, 0x400 - 16 - 32, 29},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    Spinner t(k.look, k.variant);
    ASSERT_EQ(t.run(Kr_041402), 0);
    EXPECT_EQ(t.b.peek16(TYPE), 9);
    EXPECT_EQ(t.b.peek32(STATE), k.state);
    EXPECT_EQ(t.b.peek32(SPINNER + 16), 0u);
    EXPECT_EQ(t.b.peek16(ATTR), 270);
    EXPECT_EQ(t.b.peek32(SPINNER + 40), 2048u);
    EXPECT_EQ(t.b.peek16(HIT_POINTS), 5);
    EXPECT_EQ(t.b.peek32(SPRITE_SET), k.sprites);
    EXPECT_EQ(t.b.peek16(SPEED), 0x30) << "by difficulty 2";
    EXPECT_EQ(t.b.peek16(CHASE_TIMER), k.chase_timer);
    EXPECT_EQ(t.b.peek16(STEER), k.steer);
    EXPECT_EQ(int32_t(t.b.peek32(POS_X)), k.x);
    EXPECT_EQ(t.b.peek32(TARGET), PLAYER_2) << "one player in play";
    EXPECT_EQ(t.b.peek8(AIM), 0);
    // The direction table's distance byte is doubled: the 3 set up for 4 pixels gives 6.
    EXPECT_EQ(t.b.peek16(AIM_DISTANCE), 6);
    // Drawn on screen with the puffs' group entry after it.
    EXPECT_EQ(t.b.peek16(LIST_F + 4), 1);
    // Entries are 20 bytes long, so this is the second one's first word. The long checked next
    // lies 12 bytes into the same entry.
    EXPECT_EQ(t.b.peek16(LIST_F + 6 + 20), 0xFFFF);
    EXPECT_EQ(t.b.peek32(LIST_F + 6 + 32), 0x41BE8u);
    if (k.variant == 4) {
      // One frame of the spin takes 232 off the rate of 8192.
      EXPECT_EQ(t.b.peek16(SPIN_RATE), 8192 - 232);
      EXPECT_EQ(t.live_puffs(), 0u) << "no puffs while spinning";
    } else {
      EXPECT_EQ(t.live_puffs(), 1u) << "the first puff on the first frame";
      EXPECT_EQ(t.b.peek16(TRAIL), 2);
      EXPECT_EQ(t.b.peek16(GATE), 0x0080);
    }
  }
}

TEST(SpinnerStart, SpinSideFromTheRandomWordAndTheRecord) {
  for (uint16_t r : {0, 1, 2, 3}) {
    SCOPED_TRACE(r);
    Spinner t(0, 4);
    t.b.poke16(0x4000F8, uint16_t(r + 0x100));
    t.b.poke16(SPINNER + 2, 1);
    ASSERT_EQ(t.run(Kr_041402), 0);
    // The random word and the record's word at offset 2 are added and the sum's low bit picks the
    // side: 0 + 1 is odd and gives 192, 1 + 1 is even and gives 64. The 0x100 added to the random
    // word must make no difference.
    EXPECT_EQ(t.b.peek8(SPIN_SIDE), (r + 1) & 1 ? 192 : 64);
  }
}

TEST(SpinnerAim, ChoosesThePlayer) {
  const struct {
    const char *what;
    // With both in play, the targetable bits can rule a player out and distance decides the rest.
    // With one in play, player 2 is taken unless its byte at offset 41 is set, whichever of the
    // values 1 and 2 the in-play byte holds.
    uint8_t players, targetable, p2_no_lock;
    int32_t p1_x, p2_x;  // pixels along x
    uint32_t target;
  } cases[] = {
      {"both, equal distance: player 2", 3, 3, 0, 4, -4, PLAYER_2},
      {"both, player 1 nearer", 3, 3, 0, 4, 8, PLAYER_1},
      {"both, player 2 nearer", 3, 3, 0, 8, 4, PLAYER_2},
      {"both, player 2 not targetable", 3, 1, 0, 8, 4, PLAYER_1},
      {"both, player 1 not targetable", 3, 2, 0, 4, 8, PLAYER_2},
      {"one in play: player 2", 1, 1, 0, 4, 8, PLAYER_2},
      {"one in play, player 2 unlockable: player 1", 2, 2, 1, 8, 4, PLAYER_1},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    Spinner t;
    t.b.poke8(PLAYERS_IN_PLAY, k.players);
    t.b.poke8(TARGETABLE, k.targetable);
    t.b.poke8(PLAYER_2 + 41, k.p2_no_lock);
    t.b.poke32(PLAYER_1 + 8, uint32_t(k.p1_x * 256));
    t.b.poke32(PLAYER_2 + 8, uint32_t(k.p2_x * 256));
    // Replaces the fixture's 3, so that doubling gives back the pixels: 2 becomes 4 and 4 becomes
    // 8.
    t.b.rom8(DIRECTIONS + 5, 2);  // 4 pixels
    t.b.rom8(DIRECTIONS + 9, 4);  // 8 pixels
    t.b.rom8(DIRECTIONS + 8, 0);
    tvn_ctx_t c = t.b.context(0x041B78);
    c.a[4] = SPINNER;
    const tvn_ctx_t before = c;
    ASSERT_EQ(t.b.call(Kr_041B78, c).rc, 0);
    EXPECT_EQ(t.b.peek32(TARGET), k.target);
    const int32_t x = k.target == PLAYER_1 ? k.p1_x : k.p2_x;
    // Both table directions are 0, so the 128 for a negative x shows that the lookup uses the size
    // of the difference and the result is then turned by half a turn.
    EXPECT_EQ(t.b.peek8(AIM), x < 0 ? 128 : 0);
    EXPECT_EQ(t.b.peek16(AIM_DISTANCE), x == 8 || x == -8 ? 8 : 4);
    // The routine must hand D0 to D3 and A1 back as they were, because code calling it may still
    // hold values there.
    for (int r = 0; r < 4; r++) EXPECT_EQ(c.d[r], before.d[r]) << "D" << r;
    EXPECT_EQ(c.a[1], before.a[1]);
  }
}

// One shot of damage d over the spinner, player 1 targetable but far away,
// or touching it.
void shot(RoutineBoard &b, uint16_t d, bool touching) {
  // Player 1 has to be targetable for its body to count in the touching case; the untouched cases
  // keep the body away by its position instead.
  b.poke8(TARGETABLE, 1);
  b.poke16(SHOT_COUNT, 0);
  // The shot's box reaches 256 pixels either way from the origin, so it covers the spinner
  // wherever these tests put it.
  b.poke32(SHOT_TABLE + 0, uint32_t(-0x10000));
  b.poke32(SHOT_TABLE + 4, 0x10000);
  b.poke32(SHOT_TABLE + 8, uint32_t(-0x10000));
  b.poke32(SHOT_TABLE + 12, 0x10000);
  b.poke16(SHOT_TABLE + 16, 0);
  b.poke16(SHOT_TABLE + 18, uint16_t(0x4000 | d));
  b.poke32(SHOT_TABLE + 28, SHOT_FLAGS);
  b.poke8(SHOT_FLAGS, d ? 3 : 0);
  // Round the spinner at (0x1000, 0x3000).
  const uint32_t body = PLAYER_1 + 64;
  // Touching gives a box one pixel either side of (0x1000, 0x3000). Otherwise the left edge lies
  // so far right that no overlap is possible.
  b.poke32(body, touching ? 0x0F00 : 0x7FFF0000);
  b.poke32(body + 4, 0x1100);
  b.poke32(body + 8, 0x2F00);
  b.poke32(body + 12, 0x3100);
}

// Damage is subtracted and the spinner dies when the result goes below zero: 5 - 5 leaves 0 and it
// lives, 5 - 6 leaves 0xFFFF and it dies. Touching a player kills without taking hit points.
TEST(SpinnerBody, DamageDeathAndExplosion) {
  const struct {
    const char *what;
    uint16_t damage;
    bool touching;
    uint16_t hit_points;
    bool dies;
    uint16_t colour;  // of the sprite drawn
  } cases[] = {
      {"untouched", 0, false, 5, false, 270},
      {"damage of the hit points left: 0, alive, flashing", 5, false, 0, false, 2},
      {"one more: destroyed", 6, false, 0xFFFF, true, 0},
      {"a player's body: destroyed", 0, true, 5, true, 0},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    Spinner t(2);
    t.running(0x414F8);
    shot(t.b, k.damage, k.touching);
    t.b.poke32(POS_X, 0x1000);
    t.b.poke32(POS_Y, 0x3000);
    t.b.poke32(VEL_X, 0x20);
    t.b.poke32(VEL_Y, 0x30);
    t.b.rom32(EFFECT_ROUTINES + 4, 0x39800);
    // Frees the first effect record alone, so an explosion has one known place to go. In the
    // surviving cases it must still be 0 at the end.
    t.b.poke16(EFFECTS, 0);
    ASSERT_EQ(t.run(Kr_04192C), 0);
    EXPECT_EQ(t.b.peek16(HIT_POINTS), k.hit_points);
    EXPECT_EQ(t.b.peek32(STATE), k.dies ? 0x41AB6u : 0x414F8u);
    EXPECT_EQ(t.b.peek16(GATE), k.dies ? 0xFFFF : 0x0100);
    // The puffs' group entry either way; the sprite only while alive.
    EXPECT_EQ(t.b.peek16(LIST_F + 4), k.dies ? 0 : 1);
    if (k.dies) {
      // Look 2 explodes as type 1, at the box's corner for z and +64.
      EXPECT_EQ(t.b.peek16(EFFECTS), 1);
      EXPECT_EQ(t.b.peek32(EFFECTS + 4), 0x39800u);
      EXPECT_EQ(t.b.peek32(EFFECTS + 8), 0x1000u);
      EXPECT_EQ(t.b.peek32(EFFECTS + 12), 0x3000u);
      // The 2048 is the box size set at offsets 40 and 44 of the record, so the corner values are
      // 0x800 here and 0x2800 for y.
      EXPECT_EQ(t.b.peek32(EFFECTS + 16), 0x1000u - 2048);
      EXPECT_EQ(t.b.peek32(EFFECTS + 64), 0x3000u - 2048);
      EXPECT_EQ(t.b.peek32(EFFECTS + 24), 0x20u);
      EXPECT_EQ(t.b.peek32(EFFECTS + 28), 0x30u);
      EXPECT_EQ(t.b.peek32(EFFECTS + 32), 0u);
    } else {
      EXPECT_EQ(t.b.peek16(LIST_F + 6 + 4), k.colour);
      EXPECT_EQ(t.b.peek16(EFFECTS), 0) << "no explosion";
    }
  }
}

// A hit sets the flash count to 1 and it drops by one a frame. Colour 2 is drawn while the count
// is 1 or 0, and the normal 270 returns once it reaches 0xFFFF.
TEST(SpinnerBody, HitFlashShowsForOneFrame) {
  Spinner t;
  t.running(0x414F8);
  shot(t.b, 1, false);
  ASSERT_EQ(t.run(Kr_04192C), 0);
  EXPECT_EQ(t.b.peek16(HIT_FLASH), 1);
  EXPECT_EQ(t.b.peek16(LIST_F + 6 + 4), 2);
  t.b.poke16(SHOT_COUNT, 0xFFFF);
  // Moves the write pointer back so the next sprite lands in the first entry again, where the
  // colour is read.
  t.b.poke32(LIST_F, LIST_F + 6);
  ASSERT_EQ(t.run(Kr_04192C), 0);
  EXPECT_EQ(t.b.peek16(HIT_FLASH), 0);
  EXPECT_EQ(t.b.peek16(LIST_F + 6 + 4), 2);
  t.b.poke32(LIST_F, LIST_F + 6);
  ASSERT_EQ(t.run(Kr_04192C), 0);
  EXPECT_EQ(t.b.peek16(HIT_FLASH), 0xFFFF);
  EXPECT_EQ(t.b.peek16(LIST_F + 6 + 4), 270);
}

TEST(SpinnerBody, LeavesTheScreenAndKeepsTheRecordUntilTheLastPuff) {
  const struct {
    const char *what;
    int32_t x, y;  // pixels
    bool leaves;
  } cases[] = {
      {"x 184", 184, 0, false}, {"x 185", 185, 0, true},     {"x -184", -184, 0, false},
      {"y 256", 0, 256, false}, {"y -257", 0, -257, true},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    Spinner t;
    t.running(0x414F8);
    // Pixels become 256ths, so the widest x still on screen is 184 x 256 = 0xB800 and 185 pixels,
    // 0xB900, is already outside.
    t.b.poke32(POS_X, uint32_t(k.x * 256));
    t.b.poke32(POS_Y, uint32_t(k.y * 256));
    // A short puff with one frame left keeps the slot in use, so the record cannot be freed on the
    // frame the spinner leaves.
    t.b.poke16(TRAIL, 1);
    t.b.poke16(TRAIL + 2, 1);
    ASSERT_EQ(t.run(Kr_04192C), 0);
    EXPECT_EQ(t.b.peek32(STATE), k.leaves ? 0x41AB6u : 0x414F8u);
    if (!k.leaves) continue;
    // The puff with one frame left: two more frames of the record.
    ASSERT_EQ(t.run(Kr_041AB6), 0);
    EXPECT_EQ(t.b.peek16(TYPE), 9);
    ASSERT_EQ(t.run(Kr_041AB6), 0);
    EXPECT_EQ(t.b.peek16(TYPE), 0);
  }
}

TEST(SpinnerTrail, OnePuffEverySecondFrameEachLivingItsFrames) {
  const struct {
    const char *what;
    // The difference is a byte and wraps, so heading 254 is 2 away from aim 0. As a byte, 128 is
    // its own negative, and half a turn passes this test as aligned, though the aim state's own
    // test turns it down.
    uint8_t heading, aim;
    uint16_t steer;
    uint16_t kind, frames;  // of the first puff
  } cases[] = {
      {"off the aim: short puffs", 0, 100, 12, 1, 6},
      {"within 2 of the aim: long puffs", 0, 2, 12, 2, 10},
      {"within 2 the other way", 254, 0, 12, 2, 10},
      {"3 off", 0, 3, 12, 1, 6},
      {"half a turn off counts as aligned", 0, 128, 12, 2, 10},
      {"steer count already out", 0, 100, 0xFFFF, 2, 10},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    Spinner t;
    t.running(0x414F8);
    t.b.poke16(HEADING, uint16_t(k.heading << 8));
    t.b.poke8(AIM, k.aim);
    t.b.poke16(STEER, k.steer);
    unsigned emitted = 0;
    for (unsigned f = 0; f < 14; f++) {
      const unsigned before = t.live_puffs();
      ASSERT_EQ(t.run(Kr_041878), 0);
      if (f == 0) {
        EXPECT_EQ(t.b.peek16(TRAIL), k.kind);
      }
      // A puff can expire on the frame that emits another, which leaves the number alive level, so
      // the test is for no fall rather than a rise. Short puffs do this from frame 6 on. Even
      // frames 0 to 12 give the seven expected.
      emitted += t.live_puffs() >= before && (f % 2 == 0);
      // The first puff is visible (alive after its move) for its frames;
      // its slot is taken again by the next puff after that.
      if (f < k.frames + 2u) {
        EXPECT_EQ(t.b.peek16(TRAIL) == k.kind, f < k.frames) << "frame " << f;
      }
    }
    EXPECT_EQ(emitted, 7u);
    if (k.kind == 2) {
      // Emitting a long puff also ends the steering, which is why the later puffs are long too.
      EXPECT_EQ(t.b.peek16(STEER), 0xFFFF);
    }
  }
}

TEST(SpinnerTrail, PuffPlacedBehindWithItsVelocityBackward) {
  const struct {
    const char *what;
    uint8_t look;
    uint16_t turns;
    // A puff gets a quarter of the spinner's velocity, reversed. The shift rounds down, so 0x43
    // gives 0x10 and -0x43 gives -0x11. While thrusting, the quarter is multiplied by four again,
    // which turns 0x43 into 0x40.
    int32_t vx;
    // The distance behind is an eighth of the 0x4000 cosine, 0x800, scaled by the look.
    int32_t x, vx_puff;
  } cases[] = {
      // Heading 128: behind is heading 0, whose cosine is 0x4000.
      {"look 0", 0, 40, 0x43, 0x800, -0x10},
      {"look 1: half as far again", 1, 40, 0x43, 0xC00, -0x10},
      {"look 2: twice as far", 2, 40, 0x43, 0x1000, -0x10},
      {"thrusting: the quarter's low bits cut", 0, 0xFFFF, 0x43, 0x800, -0x40},
      {"moving backward", 0, 40, -0x43, 0x800, 0x11},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    Spinner t(k.look);
    t.running(0x414F8);
    t.b.poke16(HEADING, 0x8000);
    t.b.poke16(TURNS, k.turns);
    t.b.poke32(VEL_X, uint32_t(k.vx));
    ASSERT_EQ(t.run(Kr_041878), 0);
    // Placed, then moved once by its velocity.
    EXPECT_EQ(int32_t(t.b.peek32(TRAIL + 12)), k.vx_puff);
    // The slot is read after its first move, so look 0 gives 0x800 - 0x10 = 0x7F0.
    EXPECT_EQ(int32_t(t.b.peek32(TRAIL + 4)), k.x + k.vx_puff);
    EXPECT_EQ(t.b.peek32(POS_X), 0u) << "the spinner does not move here";
  }
}

TEST(SpinnerSpin, ThirtyOneFramesOfFallingRateThenTheAim) {
  Spinner t(0, 4);
  t.running(0x41752);
  t.b.poke16(STEER, 30);
  t.b.poke16(SPIN_RATE, 8192);
  t.b.poke8(SPIN_SIDE, 64);
  // The count runs from 30 through 0 to 0xFFFF, which takes 31 frames, and the rate falls by 31 x
  // 232 = 7192 to 1000.
  for (unsigned f = 0; f < 31; f++) {
    ASSERT_EQ(t.run(Kr_041752), 0);
    ASSERT_EQ(t.b.peek32(STATE), 0x41752u) << "frame " << f;
  }
  EXPECT_EQ(t.b.peek16(SPIN_RATE), 1000);
  EXPECT_EQ(t.b.peek16(STEER), 0xFFFF);
  // With the target cleared, finding player 2 there afterwards proves that the change of state
  // took a new aim.
  t.b.poke32(TARGET, 0);
  // Emptying the list makes anything drawn on the changeover frame show up in the count.
  t.b.poke32(LIST_F, LIST_F + 6);
  t.b.poke16(LIST_F + 4, 0xFFFF);
  ASSERT_EQ(t.run(Kr_041752), 0);
  EXPECT_EQ(t.b.peek32(STATE), 0x417B4u);
  EXPECT_EQ(t.b.peek32(TARGET), PLAYER_2) << "aimed";
  EXPECT_EQ(t.b.peek16(LIST_F + 4), 0xFFFF) << "nothing else that frame";
}

TEST(SpinnerAimState, DashesOnceWithinFourSteps) {
  const struct {
    const char *what;
    uint8_t heading, aim;
    // The sound matters only when the dash begins: the call then returns -1 with the state
    // unchanged, whereas a frame that spins on runs normally with the same sound settings.
    bool sound_due;
    int rc;
    uint32_t state;
  } cases[] = {
      {"4 off: dash", 0, 4, false, 0, 0x4181A},
      {"4 off the other way: dash", 4, 0, false, 0, 0x4181A},
      {"5 off: spins on", 0, 5, false, 0, 0x417B4},
      {"half a turn off: spins on", 0, 128, false, 0, 0x417B4},
      {"dash with its sound due: the interpreter's", 0, 4, true, -1, 0x417B4},
      {"no dash, sound due: spins on", 0, 5, true, 0, 0x417B4},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    Spinner t(0, 4);
    t.running(0x417B4);
    t.b.poke16(HEADING, uint16_t(k.heading << 8));
    t.b.poke8(AIM, k.aim);
    t.b.poke16(SPIN_RATE, 1000);
    t.b.poke8(SPIN_SIDE, 64);
    t.b.poke32(VEL_X, 0x400);
    if (k.sound_due) {
      // These four values together let the sound request through; the fixture's defaults stop it,
      // so the other cases can dash natively.
      t.b.poke8(GAME_FLAGS, 0x80);
      t.b.poke8(0x4000A4, 0);
      t.b.poke8(SOUND_MUTE, 0);
      t.b.rom16(HIGHEST_CODE, 100);
    }
    ASSERT_EQ(t.run(Kr_0417B4), k.rc);
    EXPECT_EQ(t.b.peek32(STATE), k.state);
    // After a give-up just the state is checked, since the frame was not carried out.
    if (k.rc < 0) continue;
    EXPECT_EQ(t.b.peek16(SPIN_RATE), 1000) << "no decay";
    if (k.state == 0x4181A) {
      // A turns word of 0xFFFF marks full thrust, the same value that gives the trail its faster
      // puffs.
      EXPECT_EQ(t.b.peek16(TURNS), 0xFFFF);
      EXPECT_EQ(t.live_puffs(), 1u) << "the dash frame ran";
    } else {
      EXPECT_EQ(t.b.peek32(VEL_X), 0x400u - 0x10) << "braked by a 64th";
    }
  }
}

TEST(SpinnerDash, FullThrustAlongTheHeading) {
  Spinner t(0, 4);
  t.running(0x4181A);
  // Aim and heading are both 0, so no turn disturbs the thrust along x.
  t.b.poke8(AIM, 0);
  t.b.poke32(VEL_X, 0x100);
  ASSERT_EQ(t.run(Kr_04181A), 0);
  // ((0x4000 >> 6) x 0x30 >> 4 = 0x300; a 16th of the gap.
  EXPECT_EQ(t.b.peek32(VEL_X), 0x100u + 0x20);
  // The velocity is updated before the move; moving first would give 0x100.
  EXPECT_EQ(t.b.peek32(POS_X), 0x120u);
  EXPECT_EQ(t.b.peek32(VEL_Y), 0u);
}

TEST(SpinnerTrail, SmallRoutines) {
  Spinner t;
  t.running(0x414F8);
  const uint32_t p = TRAIL + 2 * PUFF;
  const struct {
    uint16_t state, frames;
    uint32_t table;
  } frames[] = {{1, 3, 0x41A1C}, {2, 3, 0x41A2A}, {2, 0, 0x41A2A}};
  for (const auto &k : frames) {
    t.b.poke16(p, k.state);
    t.b.poke16(p + 2, k.frames);
    // The tables hold words indexed by the frames left, and each value names its kind and frame,
    // so reading the wrong table shows. Kind 2 with 3 frames expects 0x523 from 0x41A30.
    t.b.rom16(k.table + 2 * k.frames, uint16_t(0x500 + k.state * 16 + k.frames));
    tvn_ctx_t c = t.b.context(0x0419FA);
    c.a[2] = p;
    ASSERT_EQ(t.b.call(Kr_0419FA, c).rc, 0);
    EXPECT_EQ(uint16_t(c.d[5]), 0x500 + k.state * 16 + k.frames);
  }
  // Placed behind: heading 128, cosine of 0 is 0x4000.
  t.b.poke16(HEADING, 0x8000);
  t.b.poke32(POS_X, 0x100);
  tvn_ctx_t c = t.b.context(0x041AE0);
  c.a[4] = SPINNER;
  c.a[2] = p;
  ASSERT_EQ(t.b.call(Kr_041AE0, c).rc, 0);
  // The spinner's own 0x100 plus the 0x800 behind it.
  EXPECT_EQ(t.b.peek32(p + 4), 0x900u);
  EXPECT_EQ(t.b.peek32(p + 8), 0u);
  c = t.b.context(0x041A3E);
  c.a[4] = SPINNER;
  ASSERT_EQ(t.b.call(Kr_041A3E, c).rc, 0);
  // The slot still held kind 2 from the loop above, so a count of 0 means the routine cleared it.
  EXPECT_EQ(t.live_puffs(), 0u);
}

}  // namespace
