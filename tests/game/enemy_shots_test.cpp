// The enemies' larger shots: the three spawners, the aimed and box shots'
// states and the muzzle flash, on a board with the pool, the lists and the
// ROM tables they read.
#include <gtest/gtest.h>

#include <vector>

#include "native/kr_routines.h"
#include "tests/game/routine_board.h"
#include "tests/game/routine_expect.h"

namespace {

// The pool is 32 records of 128 bytes; HANDLERS is indexed by shot type, four bytes each.
constexpr uint32_t POOL = 0x418A08, RECORD_SIZE = 128, TOGGLE = 0x40E20A, HANDLERS = 0x39434;
constexpr uint32_t PLAYERS_IN_PLAY = 0x404B11, PLAYERS_TARGETABLE = 0x404B12;
constexpr uint32_t CANCEL = 0x40231C, DIFFICULTY = 0x402310, CAMERA_X = 0x405698;
constexpr uint32_t DEPTH_COUNT = 0x4056E6;
constexpr uint32_t GAME_FLAGS = 0x4022E4, SOUND_RESTART = 0x4000A4, SOUND_MUTE = 0x40F0A0;
constexpr uint32_t ATTRACT_SOUND = 0x4022B0, HIGHEST_CODE = 0x0B5EB4, SOUND_TABLE = 0x40F09C;
constexpr uint32_t SINE = 0x9EF6;

// Flat lists: write pointer, count word, then 20-byte requests.
struct FlatList {
  // at is the address of the write pointer and end the value the pointer has when the list is
  // full. That gives room for 128 requests in SHOTS and 64 in each of the other two.
  uint32_t at, end;
};
constexpr FlatList SHOTS{0x407576, 0x407F7C}, LIST_D{0x406B6A, 0x407070}, LIST_H{0x408982, 0x408E88};

constexpr uint32_t SHOT = POOL + 5 * RECORD_SIZE;  // the free record the spawners find
constexpr uint32_t SHOOTER = 0x413C08;           // its position: the origin
constexpr uint32_t CAMERA = 0x00100000;

// This board gives the shot tests a known start: one free record, empty flat lists, no sound and
// no player to hit. Tests reach the memory through b and change what they need before calling a
// routine.
class ShotBoard {
 public:
  ShotBoard() {
    b.poke8(PLAYERS_IN_PLAY, 3);
    b.poke8(PLAYERS_TARGETABLE, 0);  // nobody to hit
    b.poke16(CANCEL, 0);
    b.poke16(DIFFICULTY, 2);
    b.poke32(CAMERA_X, CAMERA);
    b.poke8(GAME_FLAGS, 0);  // the sound gate shut
    b.poke8(ATTRACT_SOUND, 0);
    b.poke8(SOUND_RESTART, 0);
    // The word holds the number of entries less one: 0xFFFF is empty, and the first entry makes it
    // 0.
    b.poke16(DEPTH_COUNT, 127);  // the depth list full: its emitter refuses
    for (const FlatList &l : {SHOTS, LIST_D, LIST_H}) open(l);
    // With every other record busy, a spawner can return only SHOT, whichever way it searches.
    for (uint32_t k = 0; k < 32; k++) b.poke16(POOL + k * RECORD_SIZE, 1);
    b.poke16(SHOT, 0);
    b.poke8(TOGGLE, 0xFF);  // the search goes upward
    // Each type gets a different handler address, so the routine stored in a new record shows
    // which type was looked up.
    for (uint32_t type : {2u, 3u, 9u}) b.rom32(HANDLERS + 4 * type, 0x040000 + type);
  }

  void open(const FlatList &l) {
    // The first request goes 6 bytes in, after the long pointer and the count word.
    b.poke32(l.at, l.at + 6);
    b.poke16(l.at + 4, 0xFFFF);
  }
  // Only the pointer is moved; that alone makes the next request fail.
  void fill(const FlatList &l) { b.poke32(l.at, l.end); }
  // Request n of a list, from its first record.
  uint32_t request(const FlatList &l, unsigned n) { return l.at + 6 + 20 * n; }
  // The count comes from the distance the pointer has moved, so it falls to 0 again after open()
  // and is meaningful only for requests made since then.
  uint32_t appended(const FlatList &l) { return (b.peek32(l.at) - l.at - 6) / 20; }

  // A shot record at SHOT, the screen offsets and longs of its shooter at
  // SHOOTER, at x, y (24.8, x relative to the camera).
  void shot(uint16_t type, uint32_t routine, int32_t x, int32_t y) {
    // The shooter's address is not stored here, because its offset depends on the type: +112 for
    // the aimed shot and +104 for the box shot. Tests that draw the spawn flash must add it.
    b.poke16(SHOT, type);
    b.poke32(SHOT + 4, routine);
    b.poke32(SHOT + 8, CAMERA + uint32_t(x));
    b.poke32(SHOT + 12, uint32_t(y));
    b.poke32(SHOT + 16, 0);
    b.poke32(SHOT + 24, 0);
    b.poke32(SHOT + 28, 0);
    b.poke32(SHOT + 32, 0);
    b.poke16(SHOT + 58, 7);  // past the spawn flash
    b.poke32(SHOT + 64, 0);
    b.poke32(SHOOTER, 0);
    b.poke32(SHOOTER + 4, 0);
  }

  // The shot is passed in A4. The same context address serves every routine, and out, when given,
  // receives the registers as the routine left them.
  int run(tvn_native_fn fn, tvn_ctx_t *out = nullptr) {
    tvn_ctx_t c = b.context(0x048C6E);
    c.a[4] = SHOT;
    int rc = b.call(fn, c).rc;
    if (out) *out = c;
    return rc;
  }

  RoutineBoard b;
};

// ---- Spawners ---------------------------------------------------------------------------

struct Spawner {
  const char *name;
  tvn_native_fn fn;
  uint16_t type;
};
// Tests also pick entries by index: 0 is the aimed shot, and 1 and 2 are the two that ask for a
// sound.
const Spawner SPAWNERS[] = {{"aimed", Kr_048BF0, 2}, {"box", Kr_049AC0, 3}, {"type 9", Kr_049C30, 9}};

tvn_ctx_t spawn_context(RoutineBoard &b) {
  tvn_ctx_t c = b.context(0x048BF0);
  // D0 to D2 are the position, D4 the parameter and D5 the heading. The aimed spawner reads D0 and
  // D1 as whole pixels from the screen centre; the other two read them as 24.8 positions.
  c.d[0] = 0x00000012, c.d[1] = 0x00000034, c.d[2] = 0;
  c.d[4] = 0x00000003, c.d[5] = 0x00000040;
  c.a[0] = SHOOTER;
  return c;
}

TEST(ShotSpawners, NoShotWithoutPlayersOrWhileCancelledTheCancelOnItsHighByte) {
  const struct {
    const char *what;
    uint8_t players;
    uint16_t cancel;
    bool spawns;
  } cases[] = {
      {"no player in play", 0, 0, false},
      {"shots cancelled", 3, 0x0100, false},
      {"only the low byte set", 3, 0x0001, true},
  };
  for (const Spawner &s : SPAWNERS)
    for (const auto &k : cases) {
      SCOPED_TRACE(std::string(s.name) + ": " + k.what);
      ShotBoard t;
      // The speed table has 16 entries a row: row 3 from D4 and difficulty 2 give entry 16 * 3 + 2
      // = 50.
      t.b.rom16(0x48AAA + 2 * 50, 0x1800);  // the aimed shot's speed
      t.b.poke8(PLAYERS_IN_PLAY, k.players);
      t.b.poke16(CANCEL, k.cancel);
      tvn_ctx_t c = spawn_context(t.b);
      if (!k.spawns) {
        Want w;
        // D0 = 0 tells the caller that no shot was made.
        w.regs[0] = 0;
        expect_call(t.b, s.fn, c, w);  // A1 and the pool untouched
        continue;
      }
      ASSERT_EQ(t.b.call(s.fn, c).rc, 0);
      EXPECT_EQ(c.a[1], SHOT);
      EXPECT_EQ(t.b.peek16(SHOT), s.type);
    }
}

TEST(ShotSpawners, AFullPoolGivesNoRecord) {
  for (const Spawner &s : SPAWNERS) {
    SCOPED_TRACE(s.name);
    ShotBoard t;
    t.b.poke16(SHOT, 1);
    tvn_ctx_t c = spawn_context(t.b);
    // From 0x7F the toggle goes to 0x80, so it changes even when the search finds nothing.
    t.b.poke8(TOGGLE, 0x7F);  // searched downward
    Want w;
    // Indices 0 to 7 are the data registers and 8 onward the address registers, so 9 is A1,
    // cleared because there is no record.
    w.regs[0] = 0, w.regs[9] = 0;
    w.writes[TOGGLE] = 0x80;
    w.scratch_regs = {1};  // the aimed shot's y, made 24.8 for the search
    w.scratch_stack = 16;
    expect_call(t.b, s.fn, c, w);
  }
}

TEST(ShotSpawners, TheSharedFieldsOfANewShot) {
  for (const Spawner &s : SPAWNERS) {
    SCOPED_TRACE(s.name);
    ShotBoard t;
    t.b.rom16(0x48AAA + 2 * 50, 0x1800);
    // Filling these fields with ones first proves that the spawner clears them and does not rely
    // on what the record's last user left.
    t.b.poke32(SHOT + 60, 0xFFFFFFFF);
    t.b.poke16(SHOT + 52, 0xFFFF);
    t.b.poke16(SHOT + 58, 0xFFFF);
    tvn_ctx_t c = spawn_context(t.b);
    // The high word of D4 has no part in choosing the speed, yet the whole long must reach +64.
    c.d[4] = 0x12340003;
    ASSERT_EQ(t.b.call(s.fn, c).rc, 0);
    EXPECT_EQ(t.b.peek8(TOGGLE), 0x00);
    EXPECT_EQ(t.b.peek32(SHOT + 4), 0x040000u + s.type);
    EXPECT_EQ(t.b.peek32(SHOT + 64), 0x12340003u);
    EXPECT_EQ(t.b.peek32(SHOT + 60), 0u);
    EXPECT_EQ(t.b.peek16(SHOT + 52), 0u);
    EXPECT_EQ(t.b.peek16(SHOT + 58), 0u);
    EXPECT_EQ(t.b.peek16(SHOT + 36), 2047u);
    EXPECT_EQ(t.b.peek16(SHOT + 38), 2047u);
    EXPECT_EQ(c.a[7], TEST_STACK) << "returned";
  }
}

// The aimed shot's approach: the frames J that cover 48 pixels at the mean
// of the depth-scaled and the full speed, the speed change per frame and
// the z velocity.
TEST(AimedShotSpawn, ApproachFramesSpeedsAndZVelocity) {
  // For z = 0x10000 the divisor is 256 + 256 = 512, so 0x300 scales to 0x180. The mean is 0x240,
  // and 0x3000 / 0x240 gives 21 frames. The step is then 0x180 / 21 = 18 and the z velocity -65536
  // / 21 = -3120.
  const struct {
    const char *what;
    uint32_t z;
    uint16_t speed;
    uint16_t scaled, frames, step;
    uint32_t vel_z;
  } cases[] = {
      {"z = 0: the scaled speed is the speed, no z velocity", 0, 0x1800, 0x1800, 2, 0, 0},
      {"z = 0x10000: half the speed", 0x10000, 0x0300, 0x0180, 21, 18, uint32_t(-3120)},
      // (z >> 8) + 256 is 0 in 16 bits: the speed stays undivided; z / J
      // does not fit and z itself is negated.
      {"a divisor of 0", 0x7FFF0000, 0x0300, 0x0000, 32, 24, 0x80010000},
      // The signed step; z divided unsigned does not fit.
      {"negative z", 0xFFFF8000, 0x0300, 0x0600, 10, uint16_t(-76), 0x8000},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    ShotBoard t;
    t.b.rom16(0x48AAA + 2 * 50, k.speed);  // row 3, difficulty 2
    // The marker makes the step of 0 in the first case a real check, since an unwritten field
    // would keep 0xEEEE.
    t.b.poke16(SHOT + 104, 0xEEEE);
    tvn_ctx_t c = spawn_context(t.b);
    // The high words are filler that must be dropped: only the low words count, as signed pixels,
    // so 18 becomes 0x1200 in 24.8.
    c.d[0] = 0xAAAA0012, c.d[1] = 0xBBBBFFF0;  // screen (18, -16)
    c.d[2] = k.z;
    // The low four bits of the parameter pick the speed row, 3 here; the 1 above them must not
    // change it.
    c.d[4] = 0x12340013;
    c.d[5] = 0x777777C5;
    ASSERT_EQ(t.b.call(Kr_048BF0, c).rc, 0);
    // Success is all ones here and for type 9, but 255 for the box shot.
    EXPECT_EQ(c.d[0], 0xFFFFFFFFu);
    EXPECT_EQ(c.a[1], SHOT);
    EXPECT_EQ(c.d[4], 0x12340032u) << "16 x speed row + difficulty";
    EXPECT_EQ(t.b.peek32(SHOT + 8), CAMERA + 0x1200);
    EXPECT_EQ(t.b.peek32(SHOT + 12), 0xFFFFF000u);
    EXPECT_EQ(t.b.peek32(SHOT + 16), k.z);
    EXPECT_EQ(t.b.peek32(SHOT + 112), SHOOTER);
    EXPECT_EQ(t.b.peek16(SHOT + 100), k.speed);
    EXPECT_EQ(t.b.peek16(SHOT + 102), k.scaled);
    EXPECT_EQ(t.b.peek16(SHOT + 96), k.frames);
    EXPECT_EQ(t.b.peek16(SHOT + 104), k.step);
    EXPECT_EQ(t.b.peek32(SHOT + 32), k.vel_z);
    EXPECT_EQ(t.b.peek8(SHOT + 98), 0xC5);
  }
}

TEST(AimedShotSpawn, ASpeedTooHighForOneApproachFrameGivesUp) {
  ShotBoard t;
  t.b.rom16(0x48AAA + 2 * 50, 0x4000);  // 0x6000 / 0x8000 = 0 frames
  tvn_ctx_t c = spawn_context(t.b);
  // With 0 approach frames there is nothing to divide the speed change and z by, so the routine
  // returns -1.
  EXPECT_EQ(t.b.call(Kr_048BF0, c).rc, -1);
}

TEST(BoxShotSpawn, SixteenDirectionsAndTheSpeedOfTheDifficulty) {
  // Half a step of 8 is added before dividing by 16, so 0xF8 wraps round to direction 0 and 0x08
  // already belongs to direction 1. The angle looked up is the direction times 16, not the heading
  // itself.
  const struct {
    uint8_t heading;
    uint16_t direction;
    uint8_t angle;
  } cases[] = {{0xF8, 0, 0x00}, {0x07, 0, 0x00}, {0x08, 1, 0x10}, {0x77, 7, 0x70}};
  for (const auto &k : cases) {
    SCOPED_TRACE(int(k.heading));
    ShotBoard t;
    t.b.rom16(0x49AA0 + 2 * 2, 0x0200);
    t.b.rom16(SINE + 2 * k.angle, 0x2000);
    t.b.rom16(SINE + 2 * (k.angle + 64), uint16_t(-0x4000));
    t.b.poke32(SHOOTER, 0x00050000);
    t.b.poke32(SHOOTER + 4, 0x00060000);
    tvn_ctx_t c = spawn_context(t.b);
    // The position is given in world terms, and its distance from the shooter is stored for the
    // flash: 0x50100 - 0x50000 = 0x100 across and -0x100 down.
    c.d[0] = 0x00050100, c.d[1] = 0x0005FF00, c.d[2] = 0x1000;
    c.d[5] = 0x55555500 | k.heading;
    ASSERT_EQ(t.b.call(Kr_049AC0, c).rc, 0);
    EXPECT_EQ(c.d[0], 255u);
    // Only the low word of D5 is replaced by the direction.
    EXPECT_EQ(c.d[5], 0x55550000u | k.direction);
    EXPECT_EQ(t.b.peek16(SHOT + 56), k.direction);
    EXPECT_EQ(t.b.peek32(SHOT + 24), uint32_t(-0x200)) << "0x200 x -0x4000 x 4 >> 16";
    EXPECT_EQ(t.b.peek32(SHOT + 28), 0x100u);
    EXPECT_EQ(t.b.peek32(SHOT + 104), SHOOTER);
    EXPECT_EQ(t.b.peek32(SHOT + 112), 0x100u);
    EXPECT_EQ(t.b.peek32(SHOT + 116), uint32_t(-0x100));
  }
}

TEST(Type9ShotSpawn, AlongTheCallersDirectionAtSpeed0x1000) {
  ShotBoard t;
  t.b.rom16(SINE + 2 * 0x23, 0x4000);
  // Just the low byte of D5, 0x23, is the angle. The cosine of 0x1000 gives 0x1000 * 0x1000 * 4 >>
  // 16 = 0x400, and the sine of 0x4000 gives the full 0x1000.
  t.b.rom16(SINE + 2 * (0x23 + 64), 0x1000);
  t.b.poke32(SHOOTER, 0x00050000);
  t.b.poke32(SHOOTER + 4, 0x00060000);
  tvn_ctx_t c = spawn_context(t.b);
  c.d[0] = 0x00050100, c.d[1] = 0x0005FF00;
  c.d[5] = 0x00000123;
  ASSERT_EQ(t.b.call(Kr_049C30, c).rc, 0);
  EXPECT_EQ(c.d[0], 0xFFFFFFFFu);
  EXPECT_EQ(t.b.peek32(SHOT + 24), 0x400u);
  EXPECT_EQ(t.b.peek32(SHOT + 28), 0x1000u);
  EXPECT_EQ(t.b.peek32(SHOT + 96), SHOOTER);
  EXPECT_EQ(t.b.peek32(SHOT + 100), 0x100u);
  EXPECT_EQ(t.b.peek32(SHOT + 104), uint32_t(-0x100));
}

TEST(ShotSpawners, ASoundThatWouldPlayGivesUp) {
  // Bit 7 of the flags opens the sound gate and a mute closes it again. The routine gives up only
  // when a sound would really be started.
  const struct {
    const char *what;
    uint8_t game_flags, mute;
    int rc;
  } cases[] = {
      {"in play", 0x80, 0, -1},
      {"in play but muted", 0x80, 1, 0},
      {"outside play, attract sound off", 0x00, 0, 0},
  };
  // The aimed spawner is left out: this test covers the two that reach the sound code.
  for (const Spawner &s : {SPAWNERS[1], SPAWNERS[2]})
    for (const auto &k : cases) {
      SCOPED_TRACE(std::string(s.name) + ": " + k.what);
      ShotBoard t;
      t.b.poke8(GAME_FLAGS, k.game_flags);
      t.b.poke8(SOUND_MUTE, k.mute);
      t.b.rom16(HIGHEST_CODE, 100);
      t.b.poke32(SOUND_TABLE, 0x40F200);  // every code's entry at 0x40F300
      // All 64 codes lead to one entry, so the result does not depend on which sound a spawner
      // asks for.
      for (uint32_t code = 0; code < 64; code++) t.b.poke32(0x40F200 + 4 * code, 0x40F300);
      tvn_ctx_t c = spawn_context(t.b);
      CallResult r = t.b.call(s.fn, c);
      EXPECT_EQ(r.rc, k.rc);
      // Even a call that gives up must do so before it touches the hardware.
      EXPECT_TRUE(r.mmio.empty());
    }
}

// ---- Aimed shot states -----------------------------------------------------------------------

// A shot spawned at z = 0 with J = 2 approach frames arrives on its third.
TEST(AimedShot, SpawnedAtZeroArrivesOnFrameJPlusOne) {
  ShotBoard t;
  t.b.rom16(0x48AAA + 2 * 50, 0x1800);
  // Type 2 is at offset 8. The real first-frame routine replaces the board's placeholder, so the
  // record can be run on from the spawn.
  t.b.rom32(HANDLERS + 8, 0x048C6E);
  t.b.rom16(SINE, 0x0000);
  // This is entry 64, read as the cosine of 0. A value of 0x4000 stands for 1, so the whole speed
  // of 0x1800 goes into x.
  t.b.rom16(SINE + 128, 0x4000);
  tvn_ctx_t c = spawn_context(t.b);
  c.d[5] = 0;  // heading 0: along +x
  ASSERT_EQ(t.b.call(Kr_048BF0, c).rc, 0);
  ASSERT_EQ(t.b.peek16(SHOT + 96), 2);

  const struct {
    tvn_native_fn fn;
    uint32_t next;
    uint16_t left;
    uint32_t vel_x;
  } frames[] = {
      {Kr_048C6E, 0x048CAA, 1, 0x1800},
      {Kr_048CAA, 0x048CAA, 0, 0x1800},
      {Kr_048CAA, 0x048D78, 0xFFFF, 0x1800},
  };
  // The expected x adds up the moves from the spawn position: three steps of 24 pixels from 18 end
  // at 90, well inside the window.
  uint32_t x = t.b.peek32(SHOT + 8);
  for (const auto &f : frames) {
    ASSERT_EQ(t.run(f.fn), 0);
    x += f.vel_x;
    EXPECT_EQ(t.b.peek32(SHOT + 4), f.next);
    EXPECT_EQ(t.b.peek16(SHOT + 96), f.left);
    EXPECT_EQ(t.b.peek32(SHOT + 24), f.vel_x);
    EXPECT_EQ(t.b.peek32(SHOT + 8), x);
    EXPECT_EQ(t.b.peek32(SHOT + 16), 0u);
    EXPECT_EQ(t.b.peek16(SHOT), 2) << "kept through the spawn flash";
  }
  // The two approach frames went to the depth list, which is full and refused them; this single
  // request comes from the frame of arrival.
  EXPECT_EQ(t.appended(SHOTS), 1u) << "drawn flat on arrival";
}

TEST(AimedShot, TheFirstFrameKeepsItsFlashOffsetAndLeavesDepthAndSpeed) {
  ShotBoard t;
  t.shot(2, 0x048C6E, 0x1234, 0x5680);
  // The shooter's first two words are read as its screen x and y, here 2 and -2. The offsets kept
  // are 0x12 - 2 and 0x56 + 2, the fraction of the position being dropped.
  t.b.poke16(SHOOTER, 0x0002);
  t.b.poke16(SHOOTER + 2, 0xFFFE);
  t.b.poke32(SHOT + 112, SHOOTER);
  t.b.poke32(SHOT + 16, 0x3000);
  t.b.poke32(SHOT + 32, uint32_t(-0x100));
  t.b.poke16(SHOT + 96, 5);
  t.b.poke16(SHOT + 102, 0x0200);
  t.b.poke16(SHOT + 104, 0x0010);
  t.b.poke16(SHOT + 58, 3);
  t.b.poke16(SHOT + 124, 9);
  ASSERT_EQ(t.run(Kr_048C6E), 0);
  EXPECT_EQ(t.b.peek16(SHOT + 116), 0x12 - 2);
  EXPECT_EQ(t.b.peek16(SHOT + 118), 0x56 + 2);
  EXPECT_EQ(t.b.peek32(SHOT + 120), 0x3000u);
  EXPECT_EQ(t.b.peek16(SHOT + 124), 0);
  EXPECT_EQ(t.b.peek32(SHOT + 16), 0x3000u) << "z unchanged";
  EXPECT_EQ(t.b.peek16(SHOT + 102), 0x0200) << "speed unchanged";
  EXPECT_EQ(t.b.peek16(SHOT + 58), 1) << "the flash restarted and drawn once";

  // The second routine is the one that applies the changes: z goes from 0x3000 to 0x2F00 and the
  // speed from 0x200 to 0x210.
  ASSERT_EQ(t.run(Kr_048CAA), 0);
  EXPECT_EQ(t.b.peek32(SHOT + 16), 0x2F00u);
  EXPECT_EQ(t.b.peek16(SHOT + 102), 0x0210);
}

TEST(AimedShot, ZStopsAtZero) {
  ShotBoard t;
  t.shot(2, 0x048CAA, 0, 0);
  t.b.poke32(SHOT + 16, 100);
  // The step of -200 would carry z from 100 past zero, so z is set to 0 and its velocity is
  // cleared with it.
  t.b.poke32(SHOT + 32, uint32_t(-200));
  t.b.poke16(SHOT + 96, 5);
  tvn_ctx_t c;
  ASSERT_EQ(t.run(Kr_048CAA, &c), 0);
  EXPECT_EQ(t.b.peek32(SHOT + 16), 0u);
  EXPECT_EQ(t.b.peek32(SHOT + 32), 0u);
}

TEST(AimedShot, DirectionFramesAndTheApproachBlink) {
  // Directions are eight heading units wide and centred, so 4 is added before dividing by 8.
  // During the approach the count is lowered first: 1 and 5 frames left add 32 to select the
  // second row, while 2 and 3 do not.
  const struct {
    const char *what;
    tvn_native_fn fn;
    uint8_t heading;
    uint16_t left;  // +96 before the frame
    uint16_t frame;
  } cases[] = {
      {"heading 0xFC is direction 0", Kr_048D78, 0xFC, 0, 0},
      {"0x04 is direction 1", Kr_048D78, 0x04, 0, 1},
      {"0xFB is direction 31", Kr_048D78, 0xFB, 0, 31},
      {"approaching, left 1: the second row", Kr_048CAA, 0xFC, 2, 32},
      {"approaching, left 2", Kr_048CAA, 0xFC, 3, 0},
      {"approaching, left 5: the second row", Kr_048CAA, 0x04, 6, 33},
      {"approaching, left 3", Kr_048CAA, 0x04, 4, 1},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    ShotBoard t;
    t.shot(2, 0x048CAA, 0, 0);
    t.b.poke8(SHOT + 98, k.heading);
    t.b.poke16(SHOT + 96, k.left);
    tvn_ctx_t c;
    ASSERT_EQ(t.run(k.fn, &c), 0);
    // The routine leaves the chosen frame in the low word of D5, so it can be checked without a
    // sprite list.
    EXPECT_EQ(uint16_t(c.d[5]), k.frame);
  }
}

TEST(AimedShot, AnimatedSetsPlayTheirScriptAndRestartAtBit7) {
  ShotBoard t;
  constexpr uint32_t SCRIPT = 0x0F0000;
  t.b.rom32(0x48E70 + 8, SCRIPT);
  t.b.rom8(SCRIPT, 5);
  t.b.rom8(SCRIPT + 1, 6);
  t.b.rom8(SCRIPT + 2, 0x80);
  t.b.poke16(SHOT + 124, 0);
  // The counter is advanced before the byte is read. From 0 the first frame shown is therefore
  // script byte 1, and reaching the end mark at 2 returns the counter to 0 in the same frame.
  const struct {
    uint16_t frame, counter;
  } frames[] = {{6, 1}, {5, 0}, {6, 1}};
  for (const auto &f : frames) {
    // The shot is set up afresh each frame, which clears the bytes at +64 and +65 but not the
    // counter at +124, so the script carries on.
    t.shot(2, 0x048D78, 0, 0);
    t.b.poke8(SHOT + 64, 1);
    t.b.poke8(SHOT + 65, 1);
    tvn_ctx_t c;
    ASSERT_EQ(t.run(Kr_048D78, &c), 0);
    EXPECT_EQ(uint16_t(c.d[5]), f.frame);
    EXPECT_EQ(t.b.peek16(SHOT + 124), f.counter);
  }
}

TEST(AimedShot, TheSpawnFlashFollowsTheShooter) {
  ShotBoard t;
  t.shot(2, 0x048D78, 0, 0);
  t.b.poke16(DEPTH_COUNT, 0xFFFF);  // the depth list empty
  t.b.poke32(0x4056E8, 0x40A000);
  t.b.poke32(0x4056EC, 0x40A400);
  // The two tables are read by different keys: this one by the byte at +65, which is 3, and the
  // next by the flash counter, which is 4 before it is advanced.
  t.b.rom32(0x48F32 + 4 * 3, 0x0C1000);
  t.b.rom16(0x48F92 + 2 * 4, 0x0077);
  t.b.rom32(0x000078, 0);
  t.b.poke8(SHOT + 65, 3);
  t.b.poke16(SHOT + 58, 4);
  t.b.poke32(SHOT + 112, SHOOTER);
  t.b.poke16(SHOOTER, 0x0010);
  t.b.poke16(SHOOTER + 2, 0x0020);
  t.b.poke16(SHOT + 116, 0xFFFF);
  // The offsets are signed words: 0x10 + (-1) = 0x0F across and 0x20 + 3 = 0x23 down. They are
  // added to where the shooter is now, so the flash moves with it.
  t.b.poke16(SHOT + 118, 0x0003);
  ASSERT_EQ(t.run(Kr_048D78), 0);
  EXPECT_EQ(t.b.peek16(SHOT + 58), 5);
  EXPECT_EQ(t.b.peek16(DEPTH_COUNT), 0);
  EXPECT_EQ(t.b.peek16(0x40A400 + 6), 0x000F) << "screen x: origin + offset";
  EXPECT_EQ(t.b.peek16(0x40A400 + 8), 0x0023);
  EXPECT_EQ(t.b.peek16(0x40A400 + 10), 0x0077);
  EXPECT_EQ(t.b.peek32(0x40A400 + 12), 0x0C1000u);
}

// ---- Removal ----------------------------------------------------------------------------

struct ShotState {
  const char *name;
  tvn_native_fn fn;
  uint16_t type;
  uint32_t routine;
};
// Tests below take entries 2 and 4, the steady states of the two shots, by index, so the order
// matters.
const ShotState STATES[] = {
    {"aimed, first frame", Kr_048C6E, 2, 0x048C6E},
    {"aimed, approach", Kr_048CAA, 2, 0x048CAA},
    {"aimed, steady", Kr_048D78, 2, 0x048D78},
    {"box, first frame", Kr_049B1E, 3, 0x049B1E},
    {"box", Kr_049B32, 3, 0x049B32},
};

void box_tables(RoutineBoard &b) {
  // The script is a row count of 2 followed by rows of two words, a duration and a frame: (3, 1)
  // and (3, 2).
  b.rom16(0x49C08, 2);
  for (uint32_t k = 0; k < 2; k++) {
    b.rom16(0x49C0A + 4 * k, 3);
    b.rom16(0x49C0C + 4 * k, uint16_t(k + 1));
  }
}

TEST(ShotRemoval, CancelledShotsGoOnTheirNextFrameFlashOrNot) {
  for (const ShotState &s : STATES)
    for (uint16_t flash : {0, 7}) {
      SCOPED_TRACE(std::string(s.name) + (flash ? ", after the flash" : ", in the flash"));
      ShotBoard t;
      box_tables(t.b);
      t.shot(s.type, s.routine, 0, 0);
      t.b.poke16(SHOT + 96, 5);
      t.b.poke16(SHOT + 58, flash);
      // The shooter is stored at both offsets because the aimed and the box states look for it in
      // different places and this loop runs both.
      t.b.poke32(SHOT + 104, SHOOTER);
      t.b.poke32(SHOT + 112, SHOOTER);
      // The removal is tested with a bit in the high byte, the one the spawners also respond to.
      t.b.poke16(CANCEL, 0x0100);
      ASSERT_EQ(t.run(s.fn), 0);
      EXPECT_EQ(t.b.peek16(SHOT), 0);
    }
}

TEST(ShotRemoval, TheWindowAroundTheScreenCentre) {
  // Both limits are inclusive, 144 pixels across and 176 down, which is wider than the enemy
  // bullets' window of 120 by 168.
  const struct {
    int32_t x, y;
    bool kept;
  } cases[] = {
      {144, 0, true},   {145, 0, false}, {-144, 0, true},  {-145, 0, false},
      {0, 176, true},   {0, 177, false}, {0, -176, true},  {0, -177, false},
  };
  for (const ShotState &s : {STATES[2], STATES[4]})
    for (const auto &k : cases) {
      SCOPED_TRACE(testing::Message() << s.name << " at " << k.x << ", " << k.y);
      ShotBoard t;
      box_tables(t.b);
      t.shot(s.type, s.routine, k.x << 8, k.y << 8);
      // For the box shot this is an animation timer that is still running. For the aimed shot the
      // heading is the byte at +98, so it stays 0.
      t.b.poke16(SHOT + 98, 5);
      ASSERT_EQ(t.run(s.fn), 0);
      EXPECT_EQ(t.b.peek16(SHOT), k.kept ? s.type : 0);
      // A shot that leaves the window is still drawn on the frame that removes it.
      EXPECT_EQ(t.appended(SHOTS), 1u);
    }
}

TEST(ShotRemoval, ARefusedRequestRemovesTheShotExceptDuringTheFlash) {
  for (const ShotState &s : {STATES[2], STATES[4]})
    for (uint16_t flash : {3, 7}) {
      SCOPED_TRACE(testing::Message() << s.name << ", flash counter " << flash);
      ShotBoard t;
      box_tables(t.b);
      t.shot(s.type, s.routine, 0, 0);
      t.b.poke16(SHOT + 98, 5);
      t.b.poke16(SHOT + 58, flash);
      t.b.poke32(SHOT + 104, SHOOTER);
      t.b.poke32(SHOT + 112, SHOOTER);
      // The list is made full, so the shot's own request fails. That removes a shot whose counter
      // has reached 7, but one still in its flash is kept.
      t.fill(SHOTS);
      ASSERT_EQ(t.run(s.fn), 0);
      EXPECT_EQ(t.b.peek16(SHOT), flash < 7 ? s.type : 0);
    }
}

// ---- Box shot ------------------------------------------------------------------------------

TEST(BoxShot, AnimationStepsThroughItsRowsAndStartsOver) {
  // The timer counts down to 0 and is tested before it is lowered. When it is 0 the row named by
  // step is loaded and step moves on; a step of 2 has no row, so row 0 is loaded and step becomes
  // 1.
  const struct {
    const char *what;
    uint16_t step, timer;
    uint16_t next_step, next_timer, frame;
  } cases[] = {
      {"the timer runs", 1, 2, 1, 1, 9},
      {"the timer runs out: the next row", 1, 0, 2, 3, 2},
      {"past the last row: row 0 again", 2, 0, 1, 3, 1},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    ShotBoard t;
    box_tables(t.b);
    t.shot(3, 0x049B32, 0, 0);
    t.b.poke16(SHOT + 96, k.step);
    t.b.poke16(SHOT + 98, k.timer);
    t.b.poke16(SHOT + 100, 9);
    t.b.poke16(SHOT + 56, 5);
    ASSERT_EQ(t.run(Kr_049B32), 0);
    EXPECT_EQ(t.b.peek16(SHOT + 96), k.next_step);
    EXPECT_EQ(t.b.peek16(SHOT + 98), k.next_timer);
    EXPECT_EQ(t.b.peek16(SHOT + 100), k.frame);
    // Sprites come in groups of 16 per animation frame, one for each direction: frame 9 in
    // direction 5 is entry 149.
    EXPECT_EQ(t.b.peek16(t.request(SHOTS, 0) + 10), 16 * k.frame + 5);
    EXPECT_EQ(t.b.peek32(t.request(SHOTS, 0) + 12), 0xC062Cu);
  }
}

TEST(BoxShot, TheFirstFrameRestartsTheAnimationAndTheFlash) {
  ShotBoard t;
  box_tables(t.b);
  t.b.rom16(0x49C22, 0x0042);
  t.shot(3, 0x049B1E, 0, 0);
  // A step of 1 and a timer of 2 would keep the animation in mid-row, so the values checked after
  // the call can come only from a restart.
  t.b.poke16(SHOT + 96, 1);
  t.b.poke16(SHOT + 98, 2);
  t.b.poke32(SHOT + 104, SHOOTER);
  t.b.poke32(SHOOTER, CAMERA + 0x0300);
  t.b.poke32(SHOOTER + 4, 0x0400);
  t.b.poke32(SHOT + 112, 0x0100);
  t.b.poke32(SHOT + 116, uint32_t(-0x0100));
  ASSERT_EQ(t.run(Kr_049B1E), 0);
  EXPECT_EQ(t.b.peek32(SHOT + 4), 0x049B32u);
  EXPECT_EQ(t.b.peek16(SHOT + 96), 1) << "row 0 taken at once";
  EXPECT_EQ(t.b.peek16(SHOT + 98), 3);
  EXPECT_EQ(t.b.peek16(SHOT + 58), 1);
  const uint32_t flash = t.request(LIST_D, 0);
  // The shooter is 3 pixels right of the camera and 4 down. The stored offsets of one pixel right
  // and one up move the flash to (4, 3).
  EXPECT_EQ(t.b.peek16(flash + 6), 4) << "at the shooter plus the offset";
  EXPECT_EQ(t.b.peek16(flash + 8), 3);
  EXPECT_EQ(t.b.peek16(flash + 10), 0x0042);
  EXPECT_EQ(t.b.peek32(flash + 12), 0xC0598u);
}

// ---- Muzzle flash ---------------------------------------------------------------------------

constexpr uint32_t FLASH = 0x413C08 + 200;

// The twenty frame words are 0x100 plus their index, so a drawn word gives back the index, and the
// two variants have different sprite addresses.
struct FlashBoard : ShotBoard {
  FlashBoard() {
    for (uint32_t i = 0; i < 20; i++) b.rom16(0x49F26 + 2 * i, uint16_t(0x100 + i));
    b.rom32(0x49F1A, 0x0C2000);
    b.rom32(0x49F1A + 4, 0x0C3000);
  }
  int call(tvn_native_fn fn, uint32_t d7 = 1) {
    tvn_ctx_t c = b.context(0x049E88);
    // The flash record is passed in A3, the muzzle position in D0 and D1 and the variant in D7.
    // The x of 5 pixels is relative to the camera.
    c.a[3] = FLASH;
    c.d[0] = CAMERA + 0x0500, c.d[1] = 0x0600, c.d[7] = d7;
    return b.call(fn, c).rc;
  }
};

TEST(MuzzleFlash, ACountdownOf22FlickersThenCountsDownAndEnds) {
  FlashBoard t;
  t.b.poke8(FLASH, 0);
  t.b.poke8(FLASH + 1, 22);
  t.b.poke16(FLASH + 2, 0);
  std::vector<unsigned> indices, counters;
  for (int n = 0; n < 24; n++) {
    // The list is emptied before each frame so that requests 0 and 1 belong to this frame.
    t.open(LIST_D);
    ASSERT_EQ(t.call(Kr_049E88), 0);
    // The loop runs two frames longer than the countdown; those must draw nothing.
    if (t.appended(LIST_D) == 0) continue;
    ASSERT_EQ(t.appended(LIST_D), 2u);
    indices.push_back(t.b.peek16(t.request(LIST_D, 0) + 10) - 0x100u);
    counters.push_back(t.b.peek16(t.request(LIST_D, 1) + 10));
    EXPECT_EQ(t.b.peek32(t.request(LIST_D, 0) + 12), 0x0C3000u);
    EXPECT_EQ(t.b.peek32(t.request(LIST_D, 1) + 12), 0xC0BF6u);
    EXPECT_EQ(t.b.peek16(t.request(LIST_D, 1) + 6), 5) << "both at the muzzle";
  }
  // The 22 drawn frames are four that alternate between 19 and 18, then 17 down to 0.
  std::vector<unsigned> want = {19, 18, 19, 18};
  for (unsigned f = 18; f-- > 0;) want.push_back(f);
  EXPECT_EQ(indices, want);
  EXPECT_EQ(t.b.peek8(FLASH + 1), 0xFF) << "inactive";
  // The frame counter steps 1..9, 0, ...; the second sprite shows half of it.
  std::vector<unsigned> halves;
  // For the tenth frame the counter has wrapped to 0 and for the eleventh it is 1, so both show
  // half of almost nothing, 0.
  for (unsigned n = 1; n <= 22; n++) halves.push_back((n % 10) / 2);
  EXPECT_EQ(counters, halves);
}

TEST(MuzzleFlash, WithoutPlayersOrWhileCancelledTheFlashIsSwitchedOff) {
  // Here a bit in either byte of the cancel word is enough, while the spawners ignore the low
  // byte.
  const struct {
    const char *what;
    uint8_t players;
    uint16_t cancel;
  } cases[] = {
      {"no player in play", 0, 0},
      {"shots cancelled", 3, 0x0100},
      {"the cancel word's low byte", 3, 0x0001},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.what);
    FlashBoard t;
    t.b.poke8(PLAYERS_IN_PLAY, k.players);
    t.b.poke16(CANCEL, k.cancel);
    t.b.poke8(FLASH + 1, 5);
    t.b.poke16(FLASH + 2, 3);
    ASSERT_EQ(t.call(Kr_049E88), 0);
    EXPECT_EQ(t.b.peek8(FLASH + 1), 0xFF);
    // The first byte of the frame counter is also set to 0xFF, so the next start must write the
    // counter as well as the countdown.
    EXPECT_EQ(t.b.peek8(FLASH + 2), 0xFF);
    EXPECT_EQ(t.appended(LIST_D), 0u);
  }
}

TEST(MuzzleFlash, AnInactiveFlashDoesNothing) {
  FlashBoard t;
  // Bit 7 of the countdown alone marks the flash inactive, so 0x80 serves as well as the 0xFF the
  // routine stores. An empty Want expects no change.
  t.b.poke8(FLASH + 1, 0x80);
  tvn_ctx_t c = t.b.context(0x049E88);
  c.a[3] = FLASH;
  expect_call(t.b, Kr_049E88, c, Want{});
}

TEST(MuzzleFlash, TheListByTheFirstByteAndTheFirstVariant) {
  FlashBoard t;
  t.b.poke8(FLASH, 1);
  t.b.poke8(FLASH + 1, 3);
  t.b.poke16(FLASH + 2, 4);
  // D7 asks for variant 1, but this entry point draws variant 0 whatever it holds. The first byte
  // of the record, 1, selects LIST_H in place of LIST_D.
  ASSERT_EQ(t.call(Kr_049E7C, 1), 0);
  EXPECT_EQ(t.appended(LIST_D), 0u);
  ASSERT_EQ(t.appended(LIST_H), 2u);
  EXPECT_EQ(t.b.peek32(t.request(LIST_H, 0) + 12), 0x0C2000u) << "variant 0";
  // The countdown is lowered before the table is read, so 3 shows entry 2.
  EXPECT_EQ(t.b.peek16(t.request(LIST_H, 0) + 10), 0x102);
}

TEST(MuzzleFlash, TheFrameCounterStaysWithin0To9) {
  const struct {
    // After the step, a counter outside 0 to 9 becomes 0. This covers the normal wrap from 9 and
    // also stray values, including 0xFFF0, which is negative as a signed word.
    uint16_t before, after;
  } cases[] = {{0, 1}, {8, 9}, {9, 0}, {0x7FFF, 0}, {0xFFF0, 0}};
  for (const auto &k : cases) {
    SCOPED_TRACE(k.before);
    FlashBoard t;
    t.b.poke8(FLASH, 0);
    t.b.poke8(FLASH + 1, 3);
    t.b.poke16(FLASH + 2, k.before);
    ASSERT_EQ(t.call(Kr_049E88), 0);
    EXPECT_EQ(t.b.peek16(FLASH + 2), k.after);
    EXPECT_EQ(t.b.peek16(t.request(LIST_D, 1) + 10), k.after >> 1);
  }
}

}  // namespace
