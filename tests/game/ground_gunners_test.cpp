// The scripted ground enemy and the ground turret: their starts, the gun
// and barrel that aim at the nearer player and give up to fire, the laser
// damage, the ground layer's sprites and the leaving above the screen, on a
// quiet board whose direction table gives one direction and distance.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "native/kr_routines.h"
#include "tests/game/gun_flyer_fixture.h"
#include "tests/game/routine_board.h"

namespace {

// Each test puts one record on a quiet board, runs a start or state routine for a single frame and
// checks the record, the ground layer's request list and the stack pointer. A return of -1 means
// the routine gave the frame to the interpreter, as it does for firing, so those rows check little
// beyond the return value. The aiming tests ask the direction routine for the expected target
// first and then place the gun relative to it. The starts run their first state in the same call,
// so their expectations already include one frame of the body.
constexpr uint32_t REC = 0x414208;
// Unlike the record's base above, these are offsets and need REC added. The scripted enemy and the
// turret share this block but use the bytes from 96 on differently, so their two sets of names
// must not be mixed.
constexpr uint32_t TYPE = 0, STATE = 4, POS_X = 8, POS_Y = 12, GROUND_Y = 20, VEL_X = 24;
constexpr uint32_t SCREEN_X = 36, SCREEN_Y = 38, HIT_POINTS = 54, HEADING = 56, HIT_FLASH = 58, LOCKS = 60;
constexpr uint32_t ATTR = 70, LAYER_POS_X = 72, LAYER_POS_Y = 74;
// The scripted enemy.
constexpr uint32_t HULL_ANGLE = 98, HULL_FRAME = 100, HULL_FRAME_PREV = 102, GUN_MODE = 112, FIRE_DELAY = 114,
                   AIM_DELAY = 116, TARGET_DISTANCE = 118, TARGET_ANGLE = 120, GUN_ANGLE = 122, GUN_FRAME = 124,
                   GUN_FRAME_PREV = 126;
constexpr uint32_t MOVE_ACTIVE = 320, SCRIPT_OP = 322, MOVE_COMMAND = 324, MOVE_SPEED = 326, SPEED_BASE = 328,
                   SCRIPT_POINTER = 332, TURN_FRAMES = 336, TURN_TARGET = 338, TURN_STEP = 340, MOVE_HEADING = 344;
// The turret.
constexpr uint32_t TURRET_DELAY = 96, TURRET_DISTANCE = 98, TURRET_TARGET = 100, BARREL_ANGLE = 102,
                   BARREL_FRAME = 104, BARREL_FRAME_PREV = 106;

constexpr uint32_t DIRECTION_TABLE = 0xB9E0;  // 64 x 64 {direction, distance} bytes
// The list starts with a long that points at the next free request, then a word, then requests of
// 20 bytes each.
constexpr uint32_t LAYER_LIST = 0x40B6B8, FIRST_REQUEST = LAYER_LIST + 6, REQUEST = 20;
constexpr uint32_t CAMERA_Y = 0x40569C, DIFFICULTY = 0x402310;
// The two tables touch: four longs of entry states fill the 16 bytes up to SCRIPTS, so an entry
// number of 4 would read the first script pointer.
constexpr uint32_t ENTRY_STATES = 0x4ACFE, SCRIPTS = 0x4AD0E, SCRIPT = 0x060000;
// Words indexed by the high byte of an angle, with 0x4000 as 1.0. A quarter turn is 64 entries, so
// index + 64 gives the cosine.
constexpr uint32_t SINE = 0x9EF6;
constexpr uint32_t LASER_1_STRIKE = 0x40C600 + 72;

// Every direction the table gives is `direction` in the first quadrant,
// every distance byte `distance` (doubled for points within 64 units).
void direction_table(RoutineBoard &b, uint8_t direction, uint8_t distance) {
  // One direction for the whole table makes the aim depend on the quadrant alone, so a test can
  // move the record without working out a new angle within it.
  for (uint32_t i = 0; i < 64 * 64; i++) {
    b.rom8(DIRECTION_TABLE + 2 * i, direction);
    b.rom8(DIRECTION_TABLE + 2 * i + 1, distance);
  }
}

// A quiet board with the record on the ground at layer position (x, y):
// scale 0, origin 0, camera y 0x1000, the layer's offsets 0.
struct Ground {
  std::unique_ptr<RoutineBoard> b = std::make_unique<RoutineBoard>();
  Ground(int16_t x = 40, int16_t y = 60, uint8_t distance = 100) {
    gun_flyer::quiet_world(*b);
    direction_table(*b, 0x10, distance);
    // Every first-octant angle 0, whose cosine is 1.0: a length is the
    // larger component.
    for (uint32_t q = 0; q <= 1024; q++) b->rom16(0x4BEBC + 2 * q, 0);
    // This is the cosine of that angle 0; left at another value it would scale the lengths.
    b->rom16(0xA46C + 2 * 256, 0x4000);
    b->poke16(0x403F04, 0);
    b->poke32(0x403F00, 0);
    // With scale, origin and offsets all 0, the layer position comes out as the (x, y) given to
    // the constructor.
    b->poke16(0x403EFC, 0), b->poke16(0x403EFE, 0);
    // An empty list: the write pointer stands on the first request.
    b->poke32(LAYER_LIST, FIRST_REQUEST);
    b->poke16(LAYER_LIST + 4, 0);
    b->poke32(CAMERA_Y, 0x1000);
    // Several expected delays come from this 3: a reload of 28 - 3 = 25 and a first aim delay of
    // 40 - 3 = 37.
    b->poke16(DIFFICULTY, 3);
    b->poke32(REC + POS_X, uint32_t(x));
    b->poke32(REC + GROUND_Y, uint32_t(y));
    // As if an earlier frame had drawn the record here. aim() reads these two words, so they must
    // be set before it is called.
    b->poke16(REC + SCREEN_X, uint16_t(x));
    b->poke16(REC + SCREEN_Y, uint16_t(y));
    b->poke32(REC + LOCKS, 0);
    b->poke16(REC + HIT_POINTS, 223);
    b->poke16(REC + HIT_FLASH, 0xFFFF);
    b->poke16(REC + TYPE, 5);
    // Player 1 still, at screen (0, 0): the aim direction from the record.
    b->poke32(gun_flyer::PLAYER_1 + 24, 0), b->poke32(gun_flyer::PLAYER_1 + 28, 0);
    b->poke16(gun_flyer::PLAYER_1 + 36, 0), b->poke16(gun_flyer::PLAYER_1 + 38, 0);
  }
  // The direction and distance the direction routine gives toward player 1
  // from the record's screen position.
  std::pair<uint8_t, uint16_t> aim() {
    // Asks the routine itself for the target, so the tests need not repeat its quadrant and
    // doubling rules. D0 and D1 go in as the record's screen position and come out as direction
    // and distance; D2 and D3 are player 1 at (0, 0). Call it before run(), because the body
    // rewrites the screen position.
    tvn_ctx_t c = b->context(0);
    c.d[0] = b->peek16(REC + SCREEN_X), c.d[1] = b->peek16(REC + SCREEN_Y), c.d[2] = 0, c.d[3] = 0;
    EXPECT_EQ(b->call(Kr_00A6EA, c).rc, 0);
    return {uint8_t(c.d[0]), uint16_t(c.d[1])};
  }
  int run(tvn_native_fn fn, uint32_t entry) {
    tvn_ctx_t c = b->context(entry);
    c.a[4] = REC;
    // Kept from before the call, so a test can compare it with the stack pointer afterwards: 4
    // more means that exactly one return address was popped.
    sp = c.a[7];
    const int rc = b->call(fn, c).rc;
    a7 = c.a[7];
    return rc;
  }
  // Request n of the ground layer's list: {colour, x, y, frame, definition, draw}.
  struct Request {
    uint16_t colour, x, y, frame;
    uint32_t sprite, draw;
    // Lets a test compare a whole request in one check.
    bool operator==(const Request &) const = default;
  };
  // Reads whatever lies in that slot, drawn or not, so check requests() first when the number of
  // sprites matters.
  Request request(unsigned n) {
    const uint32_t p = FIRST_REQUEST + REQUEST * n;
    return {b->peek16(p + 4), b->peek16(p + 6), b->peek16(p + 8), b->peek16(p + 10), b->peek32(p + 12),
            b->peek32(p + 16)};
  }
  // Correct because the constructor puts the write pointer on FIRST_REQUEST; each request drawn
  // moves it on by 20.
  unsigned requests() { return (b->peek32(LAYER_LIST) - FIRST_REQUEST) / REQUEST; }
  uint32_t sp = 0, a7 = 0;
};

void laser_strike(RoutineBoard &b) {
  // The damage comes with the next body run, which needs all three values: the lock bit, the
  // laser's strike word and the switch for the lock test.
  b.poke8(REC + LOCKS, 1);  // player 1's laser 0
  b.poke16(LASER_1_STRIKE, 0x4000);
  b.poke8(gun_flyer::TARGETABLE, 1);
}

// ---- The scripted enemy's gun -----------------------------------------------------------------

TEST(ScriptedGroundEnemy, TheGunAimsAfterItsDelayAndGivesUpToFire) {
  // Mode 0 leaves the gun alone, 1 aims and 2 also fires. Each delay counts down through 0 to -1
  // and then stays there, ready. The aim delay comes first, and while it runs nothing turns. In
  // mode 2 a ready gun fires if it is within 16 of the target after the turn, far enough away and
  // inside the screen limits. If the gun is on target but one of the other two fails, the fire
  // delay is reloaded; if it is off target, the gun stays ready and tries again next frame.
  const struct {
    const char *what;
    uint16_t mode, aim_delay, fire_delay;
    int off;  // the gun's high byte before the turn, from the target
    int16_t sx, sy;
    uint8_t distance;  // the table's distance byte (doubled: near points)
    bool locked;
    int rc;
    bool aims;
    uint16_t aim_after, fire_after;
  } cases[] = {
      {"gun idle", 0, 0, 0, 0, 40, 60, 100, false, 0, false, 0, 0},
      {"locked on", 2, 0, 0, 0, 40, 60, 100, true, 0, false, 0, 0},
      {"aim delay counting", 2, 5, 0, 0, 40, 60, 100, false, 0, false, 4, 0},
      {"aims from 0 to -1", 1, 0, 0, 0, 40, 60, 100, false, 0, true, 0xFFFF, 0},
      {"aims only", 1, 0xFFFF, 0xFFFF, 0, 40, 60, 100, false, 0, true, 0xFFFF, 0xFFFF},
      {"fire delay counting", 2, 0xFFFF, 3, 0, 40, 60, 100, false, 0, true, 0xFFFF, 2},
      {"fires from 0 to -1", 2, 0xFFFF, 0, 0, 40, 60, 100, false, -1, true, 0, 0},
      // The turn of at most two steps brings the gun from 18 to 16 off.
      {"16 off still fires", 2, 0xFFFF, 0xFFFF, -18, 40, 60, 100, false, -1, true, 0, 0},
      {"17 off waits", 2, 0xFFFF, 0xFFFF, -19, 40, 60, 100, false, 0, true, 0xFFFF, 0xFFFF},
      {"17 off the other way waits", 2, 0xFFFF, 0xFFFF, 19, 40, 60, 100, false, 0, true, 0xFFFF, 0xFFFF},
      // 56 x 2 = 112 is not far enough: the delay is reloaded, 28 - 3.
      {"too near reloads", 2, 0xFFFF, 0xFFFF, 0, 40, 60, 28, false, 0, true, 0xFFFF, 25},
      {"screen y 120 fires", 2, 0xFFFF, 0xFFFF, 0, 40, 120, 100, false, -1, true, 0, 0},
      {"screen y 121 reloads", 2, 0xFFFF, 0xFFFF, 0, 40, 121, 100, false, 0, true, 0xFFFF, 25},
      {"screen y -20 fires", 2, 0xFFFF, 0xFFFF, 0, 40, -20, 100, false, -1, true, 0, 0},
      {"screen y -21 reloads", 2, 0xFFFF, 0xFFFF, 0, 40, -21, 100, false, 0, true, 0xFFFF, 25},
      {"screen x 110 fires", 2, 0xFFFF, 0xFFFF, 0, 110, 60, 100, false, -1, true, 0, 0},
      {"screen x -111 reloads", 2, 0xFFFF, 0xFFFF, 0, -111, 60, 100, false, 0, true, 0xFFFF, 25},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    Ground g(k.sx, k.sy, k.distance);
    RoutineBoard &b = *g.b;
    const auto [target, distance] = g.aim();
    b.poke16(REC + GUN_MODE, k.mode);
    b.poke16(REC + AIM_DELAY, k.aim_delay);
    b.poke16(REC + FIRE_DELAY, k.fire_delay);
    // The cast wraps the direction within one full turn, and 0x80 puts the gun in the middle of
    // its step, so an offset of 0 needs no turn at all.
    const uint16_t gun = uint16_t(uint8_t(target + k.off) << 8 | 0x80);
    b.poke16(REC + GUN_ANGLE, gun);
    // A marker: it survives in the rows where the gun must not aim.
    b.poke8(REC + TARGET_ANGLE, 0x5A);
    // The third lock byte, one of player 2's lasers. The laser does not strike, so being locked is
    // enough to hold the gun.
    if (k.locked) b.poke8(REC + LOCKS + 2, 1);
    ASSERT_EQ(g.run(Kr_04ADFE, 0x4ADFE), k.rc);
    if (k.rc < 0) continue;
    EXPECT_EQ(b.peek8(REC + TARGET_ANGLE), k.aims ? target : 0x5A);
    if (k.aims) {
      EXPECT_EQ(b.peek16(REC + TARGET_DISTANCE), distance);
      // The gun closes in from either side by two steps of 0x100. From 18 below, it ends 16 below
      // and may fire; from 19, it ends 17 away and may not.
      const int step = k.off < 0 ? 0x200 : k.off > 0 ? -0x200 : 0;
      EXPECT_EQ(b.peek16(REC + GUN_ANGLE), uint16_t(gun + step));
    } else {
      EXPECT_EQ(b.peek16(REC + GUN_ANGLE), gun);
    }
    EXPECT_EQ(b.peek16(REC + AIM_DELAY), k.aim_after);
    EXPECT_EQ(b.peek16(REC + FIRE_DELAY), k.fire_after);
    EXPECT_EQ(g.a7, g.sp + 4) << "returned";
  }
}

// The frame keeps the previous one while the angle's byte + 4 lies in the
// second half of a sixteenth within one sixteenth of it.
TEST(GroundGunners, DirectionFramesHoldNearTheBoundary) {
  // 0x13 + 4 = 0x17 lies in the first half of its sixteenth, so the frame becomes 0x10 whatever it
  // was. 0x14 + 4 = 0x18 lies in the second half: 0x00 and 0x20 are neighbours of 0x10 and are
  // kept, while 0x30 and 0x90 are too far away and give way to it. 0xFC + 4 wraps to 0x00. Without
  // the hold, a gun swaying around one angle would flicker between two frames.
  const struct {
    const char *what;
    uint8_t angle, prev, frame;
  } cases[] = {
      {"first half takes the sixteenth", 0x13, 0x00, 0x10},
      {"second half, one below, holds", 0x14, 0x00, 0x00},
      {"second half, one above, holds", 0x14, 0x20, 0x20},
      {"second half, two away, moves", 0x14, 0x30, 0x10},
      {"wraps past a turn", 0xFC, 0xF0, 0x00},
      {"half a turn away moves", 0x14, 0x90, 0x10},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    Ground g;
    RoutineBoard &b = *g.b;
    direction_table(b, k.angle, 100);
    b.poke16(0x404B14 + 36, 1000);  // the player to the right: quadrant 0, the table's direction as it is
    b.poke16(0x404B14 + 38, 60);
    b.poke16(REC + GUN_MODE, 1);
    b.poke16(REC + AIM_DELAY, 0xFFFF);
    b.poke16(REC + GUN_ANGLE, uint16_t(k.angle << 8 | 0x80));  // on target: no turn
    // Neither the old frame nor a valid new one, so the check also catches a hold that forgets to
    // write the frame.
    b.poke8(REC + GUN_FRAME, 0x77);
    b.poke8(REC + GUN_FRAME_PREV, k.prev);
    ASSERT_EQ(g.run(Kr_04ADFE, 0x4ADFE), 0);
    EXPECT_EQ(b.peek8(REC + TARGET_ANGLE), k.angle);
    EXPECT_EQ(b.peek8(REC + GUN_FRAME), k.frame);
    // The frame just chosen becomes the previous one for the next frame's hold.
    EXPECT_EQ(b.peek8(REC + GUN_FRAME_PREV), k.frame);
  }
}

// ---- The scripted enemy's body ------------------------------------------------------------------

TEST(ScriptedGroundEnemy, TheBodyDrawsGunThenHullOnTheGroundLayer) {
  Ground g(-30, 50);
  RoutineBoard &b = *g.b;
  b.poke16(REC + GUN_MODE, 0);
  b.poke16(REC + ATTR, 62);
  b.poke8(REC + GUN_FRAME, 0x30);
  b.poke8(REC + HULL_FRAME, 0xE0);
  // Wrong on purpose: the body must replace both with the new layer position.
  b.poke16(REC + SCREEN_X, 0), b.poke16(REC + SCREEN_Y, 0);
  ASSERT_EQ(g.run(Kr_04ADFE, 0x4ADFE), 0);
  EXPECT_EQ(b.peek16(REC + LAYER_POS_X), uint16_t(-30));
  EXPECT_EQ(b.peek16(REC + LAYER_POS_Y), 50);
  // The subtraction goes below zero here, 50 - 4096, and is compared as an unsigned long.
  EXPECT_EQ(b.peek32(REC + POS_Y), uint32_t(50 - 0x1000)) << "ground_y - camera_y";
  ASSERT_EQ(g.requests(), 2u);
  // The sprite frame is the upper half of the direction byte: 0x30 gives 3 for the gun and 0xE0
  // gives 14 for the hull. The order in the list matters as well, the gun being request 0 and the
  // hull request 1.
  EXPECT_EQ(g.request(0), (Ground::Request{62, uint16_t(-30), 50, 3, 0xC1036, 0x32446}));
  EXPECT_EQ(g.request(1), (Ground::Request{62, uint16_t(-30), 50, 14, 0xC0FD6, 0x32542}));
  EXPECT_EQ(b.peek16(REC + SCREEN_X), uint16_t(-30));
  EXPECT_EQ(b.peek16(REC + SCREEN_Y), 50);
  EXPECT_EQ(b.peek16(REC + TYPE), 5);
}

TEST(ScriptedGroundEnemy, LaserHitsFlashUntilTheyDestroy) {
  // The flash counter goes down before the colour is chosen, and 0 or more shows colour 2. So a
  // fresh flash of 1 shows at 0, a counter of 5 goes on to 4 in spite of the new hit, and 0 goes
  // to -1 and shows the enemy's own 32 although the hit still costs 16 points.
  const struct {
    const char *what;
    uint16_t hp, flash;
    int rc;
    uint16_t hp_after, flash_after, colour;
  } cases[] = {
      // 16 per striking laser; the flash set to 1 is counted down to 0 and shows.
      {"a hit starts the flash", 223, 0xFFFF, 0, 207, 0, 2},
      {"exactly 0 left is alive", 16, 0xFFFF, 0, 0, 0, 2},
      {"a running flash is not restarted", 100, 5, 0, 84, 4, 2},
      {"the last flash frame shows the colour", 100, 0, 0, 84, 0xFFFF, 32},
      {"below 0 gives up", 15, 0xFFFF, -1, 0, 0, 0},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    Ground g;
    RoutineBoard &b = *g.b;
    laser_strike(b);
    b.poke16(REC + GUN_MODE, 0);
    b.poke16(REC + ATTR, 32);
    b.poke16(REC + HIT_POINTS, k.hp);
    b.poke16(REC + HIT_FLASH, k.flash);
    ASSERT_EQ(g.run(Kr_04ADFE, 0x4ADFE), k.rc);
    if (k.rc < 0) continue;
    EXPECT_EQ(b.peek16(REC + HIT_POINTS), k.hp_after);
    EXPECT_EQ(b.peek16(REC + HIT_FLASH), k.flash_after);
    EXPECT_EQ(g.request(0).colour, k.colour);
  }
}

TEST(ScriptedGroundEnemy, LeavesAboveScreenY184) {
  // -184 is the last position kept. One unit further up the record is freed, and the same call
  // must also release its lasers.
  for (const auto &[y, leaves] : {std::pair{-184, false}, std::pair{-185, true}}) {
    SCOPED_TRACE(y);
    Ground g(0, int16_t(y));
    RoutineBoard &b = *g.b;
    b.poke16(REC + GUN_MODE, 0);
    b.poke8(REC + LOCKS, 0x01);  // player 1's laser 0 locked, not striking
    ASSERT_EQ(g.run(Kr_04ADFE, 0x4ADFE), 0);
    EXPECT_EQ(b.peek16(REC + TYPE), leaves ? 0 : 5);
    if (leaves) {
      EXPECT_EQ(b.peek32(REC + LOCKS), 0u);
      // A laser left pointing at the freed record would still hold a lock on whatever is put there
      // next.
      EXPECT_EQ(b.peek8(0x40C600 + 74), 255) << "the laser let go";
    }
    EXPECT_EQ(g.a7, g.sp + 4);
  }
}

// ---- The scripted enemy's start and moving states ---------------------------------------------------

struct Spawned : Ground {
  // The spawn byte at 65 carries two values: the entry state in the low four bits and the
  // difficulty threshold in the high four.
  explicit Spawned(uint8_t entry, uint8_t threshold) {
    RoutineBoard &r = *b;
    r.rom32(ENTRY_STATES + 0, 0x4AD46), r.rom32(ENTRY_STATES + 4, 0x4AD66);
    r.rom32(ENTRY_STATES + 8, 0x4AD78), r.rom32(ENTRY_STATES + 12, 0x4ADAA);
    // The same address as SCRIPTS + 0. It holds the address of a real state, yet the start must
    // not accept it as an entry.
    r.rom32(ENTRY_STATES + 16, 0x4ADC6);  // not an entry state
    // Script number 2, the one chosen by the byte at 67 below.
    r.rom32(SCRIPTS + 4 * 2, SCRIPT);
    // The start takes this as the ground position and works out a new POS_Y from it: 0x2000 -
    // 0x1000 = 0x1000.
    r.poke32(REC + POS_Y, 0x2000);
    r.poke8(REC + 64, 0);
    r.poke8(REC + 65, uint8_t(threshold << 4 | entry));
    // Two directions in one byte, each a sixteenth of a turn: 3 for the hull becomes 0x3000 and A
    // for the gun becomes 0xA000.
    r.poke8(REC + 66, 0x3A);
    r.poke8(REC + 67, 2);
    r.poke16(REC + MOVE_ACTIVE, 0);
    // Markers that the start has to clear to 0.
    r.poke16(REC + MOVE_COMMAND, 0x7777);
    r.poke16(REC + SPEED_BASE, 0x7777);
  }
  // Writes the words one after another from SCRIPT. The first word of an entry is its kind: 0 a
  // command of five words, 1 a hold, 2 the end, 3 a jump. The jumps used here carry the offset 6
  // twice, so either one leads to the fourth word.
  void script(const std::vector<uint16_t> &words) {
    for (size_t i = 0; i < words.size(); i++) b->rom16(SCRIPT + 2 * uint32_t(i), words[i]);
  }
};

TEST(ScriptedGroundEnemy, TheStartSetsUpThenRunsItsEntryState) {
  Spawned g(1, 0);
  RoutineBoard &b = *g.b;
  b.poke8(REC + 64, 1);
  ASSERT_EQ(g.run(Kr_04AC66, 0x4AC66), 0);
  EXPECT_EQ(b.peek16(REC + ATTR), 62);
  EXPECT_EQ(b.peek16(REC + HIT_FLASH), 0xFFFF);
  EXPECT_EQ(b.peek32(REC + GROUND_Y), 0x2000u);
  EXPECT_EQ(b.peek32(REC + POS_Y), 0x1000u);
  // All three start out equal, so the hull has no turn to finish and no older frame to hold on to.
  for (uint32_t at : {HULL_ANGLE, HULL_FRAME, HULL_FRAME_PREV}) EXPECT_EQ(b.peek16(REC + at), 0x3000) << at;
  EXPECT_EQ(b.peek16(REC + TARGET_ANGLE), 0xA000);
  for (uint32_t at : {GUN_ANGLE, GUN_FRAME, GUN_FRAME_PREV}) EXPECT_EQ(b.peek16(REC + at), 0xA000) << at;
  EXPECT_EQ(b.peek16(REC + FIRE_DELAY), 0);
  EXPECT_EQ(b.peek16(REC + AIM_DELAY), 36) << "40 - difficulty, counted by the body that ran at once";
  EXPECT_EQ(b.peek32(REC + SCRIPT_POINTER), SCRIPT);
  EXPECT_EQ(b.peek16(REC + MOVE_COMMAND), 0);
  EXPECT_EQ(b.peek16(REC + SPEED_BASE), 0);
  EXPECT_EQ(b.peek16(REC + GUN_MODE), 2);
  EXPECT_EQ(b.peek32(REC + STATE), 0x4ADFEu);
  EXPECT_EQ(g.requests(), 2u) << "the body ran at once";
  EXPECT_EQ(b.peek16(REC + HIT_POINTS), 223);
}

TEST(ScriptedGroundEnemy, EntryStatesByTheSpawnByte) {
  // The threshold counts for entries 0 and 2, where difficulty 3 against 4 gives mode 1 and
  // against 3 gives mode 2; entries 1 and 3 fire at any threshold. A moving entry that reads a
  // command stays in a moving state, 0x4ADA2 or 0x4ADC6 by the gun's mode. One that reads a hold
  // settles in 0x4ADFE, the standing state.
  const struct {
    const char *what;
    uint8_t entry, threshold;
    std::vector<uint16_t> script;
    int rc;
    uint16_t mode;
    uint32_t state;
    bool moved;
  } cases[] = {
      // Difficulty 3: below a threshold of 4 the gun only aims.
      {"by difficulty, below", 0, 4, {1}, 0, 1, 0x4ADFE, false},
      {"by difficulty, equal", 0, 3, {1}, 0, 2, 0x4ADFE, false},
      {"firing", 1, 4, {1}, 0, 2, 0x4ADFE, false},
      {"moving by difficulty, a command", 2, 4, {0, 0x0000, 0x10, 0, 0x100}, 0, 1, 0x4ADA2, true},
      {"moving by difficulty, a hold", 2, 4, {1}, 0, 1, 0x4ADFE, false},
      {"moving by difficulty at or above", 2, 3, {0, 0x0000, 0x10, 0, 0x100}, 0, 2, 0x4ADC6, true},
      {"moving and firing, a hold", 3, 0, {1}, 0, 2, 0x4ADFE, false},
      {"moving and firing, a jump to a command", 3, 0, {3, 0x0006, 0x0006, 0, 0x0000, 0x10, 0, 0x100}, 0, 2, 0x4ADC6, true},
      {"not an entry state", 4, 0, {1}, -1, 0, 0, false},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    Spawned g(k.entry, k.threshold);
    g.script(k.script);
    RoutineBoard &b = *g.b;
    // Sine 0 and cosine 1.0 for heading 0, so a command moves the record in x.
    b.rom16(SINE + 2 * 64, 0x4000), b.rom16(SINE, 0);  // along +x
    ASSERT_EQ(g.run(Kr_04AC66, 0x4AC66), k.rc);
    if (k.rc < 0) continue;
    EXPECT_EQ(b.peek16(REC + GUN_MODE), k.mode);
    EXPECT_EQ(b.peek32(REC + STATE), k.state);
    EXPECT_EQ(b.peek16(REC + MOVE_ACTIVE), k.moved ? 1 : 0);
    if (k.moved) {
      EXPECT_NE(b.peek32(REC + POS_X), 40u) << "the first step ran";
    }
    EXPECT_EQ(g.requests(), 2u) << "the body ran";
  }
}

TEST(ScriptedGroundEnemy, AnEndEntryFreesTheEnemyAndStopsTheState) {
  // The same end is reached in three ways: through the start, which goes on into its entry state,
  // and through each moving state called directly. The record is freed, its laser let go and the
  // frame ended without drawing.
  const struct {
    const char *what;
    tvn_native_fn fn;
    uint32_t entry;
  } cases[] = {
      {"start", Kr_04AC66, 0x4AC66},
      {"moving by difficulty", Kr_04ADA2, 0x4ADA2},
      {"moving and firing", Kr_04ADC6, 0x4ADC6},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    Spawned g(3, 0);
    g.script({3, 0x0006, 0x0006, 2});
    RoutineBoard &b = *g.b;
    // The two moving states need the pointer set here; the start fetches its own from the script
    // table.
    b.poke32(REC + SCRIPT_POINTER, SCRIPT);
    b.poke8(REC + LOCKS + 2, 0x80);  // player 2's laser 7
    ASSERT_EQ(g.run(k.fn, k.entry), 0);
    EXPECT_EQ(b.peek16(REC + TYPE), 0);
    EXPECT_EQ(b.peek16(REC + SCRIPT_OP), 2);
    EXPECT_EQ(b.peek32(REC + LOCKS), 0u);
    // Lasers are 448 bytes apart, and bit 7 of the lock byte stands for the eighth, hence 7 x 448.
    EXPECT_EQ(b.peek8(0x40D400 + 7 * 448 + 74), 255);
    EXPECT_EQ(g.requests(), 0u) << "the body did not run";
    EXPECT_EQ(g.a7, g.sp + 4) << "past the state routine";
  }
}

TEST(ScriptedGroundEnemy, TheMovingStatesReaders) {
  // The two readers differ in what they take over themselves. The one by difficulty runs a command
  // and gives up on an entry word of 4; the firing one gives up on a command that it reads
  // directly. Both follow a jump to a hold and go to 0x4ADFE with the mode set.
  const struct {
    const char *what;
    tvn_native_fn fn;
    uint32_t entry;
    std::vector<uint16_t> script;
    int rc;
    uint16_t mode;
    uint32_t state;
  } cases[] = {
      // A jump then a hold: the hold is found at every reading.
      {"by difficulty: jump then hold", Kr_04ADA2, 0x4ADA2, {3, 0x0006, 0x0006, 1}, 0, 1, 0x4ADFE},
      {"by difficulty: a command", Kr_04ADA2, 0x4ADA2, {0, 0x0000, 0x10, 0, 0x100}, 0, 0x7777, 0x4ADA2},
      {"by difficulty: entry word 4 gives up", Kr_04ADA2, 0x4ADA2, {4, 0x0000, 0x10, 0, 0x100}, -1, 0, 0},
      {"firing: jump then hold", Kr_04ADC6, 0x4ADC6, {3, 0x0006, 0x0006, 1}, 0, 2, 0x4ADFE},
      {"firing: a command gives up", Kr_04ADC6, 0x4ADC6, {0, 0x0000, 0x10, 0, 0x100}, -1, 0, 0},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    Spawned g(0, 4);
    g.script(k.script);
    RoutineBoard &b = *g.b;
    b.rom16(SINE + 2 * 64, 0x4000), b.rom16(SINE, 0);
    b.poke32(REC + SCRIPT_POINTER, SCRIPT);
    // A marker: a hold must set the mode, while a command must leave it as it is.
    b.poke16(REC + GUN_MODE, 0x7777);
    // Keeps the gun waiting, so that it cannot fire and turn a row's 0 into -1.
    b.poke16(REC + AIM_DELAY, 10);
    b.poke32(REC + STATE, k.entry);
    ASSERT_EQ(g.run(k.fn, k.entry), k.rc);
    if (k.rc < 0) continue;
    EXPECT_EQ(b.peek16(REC + GUN_MODE), k.mode);
    EXPECT_EQ(b.peek32(REC + STATE), k.state);
    // A command is used up, five words or 10 bytes. A hold leaves the pointer where it was, before
    // the jump, so the next reading follows the same jump again.
    EXPECT_EQ(b.peek32(REC + SCRIPT_POINTER), k.script[0] == 0 ? SCRIPT + 10 : SCRIPT);
  }
}

// The copies of the command step in the moving states drive turn commands:
// the heading turns by its step, the velocity eases a sixteenth toward the
// new heading's, and the command ends when its frames run out.
TEST(ScriptedGroundEnemy, TurnCommandsDriveTheHeadingAndHull) {
  // Command 3 turns at a steady speed: 0x100 / 16 gives a velocity of 0x10. Command 4 also moves
  // the speed toward its target, from 0x100 to 0x120, and 0x120 / 16 gives 0x12. Command 5 stops
  // at the target: 0x0780 + 0x100 would be 0x0880, so it lands on 0x0800. The frame count ends the
  // command when it passes below 0, which is why 0 still gets one more turn.
  const struct {
    const char *what;
    uint16_t command, frames, heading, speed, target_speed;
    uint16_t heading_after, speed_after, frames_after, active_after;
    uint32_t vel_after;
  } cases[] = {
      // Toward 0x0800 from 0x1000 by +0x100: the long way round.
      {"turn", 0x0003, 2, 0x1000, 0x100, 0, 0x1100, 0x100, 1, 1, 0x10},
      {"turn's last frame", 0x0003, 0, 0x1000, 0x100, 0, 0x1100, 0x100, 0xFFFF, 0, 0x10},
      {"turn easing", 0x0004, 2, 0x1000, 0x100, 0x200, 0x1100, 0x120, 1, 1, 0x12},
      {"turn landing", 0x0005, 2, 0x0780, 0x100, 0x100, 0x0800, 0x100, 1, 1, 0x10},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    Spawned g(0, 4);
    RoutineBoard &b = *g.b;
    // Set for the two headings the rows arrive at, 0x08 and 0x11. Any other heading byte would
    // read entries that this test has not filled.
    for (unsigned a : {0x08u, 0x11u}) b.rom16(SINE + 2 * a, 0), b.rom16(SINE + 2 * (a + 64), 0x4000);
    b.poke16(REC + MOVE_ACTIVE, 1);
    b.poke16(REC + MOVE_COMMAND, k.command);
    b.poke16(REC + TURN_FRAMES, k.frames);
    b.poke16(REC + TURN_TARGET, 0x0800);
    b.poke16(REC + TURN_STEP, 0x0100);
    b.poke16(REC + MOVE_HEADING, k.heading);
    b.poke16(REC + MOVE_SPEED, k.speed);
    b.poke16(REC + 330, k.target_speed);
    b.poke32(REC + VEL_X, 0), b.poke32(REC + VEL_X + 4, 0);
    b.poke16(REC + HULL_ANGLE, 0x1080);
    b.poke16(REC + GUN_MODE, 0);
    ASSERT_EQ(g.run(Kr_04ADC6, 0x4ADC6), 0);
    EXPECT_EQ(b.peek16(REC + MOVE_HEADING), k.heading_after);
    EXPECT_EQ(b.peek16(REC + MOVE_SPEED), k.speed_after);
    EXPECT_EQ(b.peek16(REC + TURN_FRAMES), k.frames_after);
    EXPECT_EQ(b.peek16(REC + MOVE_ACTIVE), k.active_after);
    EXPECT_EQ(b.peek32(REC + VEL_X), k.vel_after);
    // The move uses the velocity worked out in this same frame, not the 0 from before.
    EXPECT_EQ(b.peek32(REC + POS_X), 40 + k.vel_after);
    // The hull, at the middle of 0x10, turns toward the heading's byte by
    // half the gap, at most 1024.
    const uint8_t h = uint8_t(k.heading_after >> 8);
    // The signed 16-bit difference gives the shorter way round. For heading byte 0x11 the gap is
    // 0x100 and the hull turns 0x80 to 0x1100; for 0x08 it is -0x800, and half of that is exactly
    // the limit of -1024, giving 0x0C80.
    const int16_t gap = int16_t(uint16_t(h << 8 | 0x80) - 0x1080);
    const int16_t half = int16_t(gap >> 1);
    const int16_t turn = half > 1024 ? 1024 : half < -1024 ? -1024 : half;
    EXPECT_EQ(b.peek16(REC + HULL_ANGLE), uint16_t(0x1080 + turn));
  }
}

// ---- The turret ------------------------------------------------------------------------------

TEST(GroundTurret, TheStartSetsItsDirectionAndDraws) {
  // The byte at 66 picks the look, one sprite or three, from the same direction 0x48.
  for (uint8_t look : {0, 1}) {
    SCOPED_TRACE(look);
    Ground g(20, 30);
    RoutineBoard &b = *g.b;
    b.poke8(REC + 65, 0x48);
    b.poke8(REC + 66, look);
    ASSERT_EQ(g.run(Kr_04B154, 0x4B154), 0);
    EXPECT_EQ(b.peek16(REC + ATTR), 40);
    EXPECT_EQ(b.peek16(REC + HIT_POINTS), 223);
    // The direction is the high byte of each word, so single bytes are compared and the low halves
    // are left out.
    for (uint32_t at : {HEADING, TURRET_TARGET, BARREL_ANGLE, BARREL_FRAME, BARREL_FRAME_PREV})
      EXPECT_EQ(b.peek8(REC + at), 0x48) << at;
    EXPECT_EQ(b.peek32(REC + STATE), 0x4B19Eu);
    EXPECT_EQ(b.peek32(REC + POS_Y), uint32_t(30 - 0x1000));
    EXPECT_EQ(b.peek16(REC + LAYER_POS_X), 20);
    if (look == 0) {
      ASSERT_EQ(g.requests(), 1u);
      // 0x48 / 16 = 4 is the frame of the single sprite. The three parts use twice that, 8, and
      // each has its own colour.
      EXPECT_EQ(g.request(0), (Ground::Request{40, 20, 30, 4, 0xC11A4, 0x32542}));
    } else {
      // The three-part look: its base frame even, 0..30; D5 kept for the rest.
      ASSERT_EQ(g.requests(), 3u);
      EXPECT_EQ(g.request(0), (Ground::Request{52, 20, 30, 8, 0xC2D34, 0x32542}));
      EXPECT_EQ(g.request(1), (Ground::Request{40, 20, 30, 8, 0xC1198, 0x32652}));
      EXPECT_EQ(g.request(2), (Ground::Request{38, 20, 30, 8, 0xC480C, 0x32652}));
    }
  }
}

TEST(GroundTurret, WaitsUntilWithinDifficultyPlus112OfTheTop) {
  // With difficulty 3 the limit is 112 + 3 = 115: at 116 the turret waits, at 115 it gives up the
  // frame to start aiming. A y of -1 waits again, so the range ends at 0. The -300 row returns -1
  // for another reason: its layer position is beyond the -192 at which the turret leaves.
  const struct {
    int16_t sy;
    int rc;
  } cases[] = {{116, 0}, {115, -1}, {0, -1}, {-1, 0}, {-300, -1}};
  for (const auto &k : cases) {
    SCOPED_TRACE(k.sy);
    Ground g(0, -100);
    RoutineBoard &b = *g.b;
    b.poke16(REC + SCREEN_Y, uint16_t(k.sy));
    b.poke16(REC + LAYER_POS_X, 5), b.poke16(REC + LAYER_POS_Y, uint16_t(k.sy));
    b.poke8(REC + 66, 0);
    EXPECT_EQ(g.run(Kr_04B19E, 0x4B19E), k.rc);
  }
}

TEST(GroundTurret, TheBarrelAimsAndGivesUpToFire) {
  // Unlike the scripted gun, the turret has a single delay, which holds back the shot but not the
  // aim: the target is updated while it counts. Its limits differ too: y from -16 to 120, and x
  // still fires at -112 but not at 113. A reload gives 28 - 3 = 25, and a barrel off target keeps
  // its negative delay and may fire as soon as it has turned far enough.
  const struct {
    const char *what;
    uint16_t delay;
    int off;
    int16_t sx, sy;
    uint8_t distance;
    bool locked;
    int rc;
    uint16_t delay_after;
  } cases[] = {
      {"delay counting", 2, 0, 40, 60, 100, false, 0, 1},
      {"fires when the delay passes 0", 0, 0, 40, 60, 100, false, -1, 0},
      {"fires with a negative delay", 0xFFFF, 0, 40, 60, 100, false, -1, 0},
      {"off target waits", 0xFFFF, -20, 40, 60, 100, false, 0, 0xFFFF},
      {"too near reloads", 0xFFFF, 0, 40, 60, 28, false, 0, 25},
      {"screen y 120 fires", 0xFFFF, 0, 40, 120, 100, false, -1, 0},
      {"screen y 121 reloads", 0xFFFF, 0, 40, 121, 100, false, 0, 25},
      {"screen y -16 fires", 0xFFFF, 0, 40, -16, 100, false, -1, 0},
      {"screen y -17 reloads", 0xFFFF, 0, 40, -17, 100, false, 0, 25},
      {"screen x -112 fires", 0xFFFF, 0, -112, 60, 100, false, -1, 0},
      {"screen x 113 reloads", 0xFFFF, 0, 113, 60, 100, false, 0, 25},
      {"locked: no aim", 0xFFFF, 0, 40, 60, 100, true, 0, 0xFFFF},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    Ground g(k.sx, k.sy, k.distance);
    RoutineBoard &b = *g.b;
    // Taken before the run, since the barrel is placed relative to this direction.
    const auto [target, distance] = g.aim();
    b.poke16(REC + TURRET_DELAY, k.delay);
    const uint16_t barrel = uint16_t(uint8_t(target + k.off) << 8 | 0x80);
    b.poke16(REC + BARREL_ANGLE, barrel);
    b.poke16(REC + LAYER_POS_X, uint16_t(k.sx)), b.poke16(REC + LAYER_POS_Y, uint16_t(k.sy));
    b.poke8(REC + 66, 0);
    // Player 1's laser 1. Locked on without striking, it stops the aim and leaves the delay as it
    // was.
    if (k.locked) b.poke8(REC + LOCKS, 0x02);
    ASSERT_EQ(g.run(Kr_04B1DE, 0x4B1DE), k.rc);
    if (k.rc < 0) continue;
    EXPECT_EQ(b.peek16(REC + TURRET_DELAY), k.delay_after);
    if (!k.locked) {
      EXPECT_EQ(b.peek8(REC + TURRET_TARGET), target);
      EXPECT_EQ(b.peek16(REC + TURRET_DISTANCE), distance);
    }
    EXPECT_EQ(g.requests(), 1u);
  }
}

TEST(GroundTurret, LeavingAboveScreenY192GivesUp) {
  // The turret's limit is 8 units further up than the scripted enemy's, and it returns -1 there
  // instead of freeing the record itself.
  for (const auto &[y, rc] : {std::pair{-192, 0}, std::pair{-193, -1}}) {
    SCOPED_TRACE(y);
    Ground g(0, int16_t(y));
    RoutineBoard &b = *g.b;
    b.poke16(REC + SCREEN_Y, 0x8000);  // far above: no aiming switch in the waiting state
    b.poke16(REC + LAYER_POS_X, 0), b.poke16(REC + LAYER_POS_Y, uint16_t(y));
    b.poke8(REC + 66, 0);
    EXPECT_EQ(g.run(Kr_04B19E, 0x4B19E), rc);
  }
}

}  // namespace
