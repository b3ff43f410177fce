// The large enemies' service routines: the approach velocity, the value
// chases, the satellite parts, the frame choice, the three-box damage test,
// the homing missile launch, the depth rise and the heading steer.
#include <gtest/gtest.h>

#include <cmath>

#include "native/kr_routines.h"
#include "tests/game/depth_list_fixture.h"
#include "tests/game/routine_board.h"

namespace {

// The field addresses below are offsets from this record. SetUp clears 768 bytes from here, which
// covers the farthest field used, the contact byte at 734.
constexpr uint32_t REC = 0x413008;
constexpr uint32_t POS_X = REC + 8, POS_Y = REC + 12, POS_Z = REC + 16;
constexpr uint32_t VEL_X = REC + 24, VEL_Y = REC + 28, VEL_Z = REC + 32;
constexpr uint32_t SCREEN_X = REC + 36, SCREEN_Y = REC + 38, HEADING = REC + 56, SHRINK = REC + 68;
constexpr uint32_t SPEED = REC + 100, FRAME_BITS = REC + 102, BOX_SET = REC + 196;
// TARGET is shared: the two chases read it as the value to reach, and the frame choice writes its
// result there.
constexpr uint32_t CHASE = REC + 288, APPROACH_X = REC + 304, APPROACH_Y = REC + 308;
constexpr uint32_t PART_X = REC + 324, PART_Y = REC + 326, TARGET = REC + 328;
constexpr uint32_t CONTACT_WORD = REC + 732, CONTACT_BYTE = REC + 734;

// CAMERA is a coordinate, not an address: SetUp stores it at CAMERA_X, and the projection test
// measures the body's x from it.
constexpr uint32_t CAMERA_X = 0x405698, CAMERA = 0x00400000;
constexpr uint32_t PLAYER_1 = 0x404B14, PLAYER_2 = 0x404C14;
constexpr uint32_t PLAYERS_IN_PLAY = 0x404B11, TARGETABLE = 0x404B12;
constexpr uint32_t SHOT_COUNT = 0x404308, SHOT_TABLE = 0x404310;
constexpr uint32_t SINE = 0x9EF6;

// Each test starts from a cleared record with no shots, no players and an empty draw list, and
// sets only what its routine reads.
class LargeEnemy : public ::testing::Test {
 protected:
  void SetUp() override {
    b.fill(REC, 768, 0);
    b.poke32(CAMERA_X, CAMERA);
    // The count is stored less one: 0xFFFF means no shots, and the shot test writes 0 for a single
    // one.
    b.poke16(SHOT_COUNT, 0xFFFF);
    b.poke8(TARGETABLE, 0);
    b.poke8(PLAYERS_IN_PLAY, 0);
    depth_list::place(b, -1);
  }
  // The routines take their record in A4. The other registers keep the fill pattern of the board's
  // context, so a test can tell an untouched register from a written one.
  tvn_ctx_t at(uint32_t entry) {
    tvn_ctx_t c = b.context(entry);
    c.a[4] = REC;
    return c;
  }
  // With `out`, the caller's context is the input and receives the registers after the call;
  // `entry` then has no effect. Without it the call gets a fresh context, and only the return code
  // and memory can be checked.
  int run(tvn_native_fn fn, uint32_t entry, tvn_ctx_t *out = nullptr) {
    tvn_ctx_t c = at(entry);
    if (out) c = *out;
    const int rc = b.call(fn, c).rc;
    if (out) *out = c;
    return rc;
  }
  RoutineBoard b;
};

// ---- Approach velocity and chases ---------------------------------------------------

TEST_F(LargeEnemy, TheApproachStepsOnlyFrom12UnitsAway) {
  // The step is 128 with the sign of the difference, and 0 counts as positive. The velocity is
  // that step once the distance is 12 or more and 0 below, so dy = 5 gives a step of 128 but a
  // velocity of 0.
  const struct {
    int16_t dx, dy;
    int32_t vx, vy;
    int32_t step_x, step_y;
  } cases[] = {
      {11, -11, 0, 0, 128, -128},    {12, -12, 128, -128, 128, -128},
      {0, 300, 0, 128, 128, 128},     {-200, 5, -128, 0, -128, 128},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(testing::Message() << k.dx << " " << k.dy);
    b.poke16(SCREEN_X, 40);
    b.poke16(SCREEN_Y, uint16_t(-30));
    // Both velocities start from a junk value, so an expected 0 proves that the routine wrote it.
    b.poke32(APPROACH_X, 0x12345678);
    b.poke32(APPROACH_Y, 0x12345678);
    tvn_ctx_t c = at(0x056A00);
    // The goal is passed as an absolute screen position in the low word: for dx = -200 it is 40 -
    // 200 = -160. The high word is filled to show that the routine works on words.
    c.d[0] = 0xABCD0000 | uint16_t(40 + k.dx);
    c.d[1] = 0xABCD0000 | uint16_t(-30 + k.dy);
    ASSERT_EQ(run(Kr_056A00, 0x056A00, &c), 0);
    EXPECT_EQ(int32_t(b.peek32(APPROACH_X)), k.vx);
    EXPECT_EQ(int32_t(b.peek32(APPROACH_Y)), k.vy);
    // The low words come back as the distances without sign, while the high words stay as they
    // were passed.
    EXPECT_EQ(c.d[0], 0xABCD0000u | uint16_t(std::abs(k.dx)));
    EXPECT_EQ(c.d[1], 0xABCD0000u | uint16_t(std::abs(k.dy)));
    EXPECT_EQ(int32_t(c.d[2]), k.step_x);
    EXPECT_EQ(int32_t(c.d[3]), k.step_y);
  }
}

// Kr_056A3E rises by 4 and falls by 1; Kr_056A60 rises by 1 and falls by 4. A fast step that would
// reach or pass the target ends on it instead. D0 is left with the last difference computed: from
// 10 to 13, 13 - (10 + 4) = -1, while in the slow direction it is taken from the old value, as in
// 2 - 10 = -8. On the target the fast step is still tried, which gives -4 or 4.
TEST_F(LargeEnemy, TheChasesLandOnTheTargetWithinTheFastStep) {
  const struct {
    const char *name;
    tvn_native_fn fn;
    uint32_t entry;
    int16_t value, target, after, last_difference;
  } cases[] = {
      {"up 4: within 4", Kr_056A3E, 0x056A3E, 10, 13, 13, -1},
      {"up 4: far", Kr_056A3E, 0x056A3E, 10, 20, 14, 6},
      {"up 4: exactly 4", Kr_056A3E, 0x056A3E, 10, 14, 14, 0},
      {"up 4: on it", Kr_056A3E, 0x056A3E, 10, 10, 10, -4},
      {"up 4: down by 1", Kr_056A3E, 0x056A3E, 10, 2, 9, -8},
      {"up 1: up by 1", Kr_056A60, 0x056A60, 10, 30, 11, 20},
      {"up 1: within 4", Kr_056A60, 0x056A60, 10, 7, 7, 1},
      {"up 1: exactly 4", Kr_056A60, 0x056A60, 10, 6, 6, 0},
      {"up 1: on it", Kr_056A60, 0x056A60, 10, 10, 10, 4},
      {"up 1: far below", Kr_056A60, 0x056A60, 10, -20, 6, -26},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.name);
    b.poke16(CHASE, uint16_t(k.value));
    b.poke16(TARGET, uint16_t(k.target));
    tvn_ctx_t c = at(k.entry);
    ASSERT_EQ(run(k.fn, k.entry, &c), 0);
    EXPECT_EQ(int16_t(b.peek16(CHASE)), k.after);
    EXPECT_EQ(int16_t(c.d[0]), k.last_difference);
    // Only the low word of D0 is computed; the fill pattern above it must survive.
    EXPECT_EQ(c.d[0] >> 16, 0xD0D0u);
    EXPECT_EQ(c.d[1], 0xD0D00000u | uint16_t(k.target));
  }
}

TEST_F(LargeEnemy, TheFrameChoiceTakesBits9And10) {
  // Bits 9 and 10 are the only ones that change between rounds. The rest of 0x91FF stays set, so a
  // wrong shift or mask would show up in the result.
  for (uint16_t n = 0; n < 4; n++) {
    SCOPED_TRACE(n);
    b.poke16(FRAME_BITS, uint16_t(0x91FF | n << 9));  // bit 8 and the others set
    tvn_ctx_t c = at(0x057BD0);
    ASSERT_EQ(run(Kr_057BD0, 0x057BD0, &c), 0);
    // D1 is 6 + 2n and D0 is -3 times that: n = 3 gives 12 and -36.
    EXPECT_EQ(c.d[1], 0xD0D00000u | uint16_t(6 + 2 * n));
    EXPECT_EQ(c.d[0], 0xD0D00000u | uint16_t(-(18 + 6 * n)));
    // The same word goes to the field from which the chases read their target.
    EXPECT_EQ(int16_t(b.peek16(TARGET)), -(18 + 6 * n));
  }
}

// ---- Satellite parts ------------------------------------------------------------------

// The request the part left at the list's first place: screen x, y and the
// draw routine that tells the two emitters apart.
struct Placed {
  int16_t x, y;
  uint32_t draw;
};
// The index handed to the list helpers is the count before the addition, so -1 names the place
// filled by the first request after an empty list.
Placed placed(RoutineBoard &b) {
  const uint32_t r = depth_list::request_at(-1);
  return {int16_t(b.peek16(r + 6)), int16_t(b.peek16(r + 8)), b.peek32(r + 16)};
}

// These are values expected in the request's draw long, by which the tests see which emitter was
// taken.
constexpr uint32_t EMITTER_29A60 = 0x03257E, EMITTER_29A0E = 0x03247C;

// The part's x, y and depth offsets lie in three tables of 16 words, 32 bytes apart, indexed by
// the part number. Row 5 is therefore at byte 10 of each.
TEST_F(LargeEnemy, ASatellitePartIsPlacedByTheProductsLowWord) {
  // Table row 5: offsets 256 and -2 by a shrink of 64 (scale 192).
  b.rom16(0x057AF6 + 10, 256);
  // The y offset is scaled like x, but its product fits a word: -2 x 192 = -384, and >> 8 rounds
  // down to -2.
  b.rom16(0x057AF6 + 32 + 10, uint16_t(-2));
  b.rom16(0x057AF6 + 64 + 10, 0x300);
  b.poke16(SHRINK, 64);
  b.poke16(SCREEN_X, 100);
  b.poke16(SCREEN_Y, 50);
  b.poke32(POS_Z, 0x1000);
  const struct {
    uint32_t d7;
    // Here only the low byte of D7 chooses the emitter: 0x100 counts as zero. The projected part
    // tests the whole low word instead, so there 0x100 picks the other emitter and only 0x10000
    // counts as zero.
    uint32_t draw;
  } cases[] = {{0, EMITTER_29A0E}, {0x100, EMITTER_29A0E}, {1, EMITTER_29A60}};
  for (const auto &k : cases) {
    SCOPED_TRACE(k.d7);
    // The list is emptied for each case, so that the part lands at the place `placed` reads.
    depth_list::place(b, -1);
    tvn_ctx_t c = at(0x057AAA);
    c.d[6] = 0x12340025;  // part 5, the high word kept
    c.d[7] = k.d7;
    c.d[5] = 3;
    c.a[0] = 0xC1000;
    ASSERT_EQ(run(Kr_057AAA, 0x057AAA, &c), 0);
    const Placed p = placed(b);
    // 256 x 192 = 0xC000: its low word taken signed, -64.
    EXPECT_EQ(p.x, 100 - 64);
    EXPECT_EQ(p.y, 50 - 2);
    EXPECT_EQ(p.draw, k.draw);
    EXPECT_EQ(c.d[6] >> 16, 0x1234u) << "the index masked in the low word only";
    // The table's 0x300 and the body's 0x1000 add up to 0x1300; its whole part 19 plus 256 gives
    // the key 275.
    EXPECT_EQ(b.peek16(depth_list::key_at(-1) + 2), (0x1300 >> 8) + 256) << "depth = table + pos_z";
  }
}

TEST_F(LargeEnemy, AProjectedPartKeepsTheBodysScreenPosition) {
  // Row 2: depth offset -0x1000 brings the body to depth 0, divisor 256.
  b.rom16(0x057B36 + 4, uint16_t(-0x1000));
  // These are the same x and y tables as in the test above, addressed backwards from the depth
  // table: 0x057B36 - 64 is 0x057AF6.
  b.rom16(0x057B36 + 4 - 64, 8);
  b.rom16(0x057B36 + 4 - 32, uint16_t(-16));
  // At divisor 256 the distance from the camera, 100 x 256, projects to 100. The y is not measured
  // from a camera: -50 x 256 gives -50 directly.
  b.poke32(POS_X, CAMERA + 100 * 256);
  b.poke32(POS_Y, uint32_t(-50 * 256));
  b.poke32(POS_Z, 0x1000);
  // Without shrink the scale is 256, so the offsets 8 and -16 reach the screen unchanged.
  b.poke16(SHRINK, 0);
  const struct {
    uint32_t d7;
    uint32_t draw;
  } cases[] = {{0, EMITTER_29A0E}, {0x100, EMITTER_29A60}, {0x10000, EMITTER_29A0E}};
  for (const auto &k : cases) {
    SCOPED_TRACE(k.d7);
    depth_list::place(b, -1);
    tvn_ctx_t c = at(0x057B56);
    c.d[6] = 2;
    c.d[7] = k.d7;
    c.a[0] = 0xC1000;
    ASSERT_EQ(run(Kr_057B56, 0x057B56, &c), 0);
    // The record keeps the body's own projected position; the part's offsets are added only in the
    // request.
    EXPECT_EQ(int16_t(b.peek16(PART_X)), 100);
    EXPECT_EQ(int16_t(b.peek16(PART_Y)), -50);
    const Placed p = placed(b);
    EXPECT_EQ(p.x, 100 + 8);
    EXPECT_EQ(p.y, -50 - 16);
    EXPECT_EQ(p.draw, k.draw);
  }
}

// ---- Three hit boxes -------------------------------------------------------------------

// Box n of a set: a small square at (16n, 0) screen units from the body.
void place_boxes(RoutineBoard &b, uint32_t set) {
  // A box is 16 bytes: low x, high x, low y, high y, relative to the body in 1/256 units. Centres
  // are 4096 apart and half widths 256, so a small body placed over one box cannot touch another.
  for (uint32_t n = 0; n < 3; n++) {
    const uint32_t at = set + 16 * n;
    const int32_t x = int32_t(n) * 16 * 256;
    b.rom32(at, uint32_t(x - 256));
    b.rom32(at + 4, uint32_t(x + 256));
    b.rom32(at + 8, uint32_t(-256));
    b.rom32(at + 12, uint32_t(256));
  }
}

// Player 1's body over box n of the set (or nowhere for n < 0).
void player_over(RoutineBoard &b, int n) {
  const uint32_t bb = PLAYER_1 + 64;
  // 0x100000 must match the POS_X the tests give the enemy, since the boxes are relative to it.
  const int32_t x = 0x100000 + n * 16 * 256;
  if (n < 0) {
    // An interval far to the right overlaps none of the boxes.
    b.poke32(bb, 0x70000000);
    b.poke32(bb + 4, 0x70000001);
  } else {
    b.poke32(bb, uint32_t(x - 16));
    b.poke32(bb + 4, uint32_t(x + 16));
  }
  b.poke32(bb + 8, uint32_t(-16));
  b.poke32(bb + 12, 16);
  // The contact mark is cleared here, so a mark found after the call belongs to the current case.
  b.poke8(PLAYER_1 + 40, 0);
}

TEST_F(LargeEnemy, PlayerContactAloneCompletesAndMarksThePlayer) {
  place_boxes(b, 0x058718);
  // The two sets follow each other: three boxes of 16 bytes put the second 48 bytes after the
  // first.
  place_boxes(b, 0x058748);
  b.poke32(POS_X, 0x100000);
  b.poke32(POS_Y, 0);
  b.poke8(TARGETABLE, 1);
  b.poke32(PLAYER_2 + 64, 0x70000000);
  const struct {
    uint8_t set;
    int box;
    // D6 reports a hit on any of the three boxes, but D0 only one on box 2, the last of the set.
    // With box 1 hit, D6 is 0xFFFF0000 and D0 is 0.
    uint32_t d0;
    uint32_t d6;
    uint16_t word;
    uint8_t byte;
  } cases[] = {
      {0, -1, 0, 0, 575, 1},
      {0, 0, 0, 0xFFFF0000, 575, 1},
      {1, 1, 0, 0xFFFF0000, 0, 2},
      {1, 2, 0xFFFF0000, 0xFFFF0000, 0, 2},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(testing::Message() << int(k.set) << " " << k.box);
    b.poke8(BOX_SET, k.set);
    player_over(b, k.box);
    tvn_ctx_t c = at(0x058778);
    ASSERT_EQ(run(Kr_058778, 0x058778, &c), 0);
    EXPECT_EQ(c.d[0], k.d0);
    EXPECT_EQ(c.d[6], k.d6);
    EXPECT_EQ(uint16_t(c.d[7]), 0xFFFF) << "a count down from 2 per box";
    // Set 0 leaves 575 and 1, set 1 leaves 0 and 2, whether or not a player is touched. The fields
    // are not cleared between cases, so the 0 after a 575 has to be written by the routine.
    EXPECT_EQ(b.peek16(CONTACT_WORD), k.word);
    EXPECT_EQ(b.peek8(CONTACT_BYTE), k.byte);
    EXPECT_EQ(b.peek8(PLAYER_1 + 40), k.box < 0 ? 0 : 0x80);
  }
}

TEST_F(LargeEnemy, ShotDamageOnAnyBoxGivesUp) {
  place_boxes(b, 0x058718);
  b.poke32(POS_X, 0x100000);
  b.poke8(BOX_SET, 0);
  b.poke8(TARGETABLE, 1);
  player_over(b, -1);
  b.poke32(PLAYER_2 + 64, 0x70000000);
  for (int n = 0; n < 3; n++) {
    SCOPED_TRACE(n);
    // A count of 0 means one shot in the table.
    b.poke16(SHOT_COUNT, 0);
    const int32_t x = 0x100000 + n * 16 * 256;
    // A shot keeps its y interval before its x interval, the reverse of the boxes and the player's
    // body.
    b.poke32(SHOT_TABLE + 0, uint32_t(-8));
    b.poke32(SHOT_TABLE + 4, 8);
    b.poke32(SHOT_TABLE + 8, uint32_t(x - 8));
    b.poke32(SHOT_TABLE + 12, uint32_t(x + 8));
    b.poke16(SHOT_TABLE + 16, 0);
    b.poke16(SHOT_TABLE + 18, 0x4002);
    b.poke32(SHOT_TABLE + 28, 0x40F800);
    b.poke8(0x40F800, 3);
    // Player contact completes with 0, but a shot on any one box must end the native call with -1.
    // The loop moves the shot over each box in turn, so that testing only the first would fail.
    EXPECT_EQ(run(Kr_058778, 0x058778), -1);
  }
}

// ---- Homing missile ----------------------------------------------------------------------

constexpr uint32_t PROJECTILES = 0x418A08, PROJECTILE_TOGGLE = 0x40E20A;

// The board holds a pool of 32 projectiles of 128 bytes with one free slot, number 3, so the tests
// know where a missile has to appear.
class Missile : public LargeEnemy {
 protected:
  void SetUp() override {
    LargeEnemy::SetUp();
    for (uint32_t k = 0; k < 32; k++) b.poke16(PROJECTILES + 128 * k, 1);
    b.poke16(PROJECTILES + 128 * 3, 0);
    b.poke8(PROJECTILE_TOGGLE, 0xFF);  // the search runs upward
    // Byte 20 is entry 5 of a table of longs. The missile gets 5 as its first word and this long
    // at offset 4.
    b.rom32(0x039434 + 20, 0x05A000);
    b.poke32(POS_X, 0x20000);
    b.poke32(POS_Y, 0x30000);
    b.poke32(POS_Z, 0x8000);
    // The players at the same distance, left and right of the launcher.
    b.poke32(PLAYER_1 + 8, 0x20000 - 0x4000);
    b.poke32(PLAYER_1 + 12, 0x30000 + 0x3000);
    b.poke32(PLAYER_2 + 8, 0x20000 + 0x4000);
    b.poke32(PLAYER_2 + 12, 0x30000 + 0x3000);
  }
  // The direction Kr_00A6C2 gives from the launch point to a player.
  uint8_t direction_to(uint32_t player) {
    // The expected direction comes from the direction routine itself, so the missile tests check
    // whom it aims at and not the direction table. The 6912 has to match the launch point's offset
    // in y. The return code is checked with EXPECT because ASSERT cannot be used in a function
    // that returns a value.
    tvn_ctx_t c = b.context(0x00A6C2);
    c.d[0] = 0x20000;
    c.d[1] = 0x30000 + 6912;
    c.d[2] = b.peek32(player + 8);
    c.d[3] = b.peek32(player + 12);
    EXPECT_EQ(b.call(Kr_00A6C2, c).rc, 0);
    return uint8_t(c.d[0]);
  }
};

TEST_F(Missile, BothPlayersAtTheSameDistanceTheMissileAimsAtPlayer2) {
  const uint8_t to_1 = direction_to(PLAYER_1), to_2 = direction_to(PLAYER_2);
  // If both directions were equal, the test could not tell which player was chosen.
  ASSERT_NE(to_1, to_2);
  b.poke8(PLAYERS_IN_PLAY, 3);
  b.poke8(TARGETABLE, 3);
  tvn_ctx_t c = at(0x05911E);
  ASSERT_EQ(run(Kr_05911E, 0x05911E, &c), 0);
  const uint32_t m = PROJECTILES + 128 * 3;
  EXPECT_EQ(c.a[1], m);
  EXPECT_EQ(b.peek16(m), 5);
  EXPECT_EQ(b.peek32(m + 4), 0x05A000u);
  EXPECT_EQ(b.peek32(m + 8), 0x20000u);
  // The missile starts 6912 further along y than the launcher and 512 lower in depth.
  EXPECT_EQ(b.peek32(m + 12), 0x30000u + 6912);
  EXPECT_EQ(b.peek32(m + 16), 0x8000u - 512);
  // The whole long is compared, so the three bytes above the direction must be 0.
  EXPECT_EQ(b.peek32(m + 64), to_2);
  EXPECT_EQ(b.peek32(m + 124), REC);
  EXPECT_EQ(b.peek16(m + 36), 2047);
  EXPECT_EQ(b.peek32(m + 60), 0u);

  // Player 2 out of reach: player 1 is the nearer one.
  b.poke16(m, 0);
  // The slot is free again and the search direction set back, so the second missile goes into the
  // same slot.
  b.poke8(PROJECTILE_TOGGLE, 0xFF);
  b.poke32(PLAYER_2 + 8, 0x20000 + 0x400000);
  tvn_ctx_t d = at(0x05911E);
  ASSERT_EQ(run(Kr_05911E, 0x05911E, &d), 0);
  EXPECT_EQ(b.peek32(m + 64), to_1);
}

TEST_F(Missile, NoPlayerInPlayNothingIsLaunched) {
  // Both players are targetable, but SetUp left none in play, and that alone prevents the launch.
  b.poke8(TARGETABLE, 3);
  tvn_ctx_t c = at(0x05911E);
  const CallResult r = b.call(Kr_05911E, c);
  ASSERT_EQ(r.rc, 0);
  // A1 still has its fill pattern: without a player the routine ends before it looks for a slot. A
  // full pool returns 0 there instead.
  EXPECT_EQ(c.a[1], 0xA0A0A0A1u);
  for (const auto &[addr, v] : r.changed) EXPECT_LT(addr, TEST_STACK) << "nothing outside the stack";
}

TEST_F(Missile, AFullPoolLaunchesNothing) {
  // The last free slot is taken; a player is in play, so the search does run.
  b.poke16(PROJECTILES + 128 * 3, 1);
  b.poke8(PLAYERS_IN_PLAY, 1);
  b.poke8(TARGETABLE, 1);
  tvn_ctx_t c = at(0x05911E);
  ASSERT_EQ(run(Kr_05911E, 0x05911E, &c), 0);
  EXPECT_EQ(c.a[1], 0u);
}

// ---- Depth rise and steer -----------------------------------------------------------------

TEST_F(LargeEnemy, TheRiseReachesTopSpeedIn16FramesAndLandsOnTheDepth) {
  b.poke32(POS_Z, 0);
  b.poke32(VEL_Z, 0);
  int frames = 0;
  // The speed grows by 64 a frame and moves the body in the same frame: 64 + 128 + ... + 1024 =
  // 0x2200 after 16 frames. Another 47 frames at 1024 reach 0xDE00, 15 braking frames add 0x1E00,
  // one adds nothing at 0xFC00, and the next lands on 0x10000. The limit of 1000 frames only keeps
  // a routine that never lands from hanging the test.
  while (int32_t(b.peek32(POS_Z)) < 0x10000 && frames < 1000) {
    ASSERT_EQ(run(Kr_059BCE, 0x059BCE), 0);
    if (++frames == 16) {
      EXPECT_EQ(b.peek32(VEL_Z), 1024u);
    }
  }
  ASSERT_LT(frames, 1000);
  EXPECT_EQ(b.peek32(POS_Z), 0x10000u);
  EXPECT_EQ(b.peek32(VEL_Z), 0u);
  // At the depth nothing moves any more.
  b.poke32(VEL_Z, 77);
  ASSERT_EQ(run(Kr_059BCE, 0x059BCE), 0);
  EXPECT_EQ(b.peek32(POS_Z), 0x10000u);
  EXPECT_EQ(b.peek32(VEL_Z), 77u);
}

TEST_F(LargeEnemy, TheRiseBrakesFrom0xDE00) {
  // The top speed is tested before the 64 is added, not clamped afterwards: 1000 is below 1024 and
  // becomes 1064. From 0xDE00 on, 64 is taken off first and the body moves by what is left; a
  // result below 0 puts it on 0x10000.
  const struct {
    int32_t z, v;
    int32_t z_after, v_after;
  } cases[] = {
      {0xDDFF, 1024, 0xDDFF + 1024, 1024},  // still speeding: at top speed it stays
      {0xDDFF, 1000, 0xDDFF + 1064, 1064},
      {0xDE00, 1024, 0xDE00 + 960, 960},
      {0xFFC0, 64, 0xFFC0, 0},               // the last step adds nothing
      {0xFFF0, 63, 0x10000, 0},              // would turn negative: lands
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(k.z);
    b.poke32(POS_Z, uint32_t(k.z));
    b.poke32(VEL_Z, uint32_t(k.v));
    ASSERT_EQ(run(Kr_059BCE, 0x059BCE), 0);
    EXPECT_EQ(int32_t(b.peek32(POS_Z)), k.z_after);
    EXPECT_EQ(int32_t(b.peek32(VEL_Z)), k.v_after);
  }
}

TEST_F(LargeEnemy, TheSteerEasesTheVelocityBy1Over64) {
  // Heading 0x40: cosine 0x0C00 (12 after >> 8), sine -0x4000 (-64).
  b.rom16(SINE + 128 + 2 * 0x40, 0x0C00);
  // The cosine is read 64 entries (128 bytes) after the sine, a quarter turn on in the same table.
  b.rom16(SINE + 2 * 0x40, 0xC000);
  b.poke8(HEADING, 0x40);
  b.poke32(SPEED, 0x7FFF0200);  // speed 512 in the low word
  b.poke32(VEL_X, 0);
  b.poke32(VEL_Y, 640);
  b.poke32(POS_X, 0x1000);
  b.poke32(POS_Y, 0x2000);
  tvn_ctx_t c = at(0x05A2DA);
  ASSERT_EQ(run(Kr_05A2DA, 0x05A2DA, &c), 0);
  // x: 512 x 12 >> 6 = 96, (96 - 0) >> 6 = 1; y: 512 x -64 >> 6 = -512,
  // (-512 - 640) >> 6 = -18.
  EXPECT_EQ(int32_t(b.peek32(VEL_X)), 1);
  EXPECT_EQ(int32_t(b.peek32(VEL_Y)), 640 - 18);
  // The position moves by the velocity already eased in this call, not by the old one.
  EXPECT_EQ(b.peek32(POS_X), 0x1000u + 1);
  EXPECT_EQ(b.peek32(POS_Y), 0x2000u + 622);
  // D0 ends with the new y velocity, 640 - 18. D2, D6 and A0 are checked as well, so the routine
  // must leave the speed long, the heading and the table's address in them.
  EXPECT_EQ(c.d[0], 622u);
  EXPECT_EQ(c.d[2], 0x7FFF0200u);
  EXPECT_EQ(c.d[6], 0x40u);
  EXPECT_EQ(c.a[0], SINE);
}

}  // namespace
