// The ground gun vehicle: its set-up and entry kinds, the script reading of
// its scripted move, the waiting and approach windows, the tread animation
// and its braking, the turret's shown direction, the firing checks and the
// volley, and the tail's damage, destruction and leaving.
#include <gtest/gtest.h>

#include "native/kr_routines.h"
#include "tests/game/ground_vehicle_fixture.h"

namespace {

using namespace ground_vehicle;

// These are byte offsets into the vehicle's record. The board is big-endian, so a byte read at the
// offset of a word field gives its high half. That is why the angle and turret frame words are
// checked both as whole words and, through peek8, as a direction in 256 steps.
constexpr uint32_t HULL_REVERSED = 98, TURRET_OFFSET_Y = 100, TREAD_FRAME = 112, TREAD_TIMER = 114;
constexpr uint32_t GUN_MODE = 128, FIRE_TIMER = 130, AIM_TIMER = 132, TARGET_DISTANCE = 134;
constexpr uint32_t TARGET_ANGLE = 136, TURRET_ANGLE = 138, TURRET_FRAME = 140, TURRET_FRAME_PREV = 142;

// The set-up indexes these ROM tables in three ways: FIRST_TREAD_FRAMES holds words picked by the
// random number, ENTRIES holds longs picked by the entry kind, and SCRIPTS holds longs picked by
// the low byte of the spawn long.
constexpr uint32_t FIRST_TREAD_FRAMES = 0x05C33E, ENTRIES = 0x05C34E, SCRIPTS = 0x05C36E;
constexpr uint32_t TREAD_INTERVALS = 0x05C942, INTERVALS = 0x061000;
// These addresses serve twice: as the entry passed to run and as the value the record's STATE long
// takes when the vehicle changes over, so a state change is checked by comparing STATE with one of
// them.
constexpr uint32_t AIMING_MOVE = 0x05C3CE, MOVING = 0x05C3FA, WAITING = 0x05C418, APPROACHING = 0x05C43E,
                   GUN = 0x05C6FC;
constexpr uint32_t TURRET_SPRITES = 0xC29EA, HULL_SPRITES = 0xC29B6, REVERSED_HULL_SPRITES = 0xC29D0;
constexpr uint32_t PROJECTILES = 0x418A08, EFFECTS = 0x41C608, KILL_TALLY = 0x4038CE;
constexpr uint32_t DIRECTION_OFFSETS = 0x049078;

struct Gun : Vehicle {
  using Vehicle::Vehicle;
  // Lays the words two bytes apart from SCRIPT and points the record at the first one. A test can
  // then enter a state directly, without the set-up that would otherwise fetch the pointer from
  // SCRIPTS.
  void script(std::initializer_list<uint16_t> words) {
    uint32_t at = SCRIPT;
    for (const uint16_t v : words) board().rom16(at, v), at += 2;
    board().poke32(REC + SCRIPT_POINTER, SCRIPT);
  }
};

// ---- Set-up and entry kinds ------------------------------------------------------------

TEST(GunVehicleInit, TheSpawnBytesSetTheVehicleUpAndPickTheEntryKind) {
  // A result of -1 means the native routine declines and leaves the frame to the interpreter, so
  // nothing further is checked for kind 6, which lies past the six entries. Kinds 2 and 3 read
  // their script at once, and the hold word in it makes them standing guns, hence GUN.
  const struct {
    uint8_t kind;
    int rc;
    uint32_t state;
    uint16_t mode;
  } cases[] = {
      {0, 0, GUN, 1}, {1, 0, GUN, 2}, {2, 0, GUN, 1}, {3, 0, GUN, 2}, {4, 0, WAITING, 1}, {5, 0, APPROACHING, 2},
      {6, -1, 0, 0},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(int(k.kind));
    Gun g;
    RoutineBoard &b = g.board();
    // Only slot 5 holds 3, so a tread frame of 3 proves that the index came from the random
    // number's high word.
    for (uint32_t i = 0; i < 8; i++) b.rom16(FIRST_TREAD_FRAMES + 2 * i, uint16_t(i == 5 ? 3 : 9));
    // These six values are fillers. For kinds 0 to 5 the state must end up as one of the real
    // state addresses, so a filler left in STATE would fail the check.
    for (uint32_t i = 0; i < 6; i++) b.rom32(ENTRIES + 4 * i, 0x05C500 + i);
    b.rom32(SCRIPTS + 4 * 2, SCRIPT);
    b.rom16(SCRIPT, 1);  // hold
    b.poke32(RNG, 0x000D0000);  // high word & 7 = 5
    b.poke32(REC + POS_Y, 0x2345);
    // The spawn long from its high byte down: 0x07 is the carried item, then the entry kind, then
    // 0x1B, then 2 as the script index. In 0x1B the high nibble 1 reverses the hull and the low
    // nibble 0xB becomes the top four bits of the turret words, giving 0xB000.
    b.poke32(REC + SPAWN, uint32_t(0x07 << 24 | k.kind << 16 | 0x1B << 8 | 2));
    b.poke16(REC + SCRIPT_OP, 0x5555);
    ASSERT_EQ(g.run(Kr_05C296, 0x05C296), k.rc);
    if (k.rc < 0) continue;
    EXPECT_EQ(b.peek32(REC + STATE), k.state);
    EXPECT_EQ(b.peek16(REC + GUN_MODE), k.mode);
    EXPECT_EQ(b.peek16(REC + ATTR), 62) << "an item carried";
    EXPECT_EQ(b.peek16(REC + HIT_POINTS), 223);
    EXPECT_EQ(b.peek32(REC + GROUND_Y), 0x2345u);
    // GROUND_Y keeps the spawn height, while the working position lies 0x1000 below it. The two
    // must stay that far apart, as the tail tests expect the same difference.
    EXPECT_EQ(b.peek32(REC + POS_Y), 0x2345u - 0x1000);
    EXPECT_EQ(b.peek32(REC + VEL_X), 0u);
    EXPECT_EQ(b.peek16(REC + TREAD_FRAME), 3);
    EXPECT_EQ(b.peek8(REC + HULL_REVERSED), 0xFF) << "high nibble of +66 set";
    EXPECT_EQ(b.peek16(REC + TURRET_OFFSET_Y), 2);
    EXPECT_EQ(b.peek32(REC + SCRIPT_POINTER), k.kind == 2 || k.kind == 3 ? SCRIPT : SCRIPT);
    EXPECT_EQ(b.peek16(REC + SPEED_BASE), 0);
    if (k.kind == 4) {
      // Waiting draws without aiming: the four angle words as the set-up left them.
      for (const uint32_t f : {TARGET_ANGLE, TURRET_ANGLE, TURRET_FRAME, TURRET_FRAME_PREV})
        EXPECT_EQ(b.peek16(REC + f), 0xB000) << f;
      EXPECT_EQ(b.peek16(REC + FIRE_TIMER), 0);
      EXPECT_EQ(b.peek16(REC + AIM_TIMER), 0);
      EXPECT_EQ(b.peek16(REC + TREAD_TIMER), 0);
    }
    // The stack pointer ends four bytes up: one return address has been popped, as a plain return
    // does. A path that popped none or two would unbalance the caller.
    EXPECT_EQ(g.out.a[7], g.sp + 4);
  }
}

TEST(GunVehicleInit, APlainHullFacesTheOtherWay) {
  Gun g;
  RoutineBoard &b = g.board();
  b.rom32(SCRIPTS, SCRIPT);
  // The byte 0x03 has a zero high nibble, so the hull stays plain and the turret offset is -2
  // instead of 2. Its low nibble gives the angle 0x3000, whose top four bits are the turret frame
  // 3.
  b.poke32(REC + SPAWN, 0x00040300);  // waiting, low nibble 3
  ASSERT_EQ(g.run(Kr_05C296, 0x05C296), 0);
  EXPECT_EQ(b.peek16(REC + ATTR), 32);
  EXPECT_EQ(b.peek8(REC + HULL_REVERSED), 0);
  EXPECT_EQ(b.peek16(REC + TURRET_OFFSET_Y), 0xFFFE);
  EXPECT_EQ(b.peek16(REC + TURRET_ANGLE), 0x3000);
  // The order of the requests matters: the turret is queued before the hull, and the tail tests
  // rely on the same order when they look at request 0 and request 1.
  ASSERT_EQ(g.requests(), 2u);
  EXPECT_EQ(g.request(0).sprite, TURRET_SPRITES);
  EXPECT_EQ(g.request(0).frame, 3) << "the turret's sixteenth";
  EXPECT_EQ(g.request(1).sprite, HULL_SPRITES);
}

// ---- Script -------------------------------------------------------------------------------

TEST(GunVehicleScript, TheScriptedMoveReadsUntilACommandAHoldOrTheEnd) {
  // The jump's two operand words form the long 0x00060008. It has to equal SCRIPT + 8, the address
  // of the final hold word, so moving SCRIPT means changing this row. A reader that ignored the
  // jump would run into the 0 before the hold, which is a move command.
  const struct {
    const char *name;
    std::vector<uint16_t> words;
    int rc;
    uint32_t state;
    bool freed;
  } cases[] = {
      {"hold: a standing gun", {1}, 0, GUN, false},
      {"jump, then hold", {3, 0x0006, 0x0008, 0, 1}, 0, GUN, false},
      {"a move command starts the moving state", {0, 0x0000, 100, 200, 0}, 0, MOVING, false},
      {"the end word frees it", {2}, 0, 0x05C500, true},
      {"an unknown word is the interpreter's", {4}, -1, 0, false},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.name);
    Gun g;
    RoutineBoard &b = g.board();
    // Entry 3 gets a recognisable value because the end word frees the record without choosing a
    // new state: STATE then still holds what the set-up copied from here.
    b.rom32(ENTRIES + 4 * 3, 0x05C500);
    b.rom32(SCRIPTS + 4 * 0, SCRIPT);
    uint32_t at = SCRIPT;
    for (const uint16_t v : k.words) b.rom16(at, v), at += 2;
    b.poke32(REC + SPAWN, 0x00030000);
    ASSERT_EQ(g.run(Kr_05C296, 0x05C296), k.rc);
    if (k.rc < 0) continue;
    EXPECT_EQ(b.peek32(REC + STATE), k.state);
    // The type word doubles as the in-use mark: 5 is a live gun vehicle and 0 a free record.
    EXPECT_EQ(b.peek16(REC + TYPE), k.freed ? 0 : 5);
    EXPECT_EQ(b.peek16(REC + GUN_MODE), 2);
    EXPECT_EQ(g.out.a[7], g.sp + 4) << "also after the end word: the state's return address is gone";
    if (k.freed) {
      EXPECT_EQ(g.requests(), 0u);
    }
  }
}

TEST(GunVehicleScript, TheMovingStateRunsTheCommandOrReadsOn) {
  // A running travel command: the move step, then the treads and the gun.
  Gun g;
  RoutineBoard &b = g.board();
  b.poke16(REC + MOVE_ACTIVE, 1);
  b.poke16(REC + MOVE_COMMAND, 0);
  // The remaining distance is far larger than one step, so the travel command cannot finish in
  // this frame and no script word is read.
  b.poke32(REC + 348, 0x10000000);  // distance left
  b.poke32(REC + VEL_X, 0x30);
  b.poke16(REC + TREAD_TIMER, 5);
  ASSERT_EQ(g.run(Kr_05C3FA, MOVING), 0);
  EXPECT_EQ(b.peek32(REC + POS_X), 40u + 0x30);
  EXPECT_EQ(b.peek16(REC + TREAD_TIMER), 4);

  // Its command finished: the next word is read; a hold stands it.
  Gun h;
  h.script({1});
  // Mode 7 is a marker. Finding 2 afterwards shows that the hold wrote the mode, not that it
  // happened to be there already.
  h.board().poke16(REC + GUN_MODE, 7);
  ASSERT_EQ(h.run(Kr_05C3FA, MOVING), 0);
  EXPECT_EQ(h.board().peek32(REC + STATE), GUN);
  EXPECT_EQ(h.board().peek16(REC + GUN_MODE), 2);

  // A turn command is left to the interpreter by the move step.
  Gun t;
  t.board().poke16(REC + MOVE_ACTIVE, 1);
  t.board().poke16(REC + MOVE_COMMAND, 3);
  EXPECT_EQ(t.run(Kr_05C3FA, MOVING), -1);
}

TEST(GunVehicleStates, WaitingEndsWithALockOrAtScreenY88) {
  // In the locks long, the first byte holds player 1's lasers and the third byte player 2's, one
  // bit per laser. Only bits 0 to 3 of either byte end the wait: 0x00000800 is bit 3 of the third
  // byte and counts, while 0x10001000 sets bit 4 in both and does not.
  const struct {
    uint32_t locks;
    int16_t screen_y;
    uint32_t state;
  } cases[] = {
      {0, 89, WAITING},
      {0x10001000, 200, WAITING},  // lasers 4 and up do not count
      {0, 88, GUN},
      {0x01000000, 200, GUN},  // player 1's laser 0
      {0x00000800, 200, GUN},  // player 2's laser 3
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.screen_y);
    Gun g;
    g.script({1});
    RoutineBoard &b = g.board();
    b.poke32(REC + STATE, WAITING);
    b.poke32(REC + LOCKS, k.locks);
    // The decision uses the screen position stored in the record, so the test writes it by hand;
    // the drawing step stores a new one later in the frame.
    b.poke16(REC + SCREEN_Y, uint16_t(k.screen_y));
    b.poke16(REC + GUN_MODE, 1);
    ASSERT_EQ(g.run(Kr_05C418, WAITING), 0);
    EXPECT_EQ(b.peek32(REC + STATE), k.state);
    EXPECT_EQ(b.peek16(REC + GUN_MODE), k.state == GUN ? 2 : 1);
  }
}

TEST(GunVehicleStates, TheApproachStartsTheScriptWithinTheWindowInFrontOfAPlayer) {
  // The vehicle stands at 40, 60. The window is 56 to either side and from 40 to 144 below it,
  // with all four limits included: the first two rows sit on its corners and the other four miss
  // by one.
  const struct {
    int16_t px, py;
    bool starts;
  } cases[] = {
      {40 + 56, 60 - 40, true},   {40 - 56, 60 - 144, true}, {40 - 57, 60 - 40, false},
      {40 + 57, 60 - 40, false},  {40, 60 - 39, false},      {40, 60 - 145, false},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(testing::Message() << k.px << "," << k.py);
    Gun g;
    g.script({1});
    RoutineBoard &b = g.board();
    b.poke32(REC + STATE, APPROACHING);
    b.poke16(PLAYER_1 + 36, uint16_t(k.px));
    b.poke16(PLAYER_1 + 38, uint16_t(k.py));
    b.poke16(REC + GUN_MODE, 2);
    b.poke16(REC + AIM_TIMER, 9);
    ASSERT_EQ(g.run(Kr_05C43E, APPROACHING), 0);
    EXPECT_EQ(b.peek32(REC + STATE), k.starts ? GUN : APPROACHING);
    EXPECT_EQ(b.peek16(REC + AIM_TIMER), 8) << "the gun body runs either way";
  }
}

// ---- Treads -------------------------------------------------------------------------------

TEST(GunVehicleTreads, TheFrameStepsWithTheMotionAndTwoFramesBrake) {
  // A negative vertical speed steps the frame forward and zero or positive steps it back; a
  // reversed hull swaps the two. Frames run from 0 to 5 and wrap both ways. A step happens only
  // when the timer is already 0, and the new timer comes from the speed class and the new frame.
  // Frames 2 and 5 brake.
  const struct {
    const char *name;
    int32_t vel_y;
    bool reversed;
    uint16_t frame, timer;
    uint16_t frame_after, timer_after;
    bool brakes;
  } cases[] = {
      {"counting down", -0x100, false, 1, 3, 1, 2, false},
      {"backing up steps forward", -0x100, false, 1, 0, 2, 4 * 10 + 2, true},
      {"still counts as forward motion: steps back, wraps", 0, false, 0, 0, 5, 5, true},
      {"reversed and still: steps forward, wraps", 0, true, 5, 0, 0, 0, false},
      {"reversed and backing up: steps back", -0x100, true, 4, 0, 3, 43, false},
      {"fast: the slowest class is 7", 0x7C0, false, 4, 0, 3, 73, false},
      {"frame 2 brakes on every frame", 0x100, false, 2, 7, 2, 6, true},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.name);
    Gun g;
    RoutineBoard &b = g.board();
    // Each interval is 10 times its class plus its frame, so the timer tells which entry was read:
    // 43 is class 4, frame 3, from a speed of -0x100, and 73 is class 7 from 0x7C0. The horizontal
    // speed does not count: with no vertical speed the class is 0.
    for (uint32_t c = 0; c < 8; c++) {
      b.rom32(TREAD_INTERVALS + 4 * c, INTERVALS + 0x20 * c);
      for (uint32_t f = 0; f < 6; f++) b.rom16(INTERVALS + 0x20 * c + 2 * f, uint16_t(10 * c + f));
    }
    b.poke16(REC + MOVE_ACTIVE, 1);
    b.poke32(REC + 348, 0x10000000);
    b.poke32(REC + VEL_X, 0x81);
    b.poke32(REC + VEL_Y, uint32_t(k.vel_y));
    b.poke8(REC + HULL_REVERSED, k.reversed ? 0xFF : 0);
    b.poke16(REC + TREAD_FRAME, k.frame);
    b.poke16(REC + TREAD_TIMER, k.timer);
    ASSERT_EQ(g.run(Kr_05C3FA, MOVING), 0);
    EXPECT_EQ(b.peek16(REC + TREAD_FRAME), k.frame_after);
    EXPECT_EQ(b.peek16(REC + TREAD_TIMER), k.timer_after);
    // Braking subtracts half the speed, rounded down by an arithmetic shift: 0x81 - 0x40 leaves
    // 0x41, and -0x100 becomes -0x80. The odd value shows that the speed is not simply shifted,
    // which would give 0x40.
    EXPECT_EQ(b.peek32(REC + VEL_X), k.brakes ? 0x41u : 0x81u);
    EXPECT_EQ(int32_t(b.peek32(REC + VEL_Y)), k.brakes ? k.vel_y - (k.vel_y >> 1) : k.vel_y);
  }
}

// ---- Turret -------------------------------------------------------------------------------

TEST(GunVehicleTurret, TheShownDirectionHoldsInABandPastItsSixteenth) {
  // The rule adds 4 to the direction and looks at bit 3. If it is clear, the sixteenth is shown
  // directly: 0x0C + 4 = 0x10 shows 0x10. If it is set, as in 0x04 + 4 = 0x08, the previous
  // direction is kept when it is only one sixteenth (16) away. This stops the turret flickering
  // between two frames.
  const struct {
    uint8_t angle, prev, shown;
  } cases[] = {
      {0xFD, 0x40, 0x00},  // 0x101: bit 3 clear
      {0x04, 0xF0, 0xF0},  // 0x00 lies 16 from 0xF0
      {0x0B, 0xE0, 0x00},  // 32 away
      {0x0C, 0x00, 0x10},  // past the band
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(int(k.angle));
    Gun g(40, 60, k.angle);
    RoutineBoard &b = g.board();
    b.poke16(REC + GUN_MODE, 1);
    // An aim timer of -1 has run out and stays there, so the gun aims on this frame.
    b.poke16(REC + AIM_TIMER, 0xFFFF);
    b.poke16(REC + FIRE_TIMER, 5);
    b.poke16(REC + TURRET_ANGLE, uint16_t(k.angle << 8 | 0x80));  // on target: no turn
    b.poke8(REC + TURRET_FRAME_PREV, k.prev);
    ASSERT_EQ(g.run(Kr_05C6FC, GUN), 0);
    EXPECT_EQ(b.peek8(REC + TARGET_ANGLE), k.angle);
    EXPECT_EQ(b.peek8(REC + TURRET_FRAME), k.shown);
    EXPECT_EQ(b.peek8(REC + TURRET_FRAME_PREV), k.shown);
    EXPECT_EQ(b.peek16(REC + FIRE_TIMER), 5) << "aiming only: the fire timer is not counted";
    EXPECT_EQ(b.peek16(REC + AIM_TIMER), 0xFFFF);
  }
}

TEST(GunVehicleTurret, TheTurretTurnsByAtMost640) {
  Gun g;
  RoutineBoard &b = g.board();
  b.poke16(REC + GUN_MODE, 1);
  // The turn is 640 units of the 16-bit angle, two and a half of the 256 directions, so 0x5080
  // becomes 0x4E00 in one frame however far away the target is.
  b.poke16(REC + TURRET_ANGLE, 0x5080);
  ASSERT_EQ(g.run(Kr_05C6FC, GUN), 0);
  EXPECT_EQ(b.peek16(REC + TURRET_ANGLE), 0x5080 - 640);
  EXPECT_EQ(b.peek16(REC + AIM_TIMER), 0xFFFF) << "0 runs out this frame";
}

// ---- Firing -------------------------------------------------------------------------------

struct Firing : Gun {
  // Sets every firing condition to pass: a player in play, shots allowed, an empty projectile
  // pool, the aim timer run out and the turret already on the target direction 0x10. A case then
  // breaks one condition at a time.
  Firing(int16_t x, int16_t y, uint8_t distance) : Gun(x, y, 0x10, distance) {
    RoutineBoard &r = board();
    r.poke8(gun_flyer::PLAYERS_IN_PLAY, 1);
    r.poke16(0x40231C, 0);
    r.fill(PROJECTILES, 32 * 128, 0);
    r.rom16(0x48AAA + 2 * (16 + 4), 0x100);  // speed row 1 at difficulty 4
    r.poke16(REC + GUN_MODE, 2);
    r.poke16(REC + AIM_TIMER, 0xFFFF);
    r.poke16(REC + TURRET_ANGLE, 0x1080);
    r.poke8(REC + TURRET_FRAME_PREV, 0x10);
    r.poke32(REC + POS_Z, 0);
    // Row 16 straight ahead, row 4 sideways: both first entries only.
    r.rom32(DIRECTION_OFFSETS + 40 * 16, 0x1000), r.rom32(DIRECTION_OFFSETS + 40 * 16 + 4, 0);
    r.rom32(DIRECTION_OFFSETS + 40 * 4, 0x300), r.rom32(DIRECTION_OFFSETS + 40 * 4 + 4, 0);
  }
  // Counts a pool record as a shot when its type word is 2. The constructor cleared the pool, so
  // whatever is found was made in this frame.
  std::vector<uint32_t> shots() {
    std::vector<uint32_t> found;
    for (uint32_t r = PROJECTILES; r < PROJECTILES + 32 * 128; r += 128)
      if (board().peek16(r) == 2) found.push_back(r);
    return found;
  }
};

TEST(GunVehicleFiring, AVolleyNeedsTheTimerNoLockAnAimAndAWindow) {
  // Failures come in two sorts. A lock, a bad aim or a wrong screen height leaves the timer at -1,
  // so the gun fires as soon as that ends. A player too near or a vehicle too far to the side
  // reloads a short wait of 22. The aim row turns first: 0x2480 - 640 = 0x2200, and 0x22 is 18
  // from 0x10.
  const struct {
    const char *name;
    uint16_t fire_timer;
    uint16_t turret;
    int16_t sx, sy;
    uint8_t distance;
    uint8_t lock2;
    bool fires;
    uint16_t timer_after;
    int16_t px = 1000;  // player 1's screen x; within 64 the distance is twice the table's byte
  } cases[] = {
      {"timer counting", 3, 0x1080, 40, 60, 100, 0, false, 2},
      {"locked by player 2", 0xFFFF, 0x1080, 40, 60, 100, 1, false, 0xFFFF},
      {"aim 18 off after the turn", 0xFFFF, 0x2480, 40, 60, 100, 0, false, 0xFFFF},
      {"screen y 153 is too low", 0xFFFF, 0x1080, 40, 153, 100, 0, false, 0xFFFF},
      {"screen y -49 is too high", 0xFFFF, 0x1080, 40, -49, 100, 0, false, 0xFFFF},
      {"a player at 96 reloads", 0xFFFF, 0x1080, 40, 60, 48, 0, false, 24 - 2, 40 + 60},
      {"a player at 98 fires", 0xFFFF, 0x1080, 40, 60, 49, 0, true, 47 - 2, 40 + 60},
      {"screen x 115 reloads", 0xFFFF, 0x1080, 115, 60, 100, 0, false, 24 - 2},
      {"screen x -114 reloads", 0xFFFF, 0x1080, -115, 60, 100, 0, false, 24 - 2},
      {"fires from 0 to -1", 0, 0x1080, 40, 60, 100, 0, true, 47 - 2},
      {"fires at screen y 152, x 114", 0xFFFF, 0x1080, 114, 152, 100, 0, true, 47 - 2},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.name);
    Firing g(k.sx, k.sy, k.distance);
    RoutineBoard &b = g.board();
    b.poke16(PLAYER_1 + 36, uint16_t(k.px));
    b.poke16(PLAYER_1 + 38, uint16_t(k.sy));
    b.poke16(REC + FIRE_TIMER, k.fire_timer);
    b.poke16(REC + TURRET_ANGLE, k.turret);
    b.poke8(REC + LOCKS + 2, k.lock2);
    ASSERT_EQ(g.run(Kr_05C6FC, GUN), 0);
    EXPECT_EQ(b.peek16(REC + FIRE_TIMER), k.timer_after);
    EXPECT_EQ(g.shots().size(), k.fires ? 2u : 0u);
    // Only a volley restarts the aim timer, at 14, which pauses the aiming for a while. A reload
    // leaves it at -1.
    EXPECT_EQ(b.peek16(REC + AIM_TIMER), k.fires ? 16 - 5 / 2 : 0xFFFF);
  }
}

TEST(GunVehicleFiring, TheTwoShotsLeaveTheBarrelsEitherSideOfTheTurret) {
  Firing g(40, 60, 100);
  RoutineBoard &b = g.board();
  b.poke16(REC + FIRE_TIMER, 0xFFFF);
  b.poke16(REC + TURRET_OFFSET_Y, 2);
  b.poke8(REC + TURRET_FRAME_PREV, 0x00);
  b.poke16(REC + TURRET_ANGLE, 0x0080);
  // Filling the direction of all 64 x 64 entries with 0 makes the target direction 0 wherever the
  // player is, so the turret, also at 0, needs no turn.
  for (uint32_t i = 0; i < 64 * 64; i++) b.rom8(DIRECTION_TABLE + 2 * i, 0x00);
  ASSERT_EQ(g.run(Kr_05C6FC, GUN), 0);
  const auto s = g.shots();
  ASSERT_EQ(s.size(), 2u);
  std::vector<std::pair<uint8_t, int32_t>> got;
  for (const uint32_t r : s) {
    // The subtraction is unsigned and then cast to signed, so an offset to the left would show as
    // a negative number. The height below is taken from 62: the vehicle's 60 plus the turret
    // offset 2.
    const int32_t x = int32_t(b.peek32(r + 8) - (gun_flyer::CAMERA + 40 * 256));
    EXPECT_EQ(x, 0x1000) << "row 16 ahead";
    got.push_back({b.peek8(r + 98), int32_t(b.peek32(r + 12)) - 62 * 256});
  }
  // Sorting frees the test from the order in which the pool hands out records. The direction is an
  // unsigned byte, so 0x02 comes before 0xFE.
  std::sort(got.begin(), got.end());
  // Directions 2 and -2, one barrel each side.
  EXPECT_EQ(got[0], (std::pair<uint8_t, int32_t>{0x02, 0x300}));
  EXPECT_EQ(got[1], (std::pair<uint8_t, int32_t>{0xFE, -0x300}));
}

// ---- Tail ---------------------------------------------------------------------------------

TEST(GunVehicleTail, TheTurretIsDrawnOverTheHullAndLaserHitsFlash) {
  Gun g(-30, 50);
  RoutineBoard &b = g.board();
  b.poke8(REC + TURRET_FRAME, 0x70);
  b.poke16(REC + TREAD_FRAME, 4);
  b.poke16(REC + TURRET_OFFSET_Y, 0xFFFE);
  g.laser_strike();
  ASSERT_EQ(g.run(Kr_05C6FC, GUN), 0);
  EXPECT_EQ(b.peek16(REC + HIT_POINTS), 223 - 16);
  EXPECT_EQ(b.peek16(REC + SPAWN_WORD), 16);
  EXPECT_EQ(b.peek16(REC + HIT_FLASH), 0);
  EXPECT_EQ(b.peek16(REC + LAYER_X), uint16_t(-30));
  EXPECT_EQ(b.peek16(REC + LAYER_Y), 50);
  EXPECT_EQ(b.peek32(REC + POS_Y), uint32_t(50 - 0x1000));
  ASSERT_EQ(g.requests(), 2u);
  // The turret's height is 50 - 2 = 48 from its offset, and its frame is the high nibble of the
  // direction 0x70. The hull stays at 50 and takes the tread frame 4.
  EXPECT_EQ(g.request(0), (Vehicle::Request{2, uint16_t(-30), 48, 7, TURRET_SPRITES, 0x32446}));
  EXPECT_EQ(g.request(1), (Vehicle::Request{2, uint16_t(-30), 50, 4, HULL_SPRITES, 0x32446}));
  EXPECT_EQ(b.peek16(REC + SCREEN_Y), 50);
}

TEST(GunVehicleTail, BelowScreenYMinus184ItLetsGoAndIsFreed) {
  // The limit itself still belongs to the screen: at -184 the vehicle lives on with its lock, and
  // only at -185 is the record freed and the laser told to let go.
  for (const int16_t y : {-184, -185}) {
    SCOPED_TRACE(y);
    Gun g(0, y);
    RoutineBoard &b = g.board();
    b.poke8(REC + HULL_REVERSED, 0xFF);
    b.poke8(REC + LOCKS, 1);
    b.poke8(LASER_1_RELEASE, 0);
    ASSERT_EQ(g.run(Kr_05C6FC, GUN), 0);
    // Checked for both heights, because the vehicle is still drawn in the frame that frees it.
    EXPECT_EQ(g.request(1).sprite, REVERSED_HULL_SPRITES);
    EXPECT_EQ(b.peek16(REC + TYPE), y < -184 ? 0 : 5);
    EXPECT_EQ(b.peek8(LASER_1_RELEASE), y < -184 ? 255 : 0);
    if (y < -184) {
      EXPECT_EQ(b.peek32(REC + LOCKS), 0u);
    }
  }
}

TEST(GunVehicleTail, ADestroyedVehicleLeavesTwoEffectsUnlessItsKindIs7) {
  for (const uint8_t kind : {3, 7}) {
    SCOPED_TRACE(int(kind));
    Gun g;
    RoutineBoard &b = g.board();
    b.fill(EFFECTS, 48 * 128, 0);
    b.poke16(KILL_TALLY, 4);
    b.poke8(REC + SPAWN + 1, kind);
    // A laser strike takes 16, so 15 hit points go to -1 and the vehicle is destroyed in this
    // frame.
    b.poke16(REC + HIT_POINTS, 15);
    g.laser_strike();
    ASSERT_EQ(g.run(Kr_05C6FC, GUN), 0);
    EXPECT_EQ(b.peek16(KILL_TALLY), 5);
    unsigned effects = 0;
    for (uint32_t r = EFFECTS; r < EFFECTS + 48 * 128; r += 128) effects += b.peek16(r) == 16;
    EXPECT_EQ(effects, kind == 7 ? 1u : 2u);
    // Kind 7 is counted in the tally but keeps its record and leaves one effect fewer, while kind
    // 3 is freed at once.
    EXPECT_EQ(b.peek16(REC + TYPE), kind == 7 ? 5 : 0);
    EXPECT_EQ(g.requests(), 0u) << "not drawn";
  }
}

}  // namespace
