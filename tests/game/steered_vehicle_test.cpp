// The second ground gun vehicle: its set-up with two smoke emitters and its
// first frame, the hull turn, the exhaust and smoke every third frame while
// it drives fast, the volleys and what stops their countdowns, the tail's
// damage, drawing and leaving, and the exhaust particles.
#include <gtest/gtest.h>

#include <vector>

#include "native/kr_routines.h"
#include "tests/game/depth_list_fixture.h"
#include "tests/game/ground_vehicle_fixture.h"

namespace {

using namespace ground_vehicle;

// Byte offsets into the vehicle's record, added to REC. The particle slots start at 128, eight of
// 16 bytes, so they end at 128 + 8 * 16 = 256, the end address that the exhaust tests expect.
constexpr uint32_t SHOT_TIMER = 96, VOLLEY_LEFT = 98, EXHAUST_PHASE = 100, PLAYER_ANGLE = 106;
constexpr uint32_t SMOKE_LEFT = 108, SMOKE_RIGHT = 112, SLOTS = 128;
constexpr uint32_t ENTRIES = 0x05CAC0, SCRIPTS = 0x05CAC8, EXHAUST_FRAMES = 0x05CE08;
constexpr uint32_t PARKED = 0x05CAD8, SCRIPTED = 0x05CAE4, BODY = 0x05CAFA, TAIL = 0x05CC74;
constexpr uint32_t HULL_SPRITES = 0xC2956, EXHAUST_SPRITES = 0xC2A2C;
constexpr uint32_t PROJECTILES = 0x418A08, SPEEDS = 0x48AAA;
// COSINE starts 0x80 bytes, or 64 words, after SINE, a quarter of a 256-step turn. The two tables
// overlap, so stubbing cosine entry 0x80 also sets sine entry 0xC0.
constexpr uint32_t COSINE = 0x9F76, SINE = 0x9EF6;

// Slot layout as the exhaust tests use it: byte 0 is 0xFF while the slot is taken, byte 1 holds
// the direction, word 2 the frame counter, longs 4 and 8 the position, and words 12 and 14 the
// signed velocity added to it.
uint32_t slot(unsigned k) { return REC + SLOTS + 16 * k; }

// Puts the vehicle in mid-drive with nothing due in the next frame: no turn, no exhaust, no shot.
// A test then pokes just the condition it is about.
struct Steered : Vehicle {
  explicit Steered(int16_t x = 40, int16_t y = 60) : Vehicle(x, y) {
    RoutineBoard &r = board();
    r.poke8(gun_flyer::PLAYERS_IN_PLAY, 1);
    r.poke16(0x40231C, 0);
    // shots() recognises a projectile by its first word, so the whole pool of 32 records has to
    // start at zero.
    r.fill(PROJECTILES, 32 * 128, 0);
    r.rom16(SPEEDS + 2 * (16 * 2 + 4), 0x100);
    for (unsigned k = 0; k < 8; k++) r.poke8(slot(k), 0);
    // A travel command that never arrives and does not move.
    r.poke16(REC + MOVE_ACTIVE, 1);
    r.poke16(REC + MOVE_COMMAND, 0);
    r.poke16(REC + MOVE_SPEED, 0);
    r.poke32(REC + 348, 0x10000000);
    r.poke16(REC + TURN_STEP, 0);
    r.poke16(REC + TURN_TARGET, 0);
    // Long enough that a one-frame test does not fire; a frame that counts leaves 49, a stopped
    // one 50.
    r.poke16(REC + SHOT_TIMER, 50);
    r.poke16(REC + VOLLEY_LEFT, 1);
  }
  unsigned shots() {
    unsigned n = 0;
    for (uint32_t r = PROJECTILES; r < PROJECTILES + 32 * 128; r += 128) n += board().peek16(r) == 2;
    return n;
  }
  // Needed between frames when one board runs many of them, or the requests would pile up. The
  // depth list's count is kept less one, so an empty list is -1 and the first request brings it to
  // 0.
  void clear_lists() {
    board().poke32(LAYER_LIST, FIRST_REQUEST);
    board().poke16(LAYER_LIST + 4, 0);
    depth_list::place(board(), -1);
  }
};

// ---- Set-up and first frame ----------------------------------------------------------------

TEST(SteeredVehicleInit, ItSetsUpTwoSmokeEmittersAndPicksItsEntry) {
  // The script words are read by the set-up itself. A hold leaves the vehicle in the tail state, a
  // travel command in the body state, and the rows with rc -1 are handed to the interpreter, so
  // nothing after the call is checked for them.
  const struct {
    const char *name;
    uint32_t entry;
    std::vector<uint16_t> script;
    int rc;
    uint32_t state;
  } cases[] = {
      {"parked", PARKED, {}, 0, TAIL},
      {"scripted, jump and hold", SCRIPTED, {3, 0x0006, 0x0006, 1}, 0, TAIL},
      {"scripted, travel", SCRIPTED, {0, 0x0000, 0, 0, 0}, 0, BODY},
      {"scripted, the end word is the interpreter's", SCRIPTED, {2}, -1, 0},
      {"another entry routine", 0x05CAEE, {}, -1, 0},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.name);
    Steered g;
    RoutineBoard &b = g.board();
    b.poke16(DIFFICULTY, 13);
    b.rom32(ENTRIES + 4 * 1, k.entry);
    b.rom32(SCRIPTS + 4 * 2, SCRIPT);
    uint32_t at = SCRIPT;
    for (const uint16_t v : k.script) b.rom16(at, v), at += 2;
    b.poke8(REC + EXHAUST_PHASE, 0);
    // The constructor left a command running; clearing it lets the set-up start the script from
    // its first word.
    b.poke16(REC + MOVE_ACTIVE, 0);
    b.poke32(REC + POS_Y, 0x3000);
    // The spawn long packs three choices: high word 1 picks the entry routine, low byte 2 picks
    // the script, and the byte between them, 0xC0, becomes the heading 0xC000.
    b.poke32(REC + SPAWN, 0x0001C002);
    b.poke8(0x40E209, 0xFF);
    // Type 99 marks 47 records as taken except the first and the last. Two free records at
    // opposite ends show that one search runs upward and the other downward.
    for (uint32_t r = 0x414388; r <= 0x418888; r += 384) b.poke16(r, r == 0x414388 || r == 0x418888 ? 0 : 99);
    b.rom32(0x3904C + 4 * 78, 0x05CEE6);
    // Filled with the in-use mark so that the zeros checked below can come only from the set-up.
    for (unsigned k2 = 0; k2 < 8; k2++) b.poke8(slot(k2), 0xFF);
    ASSERT_EQ(g.run(Kr_05CA20, 0x05CA20), k.rc);
    if (k.rc < 0) continue;
    EXPECT_EQ(b.peek32(REC + STATE), k.state);
    EXPECT_EQ(b.peek16(REC + ATTR), 32);
    EXPECT_EQ(b.peek16(REC + HIT_POINTS), 223);
    EXPECT_EQ(b.peek32(REC + GROUND_Y), 0x3000u);
    EXPECT_EQ(b.peek16(REC + HEADING), k.state == BODY ? 0xC000 + 960 : 0xC000) << "the first frame turns the hull";
    // 12 - 3 = 9 at difficulty 13, in the travel case too, so the first frame does not count the
    // timer down. The volley length is 13 / 8 + 2 = 3.
    EXPECT_EQ(b.peek16(REC + SHOT_TIMER), 12 - 13 / 4);
    EXPECT_EQ(b.peek16(REC + VOLLEY_LEFT), 13 / 8 + 2);
    for (unsigned s = 0; s < 8; s++) EXPECT_EQ(b.peek8(slot(s)), 0) << "slot " << s;
    const uint32_t left = b.peek32(REC + SMOKE_LEFT), right = b.peek32(REC + SMOKE_RIGHT);
    EXPECT_EQ(left, 0x414388u) << "the record after the vehicle, searched upward";
    EXPECT_EQ(right, 0x418888u) << "then downward";
    for (const uint32_t e : {left, right}) {
      EXPECT_EQ(b.peek16(e), 78);
      EXPECT_EQ(b.peek32(e + 60), REC);
      EXPECT_EQ(b.peek32(e + 8), 0u) << "D0 = 0 from the slot clearing";
    }
    // The stack pointer ends four bytes higher because the routine has popped its return address.
    EXPECT_EQ(g.out.a[7], g.sp + 4);
  }
}

TEST(SteeredVehicleInit, TheFirstFrameLeavesEmittingAndFiringToTheInterpreter) {
  // The set-up leaves the exhaust phase as it finds it, so a phase of 2 passes 2 in the first
  // frame and gives -1. Difficulty 44 makes the timer 12 - 11 = 1, and 48 makes it 0, the lowest
  // value used here.
  const struct {
    const char *name;
    uint8_t phase;
    uint16_t difficulty;
    int rc;
  } cases[] = {
      {"nothing due", 0, 44, 0},
      {"the exhaust phase passes 2", 2, 0, -1},
      // Screen y 256 from the set-up lies outside the firing window: a shot
      // timer of 12 - 48 / 4 = 0 is not counted in this frame.
      {"a shot due, but not yet on the screen", 0, 48, 0},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.name);
    Steered g;
    RoutineBoard &b = g.board();
    b.rom32(ENTRIES, SCRIPTED);
    b.rom32(SCRIPTS, SCRIPT);
    for (uint32_t w = 0; w < 5; w++) b.rom16(SCRIPT + 2 * w, 0);  // travel to (0, 0) at speed 0
    b.poke8(REC + EXHAUST_PHASE, k.phase);
    b.poke16(DIFFICULTY, k.difficulty);
    b.poke32(REC + SPAWN, 0);
    EXPECT_EQ(g.run(Kr_05CA20, 0x05CA20), k.rc);
    if (k.rc == 0) {
      EXPECT_EQ(b.peek16(REC + SHOT_TIMER), 12 - k.difficulty / 4);
    }
  }
}

// ---- Body ----------------------------------------------------------------------------------

TEST(SteeredVehicleBody, WithNoCommandRunningTheScriptIsTheInterpreters) {
  Steered g;
  // Unlike the set-up, which starts a travel or hold command itself, the body hands over as soon
  // as no command is active.
  g.board().poke16(REC + MOVE_ACTIVE, 0);
  EXPECT_EQ(g.run(Kr_05CAFA, BODY), -1);
}

TEST(SteeredVehicleBody, TheHullTurnsTowardTheCommandsHeadingBy960) {
  // The sign of the step gives the direction; its size does not matter here, as 5 and 0x8000 both
  // turn by 960. In the second row the target is 0x200 = 512 away, less than 960, so the hull
  // stops on it instead of overshooting.
  const struct {
    uint16_t heading, target, step;
    uint16_t after;
  } cases[] = {
      {0x1000, 0x4000, 5, 0x1000 + 960},
      {0x3E00, 0x4000, 5, 0x4000},
      {0x1000, 0x0000, 0x8000, 0x1000 - 960},  // a negative turn step turns the other way
  };
  for (const auto &k : cases) {
    Steered g;
    RoutineBoard &b = g.board();
    b.poke16(REC + HEADING, k.heading);
    b.poke16(REC + TURN_TARGET, k.target);
    b.poke16(REC + TURN_STEP, k.step);
    ASSERT_EQ(g.run(Kr_05CAFA, BODY), 0);
    EXPECT_EQ(b.peek16(REC + HEADING), k.after);
  }
}

TEST(SteeredVehicleBody, FastItEmitsExhaustAndSmokeEveryThirdFrame) {
  // Two conditions must meet: the phase passing 2 and a speed of at least 192. The phase advances
  // and wraps from 2 to 0 even at speed 191, when nothing is emitted.
  const struct {
    int16_t speed;
    uint8_t phase;
    bool emits;
  } cases[] = {{192, 2, true}, {191, 2, false}, {192, 1, false}, {1000, 2, true}};
  for (const auto &k : cases) {
    SCOPED_TRACE(k.speed);
    Steered g;
    RoutineBoard &b = g.board();
    b.fill(0x414388, 384, 0);
    b.fill(0x414508, 384, 0);
    b.poke32(REC + SMOKE_LEFT, 0x414388);
    b.poke32(REC + SMOKE_RIGHT, 0x414508);
    b.poke16(REC + MOVE_SPEED, uint16_t(k.speed));
    b.poke8(REC + EXHAUST_PHASE, k.phase);
    b.poke16(REC + HEADING, 0x0000);
    // The particle flies opposite to the hull, so direction byte 0x00 looks up entry 0x00 + 128 =
    // 0x80. On this scale 0x4000 is 1.0 and 0xC000 is -1.0.
    b.rom16(COSINE + 2 * 0x80, 0xC000);  // half a turn back: -1.0
    b.rom16(SINE + 2 * 0x80, 0);
    // A negative frame word frees its slot, so these stay at zero to keep a new particle alive
    // until it is checked.
    for (unsigned n = 0; n < 4; n++) b.rom16(EXHAUST_FRAMES + 2 * n, 0);
    ASSERT_EQ(g.run(Kr_05CAFA, BODY), 0);
    EXPECT_EQ(b.peek8(REC + EXHAUST_PHASE), k.phase == 2 ? 0 : k.phase + 1);
    EXPECT_EQ(b.peek8(slot(0)), k.emits ? 0xFF : 0);
    EXPECT_EQ(b.peek8(0x414388 + 96), k.emits ? 0xFF : 0) << "a puff to the left";
    EXPECT_EQ(b.peek8(0x414508 + 96), k.emits ? 0xFF : 0) << "and to the right";
    if (k.emits) {
      EXPECT_EQ(b.peek8(slot(0) + 1), 0x00) << "the heading";
      // At speed 192 this is -(1536 - 192) = -1344, and at speed 1000 it is -536: the faster the
      // vehicle, the slower the exhaust.
      EXPECT_EQ(int16_t(b.peek16(slot(0) + 12)), -(1536 - k.speed)) << "backwards at 1536 less the speed";
      EXPECT_EQ(b.peek8(0x414388 + 97), 255);
    }
  }
}

TEST(SteeredVehicleBody, VolleysOfSingleShotsAtTheRatesOfTheDifficulty) {
  // d = 0: shots at frames 13 and 22, then one every 81 + 9 frames.
  Steered g;
  RoutineBoard &b = g.board();
  b.poke16(DIFFICULTY, 0);
  b.rom16(SPEEDS + 2 * (16 * 2), 0x100);
  // A timer of n fires on frame n + 1, when it passes below zero, so 12 gives the first shot on
  // frame 13.
  b.poke16(REC + SHOT_TIMER, 12);
  b.poke16(REC + VOLLEY_LEFT, 2);
  std::vector<unsigned> at;
  for (unsigned frame = 1; frame <= 300; frame++) {
    g.clear_lists();
    const unsigned before = g.shots();
    ASSERT_EQ(g.run(Kr_05CAFA, BODY), 0) << frame;
    if (g.shots() > before) at.push_back(frame);
    // Emptying the pool after every frame keeps it from filling up and makes any shot in the next
    // frame show as a rise from zero.
    for (uint32_t r = PROJECTILES; r < PROJECTILES + 32 * 128; r += 128) b.poke16(r, 0);
  }
  // The two shots of the starting volley are 9 frames apart. Later volleys hold one shot, and the
  // gaps from 22 to 112, 202 and 292 are 90 frames.
  EXPECT_EQ(at, (std::vector<unsigned>{13, 22, 112, 202, 292}));
}

TEST(SteeredVehicleBody, TheCountdownsStopWhileAPlayerIsNearOrTheVehicleOutsideOrLocked) {
  // Rows come in pairs about a limit where they can. The table's distance byte is half the real
  // distance, so 48 stands for 96 and stops the countdown, while 49 stands for 98 and does not.
  const struct {
    const char *name;
    int16_t sx, sy;
    int16_t px;
    uint8_t distance;
    uint8_t lock1;
    bool counts;
  } cases[] = {
      {"counting", 40, 60, 1000, 100, 0, true},
      {"a player at 96", 40, 60, 40 + 60, 48, 0, false},
      {"a player at 98", 40, 60, 40 + 60, 49, 0, true},
      {"screen y 152", 40, 152, 1000, 100, 0, true},
      {"screen y 153", 40, 153, 1000, 100, 0, false},
      {"screen y -41", 40, -41, 1000, 100, 0, false},
      {"screen x 115", 115, 60, 1000, 100, 0, false},
      {"screen x -114", -114, 60, 1000, 100, 0, true},
      {"locked", 40, 60, 1000, 100, 2, false},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.name);
    Steered g(k.sx, k.sy);
    RoutineBoard &b = g.board();
    // Every entry gets the same distance, so the result does not depend on which one the player's
    // position selects.
    for (uint32_t i = 0; i < 64 * 64; i++) b.rom8(DIRECTION_TABLE + 2 * i + 1, k.distance);
    b.poke16(PLAYER_1 + 36, uint16_t(k.px));
    b.poke8(REC + LOCKS, k.lock1);
    ASSERT_EQ(g.run(Kr_05CAFA, BODY), 0);
    EXPECT_EQ(b.peek16(REC + SHOT_TIMER), k.counts ? 49 : 50);
    EXPECT_EQ(b.peek16(REC + VOLLEY_LEFT), 1);
    // The angle to the player is refreshed even where the countdown stands still, near a player or
    // outside the window; a lock stops both.
    EXPECT_EQ(b.peek8(REC + PLAYER_ANGLE), k.lock1 ? 0 : 0x10);
  }
}

// ---- Tail ------------------------------------------------------------------------------------

TEST(SteeredVehicleTail, TheHullIsOneZoomedSpriteOfSixteenDirections) {
  // The frame is the heading plus half a step of 0x800, as a word, divided by 0x1000. 0xF800 wraps
  // to 0 and gives frame 0, 0xF700 becomes 0xFF00 and gives 15, and 0x0800 becomes 0x1000 and
  // gives 1.
  const struct {
    uint16_t heading;
    uint16_t frame;
  } cases[] = {{0x0000, 0}, {0xF800, 0}, {0xF700, 15}, {0x0800, 1}, {0x8000, 8}};
  for (const auto &k : cases) {
    Steered g(-20, 70);
    RoutineBoard &b = g.board();
    b.poke16(REC + HEADING, k.heading);
    // With the target equal to the heading the body has nothing to turn, so the tail draws the
    // heading set here.
    b.poke16(REC + TURN_TARGET, uint16_t(k.heading));
    b.poke16(REC + ATTR, 62);
    ASSERT_EQ(g.run(Kr_05CAFA, BODY), 0);
    ASSERT_EQ(g.requests(), 1u);
    EXPECT_EQ(g.request(0), (Vehicle::Request{62, uint16_t(-20), 70, k.frame, HULL_SPRITES, 0x3257E}));
    EXPECT_EQ(b.peek16(FIRST_REQUEST + 2), 85) << "the zoom word";
    EXPECT_EQ(b.peek16(REC + SCREEN_X), uint16_t(-20));
  }
}

TEST(SteeredVehicleTail, LaserHitsFlashAndADestroyingHitIsTheInterpreters) {
  Steered g;
  RoutineBoard &b = g.board();
  g.laser_strike();
  ASSERT_EQ(g.run(Kr_05CAFA, BODY), 0);
  EXPECT_EQ(b.peek16(REC + HIT_POINTS), 223 - 16);
  EXPECT_EQ(b.peek16(REC + HIT_FLASH), 0);
  EXPECT_EQ(g.request(0).colour, 2);
  EXPECT_EQ(b.peek16(REC + SPAWN_WORD), 0) << "not written by this vehicle";

  Steered h;
  h.laser_strike();
  // The laser takes 16 points, so 15 is one too few to survive, and the destruction is left to the
  // interpreter.
  h.board().poke16(REC + HIT_POINTS, 15);
  EXPECT_EQ(h.run(Kr_05CAFA, BODY), -1);
}

TEST(SteeredVehicleTail, BelowScreenYMinus184ItLetsGoAndIsFreed) {
  for (const int16_t y : {-184, -185}) {
    SCOPED_TRACE(y);
    Steered g(0, y);
    RoutineBoard &b = g.board();
    // Lock byte 2 belongs to record 2 of the 448-byte records at 0x40D400. Letting go writes 255
    // to byte 74 of that record and clears all four lock bytes.
    b.poke8(REC + LOCKS + 2, 4);
    ASSERT_EQ(g.run(Kr_05CAFA, BODY), 0);
    EXPECT_EQ(b.peek16(REC + TYPE), y < -184 ? 0 : 5);
    EXPECT_EQ(b.peek8(0x40D400 + 2 * 448 + 74), y < -184 ? 255 : b.peek8(0x40D400 + 2 * 448 + 74));
    EXPECT_EQ(b.peek32(REC + LOCKS), y < -184 ? 0u : 0x400u);
  }
}

// ---- Exhaust particles --------------------------------------------------------------------------

TEST(SteeredVehicleExhaust, AParticleTakesTheFirstFreeSlotFlyingBackwards) {
  Steered g;
  RoutineBoard &b = g.board();
  b.poke8(slot(0), 0xFF);
  b.rom16(COSINE + 2 * 0xC0, 0);
  b.rom16(SINE + 2 * 0xC0, 0xC000);  // -1.0 at 0x40 + 128
  tvn_ctx_t c = b.context(0x05CD5C);
  c.a[4] = REC;
  // The inputs are the two position longs in D0 and D1, the direction byte in D3 and the speed in
  // D4.
  c.d[0] = 0x1234, c.d[1] = 0x5678, c.d[3] = 0x40, c.d[4] = 0x200;
  ASSERT_EQ(b.call(Kr_05CD5C, c).rc, 0);
  EXPECT_EQ(b.peek8(slot(1)), 0xFF);
  EXPECT_EQ(b.peek8(slot(1) + 1), 0x40);
  // The counter starts one before zero because the update adds one before it looks up the frame,
  // so the first frame shown is 0.
  EXPECT_EQ(b.peek16(slot(1) + 2), 0xFFFF);
  EXPECT_EQ(b.peek32(slot(1) + 4), 0x1234u);
  EXPECT_EQ(b.peek32(slot(1) + 8), 0x5678u);
  EXPECT_EQ(b.peek16(slot(1) + 12), 0);
  EXPECT_EQ(int16_t(b.peek16(slot(1) + 14)), -0x200);
  EXPECT_EQ(c.a[1], slot(1) + 12);

  Steered full;
  for (unsigned k = 0; k < 8; k++) full.board().poke8(slot(k), 0xFF);
  tvn_ctx_t f = full.board().context(0x05CD5C);
  f.a[4] = REC;
  ASSERT_EQ(full.board().call(Kr_05CD5C, f).rc, 0);
  // With no slot free the search count runs out at -1 and A1 stops just past the last slot.
  EXPECT_EQ(f.d[5] & 0xFFFF, 0xFFFFu);
  EXPECT_EQ(f.a[1], REC + 256);
}

TEST(SteeredVehicleExhaust, TheParticlesMoveWithTheGroundAndEndOnANegativeFrame) {
  Steered g;
  RoutineBoard &b = g.board();
  for (unsigned n = 0; n < 8; n++) b.rom16(EXHAUST_FRAMES + 2 * n, uint16_t(n < 3 ? n : 0xFFFF));
  b.poke32(0x4056B4, 0x20);
  b.poke32(REC + POS_Z, 0x00010000);
  const struct {
    // The counters step to 0, 2 and 3. Frame words 0 to 2 are valid and the rest negative, so
    // slots 2 and 5 are drawn and slot 6 is freed.
    unsigned k;
    uint8_t direction;
    uint16_t counter;
  } live[] = {{2, 0xF8, 0xFFFF}, {5, 0x17, 1}, {6, 0x40, 2}};
  for (const auto &p : live) {
    b.poke8(slot(p.k), 0xFF);
    b.poke8(slot(p.k) + 1, p.direction);
    b.poke16(slot(p.k) + 2, p.counter);
    b.poke32(slot(p.k) + 4, gun_flyer::CAMERA);
    b.poke32(slot(p.k) + 8, 0x1000);
    b.poke16(slot(p.k) + 12, 0x10);
    b.poke16(slot(p.k) + 14, uint16_t(-0x30));
  }
  tvn_ctx_t c = b.context(0x05CD92);
  c.a[4] = REC;
  ASSERT_EQ(b.call(Kr_05CD92, c).rc, 0);
  EXPECT_EQ(b.peek16(depth_list::COUNT), 1) << "two drawn";
  EXPECT_EQ(b.peek8(slot(6)), 0) << "its frame word is negative";
  for (const unsigned k : {2u, 5u}) {
    EXPECT_EQ(b.peek32(slot(k) + 4), gun_flyer::CAMERA + 0x10);
    // The ground's movement is added to this axis on top of the velocity: 0x1000 - 0x30 + 0x20 =
    // 0xFF0.
    EXPECT_EQ(b.peek32(slot(k) + 8), 0x1000u - 0x30 + 0x20);
  }
  const uint32_t r0 = depth_list::request_at(-1), r1 = depth_list::request_at(0);
  EXPECT_EQ(b.peek16(r0 + 10), 0) << "0xF8 + 8 wraps to direction 0";
  EXPECT_EQ(b.peek32(r0 + 12), EXHAUST_SPRITES);
  // Direction 0x17 + 8 = 0x1F, and dividing by 16 leaves 1.
  EXPECT_EQ(b.peek16(r1 + 10), 1);
  // Frame 2 selects the third sprite table, at 96 bytes a frame.
  EXPECT_EQ(b.peek32(r1 + 12), EXHAUST_SPRITES + 2 * 96);
  EXPECT_EQ(b.peek16(r0 + 4), 54);
  EXPECT_EQ(c.d[7], 0xFFFFu);
  EXPECT_EQ(c.a[3], REC + 256);
}

}  // namespace
