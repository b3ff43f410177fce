// The player state routines: extend check, entry and fly-in, control, the
// death wait and burst, and the per-frame limits with the fire check.
#include <gtest/gtest.h>

#include <cstdint>

#include "native/kr_routines.h"
#include "tests/game/routine_board.h"
#include "tests/game/routine_expect.h"

namespace {

// The two player records are 0x100 bytes apart and share one layout; the offsets below are added
// to either.
constexpr uint32_t P1 = 0x404B14, P2 = 0x404C14;
constexpr uint32_t STATE = 4, X = 8, Y = 12, Z = 16, VX = 24, VY = 28, VZ = 32;
// BODY, POINT, SIGHT and TOUCH are 16 bytes apart. The limits test reads BODY, POINT and TOUCH as
// four longs: left, right, top, bottom.
constexpr uint32_t HIT_FLAG = 40, NO_LOCK = 41, BODY = 64, POINT = 80, SIGHT = 96, TOUCH = 112;
constexpr uint32_t FIRE_WAIT = 132, FIRE_BURST = 133, BANK = 136, SIGHT_HOLD = 144, POWER_DOWN = 152;
constexpr uint32_t MUZZLE = 160, WRECK = 164, EXTENT = 176, STEP = 178, EXTEND_SCORE = 212, INVULNERABLE = 224;
constexpr uint32_t GAME_FLAGS = 0x4022E4, SCORE_1 = 0x4022EA, SCORE_2 = 0x4022EE, HOLD = 0x402306;
constexpr uint32_t CAMERA_X = 0x405698, CAMERA_DY = 0x4056AC;
// Inputs are active low: 0xFF is nothing pressed and a cleared bit is a pressed control. The NEW
// bytes follow the same rule for presses that began this frame.
constexpr uint32_t INPUT_1 = 0x400099, NEW_1 = 0x40009C, INPUT_2 = 0x40009B, NEW_2 = 0x40009D;
constexpr uint32_t ROWS = 0x27316;

// A player ready for its state routines: no extend due, controls free.
tvn_ctx_t player(RoutineBoard &b, uint32_t rec, uint32_t entry) {
  // The first word of the record tells the players apart, 0 for player 1 and 1 for player 2. Tests
  // override the values set here after this call, so it has to come first.
  b.poke16(rec, rec == P2);
  // The largest unsigned value keeps the extend check from ending a state early with -1, since the
  // scores set below stay under it.
  b.poke32(rec + EXTEND_SCORE, 0xFFFFFFFF);
  // The scores differ so that a routine reading the wrong player's score shows up in the result.
  b.poke32(SCORE_1, 0x1000);
  b.poke32(SCORE_2, 0x2000);
  b.poke8(GAME_FLAGS, 0x80);
  b.poke16(HOLD, 0);
  tvn_ctx_t c = b.context(entry);
  c.a[4] = rec;
  return c;
}

// Reads a long as signed, for positions and velocities that go below zero.
int32_t s32(RoutineBoard &b, uint32_t a) { return int32_t(b.peek32(a)); }

TEST(PlayerShips, ExtendIsDueOnlyDuringPlay) {
  struct Case {
    const char *what;
    // Scores hold decimal digits in hex nibbles, which is why 0x00199999 is one point below
    // 0x00200000. A plain unsigned compare still orders them correctly.
    uint32_t rec, score, extend;
    uint8_t flags;
    int rc;
  } cases[] = {
      {"a score equal to the extend during play", P1, 0x00200000, 0x00200000, 0x80, -1},
      {"the same score outside play", P1, 0x00200000, 0x00200000, 0x00, 0},
      {"one point short", P2, 0x00199999, 0x00200000, 0x80, 0},
      {"an unsigned compare: a score with bit 31 set", P2, 0x80000000, 0x00200000, 0x80, -1},
      {"no extends left: -1 is never reached", P1, 0x99999999, 0xFFFFFFFF, 0x80, 0},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    tvn_ctx_t c = player(b, k.rec, 0x0272C6);
    b.poke32(k.rec == P1 ? SCORE_1 : SCORE_2, k.score);
    b.poke32(k.rec + EXTEND_SCORE, k.extend);
    b.poke8(GAME_FLAGS, k.flags);
    // A return of -1 hands the routine to the interpreter, so there is no native result to
    // compare.
    if (k.rc < 0) {
      EXPECT_EQ(b.call(Kr_0272C6, c).rc, -1);
      continue;
    }
    Want w;
    w.regs[0] = k.score;
    expect_call(b, Kr_0272C6, c, w);
  }
  // Every state gives up on a due extend.
  for (tvn_native_fn fn : {Kr_026CD8, Kr_026DB2, Kr_026DDE, Kr_026F28, Kr_027084}) {
    RoutineBoard b;
    tvn_ctx_t c = player(b, P1, 0x026F28);
    // The values up to the call shut off the other ways these states return -1: the entry sound, a
    // finished wreck script, vz or z below zero, and a power-down or a hit while vulnerable. With
    // score and extend both 0x1000, the due extend is the cause left.
    b.poke8(0x40231A, 0x80);
    b.poke32(P1 + EXTEND_SCORE, 0x1000);
    b.poke32(P1 + WRECK, 0);
    b.poke32(P1 + VZ, 0x1000);
    b.poke32(P1 + Z, 0);
    b.poke16(P1 + POWER_DOWN, 0);
    b.poke16(P1 + INVULNERABLE, 0x0010);
    EXPECT_EQ(b.call(fn, c).rc, -1);
  }
}

TEST(PlayerShips, EntryPlacesTheShipAndTakesTheFirstFlyInStep) {
  struct Case {
    const char *what;
    uint32_t rec;
    int32_t camera, centre;
    // The start is 0x6800 to the player's side plus three quarters of camera minus centre: 0x4000
    // gives 0x3000, and -0x1000 gives -0x1000 + 0x400. The first step then adds vx for player 1
    // and subtracts it for player 2. The banks lie 0x30000 either side of the level 0x8000.
    int32_t x, bank;  // after the first step
  } cases[] = {
      {"player 1 at the centre", P1, 0x1000, 0x1000, -0x6800 + 10, 0x38000},
      {"player 1, camera 0x4000 to the right", P1, 0x5000, 0x1000, -0x6800 + 0x3000 + 10, 0x38000},
      {"player 2 moves against vx", P2, -0x1000, 0, 0x6800 - 0x1000 + 0x400 - 10, -0x28000},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    tvn_ctx_t c = player(b, k.rec, 0x026CD8);
    // With bit 7 set here the entry takes the path without the message sound, which could
    // otherwise end the call with -1.
    b.poke8(0x40231A, 0x80);
    b.poke32(CAMERA_X, uint32_t(k.camera));
    b.poke32(0x4042E0, uint32_t(k.centre));
    b.poke16(k.rec + 128, 1);
    b.poke8(k.rec + HIT_FLAG, 0x01);
    CallResult r = b.call(Kr_026CD8, c);
    ASSERT_EQ(r.rc, 0);
    EXPECT_EQ(s32(b, k.rec + X), k.x);
    // Entry already runs one fly-in step. That step adds 10 to vx and takes 20 from vy and 28 from
    // vz, so the start values behind 1260 and 996 are 1280 and 1024.
    EXPECT_EQ(s32(b, k.rec + Y), -0xB000 + 1260);
    EXPECT_EQ(s32(b, k.rec + Z), 996);
    EXPECT_EQ(s32(b, k.rec + VX), 10);
    EXPECT_EQ(s32(b, k.rec + VY), 1260);
    EXPECT_EQ(s32(b, k.rec + VZ), 996);
    EXPECT_EQ(c.d[0], 10u);
    EXPECT_EQ(c.d[1], 1260u);
    EXPECT_EQ(c.d[2], 996u);
    EXPECT_EQ(s32(b, k.rec + BANK), k.bank);
    EXPECT_EQ(b.peek32(k.rec + STATE), 0x026DB2u);
    // Bit 6 is added to the flags and bit 0, set beforehand, survives.
    EXPECT_EQ(b.peek8(k.rec + HIT_FLAG), 0x41);
    // This is the value that makes the per-frame limits return at once, which matters because the
    // ship starts outside the camera window those limits would push it into.
    EXPECT_EQ(b.peek8(k.rec + NO_LOCK), 0xFF);
    EXPECT_EQ(b.peek16(k.rec + MUZZLE), 0xFFFF);
    // The death wait treats this same value as a finished script, so a wreck has to be stored
    // before that state can wait on it.
    EXPECT_EQ(b.peek32(k.rec + WRECK), 0xFFFFFFFFu);
    EXPECT_EQ(b.peek16(k.rec + EXTENT), 768);
    EXPECT_EQ(b.peek8(k.rec + STEP), 1);
    EXPECT_EQ(b.peek16(k.rec + 156), 89);
    EXPECT_EQ(b.peek32(k.rec + 192), 0x26220u);
    for (uint32_t w = 0; w < 4; w++) EXPECT_EQ(b.peek16(k.rec + SIGHT + 2 * w), 0x8000);
    EXPECT_EQ(b.peek16(k.rec + 130), 0);
    EXPECT_EQ(b.peek16(k.rec + 210), 0);
    EXPECT_EQ(b.peek8(k.rec + FIRE_BURST), 0);
  }
}

// The request is left to the interpreter only if the sound can play. With sound off the entry
// completes natively and field 192 gets a different address from the one in the test above.
TEST(PlayerShips, EntryWithTheMessageHudRequestsItsSound) {
  for (bool plays : {false, true}) {
    SCOPED_TRACE(plays ? "a sound that plays" : "sound off");
    RoutineBoard b;
    tvn_ctx_t c = player(b, P1, 0x026CD8);
    b.poke8(0x40231A, 0);
    b.poke8(GAME_FLAGS, plays ? 0x80 : 0);
    b.poke8(0x4022B0, 0);
    b.poke8(0x4000A4, 0);
    b.poke8(0x40F0A0, 0);
    b.rom16(0x0B5EB4, 60);
    b.poke16(P1 + 128, 1);
    CallResult r = b.call(Kr_026CD8, c);
    EXPECT_EQ(r.rc, plays ? -1 : 0);
    if (!plays) {
      EXPECT_EQ(b.peek32(P1 + 192), 0x267DCu);
    }
  }
}

TEST(PlayerShips, FlyInStateOne) {
  struct Case {
    const char *what;
    uint32_t rec;
    // The step subtracts 28 before testing the sign: 28 becomes 0 and the climb goes on, 27
    // becomes -1 and the state ends.
    int32_t vz;
    int rc;
  } cases[] = {
      {"climbing", P1, 100, 0},
      {"vz reaching 0 still climbs", P2, 28, 0},
      {"vz below 0: the interpreter switches states", P1, 27, -1},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    tvn_ctx_t c = player(b, k.rec, 0x026DB2);
    b.poke32(k.rec + X, 0x1000);
    b.poke32(k.rec + Y, 0x2000);
    b.poke32(k.rec + Z, 0x300);
    b.poke32(k.rec + VX, 5);
    b.poke32(k.rec + VY, 40);
    b.poke32(k.rec + VZ, uint32_t(k.vz));
    CallResult r = b.call(Kr_026DB2, c);
    ASSERT_EQ(r.rc, k.rc);
    if (k.rc) continue;
    // Velocities change first and the new values move the ship, so vx 5 becomes 15 and x moves by
    // 15. Player 2 mirrors only the move: D0 holds +15 for both players.
    EXPECT_EQ(s32(b, k.rec + X), k.rec == P1 ? 0x1000 + 15 : 0x1000 - 15);
    EXPECT_EQ(s32(b, k.rec + Y), 0x2000 + 20);
    EXPECT_EQ(s32(b, k.rec + Z), 0x300 + k.vz - 28);
    EXPECT_EQ(c.d[0], 15u);
    EXPECT_EQ(c.d[1], 20u);
    EXPECT_EQ(c.d[2], uint32_t(k.vz - 28));
  }
}

// The LAST addresses are the final slots themselves, not the end of the pool, giving 48 effect
// slots and 52 enemy slots.
constexpr uint32_t EFFECTS_FIRST = 0x41C608, EFFECTS_LAST = 0x41DD88, EFFECT_SIZE = 128;
constexpr uint32_t ENEMIES_FIRST = 0x413C08, ENEMIES_LAST = 0x418888, ENEMY_SIZE = 384;

void fill_pool(RoutineBoard &b, uint32_t first, uint32_t last, uint32_t size, bool full) {
  // A nonzero first word marks a slot as taken. The value 1 is none of the types the tests count,
  // so filled slots are not mistaken for new objects.
  for (uint32_t a = first; a <= last; a += size) b.poke16(a, full ? 1 : 0);
}

TEST(PlayerShips, FlyInStateTwoEasesOntoThePlane) {
  struct Case {
    const char *what;
    uint32_t rec;
    int32_t z, vx, vy, vz, bank;
    // vz closes an eighth of its gap to (-z - 0x3800) >> 6. At z = 0x4000 that target is -480, so
    // vz goes from 0 to -60. The bank closes a sixteenth of its gap to 0x8000, so 0x18000 becomes
    // 0x17000.
    int32_t vx_after, vy_after, vz_after, bank_after;
    uint8_t spawned_before;
    bool spawn, full;
  } cases[] = {
      {"high above the plane", P1, 0x4000, 64, 400, 0, 0x18000, 62, 361, (((-0x4000 - 0x3800) >> 6) - 0) >> 3,
       0x18000 + ((0x8000 - 0x18000) >> 4), 0, false, false},
      {"near the plane, slow: the exhaust starts", P2, 0x1000, -64, 300, 16, 0x8000, -62, 321,
       16 + ((((-0x1000 - 0x3800) >> 6) - 16) >> 3), 0x8000, 0, false, false},
      {"slow enough: the exhaust starts", P1, 0x1000, 0, 290, 0, 0x8000, 0, 311, (((-0x1000 - 0x3800) >> 6)) >> 3,
       0x8000, 0, true, false},
      {"the exhaust only once", P1, 0x1000, 0, 290, 0, 0x8000, 0, 311, (((-0x1000 - 0x3800) >> 6)) >> 3, 0x8000,
       0xFF, false, false},
      {"a full pool skips the exhaust", P2, 0x1000, 0, 290, 0, 0x8000, 0, 311, (((-0x1000 - 0x3800) >> 6)) >> 3,
       0x8000, 0, true, true},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    tvn_ctx_t c = player(b, k.rec, 0x026DDE);
    fill_pool(b, EFFECTS_FIRST, EFFECTS_LAST, EFFECT_SIZE, k.full);
    for (uint32_t row = 0; row < 4; row++) {
      // Each 12-byte row carries its own number in its parameter, x and y, so a spawned effect
      // reveals which row it was built from. Player 1 is expected to use rows 0 and 1, player 2
      // rows 2 and 3.
      b.rom32(0x26E84 + 12 * row, 0x100 + row);
      b.rom32(0x26E88 + 12 * row, 0x1000 * row);
      b.rom32(0x26E8C + 12 * row, 0x2000 * row);
    }
    b.poke32(k.rec + X, 0);
    b.poke32(k.rec + Y, 0);
    b.poke32(k.rec + Z, uint32_t(k.z));
    b.poke32(k.rec + VX, uint32_t(k.vx));
    b.poke32(k.rec + VY, uint32_t(k.vy));
    b.poke32(k.rec + VZ, uint32_t(k.vz));
    b.poke32(k.rec + BANK, uint32_t(k.bank));
    // During the fly-in the high byte of this timer serves as the mark that the exhaust has been
    // started.
    b.poke16(k.rec + INVULNERABLE, uint16_t(k.spawned_before << 8));
    c.d[2] = 0x777;
    CallResult r = b.call(Kr_026DDE, c);
    ASSERT_EQ(r.rc, 0);
    EXPECT_EQ(s32(b, k.rec + VX), k.vx_after);
    EXPECT_EQ(s32(b, k.rec + VY), k.vy_after);
    EXPECT_EQ(s32(b, k.rec + VZ), k.vz_after);
    EXPECT_EQ(s32(b, k.rec + BANK), k.bank_after);
    EXPECT_EQ(s32(b, k.rec + Z), k.z + k.vz_after);
    EXPECT_EQ(c.d[2], uint32_t(k.vz_after));
    // The limit is tested on the new vy: 300 ends at 321 and starts nothing, 290 ends at 311 and
    // does. The mark is set even if the pool was full, so a missed exhaust is not tried again.
    bool flagged = k.vy_after < 320 && !k.spawned_before;
    EXPECT_EQ(b.peek8(k.rec + INVULNERABLE), flagged ? 0xFF : k.spawned_before);
    unsigned spawned = 0;
    for (uint32_t a = EFFECTS_FIRST; a <= EFFECTS_LAST; a += EFFECT_SIZE) {
      if (b.peek16(a) != 48) continue;
      spawned++;
      const uint32_t row = b.peek32(a + 64) - 0x100;
      EXPECT_EQ(row / 2, k.rec == P2 ? 1u : 0u);
      EXPECT_EQ(b.peek32(a + 8), 0x1000 * row);
      EXPECT_EQ(b.peek32(a + 12), 0x2000 * row);
      EXPECT_EQ(b.peek32(a + 16), 0x777u) << "z is D2 as on entry";
      // The effect holds the address of the player's position rather than only a copy of the
      // coordinates.
      EXPECT_EQ(b.peek32(a + 48), k.rec + 8);
    }
    EXPECT_EQ(spawned, k.spawn && !k.full ? 2u : 0u);
  }
  RoutineBoard b;
  tvn_ctx_t c = player(b, P1, 0x026DDE);
  // -1 is the smallest step below the plane, the nearest value to the boundary that must end the
  // state.
  b.poke32(P1 + Z, 0xFFFFFFFF);
  EXPECT_EQ(b.call(Kr_026DDE, c).rc, -1) << "below the plane: the interpreter ends the fly-in";
}

// The control state on a ship in the middle of the screen with the sight
// out and nothing pressed.
struct Control {
  uint8_t input = 0xFF;
  uint16_t hold = 0;
  int32_t y = 0;
  uint32_t row_vx = 0x300, row_vy = 0x200;
  // The table row is the low four input bits inverted: 0xFE gives row 1, 0xFB row 4 and 0xF0 row
  // 15.
  unsigned row = 0;
  // A negative timer means vulnerable; 0 and above count down the protected frames.
  int16_t invulnerable = -1;
  uint8_t hit = 0;
  uint16_t cancel = 0, power_down = 0;
  uint8_t step = 0, sight_hold = 0;
  int16_t extent = 768;
};

CallResult run_control(RoutineBoard &b, const Control &k, uint32_t rec = P1) {
  tvn_ctx_t c = player(b, rec, 0x026F28);
  b.poke8(rec == P1 ? INPUT_1 : INPUT_2, k.input);
  b.poke8(rec == P1 ? NEW_1 : NEW_2, 0xFF);
  b.poke16(HOLD, k.hold);
  b.poke8(0x40C5EC, 0);
  for (unsigned r = 0; r < 16; r++) {
    // Rows not under test carry the stop marker, so a lookup that lands on the wrong row leaves
    // the ship standing instead of passing by chance.
    b.rom32(ROWS + 8 * r, 0x8000);
    b.rom32(ROWS + 8 * r + 4, 0x1234);
  }
  b.rom32(ROWS + 8 * k.row, k.row_vx);
  b.rom32(ROWS + 8 * k.row + 4, k.row_vy);
  b.poke32(rec + X, 0x100);
  b.poke32(rec + Y, uint32_t(k.y));
  // Leftover velocities that must vanish: the row replaces vx and vy outright, and a stop row sets
  // both to 0.
  b.poke32(rec + VX, 0x55);
  b.poke32(rec + VY, 0x66);
  b.poke32(rec + BANK, 0x8000);
  b.poke16(rec + INVULNERABLE, uint16_t(k.invulnerable));
  b.poke8(rec + HIT_FLAG, k.hit);
  b.poke16(0x40231C, k.cancel);
  b.poke16(rec + POWER_DOWN, k.power_down);
  b.poke8(rec + STEP, k.step);
  b.poke8(rec + SIGHT_HOLD, k.sight_hold);
  b.poke16(rec + EXTENT, uint16_t(k.extent));
  return b.call(Kr_026F28, c);
}

// Only the low word of a row's vx is compared with the 0x8000 marker, hence 0x12348000 as a stop.
// The y limits correct the position alone: 0x5700 + 0x101 = 0x5801 is set back to 0x5800 while vy
// stays 0x101. The bank moves a sixteenth of the way to its side, from 0x8000 to 0xB700 or 0x4900.
TEST(PlayerShips, ControlMovesByTheJoysticksRow) {
  struct Case {
    const char *what;
    Control k;
    int32_t x, y, vx, vy, bank;
  } cases[] = {
      {"all four directions pressed use row 15", {.input = 0xF0, .row = 15}, 0x400, 0x200, 0x300, 0x200,
       0x8000 + ((0x3F000 - 0x8000) >> 4)},
      {"a row marked 0x8000 stops the ship", {.input = 0xFE, .row_vx = 0x12348000, .row = 1}, 0x100, 0, 0, 0, 0x8000},
      {"moving left banks left", {.input = 0xFB, .row_vx = uint32_t(-0x300), .row = 4}, 0x100 - 0x300, 0x200,
       -0x300, 0x200, 0x8000 + ((-0x2F000 - 0x8000) >> 4)},
      {"y past the bottom is set to 0x5800", {.y = 0x5700, .row_vy = 0x101}, 0x400, 0x5800, 0x300, 0x101,
       0x8000 + ((0x3F000 - 0x8000) >> 4)},
      {"y = -0x8300 stays", {.y = -0x8300, .row_vy = 0}, 0x400, -0x8300, 0x300, 0, 0x8000 + ((0x3F000 - 0x8000) >> 4)},
      {"y above the top is set to -0x8300", {.y = -0x8300, .row_vy = uint32_t(-1)}, 0x400, -0x8300, 0x300, -1,
       0x8000 + ((0x3F000 - 0x8000) >> 4)},
      {"held controls: row 0 and no clamp", {.input = 0xF0, .hold = 0x8000, .y = 0x5800, .row_vy = 0x100}, 0x400,
       0x5900, 0x300, 0x100, 0x8000 + ((0x3F000 - 0x8000) >> 4)},
  };
  for (const Case &t : cases) {
    SCOPED_TRACE(t.what);
    RoutineBoard b;
    CallResult r = run_control(b, t.k);
    ASSERT_EQ(r.rc, 0);
    EXPECT_EQ(s32(b, P1 + X), t.x);
    EXPECT_EQ(s32(b, P1 + Y), t.y);
    EXPECT_EQ(s32(b, P1 + VX), t.vx);
    EXPECT_EQ(s32(b, P1 + VY), t.vy);
    EXPECT_EQ(s32(b, P1 + BANK), t.bank);
  }
}

// The step byte is a small state: 0 decides, 0xFF extends, 1 retracts, with the extent moving 85
// per frame. A movement ends only when it passes its limit, so 683 + 85 = 768 stays in 0xFF and 85
// - 85 = 0 stays in 1, while 84 - 85 is set to 0 and returns to deciding. The hold is read only
// when deciding, so it cannot turn a retraction round.
TEST(PlayerShips, ControlAnimatesTheSight) {
  struct Case {
    const char *what;
    Control k;
    int16_t extent;
    uint8_t step;
  } cases[] = {
      {"deciding without a hold: retracts", {.step = 0, .extent = 768}, 683, 1},
      {"deciding with sight_hold: extends to 768 and decides again", {.step = 0, .sight_hold = 0x80, .extent = 768},
       768, 0},
      {"deciding with held controls: extends", {.hold = 0x8000, .step = 0, .extent = 100}, 185, 0xFF},
      {"extending past 768 stops at 768", {.step = 0xFF, .extent = 700}, 768, 0},
      {"extending to exactly 768 goes on", {.step = 0xFF, .extent = 683}, 768, 0xFF},
      {"a started retraction ends even with the hold set", {.step = 1, .sight_hold = 0x80, .extent = 85}, 0, 1},
      {"retracting below 0 stops at 0", {.step = 1, .extent = 84}, 0, 0},
  };
  for (const Case &t : cases) {
    SCOPED_TRACE(t.what);
    RoutineBoard b;
    ASSERT_EQ(run_control(b, t.k).rc, 0);
    EXPECT_EQ(int16_t(b.peek16(P1 + EXTENT)), t.extent);
    EXPECT_EQ(b.peek8(P1 + STEP), t.step);
  }
}

TEST(PlayerShips, ControlBlinksWhileInvulnerableAndLeavesAHitToTheInterpreter) {
  // In the flags, bit 7 is a hit and bit 5 the blink. The timer is lowered first and the new value
  // decides: 0, 4 and 8 blink, 5 does not. At 0 it drops to 0xFFFF, which is vulnerable again, and
  // it stays there. A hit that is ignored keeps its bit 7, as 0x80 becoming 0xA0 shows.
  struct Case {
    const char *what;
    Control k;
    int rc;
    uint8_t hit;
    uint16_t timer;
  } cases[] = {
      {"timer 1 blinks", {.invulnerable = 1, .hit = 0x20}, 0, 0x20, 0},
      {"timer 5 blinks", {.invulnerable = 5}, 0, 0x20, 4},
      {"timer 6 does not", {.invulnerable = 6, .hit = 0x20}, 0, 0, 5},
      {"a hit while invulnerable is ignored", {.invulnerable = 9, .hit = 0x80}, 0, 0xA0, 8},
      {"no blink with held controls", {.hold = 0x8000, .invulnerable = 9}, 0, 0, 8},
      {"timer 0 runs out to -1", {.invulnerable = 0}, 0, 0, 0xFFFF},
      {"a hit while vulnerable is the interpreter's", {.hit = 0x80}, -1, 0, 0},
      {"not while enemy shots are cancelled", {.hit = 0xA0, .cancel = 1}, 0, 0x80, 0xFFFF},
      {"a power-down is the interpreter's", {.power_down = 3}, -1, 0, 0},
  };
  for (const Case &t : cases) {
    SCOPED_TRACE(t.what);
    RoutineBoard b;
    CallResult r = run_control(b, t.k);
    ASSERT_EQ(r.rc, t.rc);
    // In the -1 cases the flag and timer columns are only fillers, so they must not be compared.
    if (r.rc) continue;
    EXPECT_EQ(b.peek8(P1 + HIT_FLAG), t.hit);
    EXPECT_EQ(b.peek16(P1 + INVULNERABLE), t.timer);
  }
}

TEST(PlayerShips, DeathWaitAndBurst) {
  // A stored script keeps the state waiting with 0; 0xFFFFFFFF means it is over and the
  // interpreter takes the next step.
  for (uint32_t script : {0x00012345u, 0xFFFFFFFFu}) {
    RoutineBoard b;
    tvn_ctx_t c = player(b, P2, 0x027084);
    b.poke32(P2 + WRECK, script);
    EXPECT_EQ(b.call(Kr_027084, c).rc, script == 0xFFFFFFFF ? -1 : 0);
  }
  struct Case {
    const char *what;
    uint32_t rec;
    uint16_t stage;
    int32_t dy;
    bool full;
    // Stages up to 2 in these cases expect type 10 and stage 3 expects type 15; both come with a
    // second object of type 13.
    uint16_t first_type;
    uint32_t param;
    // The speed is the negated scroll, limited to 512 on the positive side only: 300 gives -300,
    // 900 gives -512, but -700 gives the full 700.
    int32_t vy;
  } cases[] = {
      {"player 1, early stage", P1, 2, 300, false, 10, 0x40003, -300},
      {"player 2, later stage, fast scroll", P2, 3, 900, false, 15, 0x60003, -512},
      {"a negative scroll is not capped", P1, 0, -700, false, 10, 0x40003, 700},
      {"a full pool skips both", P1, 0, 0, true, 0, 0, 0},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    tvn_ctx_t c = player(b, k.rec, 0x027212);
    fill_pool(b, ENEMIES_FIRST, ENEMIES_LAST, ENEMY_SIZE, k.full);
    b.poke8(0x40E209, 0);  // the search starts from the back
    b.poke16(0x402312, k.stage);
    // A fixed random state keeps the result from depending on what the board held before.
    b.poke32(0x4000F6, 0x01FFFF07);
    b.poke32(CAMERA_DY, uint32_t(k.dy));
    b.poke32(k.rec + X, 0x1111);
    b.poke32(k.rec + Y, 0x2222);
    ASSERT_EQ(b.call(Kr_027212, c).rc, 0);
    unsigned found = 0;
    for (uint32_t a = ENEMIES_FIRST; a <= ENEMIES_LAST; a += ENEMY_SIZE) {
      uint16_t type = b.peek16(a);
      // In the full-pool case first_type is 0, which would match free slots, but there are none
      // then, so the count stays 0.
      if (type != k.first_type && type != 13) continue;
      found++;
      EXPECT_EQ(b.peek32(a + 8), 0x1111u);
      EXPECT_EQ(b.peek32(a + 12), 0x2222u);
      EXPECT_EQ(b.peek32(a + 16), 0u);
      if (type == 13) {
        EXPECT_EQ(b.peek32(a + 64), 1u);
        EXPECT_EQ(b.peek32(a + 40), 0x2729Au);
        EXPECT_EQ(s32(b, a + 28), k.vy);
      } else {
        EXPECT_EQ(b.peek32(a + 64), k.param);
        EXPECT_EQ(b.peek32(a + 40), 0x272B0u);
        // Only the type 13 object drifts with the scroll; the other one is left at rest.
        for (uint32_t v : {VX, VY, VZ}) EXPECT_EQ(b.peek32(a + v), 0u);
      }
    }
    EXPECT_EQ(found, k.full ? 0u : 2u);
  }
}

struct Limits {
  const char *what;
  int32_t x, x_after;
};

// The per-frame limits of player rec at x, camera and stage limits given,
// nothing pressed, no shot pending.
tvn_ctx_t limits(RoutineBoard &b, uint32_t rec, int32_t camera, int32_t left, int32_t right, int32_t x) {
  tvn_ctx_t c = player(b, rec, 0x025DF0);
  // Anything set here would make the routine return before doing its work. Together with the
  // released inputs and the empty burst below, it leads to a call that runs through and returns 0.
  b.poke8(rec + NO_LOCK, 0);
  b.poke32(CAMERA_X, uint32_t(camera));
  b.poke32(0x4042F0, uint32_t(left));
  b.poke32(0x4042F4, uint32_t(right));
  b.poke32(rec + X, uint32_t(x));
  b.poke8(rec == P1 ? INPUT_1 : INPUT_2, 0xFF);
  b.poke8(rec == P1 ? NEW_1 : NEW_2, 0xFF);
  b.poke8(0x4022B5, 0);
  b.poke8(rec + FIRE_BURST, 0);
  return c;
}

// The window reaches 0x6600 either side of the camera. The order of the two clamps decides the
// result: 0x1000 is first raised to 0x9A00 and then to the stage's 0xA000.
TEST(PlayerShips, LimitsKeepTheShipInTheWindowAndTheStage) {
  // Camera at 0x10000: the window is 0x9A00 .. 0x16600; the stage 0xA000 .. 0x16000.
  const Limits cases[] = {
      {"inside", 0xC000, 0xC000},
      {"left of the window, then the stage's left", 0x1000, 0xA000},
      {"right of the window, then the stage's right", 0x20000, 0x16000},
      {"at the stage's right", 0x16000, 0x16000},
  };
  for (const Limits &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    tvn_ctx_t c = limits(b, P1, 0x10000, 0xA000, 0x16000, k.x);
    b.poke32(P1 + Y, 0x3000);
    // Bit 7, the hit, is cleared for the new frame while the other bits stay, so 0xC5 becomes
    // 0x45.
    b.poke8(P1 + HIT_FLAG, 0xC5);
    ASSERT_EQ(b.call(Kr_025DF0, c).rc, 0);
    const int32_t x = k.x_after;
    EXPECT_EQ(s32(b, P1 + X), x);
    EXPECT_EQ(b.peek8(P1 + HIT_FLAG), 0x45);
    // The boxes are built from the clamped x, not the x passed in; boxes made before the clamp
    // would lie away from the ship. The body box is 1024 wide and ends at the ship's y, while the
    // other two extend below it.
    const int32_t body[] = {x - 512, x + 512, 0x3000 - 1024, 0x3000};
    const int32_t touch[] = {x - 4096, x + 4096, 0x3000 - 4608, 0x3000 + 3584};
    const int32_t point[] = {x - 1792, x + 1792, 0x3000 - 2304, 0x3000 + 1280};
    for (uint32_t i = 0; i < 4; i++) {
      EXPECT_EQ(s32(b, P1 + BODY + 4 * i), body[i]) << i;
      EXPECT_EQ(s32(b, P1 + TOUCH + 4 * i), touch[i]) << i;
      EXPECT_EQ(s32(b, P1 + POINT + 4 * i), point[i]) << i;
    }
    EXPECT_EQ(c.d[6] & 0xFF, 0xFFu);
  }
  // The stage limits come after the window: a stage narrower than the window wins.
  RoutineBoard b;
  // The start is exactly the window's left edge, which the window clamp leaves alone, so the move
  // to 0x100 is the stage's doing.
  tvn_ctx_t c = limits(b, P1, 0, 0x100, 0x200, -0x6600);
  ASSERT_EQ(b.call(Kr_025DF0, c).rc, 0);
  EXPECT_EQ(s32(b, P1 + X), 0x100);
}

TEST(PlayerShips, LimitsDoNothingWhileNoLockIsSet) {
  RoutineBoard b;
  tvn_ctx_t c = player(b, P1, 0x025DF0);
  b.poke8(P1 + NO_LOCK, 0xFF);
  // An x far outside any window makes an unwanted clamp visible; the empty Want expects no
  // register results.
  b.poke32(P1 + X, 0x7FFFFFFF);
  expect_call(b, Kr_025DF0, c, Want{});
}

TEST(PlayerShips, FireIsTheInterpretersWhenAShotIsDue) {
  struct Case {
    const char *what;
    // The fire button is bit 4, so 0xEF is fire held or newly pressed. Repeat mode applies when
    // the option is set or the game is outside play. There a new press loads a burst of 3, and a
    // shot is due once the wait is 0 with the button held or a burst left. In single mode only the
    // new press counts.
    uint8_t flags, option, input, presses, wait, burst;
    int rc;
    uint8_t burst_after;
  } cases[] = {
      {"single shots: a new press fires", 0x80, 0, 0xEF, 0xEF, 0, 0, -1, 0},
      {"single shots: holding does not", 0x80, 0, 0xEF, 0xFF, 0, 0, 0, 0},
      {"repeat option: holding fires when the wait is over", 0x80, 1, 0xEF, 0xFF, 0, 0, -1, 0},
      {"repeat option: holding waits", 0x80, 1, 0xEF, 0xFF, 2, 0, 0, 0},
      {"repeat: a press starts a burst of 3 even while waiting", 0x80, 1, 0xEF, 0xEF, 2, 0, 0, 3},
      {"repeat: a burst pending fires", 0x80, 1, 0xFF, 0xFF, 0, 1, -1, 1},
      {"outside play repeat mode is on", 0x00, 0, 0xFF, 0xFF, 0, 0, 0, 0},
      {"outside play a held button fires", 0x00, 0, 0xEF, 0xFF, 0, 0, -1, 0},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.what);
    RoutineBoard b;
    // With the widest stage limits and x at the camera, neither clamp moves the ship, which leaves
    // the fire check as the source of a -1.
    tvn_ctx_t c = limits(b, P2, 0, INT32_MIN, INT32_MAX, 0);
    b.poke8(GAME_FLAGS, k.flags);
    b.poke8(0x4022B5, k.option);
    b.poke8(INPUT_2, k.input);
    b.poke8(NEW_2, k.presses);
    b.poke8(P2 + FIRE_WAIT, k.wait);
    b.poke8(P2 + FIRE_BURST, k.burst);
    CallResult r = b.call(Kr_025DF0, c);
    ASSERT_EQ(r.rc, k.rc);
    // When a shot is due the interpreter takes over, so the burst and registers are compared only
    // in the cases that finish natively.
    if (r.rc) continue;
    EXPECT_EQ(b.peek8(P2 + FIRE_BURST), k.burst_after);
    // D6 and D7 hand back the raw held and new inputs, still active low.
    EXPECT_EQ(c.d[6] & 0xFF, k.input);
    EXPECT_EQ(c.d[7] & 0xFF, k.presses);
  }
}

}  // namespace
